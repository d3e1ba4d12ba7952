#pragma once

#include <filesystem>
#include <functional>
#include <string>

class CHorloge;
class CPersistant;
class CPlateforme;

// What the pages and dialogs reach through the main window: the platform,
// the shared data, the clock and the data-file prefix, and whether a fiche
// file is open in a window (without a main window, none is).
struct CContexte {
    CPlateforme& plateforme;
    CPersistant& persistant;
    const CHorloge& horloge;
    std::string cheminDonnees;
    std::function<bool(const std::string&)> ficheOuverte = [](const std::string&) { return false; };
};

// The program's folder, above its "Data" folder.
inline std::filesystem::path dossierProgramme(const CContexte& contexte) {
    return std::filesystem::path(contexte.cheminDonnees).parent_path().parent_path();
}
