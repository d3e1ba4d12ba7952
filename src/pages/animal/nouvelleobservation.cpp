/*
 * Edits one journal entry: a title, a date, a time and a free text; an edited record's values fill
 * the fields once the layout is done, and construire copies them back into a CFObservations.
 */
#include "pages/animal/nouvelleobservation.h"

#include "widgets/selecteurs.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

CNouvelleObservation::CNouvelleObservation(const CContexte& contexte, CVivadexDoc* document,
                                           CModeSaisie mode, QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::observations,
                              QStringLiteral("Nouvelle OBSERVATION"), parent),
      titre_(new QLineEdit(this)), date_(creerDate()), heure_(creerHeure()),
      texte_(new QPlainTextEdit(this)) {
    // The text row has no label, so the accessible name carries it.
    texte_->setAccessibleName(QStringLiteral("Observation"));
    // Keeps room for a long entry.
    texte_->setMinimumHeight(200);
    champs()->addRow(QStringLiteral("Titre"), titre_);
    champs()->addRow(QStringLiteral("Date"), date_);
    champs()->addRow(QStringLiteral("Heure"), heure_);
    champs()->addRow(texte_);
    terminerDisposition();
    if (const CFObservations* obs = edite()) {
        titre_->setText(QString::fromStdString(obs->titre));
        date_->definirTexte(obs->date);
        heure_->definirTexte(obs->heure);
        texte_->setPlainText(QString::fromStdString(obs->note));
    }
}

CFObservations CNouvelleObservation::construire() {
    CFObservations obs;
    obs.titre = titre_->text().toStdString();
    obs.date = date_->texte();
    obs.heure = heure_->texte();
    // The text field is stored in the record's note.
    obs.note = texte_->toPlainText().toStdString();
    return obs;
}
