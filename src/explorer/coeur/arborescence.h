#pragma once

#include "cp1252.h"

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
    // For a symbolic link, where it leads.
    std::string cible;
    std::vector<CNoeud> enfants;
};

// The entries under `racine`, folders and files alike, in alphabetical order
// (case and accents ignored), folders filled in turn. The bin is left out at
// every depth unless it is shown, and so are the leftovers of interrupted
// saves, which are removed. A link to a folder of the stock is a folder,
// walked where its folder was not walked yet: each real folder once, so
// that no link loops; a link to anything else is listed with its target and
// never walked. A folder that cannot be read is listed empty.
std::vector<CNoeud> lireArborescence(const std::filesystem::path& racine, bool corbeilleVisible);

// The fiches (".vdx", any case) the tree shows, bin left out, as paths
// within `racine` ("Rack 1/Kaa.vdx"), in no set order; nothing is removed
// on the way. Under `dossier` only (a path within `racine`) when it is
// given: links to folders are then not followed, and listed.
struct CFichesTrouvees {
    std::vector<std::string> fiches;
    std::vector<std::string> liensNonSuivis;
};
CFichesTrouvees fichesDuCheptel(const std::filesystem::path& racine,
                                const std::string& dossier = "");
bool estNomDeFiche(std::string_view nom);

// Where `chemin` really lies when a symbolic link leads there from outside
// the stock (its own name or a folder on the way); none when it lies in the
// stock, as the keeper expects.
std::optional<std::string> cibleHorsCheptel(const std::filesystem::path& racine,
                                            const std::filesystem::path& chemin);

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
// The bin is a real folder of the stock: why it cannot be used (a link in
// its place), none when it can.
std::optional<std::string> refusCorbeille(const std::filesystem::path& racine);
// How many fiches a folder holds, at any depth, links not followed.
std::size_t fichesDans(const std::filesystem::path& dossier);
// Moves a file or a folder into the bin under `racine` (made when needed),
// under its own name, and remembers where it came from; refused, and why,
// when the bin is not a real folder or holds that name already.
std::optional<std::string> mettreALaCorbeille(const std::filesystem::path& racine,
                                              const std::filesystem::path& chemin);
// What emptying the bin kept: the folders and links that stood in it.
struct CVidage {
    std::optional<std::string> refus; // the bin could not be emptied at all
    std::vector<std::string> gardes;
};
// Deletes the regular files standing directly in the bin, never through a
// link, then the bin when it is empty.
CVidage viderCorbeille(const std::filesystem::path& racine);
// Puts an entry of the bin back where it came from (the stock's top when
// that is not known); refused, and why, when that name is taken there.
std::optional<std::string> restaurer(const std::filesystem::path& racine, const std::string& nom);
