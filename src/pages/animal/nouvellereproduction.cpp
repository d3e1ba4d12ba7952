/*
 * Edits one reproduction event: date, time, an event name from the remembered typesReproduction
 * list, and a note. The delete button beside the time removes an entry through the event list,
 * which then reruns initialiser to refill it and reload an edited record. construire remembers the
 * event text before building the CFReproduction.
 */
#include "pages/animal/nouvellereproduction.h"

#include "persistant.h"
#include "widgets/listesouvenirs.h"
#include "widgets/selecteurs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

CNouvelleReproduction::CNouvelleReproduction(const CContexte& contexte, CVivadexDoc* document,
                                             CModeSaisie mode, QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::reproductions,
                              QStringLiteral("Nouvel évènement reproduction"), parent),
      date_(creerDate()), heure_(creerHeure()),
      evenement_(new CListeSouvenirs(contexte, contexte.persistant.typesReproduction, QString(),
                                     true, this)),
      supprimer_(new QPushButton(QStringLiteral("Supprimer évènement"), this)),
      note_(new QPlainTextEdit(this)) {
    // The button that forgets an event name stands beside the time, as in
    // the dialog keepers know.
    auto* ligneHeure = new QHBoxLayout;
    ligneHeure->addWidget(heure_, 1);
    ligneHeure->addWidget(supprimer_);
    champs()->addRow(QStringLiteral("Date"), date_);
    champs()->addRow(QStringLiteral("Heure"), ligneHeure);
    champs()->addRow(QStringLiteral("Evènement"), evenement_);
    champs()->addRow(QStringLiteral("Note"), note_);
    terminerDisposition();
    // The button acts on the event list; its enleve signal then brings the dialog back through
    // initialiser.
    connect(supprimer_, &QPushButton::clicked, evenement_, &CListeSouvenirs::enlever);
    connect(evenement_, &CListeSouvenirs::enleve, this, &CNouvelleReproduction::initialiser);
    initialiser();
}

void CNouvelleReproduction::initialiser() {
    evenement_->remplir();
    // Edited values are reapplied after every refill, including the one that follows a removal.
    if (const CFReproduction* repro = edite()) {
        date_->definirTexte(repro->date);
        heure_->definirTexte(repro->heure);
        evenement_->definirTexte(QString::fromStdString(repro->evenement));
        note_->setPlainText(QString::fromStdString(repro->note));
    }
}

CFReproduction CNouvelleReproduction::construire() {
    // The event text is remembered at every build, new or edited.
    evenement_->retenir();
    CFReproduction repro;
    repro.date = date_->texte();
    repro.heure = heure_->texte();
    repro.evenement = evenement_->texte().toStdString();
    repro.note = note_->toPlainText().toStdString();
    return repro;
}
