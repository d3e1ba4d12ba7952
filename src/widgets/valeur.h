#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label that shows what the keeper typed: as plain text (a pet name
// "<i>Kaa</i>" shows its brackets), and selectable.
QLabel* creerValeur(QWidget* parent, const QString& texte = QString());

class QPushButton;

// Enter presses `defaut` and only it: no other button of the dialog takes
// Enter when it has the focus (a delete button must never).
void reserverEntree(QWidget* dialogue, QPushButton* defaut);

// Tab follows the visual order of a dialog's layout (rows, then the
// controls of each row), whatever order the controls were made in.
void ordonnerTabulation(QWidget* dialogue);
