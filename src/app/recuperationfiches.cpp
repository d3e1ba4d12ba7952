/*
 * Writes and removes the recovery file of each followed fiche, driven by the document's own
 * signals. suivre gives each document a key and a single-shot timer; every change restarts the
 * timer, so a burst of changes leads to one write kDelai milliseconds after the last. etatChange
 * runs actualiser, which moves the key when the file name changes and erases the file once the
 * fiche is unmodified. Destruction runs oublier, and toutEcrire sets conserver_ so that files
 * written at shutdown outlive their documents.
 */
#include "app/recuperationfiches.h"

#include "fichier.h"
#include "horloge.h"
#include "pages/fiche/coeur/recuperation.h"
#include "pages/fiche/vivadexdoc.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// How long after its last change a fiche's recovery file is written.
constexpr int kDelai = 1000;

} // namespace

CRecuperationFiches::CRecuperationFiches(std::filesystem::path dossier, const CHorloge& horloge,
                                         QObject* parent)
    : QObject(parent), dossier_(std::move(dossier)), horloge_(horloge) {}

std::string CRecuperationFiches::cleDe(const CVivadexDoc& document) const {
    return document.chemin().toStdString();
}

void CRecuperationFiches::suivre(CVivadexDoc& document) {
    // A second call for the same document would double its connections and its timer.
    if (minuteries_.contains(&document)) {
        return;
    }
    // A fiche without a file yet has a mark of its own, for this run.
    cles_.insert(&document, document.chemin().isEmpty()
                                ? "sans-titre-" +
                                      std::to_string(QCoreApplication::applicationPid()) + "-" +
                                      std::to_string(++sansTitre_)
                                : cleDe(document));
    // Parented to this object; oublier deletes it early, together with its document.
    auto* minuterie = new QTimer(this);
    minuterie->setSingleShot(true);
    minuteries_.insert(&document, minuterie);
    connect(minuterie, &QTimer::timeout, this, [this, &document] { ecrire(document); });
    // The timer is the receiving context, so this connection ends with it. Starting a running
    // timer restarts it: five changes 200 ms apart give a single write one second after the last.
    connect(&document, &CVivadexDoc::change, minuterie, [minuterie] { minuterie->start(kDelai); });
    connect(&document, &CVivadexDoc::etatChange, this, [this, &document] { actualiser(document); });
    // destroyed comes from the QObject destructor, when the document is no longer whole; oublier
    // only uses the pointer as a hash key.
    connect(&document, &QObject::destroyed, this, [this, &document] { oublier(&document); });
    // Run once now, so that a document already modified gets its write scheduled.
    actualiser(document);
}

void CRecuperationFiches::ecrire(CVivadexDoc& document) {
    // An unmodified fiche writes nothing, so a timer firing after a save has no effect.
    if (!document.estModifie()) {
        return;
    }
    const QString chemin = document.chemin();
    try {
        ecrireRecuperation(dossier_, {cles_.value(&document), chemin.toStdString()},
                           document.fiche(), horloge_.maintenant());
    } catch (const CErreurFichier&) {
        // The fiche itself is as safe as before; the next change tries again.
    }
}

// A save or a new name: the recovery goes, or follows the new name.
void CRecuperationFiches::actualiser(CVivadexDoc& document) {
    const std::string ancienne = cles_.value(&document);
    // Only a fiche with a path can change key: after the first save of an untitled fiche, the key
    // sans-titre-<pid>-1 gives way to the path and the old file is erased.
    if (!document.chemin().isEmpty() && cleDe(document) != ancienne) {
        effacerRecuperation(dossier_, ancienne);
        cles_.insert(&document, cleDe(document));
    }
    // Once saved, no write stays pending and the recovery file goes.
    if (!document.estModifie()) {
        minuteries_.value(&document)->stop();
        effacerRecuperation(dossier_, cles_.value(&document));
    } else if (!minuteries_.value(&document)->isActive()) {
        minuteries_.value(&document)->start(kDelai);
    }
}

void CRecuperationFiches::oublier(CVivadexDoc* document) {
    // During shutdown the files just written by toutEcrire must remain for the next start.
    if (!conserver_) {
        effacerRecuperation(dossier_, cles_.value(document));
    }
    cles_.remove(document);
    // take removes the timer from the hash and returns it for deletion.
    delete minuteries_.take(document);
}

void CRecuperationFiches::toutEcrire() {
    conserver_ = true;
    for (auto it = minuteries_.begin(); it != minuteries_.end(); ++it) {
        // Stopping first keeps each timer from writing a second time later.
        it.value()->stop();
        ecrire(*it.key());
    }
}
