#include "pages/keeping/lots.h"

#include "pages/keeping/coeur/fichegardien.h"

#include <QLabel>
#include <QPlainTextEdit>

CLots::CLots(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::lots,
                 {QStringLiteral("Supprimer la sel."), QStringLiteral("Ajouter un évènement"),
                  QStringLiteral("Modifier la sel."),
                  QStringLiteral("Informations sur l'évènement selctionné")}),
      date_(ajouterValeur(QStringLiteral("Date"))), type_(ajouterValeur(QStringLiteral("Type"))),
      note_(ajouterNote(QStringLiteral("Note"))) {}

QString CLots::ligneDe(const CFLots& lot) const {
    return QString::fromStdString(ligneLot(lot));
}

void CLots::montrer(const CFLots* lot) {
    const CFLots vide;
    const CFLots& l = lot != nullptr ? *lot : vide;
    date_->setText(QString::fromStdString(l.date));
    type_->setText(QString::fromStdString(l.typeEvenement));
    note_->setPlainText(QString::fromStdString(l.note));
}
