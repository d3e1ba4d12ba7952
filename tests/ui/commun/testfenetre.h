#pragma once

#include "app/fichiersrecents.h"
#include "app/mainframe.h"
#include "environnementtest.h"
#include "horloge.h"
#include "testinterface.h"

#include <memory>

// The base of the tests of the main window: a program installed in a home of
// its own, its recent files, a fixed clock, and the window made over them.
class CTestFenetre : public CTestInterface {
    Q_OBJECT

protected:
    void preparerInstallation(CMoment maintenant = CMoment{2026, 12, 12, 10, 0, 0});
    // A main window over the installation, not started.
    std::unique_ptr<CMainFrame> nouvelleFenetre();
    void terminer() override;

    std::unique_ptr<CInstallationTest> installation_;
    std::unique_ptr<CFichiersRecents> recents_;
    CHorloge horloge_;
    std::unique_ptr<CMainFrame> fenetre_;
};
