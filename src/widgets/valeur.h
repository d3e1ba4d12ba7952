#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A label that shows what the keeper typed: as plain text (a pet name
// "<i>Kaa</i>" shows its brackets), and selectable.
QLabel* creerValeur(QWidget* parent, const QString& texte = QString());
// A warning the keeper cannot miss (dark red, bold), hidden while empty.
QLabel* creerAlerte(QWidget* parent);
void montrerAlerte(QLabel* alerte, const QString& texte);
// A read-only box, for a value the form shows in a box.
QLineEdit* creerCaseValeur(QWidget* parent);
