#pragma once

#include <filesystem>
#include <functional>
#include <string>

class CHorloge;
class CPersistant;
class CPlateforme;

// Where the keeper's own files lie, outside the program's folder: the
// cache of the stock indexes and the figures of the animals' follow-up.
// Without a main window (in tests), a cache in the temporary folder and
// the default figures.
struct CEmplacements {
    std::filesystem::path cache = std::filesystem::temp_directory_path() / "vivadex-cache";
    std::filesystem::path suivi;
};

// What the pages and dialogs reach through the main window: the platform,
// the shared data, the clock and the data-file prefix, and whether a fiche
// file is open in a window (without a main window, none is).
struct CContexte {
    CPlateforme& plateforme;
    CPersistant& persistant;
    const CHorloge& horloge;
    std::string cheminDonnees;
    std::function<bool(const std::string&)> ficheOuverte = [](const std::string&) { return false; };
    CEmplacements emplacements{};
};

// The program's folder, above its "Data" folder.
inline std::filesystem::path dossierProgramme(const CContexte& contexte) {
    return std::filesystem::path(contexte.cheminDonnees).parent_path().parent_path();
}
