/*
 * Works out where the program lives and prepares its files at start-up. Paths come from a
 * CEnvironnement copy of HOME and the XDG variables, and each falls back from its XDG folder to
 * the matching folder under HOME. preparerDemarrage ties this together: it installs the program
 * when Vivadex.ini is absent, reads the program folder back from that file, remakes a missing Data
 * folder, and returns the data-file prefix. Filesystem failures arrive as CErreurFichier and are
 * turned into CErreurDemarrage messages for the user.
 */
#include "configuration.h"

#include "cp1252.h"
#include "fichier.h"
#include "persistant.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> variable(const char* nom) {
    const char* valeur = std::getenv(nom);
    // An empty variable counts as unset. Otherwise HOME="" would give relative paths such as
    // ".config" resolved from the current folder.
    if (valeur == nullptr || *valeur == '\0') {
        return std::nullopt;
    }
    return std::string(valeur);
}

void creerDossier(const fs::path& dossier) {
    std::error_code ec;
    // create_directories reports no error when the folder already exists, so this is called
    // without checking first; a real failure is rethrown with the system's message.
    fs::create_directories(dossier, ec);
    if (ec) {
        throw CErreurFichier("Impossible de créer le dossier « " + dossier.string() +
                             " » : " + ec.message() + ".");
    }
}

} // namespace

CEnvironnement CEnvironnement::duProcessus() {
    return {variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_DATA_HOME"),
            variable("XDG_CACHE_HOME")};
}

std::optional<fs::path> dossierConfiguration(const CEnvironnement& env) {
    if (env.xdgConfigHome) {
        return fs::path(*env.xdgConfigHome);
    }
    if (env.home) {
        return fs::path(*env.home) / ".config";
    }
    return std::nullopt;
}

std::optional<fs::path> dossierCache(const CEnvironnement& env) {
    if (env.xdgCacheHome) {
        return fs::path(*env.xdgCacheHome) / "vivadex";
    }
    if (env.home) {
        return fs::path(*env.home) / ".cache" / "vivadex";
    }
    return std::nullopt;
}

std::optional<fs::path> fichierReglages(const CEnvironnement& env) {
    const std::optional<fs::path> configuration = dossierConfiguration(env);
    return configuration ? std::optional(*configuration / "vivadex" / "reglages.ini")
                         : std::nullopt;
}

std::optional<fs::path> fichierSuivi(const CEnvironnement& env) {
    const std::optional<fs::path> configuration = dossierConfiguration(env);
    return configuration ? std::optional(*configuration / "vivadex" / "suivi.ini") : std::nullopt;
}

std::optional<fs::path> dossierProgrammeParDefaut(const CEnvironnement& env) {
    if (env.xdgDataHome) {
        return fs::path(*env.xdgDataHome) / "vivadex";
    }
    if (env.home) {
        return fs::path(*env.home) / ".local" / "share" / "vivadex";
    }
    return std::nullopt;
}

std::optional<std::string> lireCheminVivadex(std::string_view contenu) {
    // The key is searched for anywhere in the first kTailleConfigurationLue bytes, not only at the
    // start of a line. For example, "CheminVivadex=/p\r\n" gives "/p".
    const std::string_view lu = contenu.substr(0, kTailleConfigurationLue);
    const std::size_t cle = lu.find(kCleCheminVivadex);
    if (cle == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view valeur = lu.substr(cle + std::string_view(kCleCheminVivadex).size());
    // The explicit length 3 puts the zero byte into the set of stop characters; a plain "\r\n\0"
    // literal would end at that byte and leave it out.
    valeur = valeur.substr(0, valeur.find_first_of(std::string_view("\r\n\0", 3)));
    return texteDeFichier(valeur);
}

std::string prefixeDonnees(const fs::path& programme) {
    // A file name is appended straight after the final "D" with no separator, so "/p" gives
    // "/p/Data/D" and each shared file becomes "/p/Data/D" followed by its name.
    return (programme / "Data" / "D").string();
}

namespace {

// The program folder's Data/ and FichesImprimees/, with the delivered files
// and the shared data files created empty; what is there already is kept.
void installerDonnees(const fs::path& programme, const std::vector<CFichierLivre>& livres) {
    const fs::path donnees = programme / "Data";
    creerDossier(donnees);
    creerDossier(programme / "FichesImprimees");
    for (const auto& [nom, octets] : livres) {
        // Existing files are never overwritten, so remaking Data/ over a folder that is partly
        // there keeps the keeper's data.
        if (!fs::exists(donnees / nom)) {
            ecrireFichierAtomique(donnees / nom, octets);
        }
    }
    for (const char* nom : CPersistant::kNomsFichiers) {
        const fs::path vide = donnees / (std::string("D") + nom);
        if (!fs::exists(vide)) {
            // These empty files are present but hold nothing, which CPersistant::charger reads as
            // nothing to load rather than as missing or damaged.
            ecrireFichierAtomique(vide, {});
        }
    }
}

} // namespace

void installer(const fs::path& programme, const fs::path& configuration,
               const std::vector<CFichierLivre>& livres) {
    installerDonnees(programme, livres);
    creerDossier(configuration.parent_path());
    // The file holds only the key line, ended by a line feed, which lireCheminVivadex stops at
    // when reading it back.
    const std::string ligne = std::string(kCleCheminVivadex) + programme.string() + "\n";
    ecrireFichierAtomique(configuration,
                          {reinterpret_cast<const std::uint8_t*>(ligne.data()), ligne.size()});
}

CDemarrage preparerDemarrage(const CEnvironnement& env, const std::vector<CFichierLivre>& livres) {
    const std::optional<fs::path> dossier = dossierConfiguration(env);
    if (!dossier) {
        throw CErreurDemarrage(
            "Problème à la récupération du répertoire d'installation de Windows");
    }
    const fs::path configuration = *dossier / kNomFichierConfiguration;
    CDemarrage demarrage;
    std::error_code ec;
    // exists() follows symbolic links, so a link pointing nowhere reads as absent. The is_symlink
    // test keeps such a link from starting an install over it; the read below then reports it
    // instead.
    if (!fs::exists(configuration, ec) && !fs::is_symlink(configuration, ec)) {
        const std::optional<fs::path> programme = dossierProgrammeParDefaut(env);
        if (!programme) {
            throw CErreurDemarrage("Installation de Vivadex impossible : aucun dossier personnel "
                                   "n'est défini (variable HOME).");
        }
        try {
            installer(*programme, configuration, livres);
        } catch (const CErreurFichier& e) {
            throw CErreurDemarrage(std::string("Installation de Vivadex impossible.\n") + e.what());
        }
        // This is set only once installer has returned, so a failed install never reports a first
        // start.
        demarrage.premierDemarrage = true;
    }
    std::vector<std::uint8_t> contenu;
    try {
        // The file is read back even right after installing, so the program folder always comes
        // from the file's key.
        contenu = lireFichier(configuration);
    } catch (const CErreurFichier&) {
        throw CErreurDemarrage("Problème de fichier d'initialisation\nRéinstallez le logiciel.");
    }
    const std::optional<std::string> programme =
        lireCheminVivadex({reinterpret_cast<const char*>(contenu.data()), contenu.size()});
    if (!programme) {
        throw CErreurDemarrage(
            "Le chemin du logiciel est introuvable. \nVeuillez réinstaller le logiciel.");
    }
    // A Data folder that was removed is made again as the installation
    // made it; one that cannot be is reported with its reason.
    if (!fs::is_directory(fs::path(*programme) / "Data", ec)) {
        try {
            installerDonnees(*programme, livres);
        } catch (const CErreurFichier& e) {
            throw CErreurDemarrage(std::string("Le dossier des données de Vivadex manque et n'a "
                                               "pas pu être refait.\n") +
                                   e.what());
        }
    }
    // What is returned is a prefix, not a folder; CPersistant appends file names to it.
    demarrage.cheminDonnees = prefixeDonnees(*programme);
    return demarrage;
}
