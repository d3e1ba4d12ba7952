/*
 * Fills the observations page: its list lines and the title, hour and note of the selected
 * observation.
 */
#include "pages/animal/observations.h"

#include "pages/animal/coeur/historiques.h"

#include <QLabel>
#include <QPlainTextEdit>

// The four texts name the delete, add and modify buttons and the details frame. Title and Heure
// are created first, then an unlabelled note field.
CObservations::CObservations(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::observations,
                 {QStringLiteral("Supprimer la sel."), QStringLiteral("Ajouter une observation"),
                  QStringLiteral("Modifier la sel."),
                  QStringLiteral("Informations sur l'observation sélectionnée")}),
      titre_(ajouterValeur(QStringLiteral("Titre"))),
      heure_(ajouterValeur(QStringLiteral("Heure"))), texte_(ajouterNote(QString())) {}

// The line text is built by ligneObservation, so the list and anything else using that function
// show the same wording.
QString CObservations::ligneDe(const CFObservations& obs) const {
    return QString::fromStdString(ligneObservation(obs));
}

// A null record means no row is selected. A default-constructed record stands in for it, so all
// three fields go blank instead of keeping the previous observation.
void CObservations::montrer(const CFObservations* obs) {
    const CFObservations vide;
    const CFObservations& o = obs != nullptr ? *obs : vide;
    titre_->setText(QString::fromStdString(o.titre));
    heure_->setText(QString::fromStdString(o.heure));
    texte_->setPlainText(QString::fromStdString(o.note));
}
