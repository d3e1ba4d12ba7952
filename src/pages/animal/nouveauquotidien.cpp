/*
 * Edits one daily event of the fiche: the kind is picked from a combo filled from
 * kEvenementsQuotidiens, with a date and a note. An edited record's values are loaded once the
 * layout is finished; valable blocks saving until a kind is chosen, and construire turns the
 * fields back into a CFQuotidien.
 */
#include "pages/animal/nouveauquotidien.h"

#include "pages/animal/coeur/historiques.h"
#include "widgets/plateforme.h"
#include "widgets/selecteurs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPlainTextEdit>

CNouveauQuotidien::CNouveauQuotidien(const CContexte& contexte, CVivadexDoc* document,
                                     CModeSaisie mode, QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::quotidiens,
                              QStringLiteral("Nouvel évènement quotidien"), parent),
      date_(creerDate()), evenement_(new QComboBox(this)), note_(new QPlainTextEdit(this)) {
    for (const CEvenementQuotidien& e : kEvenementsQuotidiens) {
        evenement_->addItem(QString::fromUtf8(e.evenement));
    }
    // No kind is selected at first, so a new event needs an explicit choice.
    evenement_->setCurrentIndex(-1);
    evenement_->setAccessibleName(QStringLiteral("Evènement"));
    note_->setAccessibleName(QStringLiteral("Note"));
    champs()->addRow(date_);
    champs()->addRow(evenement_);
    champs()->addRow(note_);
    terminerDisposition();
    if (const CFQuotidien* quotidien = edite()) {
        date_->definirTexte(quotidien->date);
        evenement_->setCurrentIndex(evenementQuotidien(quotidien->evenement));
        note_->setPlainText(QString::fromStdString(quotidien->note));
    }
}

// An event of no kind would be kept and never listed: the keeper chooses.
bool CNouveauQuotidien::valable() {
    if (evenement_->currentIndex() >= 0) {
        return true;
    }
    contexte().plateforme.message(QStringLiteral("Choisissez le type d'évènement."),
                                  kTitreInformation);
    return false;
}

CFQuotidien CNouveauQuotidien::construire() {
    CFQuotidien quotidien;
    quotidien.date = date_->texte();
    // The kind is stored by its name, not by its index in the combo.
    quotidien.evenement = evenement_->currentText().toStdString();
    quotidien.note = note_->toPlainText().toStdString();
    return quotidien;
}
