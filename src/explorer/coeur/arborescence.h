#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stock folder as the explorer's tree shows it, and the file work of the
// explorer's buttons, without widgets. Paths are UTF-8 texts joined with "/".

inline constexpr const char* kCorbeille = "VivadexCorbeille";

struct CNoeud {
    std::string nom;
    bool dossier = false;
    std::vector<CNoeud> enfants;
};

// The entries under `racine`, folders and files alike, in alphabetical order
// (case and accents ignored), folders filled in turn. The bin is left out at
// every depth unless it is shown. A link is listed as a file and never
// followed, so that a link to a parent folder cannot loop. A folder that
// cannot be read is listed empty.
std::vector<CNoeud> lireArborescence(const std::filesystem::path& racine, bool corbeilleVisible);

// The key of the alphabetical order: lower case, Latin accents removed.
std::string cleAlphabetique(std::string_view texte);

// `racine`, then each name, joined with "/".
std::string cheminComplet(const std::string& racine, const std::vector<std::string>& noms);
// A path as the keeper reads it in a message: within `racine` when it lies
// there, whole otherwise.
std::string cheminDansRacine(const std::string& racine, const std::string& chemin);

// Each returns false when the file system refused.
// One folder level, which must not exist yet.
bool creerDossier(const std::filesystem::path& chemin);
bool supprimerDossierVide(const std::filesystem::path& chemin);
// Copies a fiche to `destination`, in a folder, where no file may have
// that name yet; the copy is written whole before it takes its name. Why it
// could not be made; none when it was.
std::optional<std::string> copierSansRemplacer(const std::filesystem::path& source,
                                               const std::filesystem::path& destination);
// Moves a file or a folder into the bin under `racine` (made when needed),
// under its own name; refused when the bin holds that name already.
bool mettreALaCorbeille(const std::filesystem::path& racine, const std::filesystem::path& chemin);
// Deletes the bin's files (its folders stay), then the bin when it is empty.
void viderCorbeille(const std::filesystem::path& racine);
