/*
 * Maintains an SQLite cache of a stock folder's fiches, one file per folder under the cache
 * directory, named after a hash of the folder's real path. Opening checks the file's version,
 * tables, recorded root and the fiches table, and rebuilds it otherwise; `avecReprise` wraps every
 * use so that one non-busy SQLite error leads to one rebuild and one retry. A refresh compares
 * each fiche's size and nanosecond modification time with the stored ones, deletes rows of fiches
 * now gone, and reads changed fiches on worker threads while the caller's thread writes them
 * through `CEcriture`. Rows hold either a refusal message or the extracted fields, with encoded
 * dates and weighings, plus contentless full-text entries for the search.
 */
#include "indexcheptel.h"

#include "basesqlite.h"
#include "erreurarchive.h"
#include "explorer/coeur/arborescence.h"
#include "fichier.h"
#include "fichierfiche.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

// The layout of the index; an index of another is made afresh.
constexpr int kVersionIndex = 1;
// Waiting for another writer of the same index (vdxtool, a second window).
constexpr int kAttenteMs = 10000;
// Fiches read between two commits: what a kill loses at most.
constexpr std::size_t kFichesParTransaction = 256;

// A fiche that could not be read has only path, size, time and `refus`. `dates` holds one blob per
// fiche and history, `histoire` being the position in CHistoire. `textes` is contentless (content
// = ''), so it keeps only the search index and not the texts. remove_diacritics makes accented and
// plain letters match.
constexpr const char* kSchema = R"(
CREATE TABLE meta(cle TEXT PRIMARY KEY, valeur TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE fiches(
    id INTEGER PRIMARY KEY,
    chemin TEXT NOT NULL UNIQUE,
    taille INTEGER NOT NULL,
    modification INTEGER NOT NULL,
    refus TEXT,
    nom TEXT, nomVernaculaire TEXT, genre TEXT, espece TEXT, sexe TEXT, etat TEXT,
    dateNaissance TEXT, proprietaire TEXT, terrarium TEXT, cites TEXT,
    absent INTEGER,
    dernierRepas INTEGER, typeDernierRepas TEXT, intervalleRepas INTEGER, prochainRepas INTEGER,
    derniereMue INTEGER, dernierSubstrat INTEGER,
    pesees BLOB, perteMaximale INTEGER,
    notes TEXT);
CREATE TABLE dates(fiche INTEGER NOT NULL, histoire INTEGER NOT NULL, jours BLOB NOT NULL,
                   PRIMARY KEY(fiche, histoire)) WITHOUT ROWID;
CREATE VIRTUAL TABLE textes USING fts5(
    nom, nomVernaculaire, genre, espece, proprietaire, terrarium, cites, notes,
    content = '', tokenize = "unicode61 remove_diacritics 2");
)";

// Two stats with equal size and modification time are taken to mean unchanged content.
struct CEtatFichier {
    std::int64_t taille = 0;
    std::int64_t modification = 0;
    bool operator==(const CEtatFichier&) const = default;
};

// POSIX stat gives the modification time to the nanosecond, e.g. 1 s and 5 ns become
// 1'000'000'005. A missing path or one that is not a regular file yields nothing.
std::optional<CEtatFichier> etatDe(const fs::path& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        return std::nullopt;
    }
    return CEtatFichier{static_cast<std::int64_t>(etat.st_size),
                        static_cast<std::int64_t>(etat.st_mtim.tv_sec) * 1'000'000'000 +
                            etat.st_mtim.tv_nsec};
}

// A fiche read for the index: its state before the read, and what it holds
// or why it could not be read.
struct CLecture {
    CEtatFichier etat;
    // Set when the read failed; `entree` then stays default.
    std::optional<std::string> refus;
    CEntreeIndex entree;
};

// A fiche changed while it was read is read again; still changing, it is
// kept with its first state, so that the next refresh reads it once more.
std::optional<CLecture> lire(const fs::path& chemin) {
    constexpr int kEssais = 3;
    std::optional<CLecture> lecture;
    for (int essai = 0; essai < kEssais; ++essai) {
        // A file gone at the start of any attempt gives nothing, dropping an earlier attempt's
        // read.
        const std::optional<CEtatFichier> avant = etatDe(chemin);
        if (!avant) {
            return std::nullopt;
        }
        // The state is taken before the read, so a change during the read shows in the comparison
        // below.
        lecture = CLecture{*avant, std::nullopt, {}};
        try {
            lecture->entree = extraireEntree(lireFiche(lireOctetsFiche(chemin)).fiche);
        } catch (const CErreurFichier& e) {
            lecture->refus = e.what();
        } catch (const CErreurArchive& e) {
            lecture->refus = e.what();
        }
        // A file that vanished after the read compares unequal too; the next attempt then returns
        // nothing.
        if (etatDe(chemin) == avant) {
            break;
        }
    }
    // After three changing attempts, the third read is returned with the state taken before it;
    // since that state no longer matches the file, the next refresh sees the fiche as changed.
    return lecture;
}

// Reads fiches on worker threads while the caller writes what they give, so
// that decoding and the index's writes overlap. `ecrire(chemin, lecture)`
// runs on the caller's thread, in no set order, and stops the reading when
// it returns false or throws.
template <class Ecrire>
void lireEnParallele(const fs::path& racine, const std::vector<std::string>& chemins,
                     Ecrire ecrire) {
    // Bounds memory: a reader blocks once 32 results wait to be written.
    constexpr std::size_t kAttenteMax = 32; // fiches read but not written yet
    // One to four readers; hardware_concurrency may return 0, which the clamp turns into 1.
    const unsigned lecteurs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::mutex verrou;
    std::condition_variable place;
    std::condition_variable arrivee;
    std::deque<std::pair<std::size_t, std::optional<CLecture>>> prets;
    std::atomic<std::size_t> suivant{0};
    bool arret = false;
    unsigned finis = 0;
    const auto lecteur = [&] {
        // The atomic counter gives each index to exactly one reader; an index past the end ends
        // that reader's loop.
        for (std::size_t i = suivant++; i < chemins.size(); i = suivant++) {
            // Read without the lock, so the readers decode at the same time.
            std::optional<CLecture> lu = lire(racine / chemins[i]);
            std::unique_lock attente(verrou);
            place.wait(attente, [&] { return prets.size() < kAttenteMax || arret; });
            if (arret) {
                break;
            }
            prets.emplace_back(i, std::move(lu));
            arrivee.notify_one();
        }
        // Counting finished readers under the lock lets the writer tell when no more results can
        // come.
        const std::lock_guard fin(verrou);
        ++finis;
        arrivee.notify_one();
    };
    std::vector<std::jthread> fils;
    // Setting `arret` and waking every reader before joining is needed: a reader waiting for room
    // would otherwise never return and the join would hang. A reader in the middle of `lire`
    // finishes that read first.
    const auto arreter = [&] {
        {
            const std::lock_guard fin(verrou);
            arret = true;
        }
        place.notify_all();
        // Clearing the jthreads joins them, so no reader outlives the locals it refers to.
        fils.clear();
    };
    try {
        for (unsigned k = 0; k < lecteurs; ++k) {
            fils.emplace_back(lecteur);
        }
        for (;;) {
            std::unique_lock attente(verrou);
            // Waits for a result or for every reader to finish; results still queued after the
            // last reader ends are written before the loop stops.
            arrivee.wait(attente, [&] { return !prets.empty() || finis == lecteurs; });
            if (prets.empty()) {
                break;
            }
            // The result is moved out and the lock released before `ecrire`, so readers are not
            // held up during the write.
            auto [i, lu] = std::move(prets.front());
            prets.pop_front();
            attente.unlock();
            place.notify_one();
            if (!ecrire(chemins[i], lu)) {
                break;
            }
        }
    } catch (...) {
        arreter();
        throw;
    }
    arreter();
}

std::string hexadecimal(std::uint64_t valeur) {
    // Always 16 lowercase digits, zero-padded; e.g. 255 gives "00000000000000ff".
    static constexpr char kChiffres[] = "0123456789abcdef";
    std::string texte(16, '0');
    for (int i = 15; i >= 0; --i, valeur >>= 4) {
        texte[static_cast<std::size_t>(i)] = kChiffres[valeur & 0xF];
    }
    return texte;
}

bool estOccupe(const CErreurSqlite& e) {
    // Extended result codes carry the primary code in their low byte. These three mean another
    // connection holds the file or the work was interrupted, not a damaged index, so callers pass
    // them on instead of rebuilding.
    const int primaire = e.code() & 0xFF;
    return primaire == SQLITE_BUSY || primaire == SQLITE_LOCKED || primaire == SQLITE_INTERRUPT;
}

std::optional<std::int32_t> jourOuRien(const CRequete& r, int colonne) {
    // A NULL column (a day never bound) becomes no value.
    return r.estNul(colonne) ? std::nullopt
                             : std::optional(static_cast<std::int32_t>(r.entier(colonne)));
}

} // namespace

// The statements of one write, in one transaction committed now and then.
class CIndexCheptel::CEcriture {
public:
    // Prepares every statement once for the whole write; `transaction_` is declared before them,
    // so the transaction opens before any statement is prepared.
    explicit CEcriture(CBaseSqlite& base)
        : base_(base), transaction_(std::make_unique<CTransaction>(base)),
          ancien_(base, "SELECT id, refus, nom, nomVernaculaire, genre, espece, proprietaire, "
                        "terrarium, cites, notes FROM fiches WHERE chemin = ?1"),
          supprimerDates_(base, "DELETE FROM dates WHERE fiche = ?1"),
          supprimerTextes_(base, "INSERT INTO textes(textes, rowid, nom, nomVernaculaire, "
                                 "genre, espece, proprietaire, terrarium, cites, notes) "
                                 "VALUES('delete', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
          supprimerFiche_(base, "DELETE FROM fiches WHERE id = ?1"),
          inserer_(base,
                   "INSERT INTO fiches(chemin, taille, modification, refus, nom, "
                   "nomVernaculaire, genre, espece, sexe, etat, dateNaissance, proprietaire, "
                   "terrarium, cites, absent, dernierRepas, typeDernierRepas, intervalleRepas, "
                   "prochainRepas, derniereMue, dernierSubstrat, pesees, perteMaximale, notes) "
                   "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
                   "?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24)"),
          insererDates_(base, "INSERT INTO dates(fiche, histoire, jours) VALUES(?1, ?2, ?3)"),
          insererTextes_(base,
                         "INSERT INTO textes(rowid, nom, nomVernaculaire, genre, espece, "
                         "proprietaire, terrarium, cites, notes) VALUES(?1, ?2, ?3, ?4, ?5, ?6, "
                         "?7, ?8, ?9)") {}

    // The search keeps no copy of its texts: to take a fiche out of it, the
    // texts it was given are given again.
    void supprimer(const std::string& chemin) {
        // Looks the row up by its path relative to the stock; with no row there is nothing to
        // delete, and the statement is reset for the next call.
        ancien_.lier(1, chemin);
        if (!ancien_.avancer()) {
            ancien_.reinitialiser();
            return;
        }
        const std::int64_t id = ancien_.entier(0);
        // Only rows without a refusal were given texts, so only they get the 'delete' command,
        // which needs the same eight values that were inserted for that rowid.
        if (ancien_.estNul(1)) {
            supprimerTextes_.lier(1, id);
            for (int i = 2; i <= 9; ++i) {
                // Columns 2 to 9 of `ancien_` are the eight text columns in the order
                // insererTextes_ uses, bound to ?2 to ?9.
                supprimerTextes_.lier(i, ancien_.texte(i));
            }
            supprimerTextes_.executer();
        }
        // Reset before the other deletes, so that this statement can be bound again on the next
        // call.
        ancien_.reinitialiser();
        supprimerDates_.lier(1, id).executer();
        supprimerFiche_.lier(1, id).executer();
    }

    void remplacer(const std::string& chemin, const CLecture& lu) {
        // Replacing is delete then insert, so a fiche gets a new id each time it is written.
        supprimer(chemin);
        const CEntreeIndex& e = lu.entree;
        inserer_.lier(1, chemin).lier(2, lu.etat.taille).lier(3, lu.etat.modification);
        // A refused read stores only the path, state and message.
        if (lu.refus) {
            inserer_.lier(4, *lu.refus);
        } else {
            int i = 5;
            for (const std::string* texte :
                 {&e.nom, &e.nomVernaculaire, &e.genre, &e.espece, &e.sexe, &e.etat,
                  &e.dateNaissance, &e.proprietaire, &e.terrarium, &e.cites}) {
                inserer_.lier(i++, *texte);
            }
            inserer_.lier(15, std::int64_t{e.absent});
            lierJour(16, e.dernierRepas);
            inserer_.lier(17, e.typeDernierRepas);
            lierJour(18, e.intervalleRepas);
            lierJour(19, e.prochainRepas);
            lierJour(20, e.derniereMue);
            lierJour(21, e.dernierSubstrat);
            // No weighings leave the column unbound.
            if (!e.pesees.empty()) {
                inserer_.lier(22, encoderPesees(e.pesees));
            }
            inserer_.lier(23, std::int64_t{e.perteMaximale});
            inserer_.lier(24, e.notes);
        }
        inserer_.executer();
        // The new row's id keys its dates rows and its full-text rowid.
        const std::int64_t id = sqlite3_last_insert_rowid(base_.poignee());
        if (lu.refus) {
            return;
        }
        // One row per history that has dates; empty histories get no row.
        for (std::size_t h = 0; h < kHistoires; ++h) {
            if (!e.dates[h].empty()) {
                insererDates_.lier(1, id)
                    .lier(2, static_cast<std::int64_t>(h))
                    .lier(3, encoderJours(e.dates[h]))
                    .executer();
            }
        }
        insererTextes_.lier(1, id);
        int i = 2;
        // The same eight fields, in the order `supprimer` reads back, so a later delete gives the
        // texts inserted here.
        for (const std::string* texte : {&e.nom, &e.nomVernaculaire, &e.genre, &e.espece,
                                         &e.proprietaire, &e.terrarium, &e.cites, &e.notes}) {
            insererTextes_.lier(i++, *texte);
        }
        insererTextes_.executer();
    }

    // Commits what is written so far, then goes on in a new transaction.
    void etape() {
        transaction_->valider();
        transaction_ = std::make_unique<CTransaction>(base_);
    }
    void valider() { transaction_->valider(); }

private:
    // A day with no value is left unbound.
    void lierJour(int i, const std::optional<std::int32_t>& jour) {
        if (jour) {
            inserer_.lier(i, std::int64_t{*jour});
        }
    }

    CBaseSqlite& base_;
    std::unique_ptr<CTransaction> transaction_;
    CRequete ancien_;
    CRequete supprimerDates_;
    CRequete supprimerTextes_;
    CRequete supprimerFiche_;
    CRequete inserer_;
    CRequete insererDates_;
    CRequete insererTextes_;
};

CIndexCheptel::CIndexCheptel(const fs::path& dossierCache, const fs::path& racine)
    : racine_(racine) {
    std::error_code erreur;
    // The canonical path when it can be made, else the path as given; it is stored in meta and
    // compared on each open.
    const fs::path reelle = fs::weakly_canonical(racine, erreur);
    racineTexte_ = (erreur ? racine : reelle).string();
    fichier_ = cheminIndex(dossierCache, racine);
    try {
        fs::create_directories(fichier_.parent_path());
        ouvrir();
    } catch (const std::exception&) {
        // A cache that cannot be written: the index lives in the temporary
        // folder, made afresh after each restart of the computer.
        fichier_ = cheminIndex(
            fs::temp_directory_path() / ("vivadex-" + std::to_string(::getuid())), racine);
        fs::create_directories(fichier_.parent_path(), erreur);
        // A failure here propagates from the constructor.
        ouvrir();
    }
}

CIndexCheptel::~CIndexCheptel() = default;

fs::path CIndexCheptel::cheminIndex(const fs::path& dossierCache, const fs::path& racine) {
    std::error_code erreur;
    const fs::path reelle = fs::weakly_canonical(racine, erreur);
    // FNV-1a over the real path of the stock folder.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Hashing the canonical path lets different spellings of one folder share an index file.
    for (const char c : (erreur ? racine : reelle).string()) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return dossierCache / ("index-" + hexadecimal(hash) + ".sqlite");
}

void CIndexCheptel::ouvrir() {
    try {
        base_ = std::make_unique<CBaseSqlite>(fichier_, kAttenteMs);
        // WAL lets readers go on while a write is under way; a negative cache_size is in KiB,
        // about 32 MB here.
        base_->executer("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                        "PRAGMA cache_size = -32000");
        CRequete version(*base_, "PRAGMA user_version");
        version.avancer();
        CRequete tables(*base_, "SELECT count(*) FROM sqlite_master WHERE name IN ('meta', "
                                "'fiches', 'dates', 'textes')");
        tables.avancer();
        CRequete racine(*base_, "SELECT valeur FROM meta WHERE cle = 'racine'");
        // The table every use reads is checked whole; it is small.
        CRequete verification(*base_, "PRAGMA quick_check(fiches)");
        // All four conditions must hold: layout version, the four tables, the same root and an
        // intact fiches table. Any other outcome, or a non-busy SQLite error while checking,
        // rebuilds the file.
        if (version.entier(0) == kVersionIndex && tables.entier(0) == 4 && racine.avancer() &&
            racine.texte(0) == racineTexte_ && verification.avancer() &&
            verification.texte(0) == "ok") {
            return;
        }
    } catch (const CErreurSqlite& e) {
        if (estOccupe(e)) {
            // A busy index is passed on, so another process's index in use is not deleted.
            throw;
        }
    }
    refaire();
}

void CIndexCheptel::refaire() {
    // The connection is closed first so that its files can be removed.
    base_.reset();
    // The WAL, shared-memory and journal side files go too, so nothing of the old database is
    // replayed into the new one; missing files are ignored.
    for (const char* suffixe : {"", "-wal", "-shm", "-journal"}) {
        std::error_code erreur;
        fs::remove(fichier_.string() + suffixe, erreur);
    }
    base_ = std::make_unique<CBaseSqlite>(fichier_, kAttenteMs);
    // page_size takes effect only before the first table is created, hence before the schema.
    base_->executer("PRAGMA page_size = 8192; PRAGMA journal_mode = WAL; "
                    "PRAGMA synchronous = NORMAL; PRAGMA cache_size = -32000");
    // Schema, root and version are written in one transaction, so an index interrupted halfway
    // fails the check in ouvrir and is rebuilt.
    CTransaction transaction(*base_);
    base_->executer(kSchema);
    CRequete(*base_, "INSERT INTO meta(cle, valeur) VALUES('racine', ?1)")
        .lier(1, racineTexte_)
        .executer();
    base_->executer(("PRAGMA user_version = " + std::to_string(kVersionIndex)).c_str());
    transaction.valider();
}

// What the index says wrong (a damaged page, a missing table) is mended by
// making it afresh, once; only a busy index or a second failure reaches the
// caller.
template <class Travail> auto CIndexCheptel::avecReprise(Travail travail) {
    try {
        return travail();
    } catch (const CErreurSqlite& e) {
        if (estOccupe(e)) {
            throw;
        }
    }
    refaire();
    return travail();
}

// Turns a path into its form relative to the stock folder: the folder itself gives "", a path
// under it loses the prefix, and any other path is returned as is. E.g. with racine_ "/s",
// "/s/a/b" gives "a/b" and "/t/x" stays "/t/x".
std::string CIndexCheptel::dansLeCheptel(const std::string& chemin) const {
    const std::string prefixe = racine_.string() + "/";
    if (chemin == racine_.string()) {
        return "";
    }
    return chemin.starts_with(prefixe) ? chemin.substr(prefixe.size()) : chemin;
}

CBilanIndex CIndexCheptel::actualiser(const CSuivi& suivre) {
    return avecReprise([&] { return actualiserSansReprise(suivre, ""); });
}

CBilanIndex CIndexCheptel::actualiserDossier(const std::string& dossier) {
    // Made relative once, outside the retried work.
    const std::string relatif = dansLeCheptel(dossier);
    return avecReprise([&] { return actualiserSansReprise({}, relatif); });
}

CBilanIndex CIndexCheptel::actualiserSansReprise(const CSuivi& suivre, const std::string& dossier) {
    // The walk covers only `dossier` when it is not empty.
    const CFichesTrouvees trouvees = fichesDuCheptel(racine_, dossier);
    // What the index holds there; under the links a part's walk does not
    // follow, what it holds stays as it is.
    const auto sousUnLien = [&](const std::string& chemin) {
        return std::any_of(trouvees.liensNonSuivis.begin(), trouvees.liensNonSuivis.end(),
                           [&](const std::string& lien) { return chemin.starts_with(lien + "/"); });
    };
    std::unordered_map<std::string, CEtatFichier> connues;
    {
        CRequete r(*base_, dossier.empty()
                               ? "SELECT chemin, taille, modification FROM fiches"
                               : "SELECT chemin, taille, modification FROM fiches WHERE chemin "
                                 ">= ?1 AND chemin < ?2");
        if (!dossier.empty()) {
            // Every path that starts with "dossier/": '0' follows '/'.
            r.lier(1, dossier + "/").lier(2, dossier + "0");
        }
        while (r.avancer()) {
            std::string chemin = r.texte(0);
            if (!sousUnLien(chemin)) {
                connues.emplace(std::move(chemin), CEtatFichier{r.entier(1), r.entier(2)});
            }
        }
    }
    CBilanIndex bilan;
    std::vector<std::string> aLire;
    std::unordered_set<std::string> presentes;
    for (const std::string& chemin : trouvees.fiches) {
        // A fiche gone since the walk is not added to `presentes`, so its stored row is deleted
        // below.
        const std::optional<CEtatFichier> etat = etatDe(racine_ / chemin);
        if (!etat) {
            continue;
        }
        const auto connue = connues.find(chemin);
        // Equal size and time count as unchanged and are not read again.
        if (connue != connues.end() && connue->second == *etat) {
            ++bilan.inchangees;
        } else {
            aLire.push_back(chemin);
        }
        presentes.insert(chemin);
    }
    CEcriture ecriture(*base_);
    // Rows of fiches no longer found are deleted before any read starts.
    for (const auto& [chemin, etat] : connues) {
        if (!presentes.contains(chemin)) {
            ecriture.supprimer(chemin);
            ++bilan.retirees;
        }
    }
    // The first progress call reports 0 of the total; returning false skips all reads, but the
    // deletions are still committed below.
    if (suivre && !suivre(0, aLire.size())) {
        bilan.interrompu = true;
    } else {
        lireEnParallele(
            racine_, aLire, [&](const std::string& chemin, const std::optional<CLecture>& lu) {
                if (lu) {
                    ecriture.remplacer(chemin, *lu);
                } else {
                    ecriture.supprimer(chemin);
                }
                ++bilan.lues;
                // A commit every 256 fiches bounds what a kill loses.
                if (bilan.lues % kFichesParTransaction == 0) {
                    ecriture.etape();
                }
                // Progress is reported every 32 fiches; false stops the readers through the
                // returned value.
                if (suivre && bilan.lues % 32 == 0 && !suivre(bilan.lues, aLire.size())) {
                    bilan.interrompu = true;
                }
                return !bilan.interrompu;
            });
    }
    // Commits even when interrupted: fiches not read keep their old states and are read on the
    // next refresh.
    ecriture.valider();
    if (suivre && !bilan.interrompu) {
        // A last call reports completion only when the refresh ran to its end.
        suivre(aLire.size(), aLire.size());
    }
    return bilan;
}

void CIndexCheptel::actualiserFiches(const std::vector<std::string>& chemins) {
    avecReprise([&] { actualiserFichesSansReprise(chemins); });
}

void CIndexCheptel::actualiserFichesSansReprise(const std::vector<std::string>& chemins) {
    CEcriture ecriture(*base_);
    for (const std::string& chemin : chemins) {
        const std::string relatif = dansLeCheptel(chemin);
        // Only paths that pass estNomDeFiche are read; any other, or a fiche gone, has its row
        // deleted, which does nothing when there is none.
        const std::optional<CLecture> lu =
            estNomDeFiche(relatif) ? lire(racine_ / relatif) : std::nullopt;
        if (lu) {
            ecriture.remplacer(relatif, *lu);
        } else {
            ecriture.supprimer(relatif);
        }
    }
    ecriture.valider();
}

std::vector<CFicheIndexee> CIndexCheptel::fiches() {
    return lireFiches("ORDER BY chemin");
}

std::vector<CFicheIndexee> CIndexCheptel::illisibles() {
    return lireFiches("WHERE refus IS NOT NULL ORDER BY chemin");
}

std::vector<CFicheIndexee> CIndexCheptel::fichesASuivre(std::int32_t aujourdhui,
                                                        int pourcentPerte) {
    // E.g. today 19800 and 10 % give the fiches due by day 19800 or with a loss of at least 10 %;
    // a NULL next meal never matches the first test, and refused or absent fiches are left out.
    return lireFiches(
        "WHERE refus IS NULL AND absent = 0 AND (prochainRepas <= " + std::to_string(aujourdhui) +
        " OR perteMaximale >= " + std::to_string(pourcentPerte) + ")");
}

std::vector<CResultatRecherche> CIndexCheptel::chercher(const CRecherche& recherche,
                                                        const std::vector<CGroupeCheptel>& groupes,
                                                        std::int32_t aujourdhui,
                                                        const CReglagePerte& reglage) {
    // The index stores paths relative to the stock, so the groups' paths are converted before the
    // search.
    std::vector<CGroupeCheptel> dansLeStock = groupes;
    for (CGroupeCheptel& g : dansLeStock) {
        for (std::string& chemin : g.chemins) {
            chemin = dansLeCheptel(chemin);
        }
    }
    return avecReprise(
        [&] { return chercherDans(*base_, recherche, dansLeStock, aujourdhui, reglage); });
}

std::vector<CFicheIndexee> CIndexCheptel::lireFiches(const std::string& condition) {
    return avecReprise([&] {
        std::vector<CFicheIndexee> liste;
        // The column order fixes the indices read below; perteMaximale, notes and the dates are
        // not read, so those fields stay default.
        CRequete r(*base_, "SELECT chemin, refus, nom, nomVernaculaire, genre, espece, sexe, "
                           "etat, dateNaissance, proprietaire, terrarium, cites, absent, "
                           "dernierRepas, typeDernierRepas, intervalleRepas, prochainRepas, "
                           "derniereMue, dernierSubstrat, pesees FROM fiches " +
                               condition);
        while (r.avancer()) {
            CFicheIndexee f;
            f.chemin = r.texte(0);
            if (!r.estNul(1)) {
                // A row without a refusal keeps `refus` empty.
                f.refus = r.texte(1);
            }
            CEntreeIndex& e = f.entree;
            int i = 2;
            for (std::string* texte :
                 {&e.nom, &e.nomVernaculaire, &e.genre, &e.espece, &e.sexe, &e.etat,
                  &e.dateNaissance, &e.proprietaire, &e.terrarium, &e.cites}) {
                *texte = r.texte(i++);
            }
            e.absent = r.entier(12) != 0;
            e.dernierRepas = jourOuRien(r, 13);
            e.typeDernierRepas = r.texte(14);
            e.intervalleRepas = jourOuRien(r, 15);
            e.prochainRepas = jourOuRien(r, 16);
            e.derniereMue = jourOuRien(r, 17);
            e.dernierSubstrat = jourOuRien(r, 18);
            e.pesees = decoderPesees(r.octets(19));
            liste.push_back(std::move(f));
        }
        return liste;
    });
}
