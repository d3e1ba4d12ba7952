/*
 * Runs every index request on one low-priority thread, through a helper object moved onto it, so
 * the index is built, read and searched away from the window's thread. Each public request reads
 * the clock and the weight figures on the caller's thread, then queues a closure through executer;
 * the closures run one after another in the order the requests were made. Results, progress and
 * failures come back as queued calls on this object's thread, which emit the signals. The index is
 * opened on first use and dropped after any exception, so the next request opens it again.
 */
#include "explorer/indexeur.h"

#include "explorer/coeur/basesqlite.h"

#include <QMetaObject>

CIndexeur::CIndexeur(std::filesystem::path cache, std::filesystem::path racine,
                     const CHorloge& horloge, std::filesystem::path suivi, QObject* parent)
    : QObject(parent), cache_(std::move(cache)), racine_(std::move(racine)), horloge_(horloge),
      suivi_(std::move(suivi)), travailleur_(new QObject) {
    // The worker has no parent so it can change threads; the connection below deletes it on the
    // thread's own loop when the thread finishes.
    travailleur_->moveToThread(&fil_);
    connect(&fil_, &QThread::finished, travailleur_, &QObject::deleteLater);
    fil_.start(QThread::LowPriority);
}

CIndexeur::~CIndexeur() {
    // Set before quitting so that closures still queued return at once and the refresh callback
    // reports false.
    arret_ = true;
    fil_.quit();
    // Waiting here means the thread, and with it index_, is idle before the members are destroyed.
    fil_.wait();
}

CReglagePerte CIndexeur::reglage() const {
    return chargerReglagePerte(suivi_);
}

// Runs `travail(index)` on the thread; what the thread finds is handed
// back to this object's thread by `travail` itself.
template <class Travail> void CIndexeur::executer(Travail travail) {
    // The worker lives on fil_, so this call is queued and the closure runs on that thread, in the
    // order the calls were made.
    QMetaObject::invokeMethod(travailleur_, [this, travail] {
        if (arret_) {
            return;
        }
        try {
            if (!index_) {
                // Opened only when the first request runs, on the thread that owns it.
                index_ = std::make_unique<CIndexCheptel>(cache_, racine_);
            }
            travail(*index_);
        } catch (const std::exception& e) {
            // Dropping the index after any failure makes the next request open it anew rather than
            // reuse one that failed.
            index_.reset();
            QMetaObject::invokeMethod(
                this,
                [this, raison = QString::fromStdString(e.what())] { emit indisponible(raison); },
                Qt::QueuedConnection);
        }
    });
}

// Runs `travail(index)`, then the list as of the request.
template <class Travail> void CIndexeur::demander(Travail travail) {
    // Taken now, on the caller's thread, so the list matches the moment of the request even when
    // the work runs later.
    const CMoment maintenant = horloge_.maintenant();
    const CReglagePerte figures = reglage();
    executer([this, travail, maintenant, figures](CIndexCheptel& index) {
        travail(index);
        std::vector<CLigneAujourdhui> lignes = listeAujourdhui(index, maintenant, figures);
        std::vector<CFicheIndexee> illisibles = index.illisibles();
        QMetaObject::invokeMethod(
            this,
            [this, lignes = std::move(lignes), illisibles = std::move(illisibles)] {
                emit listePrete(lignes, illisibles);
            },
            Qt::QueuedConnection);
    });
}

void CIndexeur::chercher(quint64 numero, const CRecherche& recherche,
                         const std::vector<CGroupeCheptel>& groupes) {
    // Today as a day count since 1970-01-01, the sys_days epoch: 1970-01-11 gives 10.
    const std::int32_t aujourdhui = static_cast<std::int32_t>(
        std::chrono::sys_days{horloge_.maintenant().date()}.time_since_epoch().count());
    const CReglagePerte figures = reglage();
    executer([this, numero, recherche, groupes, aujourdhui, figures](CIndexCheptel& index) {
        std::vector<CResultatRecherche> trouves =
            index.chercher(recherche, groupes, aujourdhui, figures);
        QMetaObject::invokeMethod(
            this, [this, numero, trouves = std::move(trouves)] { emit resultats(numero, trouves); },
            Qt::QueuedConnection);
    });
}

void CIndexeur::actualiser() {
    demander([this](CIndexCheptel& index) {
        index.actualiser([this](std::size_t faites, std::size_t total) {
            QMetaObject::invokeMethod(
                this,
                [this, faites = static_cast<int>(faites), total = static_cast<int>(total)] {
                    emit progression(faites, total);
                },
                Qt::QueuedConnection);
            // Returns false once the destructor has set arret_.
            return !arret_;
        });
    });
}

void CIndexeur::actualiserDossier(const std::string& dossier) {
    demander([dossier](CIndexCheptel& index) { index.actualiserDossier(dossier); });
}

void CIndexeur::actualiserFiches(const std::vector<std::string>& chemins) {
    demander([chemins](CIndexCheptel& index) { index.actualiserFiches(chemins); });
}

void CIndexeur::recalculer() {
    // Empty work: only the list is computed again, with a fresh time and fresh figures.
    demander([](CIndexCheptel&) {});
}
