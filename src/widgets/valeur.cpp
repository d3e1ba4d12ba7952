#include "widgets/valeur.h"

#include <QLabel>
#include <QLineEdit>

QLabel* creerValeur(QWidget* parent, const QString& texte) {
    auto* valeur = new QLabel(texte, parent);
    valeur->setTextFormat(Qt::PlainText);
    valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return valeur;
}

QLineEdit* creerCaseValeur(QWidget* parent) {
    auto* cas = new QLineEdit(parent);
    cas->setReadOnly(true);
    return cas;
}
