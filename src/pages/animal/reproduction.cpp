/*
 * Fills the breeding page: the lines of its list and the hour, event and note of the selected
 * event. The constructor creates the detail fields in that order.
 */
#include "pages/animal/reproduction.h"

#include "pages/animal/coeur/historiques.h"

#include <QLabel>
#include <QPlainTextEdit>

// The four texts name the delete, add and modify buttons and the details frame. The fields follow
// in display order.
CReproduction::CReproduction(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::reproductions,
                 {QStringLiteral("Supprimer la sél."), QStringLiteral("Ajouter un évènement"),
                  QStringLiteral("Modifier la sél."),
                  QStringLiteral("Informations sur la reproduction")}),
      heure_(ajouterValeur(QStringLiteral("Heure"))),
      evenement_(ajouterValeur(QStringLiteral("Evènement"))),
      note_(ajouterNote(QStringLiteral("Note"))) {}

QString CReproduction::ligneDe(const CFReproduction& repro) const {
    return QString::fromStdString(ligneReproduction(repro));
}

// With no selection the pointer is null. A default-constructed event is shown instead, clearing
// the three fields.
void CReproduction::montrer(const CFReproduction* repro) {
    const CFReproduction vide;
    const CFReproduction& r = repro != nullptr ? *repro : vide;
    heure_->setText(QString::fromStdString(r.heure));
    evenement_->setText(QString::fromStdString(r.evenement));
    note_->setPlainText(QString::fromStdString(r.note));
}
