#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where the program is installed is written in Vivadex.ini, in the
// configuration folder, under the key "CheminVivadex=".

inline constexpr const char* kNomFichierConfiguration = "Vivadex.ini";
inline constexpr const char* kCleCheminVivadex = "CheminVivadex=";
// Only this much of the configuration file is searched for the key.
inline constexpr std::size_t kTailleConfigurationLue = 2000;

// The environment variables the program looks at; a test gives its own.
struct CEnvironnement {
    std::optional<std::string> home;
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> xdgCacheHome;

    static CEnvironnement duProcessus();
};

// $XDG_CONFIG_HOME, else $HOME/.config; none when neither is set.
std::optional<std::filesystem::path> dossierConfiguration(const CEnvironnement& env);

// Where the program keeps what it can make again (the stock indexes):
// $XDG_CACHE_HOME/vivadex, else $HOME/.cache/vivadex.
std::optional<std::filesystem::path> dossierCache(const CEnvironnement& env);

// The keeper's settings, beside the configuration file: those of the window
// in <configuration>/vivadex/reglages.ini, the figures of the animals'
// follow-up (weight loss) in <configuration>/vivadex/suivi.ini.
std::optional<std::filesystem::path> fichierReglages(const CEnvironnement& env);
std::optional<std::filesystem::path> fichierSuivi(const CEnvironnement& env);

// Where a first start installs the program: $XDG_DATA_HOME/vivadex, else
// $HOME/.local/share/vivadex.
std::optional<std::filesystem::path> dossierProgrammeParDefaut(const CEnvironnement& env);

// The program folder named in the first 2000 bytes of a configuration file:
// what follows the key up to a carriage return, a line feed, a zero byte or
// the end of those bytes. None when the key is not there.
std::optional<std::string> lireCheminVivadex(std::string_view contenu);

// The data-file prefix of a program folder: shared data files are named by
// appending their names to it.
std::string prefixeDonnees(const std::filesystem::path& programme);

// A data file delivered with the program: its name in Data/ and its bytes.
using CFichierLivre = std::pair<std::string, std::vector<std::uint8_t>>;

// The installer's job, done by the program at its first start: the program
// folder with Data/ (the delivered files, the shared data files created
// empty) and FichesImprimees/, then the configuration file naming it. Files
// already there are kept. Throws CErreurFichier.
void installer(const std::filesystem::path& programme, const std::filesystem::path& configuration,
               const std::vector<CFichierLivre>& livres);

// A start-up that cannot go on; the message is shown before the program ends.
class CErreurDemarrage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CDemarrage {
    std::string cheminDonnees; // the data-file prefix
    bool premierDemarrage = false;
};

// Reads the configuration, after installing the program when there is no
// configuration file at all; a Data folder that is gone is made again.
// Throws CErreurDemarrage.
CDemarrage preparerDemarrage(const CEnvironnement& env, const std::vector<CFichierLivre>& livres);
