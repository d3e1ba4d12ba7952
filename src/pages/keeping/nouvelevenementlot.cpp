/*
 * Enters a dated lot event whose type is picked or typed from a remembered list of event types.
 * initialiser fills that list and, when editing, restores the stored event. It runs at
 * construction and again each time an entry is removed from the list.
 */
#include "pages/keeping/nouvelevenementlot.h"

#include "persistant.h"
#include "widgets/listesouvenirs.h"
#include "widgets/selecteurs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPlainTextEdit>

CNouvelEvenementLot::CNouvelEvenementLot(const CContexte& contexte, CVivadexDoc* document,
                                         CModeSaisie mode, QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::lots,
                              QStringLiteral("Nouvel évènement du lot"), parent),
      date_(creerDate()), type_(new CListeSouvenirs(contexte, contexte.persistant.typesEvenementLot,
                                                    QStringLiteral("Suppr."), true, this)),
      note_(new QPlainTextEdit(this)) {
    champs()->addRow(QStringLiteral("Date"), date_);
    champs()->addRow(QStringLiteral("Type d'évènement"), type_);
    champs()->addRow(QStringLiteral("Note"), note_);
    terminerDisposition();
    // Removing a remembered type reruns initialiser, which refills the list and shows the edited
    // event again.
    connect(type_, &CListeSouvenirs::enleve, this, &CNouvelEvenementLot::initialiser);
    initialiser();
}

void CNouvelEvenementLot::initialiser() {
    type_->remplir();
    if (const CFLots* lot = edite()) {
        type_->deroulant()->setEditText(QString::fromStdString(lot->typeEvenement));
        note_->setPlainText(QString::fromStdString(lot->note));
        date_->definirTexte(lot->date);
    }
}

CFLots CNouvelEvenementLot::construire() {
    // The typed type is passed to the remembered list before the event is built.
    type_->retenir();
    CFLots lot;
    lot.date = date_->texte();
    lot.typeEvenement = type_->texte().toStdString();
    lot.note = note_->toPlainText().toStdString();
    return lot;
}
