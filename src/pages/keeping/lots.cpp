/*
 * Shows the fiche's lot events as a list page: each row's text comes from ligneLot, and the
 * selected event, or none, fills two labels and a note box below the list.
 */
#include "pages/keeping/lots.h"

#include "pages/keeping/coeur/fichegardien.h"

#include <QLabel>
#include <QPlainTextEdit>

// The base page reaches the events through the member pointer to the fiche's lots and gets the
// four button texts. The labels and note are created in the order the fields are declared.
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

// Without an event, "Date" and "Type" show "...".
void CLots::montrer(const CFLots* lot) {
    const QString aucun = QStringLiteral("...");
    date_->setText(lot != nullptr ? QString::fromStdString(lot->date) : aucun);
    type_->setText(lot != nullptr ? QString::fromStdString(lot->typeEvenement) : aucun);
    // The note box is emptied when no event is selected.
    note_->setPlainText(lot != nullptr ? QString::fromStdString(lot->note) : QString());
}

QStringList CLots::valeursAffichees() const {
    return {date_->text(), type_->text()};
}
