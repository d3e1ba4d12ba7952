#include "testfenetre.h"

void CTestFenetre::preparerInstallation(CMoment maintenant) {
    installation_ = std::make_unique<CInstallationTest>();
    installation_->installer();
    recents_ = std::make_unique<CFichiersRecents>(installation_->fichierRecents());
    horloge_.fixer(maintenant);
}

std::unique_ptr<CMainFrame> CTestFenetre::nouvelleFenetre() {
    return std::make_unique<CMainFrame>(plateforme(), horloge_, installation_->cheminDonnees(),
                                        *recents_);
}

void CTestFenetre::terminer() {
    fenetre_.reset();
    recents_.reset();
    installation_.reset();
}
