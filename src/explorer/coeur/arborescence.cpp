/*
 * Walks the stock folder into a tree of CNoeud, lists the fiches under it, and manages the bin.
 * CLecture reads each folder through one directory listing, walks real folders depth-first and
 * leaves links to folders until the real ones are done. It remembers each folder's device and
 * inode so that none is read twice. mettreALaCorbeille, viderCorbeille and restaurer each check
 * refusCorbeille first. They share the origins file kept in the bin, one "name<TAB>folder" line
 * per entry, read whole and written back whole after each move.
 */
#include "arborescence.h"

#include "fichier.h"
#include "fichierfiche.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where the origins of what the bin holds are kept, in the bin itself.
constexpr const char* kOrigines = ".vivadex-origines";

// A folder of the tree, by device and inode, so that each is walked once.
using CIdentite = std::pair<dev_t, ino_t>;

// stat follows links, so a link and the folder it leads to get the same identity; when stat fails
// the folder is never walked.
std::optional<CIdentite> identite(const fs::path& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return std::nullopt;
    }
    return CIdentite{etat.st_dev, etat.st_ino};
}

// The kind of an entry, link or not, from what the folder's listing told:
// no call to the system for each entry.
fs::file_type typeSansSuivre(const fs::directory_entry& entree, std::error_code& erreur) {
    // The link test comes first, so a link to a folder is reported as a link and not as a
    // directory; sockets, devices and failed tests all come out as unknown.
    if (entree.is_symlink(erreur)) {
        return fs::file_type::symlink;
    }
    if (entree.is_directory(erreur)) {
        return fs::file_type::directory;
    }
    return entree.is_regular_file(erreur) ? fs::file_type::regular : fs::file_type::unknown;
}

// The trailing slash keeps "/a/cheptel2" from counting as inside "/a/cheptel"; the root itself
// does not count as inside. The test is only textual, so both paths must already be resolved.
bool dansLeCheptel(const fs::path& racineReelle, const fs::path& chemin) {
    const std::string r = racineReelle.string() + "/";
    return chemin.string().starts_with(r);
}

// How a walk goes. `nettoyer`: whether the leftovers of interrupted saves
// are removed; only the window's own walk does it, never one that runs
// beside a save. `suivreLiens`: a walk of part of the stock cannot tell
// whether a link's folder is walked at its own place, and leaves links.
struct CManiere {
    bool corbeilleVisible = false;
    bool nettoyer = true;
    bool trier = true;
    bool suivreLiens = true;
};

class CLecture {
public:
    // The root's own identity is marked as seen, so a link leading back to the root is never
    // walked again.
    CLecture(const fs::path& racine, const CManiere& maniere)
        : maniere_(maniere), racineReelle_(fs::weakly_canonical(racine)) {
        if (const auto id = identite(racine)) {
            vus_.push_back(*id);
        }
    }

    // The real folders first, then the links to folders not walked yet:
    // each real folder is walked once, at its own place when it has one.
    std::vector<CNoeud> lireTout(const fs::path& racine) {
        std::vector<CNoeud> noeuds = lire(racine);
        // lire can add links while this loop runs, so the size is read again at each turn; a
        // range-for would miss them or break on reallocation.
        for (std::size_t i = 0; i < liens_.size(); ++i) {
            // The pair is copied out because lire below may reallocate liens_ and invalidate a
            // reference into it.
            const auto [noeud, chemin] = liens_[i];
            // A link whose target was already walked stays a folder node with no children.
            if (const auto id = identite(chemin);
                id && std::find(vus_.begin(), vus_.end(), *id) == vus_.end()) {
                vus_.push_back(*id);
                noeud->enfants = lire(chemin);
            }
        }
        return noeuds;
    }

private:
    std::vector<CNoeud> lire(const fs::path& dossier) {
        std::vector<CNoeud> noeuds;
        std::error_code erreur;
        // Any error ends the listing quietly; a folder that cannot be opened yields an empty
        // vector.
        for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
             it.increment(erreur)) {
            CNoeud noeud;
            noeud.nom = it->path().filename().string();
            // The origins file is hidden at every depth, the bin at every depth too unless
            // corbeilleVisible is set.
            if ((!maniere_.corbeilleVisible && noeud.nom == kCorbeille) || noeud.nom == kOrigines) {
                continue;
            }
            std::error_code etat;
            const fs::file_type type = typeSansSuivre(*it, etat);
            // Temporaries are hidden whatever their kind, but only regular files among them are
            // removed; a folder or link with such a name is left in place.
            if (estTemporaire(noeud.nom)) {
                // What an interrupted save left: Vivadex's own, never shown.
                if (maniere_.nettoyer && type == fs::file_type::regular) {
                    fs::remove(it->path(), etat);
                }
                continue;
            }
            noeud.dossier = type == fs::file_type::directory;
            if (type == fs::file_type::symlink) {
                // For a broken link canonical fails, and cible keeps the raw link text instead. A
                // link counts as a folder only when its target is a folder inside the stock.
                const fs::path cible = fs::canonical(it->path(), etat);
                noeud.cible = etat ? fs::read_symlink(it->path(), etat).string() : cible.string();
                noeud.dossier =
                    !etat && fs::is_directory(cible, etat) && dansLeCheptel(racineReelle_, cible);
            }
            noeuds.push_back(std::move(noeud));
        }
        // Sorting must happen before the loop below takes node addresses into liens_. The vectors
        // holding those nodes are only moved afterwards, which keeps their elements in place.
        if (maniere_.trier) {
            trier(noeuds);
        }
        for (CNoeud& noeud : noeuds) {
            if (!noeud.dossier) {
                continue;
            }
            const fs::path chemin = dossier / noeud.nom;
            // Links to folders are never walked here: they are deferred to lireTout or, when links
            // are not followed, only recorded.
            if (!noeud.cible.empty()) {
                if (maniere_.suivreLiens) {
                    liens_.emplace_back(&noeud, chemin);
                } else {
                    nonSuivis_.push_back(chemin);
                }
                continue;
            }
            // A folder whose identity was already seen shows up again without children.
            if (const auto id = identite(chemin);
                id && std::find(vus_.begin(), vus_.end(), *id) == vus_.end()) {
                vus_.push_back(*id);
                noeud.enfants = lire(chemin);
            }
        }
        return noeuds;
    }

private:
    // Each key is computed once per node rather than at every comparison; equal keys fall back to
    // the raw names, so the order does not depend on the listing order.
    static void trier(std::vector<CNoeud>& noeuds) {
        std::vector<std::pair<std::string, std::size_t>> cles;
        cles.reserve(noeuds.size());
        for (std::size_t i = 0; i < noeuds.size(); ++i) {
            cles.emplace_back(cleAlphabetique(noeuds[i].nom), i);
        }
        std::sort(cles.begin(), cles.end(), [&](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first
                                      : noeuds[a.second].nom < noeuds[b.second].nom;
        });
        std::vector<CNoeud> tries;
        tries.reserve(noeuds.size());
        for (const auto& [cle, i] : cles) {
            tries.push_back(std::move(noeuds[i]));
        }
        noeuds = std::move(tries);
    }

    CManiere maniere_;
    fs::path racineReelle_;
    std::vector<CIdentite> vus_;
    // The links to folders met, to walk once the real folders are.
    std::vector<std::pair<CNoeud*, fs::path>> liens_;
    std::vector<fs::path> nonSuivis_;

public:
    // The links to folders a walk that does not follow links met.
    const std::vector<fs::path>& liensNonSuivis() const { return nonSuivis_; }
};

// The origins of the bin's entries: each line "name<TAB>folder in the stock".
std::vector<std::pair<std::string, std::string>> lireOrigines(const fs::path& corbeille) {
    // A missing or unreadable file gives an empty list. For example, "boa.vdx\tserpents/boas\n"
    // gives the pair ("boa.vdx", "serpents/boas"). The split is at the first tab; lines with no
    // tab, and a last line with no newline, are dropped.
    std::vector<std::pair<std::string, std::string>> origines;
    std::vector<std::uint8_t> octets;
    try {
        octets = lireFichier(corbeille / kOrigines);
    } catch (const CErreurFichier&) {
        return origines;
    }
    std::string ligne;
    for (const std::uint8_t c : octets) {
        if (c != '\n') {
            ligne.push_back(static_cast<char>(c));
            continue;
        }
        if (const std::size_t tab = ligne.find('\t'); tab != std::string::npos) {
            origines.emplace_back(ligne.substr(0, tab), ligne.substr(tab + 1));
        }
        ligne.clear();
    }
    return origines;
}

void ecrireOrigines(const fs::path& corbeille,
                    const std::vector<std::pair<std::string, std::string>>& origines) {
    // An empty list removes the file instead of writing an empty one; a failed write throws
    // CErreurFichier, which each caller catches.
    std::string texte;
    for (const auto& [nom, dossier] : origines) {
        texte += nom + "\t" + dossier + "\n";
    }
    std::error_code ignore;
    if (texte.empty()) {
        fs::remove(corbeille / kOrigines, ignore);
        return;
    }
    ecrireFichierAtomique(corbeille / kOrigines,
                          {reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()});
}

// Moves without ever replacing: EEXIST when the name is taken.
int deplacerSansRemplacer(const fs::path& source, const fs::path& destination) {
    // RENAME_NOREPLACE makes the test for an existing destination and the move a single step, so
    // an existing entry is never overwritten. Returns 0 on success, errno otherwise.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) ==
        0) {
        return 0;
    }
    return errno;
}

} // namespace

std::vector<CNoeud> lireArborescence(const fs::path& racine, bool corbeilleVisible) {
    // The default CManiere applies here: leftovers are cleaned, entries sorted and links followed.
    return CLecture(racine, {.corbeilleVisible = corbeilleVisible}).lireTout(racine);
}

CFichesTrouvees fichesDuCheptel(const fs::path& racine, const std::string& dossier) {
    CFichesTrouvees trouvees;
    std::function<void(const std::vector<CNoeud>&, const std::string&)> parcourir =
        [&](const std::vector<CNoeud>& noeuds, const std::string& parent) {
            for (const CNoeud& n : noeuds) {
                const std::string chemin = parent.empty() ? n.nom : parent + "/" + n.nom;
                if (n.dossier) {
                    parcourir(n.enfants, chemin);
                } else if (estNomDeFiche(n.nom)) {
                    trouvees.fiches.push_back(chemin);
                }
            }
        };
    // With dossier "serpents" the walk starts at racine/serpents, and every path found begins with
    // "serpents/", relative to the root.
    const fs::path depart = dossier.empty() ? racine : racine / dossier;
    // No cleaning, since this may run beside a save; no sorting, which is not needed for a flat
    // list; links are followed only when the whole stock is walked.
    CLecture lecture(racine, {.nettoyer = false, .trier = false, .suivreLiens = dossier.empty()});
    parcourir(lecture.lireTout(depart), dossier);
    for (const fs::path& lien : lecture.liensNonSuivis()) {
        // Turns each skipped link into a path within the stock.
        trouvees.liensNonSuivis.push_back(lien.lexically_relative(racine).string());
    }
    return trouvees;
}

// Only the extension ignores case, so "Boa.VDX" matches; the name must be longer than ".vdx", so
// ".vdx" alone does not.
bool estNomDeFiche(std::string_view nom) {
    constexpr std::string_view kExtension = ".vdx";
    if (nom.size() <= kExtension.size()) {
        return false;
    }
    const std::string_view fin = nom.substr(nom.size() - kExtension.size());
    return std::equal(fin.begin(), fin.end(), kExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

std::optional<std::string> cibleHorsCheptel(const fs::path& racine, const fs::path& chemin) {
    std::error_code erreur;
    // An error while resolving the path or the root is treated as inside the stock, so nothing is
    // reported.
    const fs::path reel = fs::weakly_canonical(chemin, erreur);
    if (erreur || dansLeCheptel(fs::weakly_canonical(racine, erreur), reel)) {
        return std::nullopt;
    }
    return reel.string();
}

std::string cheminComplet(const std::string& racine, const std::vector<std::string>& noms) {
    std::string chemin = racine;
    for (const std::string& nom : noms) {
        chemin += '/';
        chemin += nom;
    }
    return chemin;
}

std::string cheminDansRacine(const std::string& racine, const std::string& chemin) {
    const std::string prefixe = racine + "/";
    // A path outside the root comes back unchanged; mettreALaCorbeille relies on this to spot an
    // entry at the top.
    return chemin.starts_with(prefixe) ? chemin.substr(prefixe.size()) : chemin;
}

bool creerDossier(const fs::path& chemin) {
    std::error_code erreur;
    // Also false when the folder already exists.
    return fs::create_directory(chemin, erreur) && !erreur;
}

bool supprimerDossierVide(const fs::path& chemin) {
    std::error_code erreur;
    // symlink_status keeps a link to a folder from being removed; a folder that is not empty fails
    // to be removed and gives false.
    if (fs::symlink_status(chemin, erreur).type() != fs::file_type::directory) {
        return false;
    }
    return fs::remove(chemin, erreur) && !erreur;
}

std::optional<std::string> copierSansRemplacer(const fs::path& source,
                                               const fs::path& destination) {
    std::error_code erreur;
    // The parent must be a real folder and not a link to one; any CErreurFichier becomes the
    // returned message.
    if (fs::symlink_status(destination.parent_path(), erreur).type() != fs::file_type::directory) {
        return "« " + destination.parent_path().string() + " » n'est pas un dossier.";
    }
    try {
        ecrireFichierNouveau(destination, lireOctetsFiche(source));
    } catch (const CErreurFichier& e) {
        return e.what();
    }
    return std::nullopt;
}

std::optional<std::string> refusCorbeille(const fs::path& racine) {
    const fs::path corbeille = racine / kCorbeille;
    struct stat etat {};
    // A failed lstat, for instance when there is no bin yet, is not a refusal, since the bin is
    // created on demand; only a link or a non-folder blocks.
    if (::lstat(corbeille.c_str(), &etat) != 0 || S_ISDIR(etat.st_mode)) {
        return std::nullopt;
    }
    return "La corbeille « " + corbeille.string() +
           (S_ISLNK(etat.st_mode) ? " » est un lien symbolique" : " » n'est pas un dossier") +
           " : Vivadex n'y range ni n'en efface rien.";
}

std::size_t fichesDans(const fs::path& dossier) {
    std::size_t fiches = 0;
    std::error_code erreur;
    // The extension is compared exactly, so "x.VDX" is not counted; links are neither counted nor
    // followed, and the first error ends the count.
    for (fs::recursive_directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        std::error_code etat;
        if (it->symlink_status(etat).type() == fs::file_type::regular &&
            it->path().extension() == ".vdx") {
            ++fiches;
        }
    }
    return fiches;
}

std::optional<std::string> mettreALaCorbeille(const fs::path& racine, const fs::path& chemin) {
    if (auto refus = refusCorbeille(racine)) {
        return refus;
    }
    const fs::path corbeille = racine / kCorbeille;
    std::error_code erreur;
    // Succeeds without error when the bin already exists.
    fs::create_directory(corbeille, erreur);
    if (erreur) {
        return "La corbeille « " + corbeille.string() + " » n'a pas pu être créée.";
    }
    const std::string nom = chemin.filename().string();
    // The bin is flat, so two entries with the same name from different folders clash; the second
    // gets the EEXIST message.
    if (const int echec = deplacerSansRemplacer(chemin, corbeille / nom)) {
        return echec == EEXIST ? "La corbeille contient déjà « " + nom + " »."
                               : "« " + chemin.string() + " » n'a pas pu être déplacé.";
    }
    auto origines = lireOrigines(corbeille);
    // Drops any stale origin left under the same name before adding the new one.
    std::erase_if(origines, [&](const auto& o) { return o.first == nom; });
    // The folder within the stock; its top is an empty folder.
    const std::string parent = chemin.parent_path().string();
    const std::string relatif = cheminDansRacine(racine.string(), parent);
    // With racine "/c" and chemin "/c/serpents/boa.vdx" this gives "serpents". For "/c/boa.vdx"
    // the parent "/c" does not start with "/c/", so relatif equals parent and an empty folder,
    // meaning the top, is stored.
    origines.emplace_back(nom, relatif == parent ? std::string() : relatif);
    try {
        ecrireOrigines(corbeille, origines);
    } catch (const CErreurFichier&) {
        // The entry is in the bin all the same; it would go back to the top.
    }
    return std::nullopt;
}

CVidage viderCorbeille(const fs::path& racine) {
    CVidage vidage;
    if ((vidage.refus = refusCorbeille(racine))) {
        return vidage;
    }
    const fs::path corbeille = racine / kCorbeille;
    // The bin itself, never a link in its place, and nothing through one.
    const int dossier = ::open(corbeille.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dossier < 0) {
        return vidage;
    }
    auto origines = lireOrigines(corbeille);
    // On success the stream owns the descriptor and closedir closes it; on failure it must be
    // closed by hand.
    DIR* flux = ::fdopendir(dossier);
    if (flux == nullptr) {
        ::close(dossier);
        return vidage;
    }
    std::vector<std::string> fichiers;
    // Regular files are gathered first and unlinked only once the listing ends, so the folder is
    // not changed while it is being read. Folders and links are kept and named in gardes.
    while (const dirent* entree = ::readdir(flux)) {
        const std::string nom = entree->d_name;
        struct stat etat {};
        if (nom == "." || nom == ".." ||
            ::fstatat(dossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISREG(etat.st_mode)) {
            fichiers.push_back(nom);
        } else {
            vidage.gardes.push_back(nom);
        }
    }
    // The origins file is a regular file too and is deleted here; the in-memory list read earlier
    // is written back below.
    for (const std::string& nom : fichiers) {
        ::unlinkat(dossier, nom.c_str(), 0);
    }
    ::closedir(flux);
    std::sort(vidage.gardes.begin(), vidage.gardes.end());
    // Keeps only the origins of entries still in the bin; when none remain, ecrireOrigines writes
    // nothing and the file stays gone.
    std::erase_if(origines, [&](const auto& o) {
        return std::find(vidage.gardes.begin(), vidage.gardes.end(), o.first) ==
               vidage.gardes.end();
    });
    try {
        ecrireOrigines(corbeille, origines);
    } catch (const CErreurFichier&) {
        // What stays in the bin would go back to the top of the stock.
    }
    std::error_code erreur;
    // Only succeeds when the bin is now empty; otherwise it fails silently and the bin stays.
    fs::remove(corbeille, erreur);
    return vidage;
}

std::optional<std::string> restaurer(const fs::path& racine, const std::string& nom) {
    if (auto refus = refusCorbeille(racine)) {
        return refus;
    }
    const fs::path corbeille = racine / kCorbeille;
    auto origines = lireOrigines(corbeille);
    const auto origine = std::find_if(origines.begin(), origines.end(),
                                      [&](const auto& o) { return o.first == nom; });
    // An unknown name or an empty origin sends the entry to the top of the stock.
    const fs::path dossier =
        origine != origines.end() && !origine->second.empty() ? racine / origine->second : racine;
    std::error_code erreur;
    // Recreates missing folders of the origin; an error here is ignored and shows up as a failed
    // move below.
    fs::create_directories(dossier, erreur);
    const fs::path destination = dossier / nom;
    if (const int echec = deplacerSansRemplacer(corbeille / nom, destination)) {
        return echec == EEXIST ? "Impossible de restaurer « " + nom + " » : « " +
                                     destination.string() + " » existe déjà."
                               : "Impossible de restaurer « " + nom + " ».";
    }
    // The origin is dropped only after the move succeeded, so a failed restore keeps it for the
    // next try.
    if (origine != origines.end()) {
        origines.erase(origine);
        try {
            ecrireOrigines(corbeille, origines);
        } catch (const CErreurFichier&) {
            // A stale origin only names a place the entry no longer is.
        }
    }
    return std::nullopt;
}
