/*
 * Builds the form's read-only displays: a plain-text, mouse-selectable label, a warning label
 * built on that label and shown only while it has text, and a read-only line edit.
 */
#include "widgets/valeur.h"

#include <QLabel>
#include <QLineEdit>

QLabel* creerValeur(QWidget* parent, const QString& texte) {
    auto* valeur = new QLabel(texte, parent);
    valeur->setTextFormat(Qt::PlainText);
    valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return valeur;
}

QLabel* creerAlerte(QWidget* parent) {
    QLabel* alerte = creerValeur(parent);
    alerte->setWordWrap(true);
    alerte->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold;"));
    alerte->hide();
    return alerte;
}

void montrerAlerte(QLabel* alerte, const QString& texte) {
    alerte->setText(texte);
    // An empty text hides the warning again, so clearing a warning needs no separate hide call.
    alerte->setVisible(!texte.isEmpty());
}

QLineEdit* creerCaseValeur(QWidget* parent) {
    auto* cas = new QLineEdit(parent);
    cas->setReadOnly(true);
    return cas;
}
