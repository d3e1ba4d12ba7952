#include "widgets/valeur.h"

#include <QLabel>

QLabel* creerValeur(QWidget* parent, const QString& texte) {
    auto* valeur = new QLabel(texte, parent);
    valeur->setTextFormat(Qt::PlainText);
    valeur->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return valeur;
}
