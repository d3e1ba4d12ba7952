/*
 * Fills the meals page: each meal's line, its six detail values and a label for when the next meal
 * is due. On each refresh the base rebuilds the list first. The due date is then computed by
 * rythmeRepas from the page's records and worded with the context clock's current moment.
 */
#include "pages/animal/repas.h"

#include "horloge.h"
#include "pages/animal/coeur/repas.h"
#include "pages/animal/coeur/rythme.h"
#include "widgets/valeur.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Poids is the only value given a second argument, "g". The due-date label is created last and
// placed in the list column, not in the details.
CRepas::CRepas(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::repas,
                 {QStringLiteral("Supprimer sel."), QStringLiteral("Ajouter un repas"),
                  QStringLiteral("Modifier sel."),
                  QStringLiteral("Informations sur le repas sélectionné")}),
      heure_(ajouterValeur(QStringLiteral("Heure"))), type_(ajouterValeur(QStringLiteral("Type"))),
      quantite_(ajouterValeur(QStringLiteral("Quantité"))),
      poids_(ajouterValeur(QStringLiteral("Poids"), QStringLiteral("g"))),
      rapportCaP_(ajouterValeur(QStringLiteral("Rapport Ca/P"))),
      note_(ajouterNote(QStringLiteral("Note"))), prochain_(new QLabel(this)) {
    // Plain text format keeps any markup-like characters in the date text from being rendered.
    // Word wrap lets the sentence fit a narrow column.
    prochain_->setTextFormat(Qt::PlainText);
    prochain_->setWordWrap(true);
    colonneListe()->addWidget(prochain_);
}

void CRepas::actualiser() {
    // The base refresh comes first, so the list and details are current before the label is
    // worded.
    CPageDatee::actualiser();
    const std::optional<CRythme> rythme = rythmeRepas(enregistrements());
    // When rythmeRepas gives nothing, the label says a forecast needs at least two dated meals
    // instead of leaving stale text.
    prochain_->setText(
        rythme ? QStringLiteral("Prochain repas prévu vers le %1")
                     .arg(QString::fromStdString(
                         texteEcheance(*rythme, contexte().horloge.maintenant())))
               : QStringLiteral("Prochain repas : deux repas datés au moins permettent de le "
                                "prévoir."));
}

QString CRepas::ligneDe(const CFRepas& repas) const {
    return QString::fromStdString(ligneRepas(repas));
}

// Null, meaning no selection, shows a default-constructed meal and so blanks every field.
void CRepas::montrer(const CFRepas* repas) {
    const CFRepas vide;
    const CFRepas& r = repas != nullptr ? *repas : vide;
    heure_->setText(QString::fromStdString(r.heure));
    type_->setText(QString::fromStdString(r.typeRepas));
    quantite_->setText(QString::fromStdString(r.quantite));
    poids_->setText(QString::fromStdString(r.poids));
    rapportCaP_->setText(QString::fromStdString(r.rapportCaP));
    note_->setPlainText(QString::fromStdString(r.note));
}

// Follows the order in which the constructor created the fields.
QStringList CRepas::valeursAffichees() const {
    return {heure_->text(), type_->text(),       quantite_->text(),
            poids_->text(), rapportCaP_->text(), note_->toPlainText()};
}
