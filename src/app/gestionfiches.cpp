/*
 * Manages the open fiches in the MDI area. Each CVivadexDoc is shown through one or more
 * CChildFrame windows, and vues_ counts the views of each document. The first view starts recovery
 * tracking and file watching, and the end of the last one deletes the document. Saving goes
 * through enregistrer, which checks the file on disk and asks the keeper when it changed elsewhere
 * or vanished, falling back to enregistrerSous. Watcher notices reach verifierDisque after a short
 * delay, and enQuestion_ keeps a document from being asked about twice while a dialog is up.
 */
#include "app/gestionfiches.h"

#include "app/childframe.h"
#include "app/fichiersrecents.h"
#include "app/recuperation.h"
#include "app/recuperationfiches.h"
#include "document/assistant.h"
#include "document/vivadexview.h"
#include "erreurarchive.h"
#include "fichier.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/plateforme.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMdiArea>
#include <QSet>
#include <QTimer>

namespace {

const QString kFiltre = QStringLiteral("Fichiers Vivadex (*.vdx)");
// In milliseconds, as QTimer::singleShot takes them.
constexpr int kAttenteDisque = 300;

// Null for a null window or for one whose widget is not a CVivadexView.
CVivadexView* vueDe(QMdiSubWindow* fenetre) {
    return fenetre != nullptr ? qobject_cast<CVivadexView*>(fenetre->widget()) : nullptr;
}

} // namespace

CGestionFiches::CGestionFiches(QMdiArea& zone, const CContexte& contexte, CFichiersRecents& recents,
                               QObject* parent)
    : QObject(parent), zone_(zone), contexte_(contexte), recents_(recents),
      recuperations_(new CRecuperationFiches(dossierProgramme(contexte) / kDossierRecuperation,
                                             contexte.horloge, this)),
      surveillance_(new QFileSystemWatcher(this)) {
    connect(&zone_, &QMdiArea::subWindowActivated, this, &CGestionFiches::etatChange);
    // A file replaced whole (a save, a sync) is seen a moment later, once
    // it is in place.
    connect(surveillance_, &QFileSystemWatcher::fileChanged, this, [this](const QString& chemin) {
        // Captures the path by value; every open document with that path is checked, and none is
        // if the document closed during the delay.
        QTimer::singleShot(kAttenteDisque, this, [this, chemin] {
            for (CVivadexDoc* document : documents()) {
                if (document->chemin() == chemin) {
                    verifierDisque(*document);
                }
            }
        });
    });
}

// The current window rather than the active one: the latter is none while
// a menu or a dialog has the keyboard.
CVivadexView* CGestionFiches::vueActive() const {
    return vueDe(zone_.currentSubWindow());
}

CVivadexDoc* CGestionFiches::documentActif() const {
    CVivadexView* vue = vueActive();
    return vue != nullptr ? &vue->document() : nullptr;
}

// Each document is listed once, in subwindow order, even when several windows show it.
QList<CVivadexDoc*> CGestionFiches::documents() const {
    QList<CVivadexDoc*> documents;
    for (QMdiSubWindow* fenetre : zone_.subWindowList()) {
        if (CVivadexView* vue = vueDe(fenetre);
            vue != nullptr && !documents.contains(&vue->document())) {
            documents.append(&vue->document());
        }
    }
    return documents;
}

// Zero for a document with no window, since QHash::value returns a default int.
int CGestionFiches::nombreDeVues(const CVivadexDoc* document) const {
    return vues_.value(document);
}

// Only the last window of a document asks peutFermer on closing; the others close freely, as every
// window does during a general close.
CChildFrame* CGestionFiches::afficher(CVivadexDoc* document) {
    auto* fenetre = new CChildFrame;
    auto* vue = new CVivadexView(*document, contexte_, fenetre);
    fenetre->setWidget(vue);
    fenetre->definirAvantFermeture([this, document] {
        return fermetureGenerale_ || nombreDeVues(document) > 1 || peutFermer(*document);
    });
    // The window has no title of its own: shown maximized, Qt would add it
    // to the main window's title, which names the fiche already.
    connect(document, &CVivadexDoc::etatChange, this, &CGestionFiches::etatChange);
    // Only the first view starts recovery and watching; a second window from nouvelleFenetre takes
    // the count from 1 to 2 and skips both.
    if (++vues_[document] == 1) {
        recuperations_->suivre(*document);
        surveiller(*document);
    }
    // A document lives as long as one of its views.
    connect(vue, &QObject::destroyed, this, [this, document] {
        if (--vues_[document] == 0) {
            vues_.remove(document);
            // Deleted later through the event loop, since this runs while the view is being
            // destroyed.
            document->deleteLater();
        }
        emit etatChange();
    });
    zone_.addSubWindow(fenetre);
    fenetre->showMaximized();
    zone_.setActiveSubWindow(fenetre);
    emit etatChange();
    return fenetre;
}

void CGestionFiches::nouveau() {
    auto* document = new CVivadexDoc(this);
    CAssistant assistant(*document, contexte_, zone_.window());
    if (contexte_.plateforme.executer(assistant) != QDialog::Accepted) {
        // A cancelled wizard deletes the document at once; it was never shown.
        delete document;
        return;
    }
    document->definirChemin(assistant.chemin());
    // Marked new, so enregistrer skips the disk check and instead asks before replacing a file
    // already at that path.
    document->marquerNouveau(assistant.proposition());
    // Not on disk yet: the keeper is offered to save it like any change.
    document->marquerModifie();
    afficher(document);
}

void CGestionFiches::ouvrir() {
    const QStringList chemins =
        contexte_.plateforme.fichierAOuvrir(QStringLiteral("Ouvrir"), kFiltre, false);
    if (!chemins.isEmpty()) {
        // Only the first path returned is opened.
        ouvrirFiche(chemins.first());
    }
}

// Matches on the absolute path or, failing that, on memeFichier over the two paths; documents
// without a path never match.
CVivadexDoc* CGestionFiches::documentDe(const QString& chemin) const {
    const QList<CVivadexDoc*> ouverts = documents();
    const auto trouve = std::find_if(ouverts.begin(), ouverts.end(), [&](const CVivadexDoc* d) {
        return !d->chemin().isEmpty() &&
               (d->chemin() == QFileInfo(chemin).absoluteFilePath() ||
                memeFichier(d->chemin().toStdString(), chemin.toStdString()));
    });
    return trouve != ouverts.end() ? *trouve : nullptr;
}

bool CGestionFiches::ouvrirFiche(const QString& chemin) {
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    // An already open fiche is brought to the front instead of being read twice, and this counts
    // as a success.
    if (const CVivadexDoc* ouvert = documentDe(chemin)) {
        for (QMdiSubWindow* fenetre : zone_.subWindowList()) {
            if (CVivadexView* vue = vueDe(fenetre); vue != nullptr && &vue->document() == ouvert) {
                zone_.setActiveSubWindow(fenetre);
                return true;
            }
        }
    }
    if (!QFileInfo::exists(absolu)) {
        contexte_.plateforme.message(absolu + QStringLiteral("\nImpossible de trouver ce fichier. "
                                                             "Vérifiez que le chemin et le nom du "
                                                             "fichier sont corrects."),
                                     kTitreApplication);
        // A missing fiche also leaves the recent list, so its entry disappears once opening it
        // fails.
        recents_.retirer(absolu);
        return false;
    }
    auto* document = new CVivadexDoc(this);
    // An archive error gets the generic format message and a file error its own text; either way
    // the document is deleted and nothing is shown.
    try {
        document->ouvrir(absolu, contexte_.horloge.maintenant());
    } catch (const CErreurArchive&) {
        delete document;
        contexte_.plateforme.message(QString::fromUtf8(kMessageFormatInattendu), kTitreApplication);
        return false;
    } catch (const CErreurFichier& e) {
        delete document;
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    }
    // Only a successful read enters the recent list.
    recents_.ajouter(absolu);
    afficher(document);
    return true;
}

void CGestionFiches::fermer() {
    if (QMdiSubWindow* fenetre = zone_.currentSubWindow()) {
        // Goes through CChildFrame::closeEvent, so the keeper may still keep the window open.
        fenetre->close();
    }
}

void CGestionFiches::surveiller(CVivadexDoc& document) {
    // Adds the path only when the fiche has one and the file exists.
    const auto suivre = [this, &document] {
        if (!document.chemin().isEmpty() && QFileInfo::exists(document.chemin())) {
            surveillance_->addPath(document.chemin());
        }
    };
    suivre();
    // A file renamed into place is a new file: it is watched anew.
    connect(&document, &CVivadexDoc::etatChange, this, suivre);
    connect(&document, &QObject::destroyed, this,
            [this, chemin = document.chemin()] { surveillance_->removePath(chemin); });
}

void CGestionFiches::verifierDisque(CVivadexDoc& document) {
    // A question about this document is already showing: the nested notice is dropped.
    if (enQuestion_.contains(&document)) {
        return;
    }
    if (QFileInfo::exists(document.chemin())) {
        // Added again because QFileSystemWatcher stops watching a file that was removed, as a file
        // replaced whole is.
        surveillance_->addPath(document.chemin());
    }
    switch (document.etatSurDisque()) {
    case CEtatDisque::Inchange:
        return;
    case CEtatDisque::Change:
        if (choisirFaceAuDisque(document)) {
            // Only "Remplacer le fichier" leads here, and saving with remplacer true skips the
            // disk check that would ask again.
            enregistrer(document, true);
        }
        return;
    case CEtatDisque::Disparu:
        // Marked around the message so notices arriving meanwhile open no second one; nothing is
        // saved here, and the next enregistrer sees Disparu and asks for a path.
        enQuestion_.insert(&document);
        contexte_.plateforme.message(
            QStringLiteral("La fiche %1 a été supprimée ou déplacée sur le disque.\nElle sera "
                           "enregistrée là où vous le direz.")
                .arg(document.chemin()),
            kTitreApplication);
        enQuestion_.remove(&document);
        return;
    }
}

bool CGestionFiches::choisirFaceAuDisque(CVivadexDoc& document) {
    enQuestion_.insert(&document);
    const int choix = contexte_.plateforme.choix(
        QStringLiteral("La fiche %1 a été modifiée sur le disque par un autre programme depuis "
                       "que Vivadex l'a lue.%2\nQue voulez-vous faire ?")
            .arg(document.chemin(),
                 document.estModifie()
                     ? QStringLiteral("\nCette fenêtre a des modifications non enregistrées.")
                     : QString()),
        kTitreApplication,
        {QStringLiteral("Recharger"), QStringLiteral("Enregistrer sous..."),
         QStringLiteral("Remplacer le fichier"), QStringLiteral("Annuler")});
    enQuestion_.remove(&document);
    // Button indexes: 0 reloads, 1 saves under a new name, 2 tells the caller to overwrite;
    // Annuler or any other index does nothing. True only for 2.
    switch (choix) {
    case 0:
        recharger(document);
        return false;
    case 1:
        enregistrerSous(document);
        return false;
    case 2:
        return true;
    default:
        return false;
    }
}

void CGestionFiches::recharger(CVivadexDoc& document) {
    // With unsaved changes the keeper confirms first; a refusal leaves the document as it was.
    if (document.estModifie() &&
        !contexte_.plateforme.question(
            QStringLiteral("Les modifications non enregistrées de %1 seront perdues. Recharger la "
                           "fiche quand même ?")
                .arg(document.nom()),
            kTitreConfirmation)) {
        return;
    }
    try {
        // A failed read only shows a message, and the window stays open.
        document.ouvrir(document.chemin(), contexte_.horloge.maintenant());
    } catch (const CErreurArchive&) {
        contexte_.plateforme.message(QString::fromUtf8(kMessageFormatInattendu), kTitreApplication);
    } catch (const CErreurFichier& e) {
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
    }
}

bool CGestionFiches::enregistrer(CVivadexDoc& document, bool remplacer) {
    if (document.chemin().isEmpty()) {
        // A fiche without a path is saved through the save-as dialog.
        return enregistrerSous(document);
    }
    // Never over a change made elsewhere without the keeper's word.
    if (!remplacer && !document.estNouveau()) {
        // Skipped when remplacer is true, after the keeper chose to overwrite, and for a new
        // fiche.
        switch (document.etatSurDisque()) {
        case CEtatDisque::Inchange:
            break;
        case CEtatDisque::Change:
            if (!choisirFaceAuDisque(document)) {
                return false;
            }
            break;
        case CEtatDisque::Disparu:
            contexte_.plateforme.message(
                QStringLiteral("La fiche %1 n'est plus sur le disque (supprimée ou déplacée).\n"
                               "Choisissez où l'enregistrer.")
                    .arg(document.chemin()),
                kTitreApplication);
            return enregistrerSous(document);
        }
    }
    // A new fiche whose path already holds a file needs a yes; a no leads to the save-as dialog.
    if (document.estNouveau() && QFileInfo::exists(document.chemin()) &&
        !contexte_.plateforme.question(
            QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?")
                .arg(document.chemin()),
            kTitreConfirmation)) {
        return enregistrerSous(document);
    }
    try {
        document.enregistrer();
    } catch (const CErreurFichier& e) {
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    }
    // The recent list changes only after a save that went through.
    recents_.ajouter(document.chemin());
    return true;
}

bool CGestionFiches::enregistrerSous(CVivadexDoc& document) {
    // Suggested name: the current path, else the wizard's proposition, else the fiche's name.
    const QString propose = !document.chemin().isEmpty()        ? document.chemin()
                            : !document.proposition().isEmpty() ? document.proposition()
                                                                : document.nom();
    QString chemin = contexte_.plateforme.fichierAEnregistrer(QStringLiteral("Copie de sauvegarde"),
                                                              kFiltre, propose);
    if (chemin.isEmpty()) {
        return false;
    }
    // "kaa" becomes "kaa.vdx"; a name with any other suffix is kept as it is.
    if (QFileInfo(chemin).suffix().isEmpty()) {
        chemin += QStringLiteral(".vdx");
    }
    try {
        document.enregistrer(QFileInfo(chemin).absoluteFilePath());
    } catch (const CErreurFichier& e) {
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    }
    recents_.ajouter(document.chemin());
    return true;
}

void CGestionFiches::nouvelleFenetre() {
    if (CVivadexDoc* document = documentActif()) {
        afficher(document);
    }
}

bool CGestionFiches::peutFermer(CVivadexDoc& document) {
    if (!document.estModifie()) {
        return true;
    }
    // Oui closes only if the save went through; Non closes and drops the changes; Annuler keeps
    // the window open.
    switch (contexte_.plateforme.questionAnnulable(
        QStringLiteral("Enregistrer les modifications apportées à %1?").arg(document.nom()),
        kTitreApplication)) {
    case CPlateforme::Reponse::Oui:
        return enregistrer(document);
    case CPlateforme::Reponse::Non:
        return true;
    case CPlateforme::Reponse::Annuler:
        break;
    }
    return false;
}

void CGestionFiches::fermerSansQuestion() {
    // Recovery files are written before the windows close; the flag then lets every window close
    // without a question and is never reset here.
    recuperations_->toutEcrire();
    fermetureGenerale_ = true;
    zone_.closeAllSubWindows();
}

void CGestionFiches::offrirRecuperation() {
    std::vector<CRecuperable> recuperables = listerRecuperations(recuperations_->dossier());
    // No recovery files: no dialog.
    if (recuperables.empty()) {
        return;
    }
    CRecuperation dialogue(
        std::move(recuperables), contexte_.plateforme,
        [this](const CRecuperable& r) { return recuperer(r); }, zone_.window());
    contexte_.plateforme.executer(dialogue);
}

bool CGestionFiches::recuperer(const CRecuperable& recuperable) {
    const QString origine = QString::fromStdString(recuperable.origine);
    // Recovering into a second document for an already open fiche is refused.
    if (!origine.isEmpty() && documentDe(origine) != nullptr) {
        contexte_.plateforme.message(
            QStringLiteral("La fiche %1 est déjà ouverte : fermez-la avant de récupérer ses "
                           "modifications.")
                .arg(origine),
            kTitreApplication);
        return false;
    }
    auto* document = new CVivadexDoc(this);
    try {
        document->fiche() = lireRecuperation(recuperable);
    } catch (const CErreurFichier& e) {
        delete document;
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    } catch (const CErreurArchive&) {
        delete document;
        contexte_.plateforme.message(QString::fromUtf8(kMessageFormatInattendu), kTitreApplication);
        return false;
    }
    // The origin path, empty for a fiche that had none.
    document->definirChemin(origine);
    // Recovered, not saved: the keeper decides.
    document->marquerModifie();
    afficher(document);
    // The window's own recovery file stands for the one recovered: under the
    // same name for a fiche with a file, under a new one for a fiche without.
    recuperations_->ecrire(*document);
    if (origine.isEmpty()) {
        supprimerRecuperation(recuperable);
    }
    return true;
}

bool CGestionFiches::toutFermer() {
    // Each document is asked before any window closes; a cancel stops everything with all windows
    // open, though the documents asked earlier may already have been saved.
    for (CVivadexDoc* document : documents()) {
        if (!peutFermer(*document)) {
            return false;
        }
    }
    fermetureGenerale_ = true;
    zone_.closeAllSubWindows();
    // Reset so that later closes ask again.
    fermetureGenerale_ = false;
    return true;
}
