#pragma once

#include <string>

class CHorloge;
class CPersistant;
class CPlateforme;

// What the pages and dialogs reach through the main window: the platform,
// the shared data, the clock and the data-file prefix.
struct CContexte {
    CPlateforme& plateforme;
    CPersistant& persistant;
    const CHorloge& horloge;
    std::string cheminDonnees;
};
