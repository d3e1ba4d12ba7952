#pragma once

#include "configuration.h"
#include "horloge.h"

#include <QStringList>
#include <memory>

class CFichiersRecents;
class CMainFrame;
class CPlateforme;

// The program: its start-up (configuration, first-start installation,
// shared data) and its main window.
class CVivadexApp {
public:
    CVivadexApp(CPlateforme& plateforme, const CHorloge& horloge, CEnvironnement environnement);
    ~CVivadexApp();

    // Shows the main window and opens the fiches named on the command line;
    // false when the program must end, its reason already told to the user.
    bool demarrer(const QStringList& fichiers);

    CMainFrame* fenetre() const { return fenetre_.get(); }

    // The data files delivered with the program, from its resources.
    static std::vector<CFichierLivre> fichiersLivres();

private:
    CPlateforme& plateforme_;
    const CHorloge& horloge_;
    CEnvironnement environnement_;
    std::unique_ptr<CFichiersRecents> recents_;
    std::unique_ptr<CMainFrame> fenetre_;
};
