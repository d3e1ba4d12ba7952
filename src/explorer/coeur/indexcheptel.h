#pragma once

#include "entreeindex.h"
#include "recherche.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CBaseSqlite;

// The stock index: what the explorer and the search need of every fiche of
// a stock folder, in an SQLite file of the keeper's cache folder, one per
// stock. The fiches stay the only truth: the index is a cache, brought
// level by comparing each fiche's size and time of change, made afresh when
// missing, of another layout or damaged, and never put in the stock. A
// damaged index is never the keeper's concern: it is rebuilt.
//
// One object is one connection: use it from one thread at a time. Another
// process (vdxtool, a second window) may use the same file meanwhile.

// A fiche as the index knows it.
struct CFicheIndexee {
    std::string chemin;               // within the stock: "Rack 1/Kaa.vdx"
    std::optional<std::string> refus; // why it could not be read
    CEntreeIndex entree;              // without dates and notes
};

struct CBilanIndex {
    std::size_t lues = 0;       // read again, new or changed
    std::size_t inchangees = 0; // same size and time
    std::size_t retirees = 0;   // gone from the stock
    bool interrompu = false;    // stopped before its end; what was read is kept
};

class CIndexCheptel {
public:
    // Opens the index of `racine` in `dossierCache`, made there when it is
    // missing; in the temporary folder when the cache cannot be written.
    // Throws CErreurSqlite only when neither can hold it.
    CIndexCheptel(const std::filesystem::path& dossierCache, const std::filesystem::path& racine);
    ~CIndexCheptel();
    CIndexCheptel(const CIndexCheptel&) = delete;
    CIndexCheptel& operator=(const CIndexCheptel&) = delete;

    // The index file of a stock: one per stock folder, named from its path.
    static std::filesystem::path cheminIndex(const std::filesystem::path& dossierCache,
                                             const std::filesystem::path& racine);
    const std::filesystem::path& fichier() const { return fichier_; }

    // Brings the index level with the stock: every fiche compared, those
    // new or changed read again, those gone forgotten. `suivre(faites,
    // total)` is told of the progress now and then and stops the work when
    // it returns false.
    using CSuivi = std::function<bool(std::size_t faites, std::size_t total)>;
    CBilanIndex actualiser(const CSuivi& suivre = {});
    // The same under one folder (a full path or a path within the stock),
    // whose content changed; links to folders there are left as they are.
    CBilanIndex actualiserDossier(const std::string& dossier);
    // The same for some fiches only, full paths or paths within the stock,
    // after the program changed, added or removed them.
    void actualiserFiches(const std::vector<std::string>& chemins);

    // Every fiche indexed, in path order.
    std::vector<CFicheIndexee> fiches();
    // Those that could not be read, in path order.
    std::vector<CFicheIndexee> illisibles();
    // Those that may be due a meal on the day `aujourdhui` (days from
    // 1/1/1970) or have lost `pourcentPerte` % of their weight: read and
    // present; in no set order.
    std::vector<CFicheIndexee> fichesASuivre(std::int32_t aujourdhui, int pourcentPerte);

    // The fiches that answer a search; the groups' paths may be full paths
    // or paths within the stock.
    std::vector<CResultatRecherche> chercher(const CRecherche& recherche,
                                             const std::vector<CGroupeCheptel>& groupes,
                                             std::int32_t aujourdhui, const CReglagePerte& reglage);

private:
    class CEcriture;
    void ouvrir();
    void refaire();
    template <class Travail> auto avecReprise(Travail travail);
    CBilanIndex actualiserSansReprise(const CSuivi& suivre, const std::string& dossier);
    void actualiserFichesSansReprise(const std::vector<std::string>& chemins);
    std::string dansLeCheptel(const std::string& chemin) const;
    std::vector<CFicheIndexee> lireFiches(const std::string& condition);

    std::filesystem::path racine_;
    std::string racineTexte_;
    std::filesystem::path fichier_;
    std::unique_ptr<CBaseSqlite> base_;
};
