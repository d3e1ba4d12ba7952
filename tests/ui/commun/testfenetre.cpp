/*
 * Builds the main window of a test over an installed program in a temporary home, its recent files
 * and a fixed clock. `preparerInstallation` must run before `nouvelleFenetre`, because the latter
 * dereferences the installation and the recent files.
 */
#include "testfenetre.h"

void CTestFenetre::preparerInstallation(CMoment maintenant) {
    installation_ = std::make_unique<CInstallationTest>();
    installation_->installer();
    recents_ = std::make_unique<CFichiersRecents>(installation_->fichierRecents());
    horloge_.fixer(maintenant);
}

std::unique_ptr<CMainFrame> CTestFenetre::nouvelleFenetre() {
    const CEnvironnement environnement = installation_->environnement();
    return std::make_unique<CMainFrame>(
        plateforme(), horloge_, installation_->cheminDonnees(), *recents_,
        CEmplacements{*dossierCache(environnement), *fichierSuivi(environnement)});
}

void CTestFenetre::terminer() {
    // The window goes first, before the recent files and the installation it was built over; the
    // temporary home is removed last.
    fenetre_.reset();
    recents_.reset();
    installation_.reset();
}
