#include "widgets/valeur.h"

#include <QLabel>
#include <QPushButton>

QLabel* creerValeur(QWidget* parent, const QString& texte) {
    auto* valeur = new QLabel(texte, parent);
    valeur->setTextFormat(Qt::PlainText);
    valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return valeur;
}

void reserverEntree(QWidget* dialogue, QPushButton* defaut) {
    for (QPushButton* bouton : dialogue->findChildren<QPushButton*>()) {
        bouton->setAutoDefault(bouton == defaut);
    }
    if (defaut != nullptr) {
        defaut->setDefault(true);
    }
}
