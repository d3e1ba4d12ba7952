/*
 * Exercises CIndexCheptel, which keeps a SQLite file under the cache folder listing every .vdx
 * fiche below a stock root, keyed by its path relative to that root. It is brought level with the
 * disk by actualiser (the whole tree), actualiserFiches (given paths) or actualiserDossier (one
 * folder and its subfolders), and each call returns a CBilanIndex counting fiches read, unchanged
 * and removed. The tests build a small stock with CCheptel, change it on disk and compare contenu
 * snapshots. They also damage the index file or kill its first build to check that it comes back
 * whole, and feed index.fiches() to listeAujourdhui to check the daily list.
 */
#include "dossiertemporaire.h"
#include "enregistrements.h"
#include "explorer/coeur/aujourdhui.h"
#include "explorer/coeur/basesqlite.h"
#include "explorer/coeur/indexcheptel.h"
#include "fichierfiche.h"
#include "pannes.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Builds an in-memory fiche of genus Python and species regius, so its espece reads Python regius
// in the daily list.
CFicheVivadex fiche(const std::string& nom, std::vector<CFRepas> repas = {},
                    std::vector<CFMensuration> mesures = {}) {
    CFicheVivadex f;
    f.general.petitNom = nom;
    f.general.genre = "Python";
    f.general.espece = "regius";
    f.repas = std::move(repas);
    f.mensurations = std::move(mesures);
    return f;
}

void ecrire(const fs::path& chemin, CFicheVivadex f) {
    enregistrerFiche(chemin, f);
}

// Each fiche's name, as the index holds it, by path; "!" for an unreadable one.
std::map<std::string, std::string> contenu(CIndexCheptel& index) {
    std::map<std::string, std::string> noms;
    for (const CFicheIndexee& f : index.fiches()) {
        noms[f.chemin] = f.refus ? "!" : f.entree.nom;
    }
    return noms;
}

// Fixture stock: Kaa at the root, Nagini in Rack 1, and a photo.jpg that must not count as a
// fiche, since only two are read. racine and cache share one temporary folder.
struct CCheptel {
    CDossierTemporaire dossier;
    fs::path racine = dossier / "cheptel";
    fs::path cache = dossier / "cache";
    CCheptel() {
        fs::create_directories(racine / "Rack 1");
        ecrire(racine / "Kaa.vdx", fiche("Kaa"));
        ecrire(racine / "Rack 1" / "Nagini.vdx", fiche("Nagini"));
        CDossierTemporaire::ecrire(racine / "Rack 1" / "photo.jpg", "pas une fiche");
    }
};

} // namespace

TEST(IndexCheptel, FollowsTheStockThroughAddChangeRenameAndDelete) {
    CCheptel c;
    CIndexCheptel index(c.cache, c.racine);
    EXPECT_EQ(index.fichier().parent_path(), c.cache);
    // The first pass reads both fiches, and the index stores their paths relative to racine.
    CBilanIndex bilan = index.actualiser();
    EXPECT_EQ(bilan.lues, 2u);
    EXPECT_EQ(contenu(index), (std::map<std::string, std::string>{
                                  {"Kaa.vdx", "Kaa"}, {"Rack 1/Nagini.vdx", "Nagini"}}));
    // Nothing changed on disk, so the second pass reads nothing and counts both fiches as
    // unchanged.
    bilan = index.actualiser();
    EXPECT_EQ(bilan.lues, 0u);
    EXPECT_EQ(bilan.inchangees, 2u);

    ecrire(c.racine / "Rack 1" / "Boa.VDX", fiche("Boa"));
    ecrire(c.racine / "Kaa.vdx", fiche("Kaa le grand"));
    fs::rename(c.racine / "Rack 1" / "Nagini.vdx", c.racine / "Nagini.vdx");
    CDossierTemporaire::ecrire(c.racine / "Abîmée.vdx", "VDX? non");
    // Four reads: Boa is new (an upper-case extension still counts), Kaa was rewritten, Nagini is
    // found at its new path, and the damaged file is tried. The old path Rack 1/Nagini.vdx is the
    // one removal. The unreadable file stays listed, marked by refus.
    bilan = index.actualiser();
    EXPECT_EQ(bilan.lues, 4u);
    EXPECT_EQ(bilan.retirees, 1u);
    EXPECT_EQ(contenu(index), (std::map<std::string, std::string>{{"Abîmée.vdx", "!"},
                                                                  {"Kaa.vdx", "Kaa le grand"},
                                                                  {"Nagini.vdx", "Nagini"},
                                                                  {"Rack 1/Boa.VDX", "Boa"}}));
    // Same size, a new time: read again.
    const fs::file_time_type avant = fs::last_write_time(c.racine / "Nagini.vdx");
    // The file keeps its size but gets a time 5 seconds later, and that alone is enough to cause a
    // read.
    fs::last_write_time(c.racine / "Nagini.vdx", avant + std::chrono::seconds(5));
    EXPECT_EQ(index.actualiser().lues, 1u);

    fs::remove(c.racine / "Kaa.vdx");
    ecrire(c.racine / "Abîmée.vdx", fiche("Réparée"));
    // Kaa's removal counts once. The repaired file replaces its refusal with the name read from
    // it.
    bilan = index.actualiser();
    EXPECT_EQ(bilan.retirees, 1u);
    EXPECT_EQ(contenu(index)["Abîmée.vdx"], "Réparée");
    EXPECT_FALSE(contenu(index).contains("Kaa.vdx"));

    // Reopened, the index remembers: nothing to read.
    CIndexCheptel rouvert(c.cache, c.racine);
    // A new CIndexCheptel on the same cache and root reopens the stored file, so every fiche
    // already matches the disk.
    EXPECT_EQ(rouvert.actualiser().lues, 0u);
}

TEST(IndexCheptel, SomeFichesAfterTheProgramChangedThem) {
    CCheptel c;
    CIndexCheptel index(c.cache, c.racine);
    index.actualiser();
    ecrire(c.racine / "Kaa.vdx", fiche("Kaa nourri"));
    fs::remove(c.racine / "Rack 1" / "Nagini.vdx");
    // Paths may be absolute or relative to the root. The removed Nagini is dropped from the index
    // rather than kept with old data.
    index.actualiserFiches({(c.racine / "Kaa.vdx").string(), "Rack 1/Nagini.vdx"});
    EXPECT_EQ(contenu(index), (std::map<std::string, std::string>{{"Kaa.vdx", "Kaa nourri"}}));
}

// What a watched folder's change asks for: that folder alone, its
// subfolders with it, a link in it left as it is.
TEST(IndexCheptel, OneFolderAfterItsContentChanged) {
    CCheptel c;
    fs::create_directories(c.racine / "Rack 1" / "Bacs");
    ecrire(c.racine / "Rack 1" / "Bacs" / "Gecko.vdx", fiche("Gecko"));
    fs::create_directories(c.racine / "Rack 2");
    ecrire(c.racine / "Rack 2" / "Boa.vdx", fiche("Boa"));
    // The link inside Rack 1 points to Rack 2. Boa is listed only under Rack 2, never under the
    // link's path.
    fs::create_directory_symlink(c.racine / "Rack 2", c.racine / "Rack 1" / "Vers le 2");
    CIndexCheptel index(c.cache, c.racine);
    index.actualiser();
    // The link's folder is walked once, at its own place.
    EXPECT_EQ(contenu(index),
              (std::map<std::string, std::string>{{"Kaa.vdx", "Kaa"},
                                                  {"Rack 1/Bacs/Gecko.vdx", "Gecko"},
                                                  {"Rack 1/Nagini.vdx", "Nagini"},
                                                  {"Rack 2/Boa.vdx", "Boa"}}));

    ecrire(c.racine / "Rack 1" / "Nagini.vdx", fiche("Nagini nourrie"));
    ecrire(c.racine / "Kaa.vdx", fiche("Kaa, hors du dossier"));
    fs::remove_all(c.racine / "Rack 1" / "Bacs");
    // Only Rack 1 and its subfolders are refreshed. Nagini is read, and Gecko under the deleted
    // Bacs is the one removal. Kaa, changed at the root, keeps its old name until the root itself
    // is refreshed.
    const CBilanIndex bilan = index.actualiserDossier((c.racine / "Rack 1").string());
    EXPECT_EQ(bilan.lues, 1u);
    EXPECT_EQ(bilan.retirees, 1u);
    EXPECT_EQ(contenu(index),
              (std::map<std::string, std::string>{{"Kaa.vdx", "Kaa"},
                                                  {"Rack 1/Nagini.vdx", "Nagini nourrie"},
                                                  {"Rack 2/Boa.vdx", "Boa"}}));
    // Refreshing from the root reads Kaa, the one changed fiche left.
    EXPECT_EQ(index.actualiserDossier(c.racine.string()).lues, 1u);
    EXPECT_EQ(contenu(index)["Kaa.vdx"], "Kaa, hors du dossier");
}

TEST(IndexCheptel, AnUnreadableFicheIsListedWithItsReason) {
    CCheptel c;
    // An empty file cannot be read as a fiche.
    CDossierTemporaire::ecrire(c.racine / "Vide.vdx", "");
    CIndexCheptel index(c.cache, c.racine);
    index.actualiser();
    const std::vector<CFicheIndexee> fiches = index.fiches();
    const auto vide = std::find_if(fiches.begin(), fiches.end(),
                                   [](const CFicheIndexee& f) { return f.chemin == "Vide.vdx"; });
    ASSERT_NE(vide, fiches.end());
    ASSERT_TRUE(vide->refus.has_value());
    // The refusal text names the file by its relative path.
    EXPECT_NE(vide->refus->find("Vide.vdx"), std::string::npos) << *vide->refus;
}

// Whatever lies in the index file, or whatever layout it has, the next
// open makes it anew without a word.
TEST(IndexCheptel, ADamagedOrOlderIndexIsMadeAnew) {
    CCheptel c;
    // cheminIndex gives the path before any index is opened; fichier() reports the same path
    // later.
    const fs::path fichier = CIndexCheptel::cheminIndex(c.cache, c.racine);
    const std::vector<std::function<void()>> degats = {
        [&] { CDossierTemporaire::ecrire(fichier, "ceci n'est pas une base"); },
        [&] {
            std::string octets = CDossierTemporaire::lire(fichier);
            // Flips bits in every 97th byte from offset 4096 on, leaving the start of the file
            // untouched.
            for (std::size_t i = 4096; i < octets.size(); i += 97) {
                octets[i] = static_cast<char>(octets[i] ^ 0x5A);
            }
            CDossierTemporaire::ecrire(fichier, octets);
        },
        [&] { fs::resize_file(fichier, fs::file_size(fichier) / 2); },
        [&] {
            // Sets user_version to 0, a schema version the next open must not accept as its own.
            CBaseSqlite base(fichier, 100);
            base.executer("PRAGMA user_version = 0");
        },
        [&] {
            CBaseSqlite base(fichier, 100);
            // Removes the textes table, leaving a file that opens but lacks part of its schema.
            base.executer("DROP TABLE textes");
        },
    };
    for (std::size_t k = 0; k < degats.size(); ++k) {
        SCOPED_TRACE("dégât " + std::to_string(k));
        {
            // A fresh, good index is built before each damage, so each case starts from a working
            // file.
            CIndexCheptel index(c.cache, c.racine);
            index.actualiser();
            // Checkpointed, so that the damage reaches the file itself.
            CBaseSqlite(fichier, 100).executer("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        // After each of the five damages, reopening rebuilds without error: both fiches are back
        // and the file path is unchanged.
        degats[k]();
        CIndexCheptel index(c.cache, c.racine);
        index.actualiser();
        EXPECT_EQ(contenu(index).size(), 2u);
        EXPECT_EQ(index.fichier(), fichier);
    }
}

TEST(IndexCheptel, EachStockHasItsOwnIndexAndAnUnwritableCacheIsNoFailure) {
    CCheptel c;
    fs::create_directories(c.dossier / "autre");
    ecrire(c.dossier / "autre" / "Seul.vdx", fiche("Seul"));
    CIndexCheptel premier(c.cache, c.racine);
    CIndexCheptel second(c.cache, c.dossier / "autre");
    // Two roots sharing one cache get distinct index files.
    EXPECT_NE(premier.fichier(), second.fichier());
    premier.actualiser();
    second.actualiser();
    EXPECT_EQ(contenu(second).size(), 1u);
    EXPECT_EQ(contenu(premier).size(), 2u);

    CDossierTemporaire::ecrire(c.dossier / "fichier", "un fichier, pas un dossier");
    // The cache path lies under a regular file, so it cannot be created. The index falls back to
    // the system temporary folder and still works.
    CIndexCheptel ailleurs(c.dossier / "fichier" / "cache", c.racine);
    EXPECT_TRUE(ailleurs.fichier().string().starts_with(fs::temp_directory_path().string()));
    ailleurs.actualiser();
    EXPECT_EQ(contenu(ailleurs).size(), 2u);
}

// Killed at any moment of a first indexing, the index opens next time,
// usable or made anew, and comes level with the stock.
TEST(IndexCheptel, SurvivesAKillAtAnyPoint) {
    CCheptel c;
    // With these 300 fiches added to Kaa and Nagini, the stock holds 302, the count every check
    // expects.
    for (int i = 0; i < 300; ++i) {
        ecrire(c.racine / "Rack 1" / ("Animal " + std::to_string(i) + ".vdx"),
               fiche("Animal " + std::to_string(i), {repas("1/12/2026")}));
    }
    const fs::path fichier = CIndexCheptel::cheminIndex(c.cache, c.racine);
    tuerAuHasard(
        40,
        [&] {
            // The index and its -wal and -shm companions are deleted first, so each run is a first
            // indexing. The error_code makes a missing file harmless.
            for (const char* suffixe : {"", "-wal", "-shm"}) {
                std::error_code e;
                fs::remove(fichier.string() + suffixe, e);
            }
            CIndexCheptel index(c.cache, c.racine);
            index.actualiser();
        },
        [&](int) {
            // Whatever state the kill left behind, opening and refreshing must reach all 302
            // fiches.
            CIndexCheptel index(c.cache, c.racine);
            index.actualiser();
            EXPECT_EQ(contenu(index).size(), 302u);
        });
}

TEST(Aujourdhui, WhoEatsTonightAndWhoIsLosingWeight) {
    CCheptel c;
    // Builds meals every 7 days in November, from day debut up to the 29th. semaine(1) gives 1, 8,
    // 15, 22 and 29; semaine(6) gives 6, 13, 20 and 27.
    const auto semaine = [](int debut) {
        std::vector<CFRepas> liste;
        for (int j = debut; j <= 29 && j > 0; j += 7) {
            liste.push_back(repas(std::to_string(j) + "/11/2026"));
        }
        return liste;
    };
    ecrire(c.racine / "Kaa.vdx", fiche("Kaa", semaine(1)));                  // due 6/12
    ecrire(c.racine / "Rack 1" / "Nagini.vdx", fiche("Nagini", semaine(6))); // due 4/12
    ecrire(c.racine / "Boa.vdx",
           fiche("Boa", {repas("28/11/2026"), repas("5/12/2026")})); // due 12/12
    ecrire(c.racine / "Pas faim.vdx",
           fiche("Pas faim", {repas("1/12/2026"), repas("8/12/2026")})); // due 15/12
    // Maigre has no meal, so it can only appear for weight: 1050 to 924 is a drop of 126, or 12 %,
    // over the 24 days from 1/11 to 25/11.
    ecrire(c.racine / "Maigre.vdx",
           fiche("Maigre", {}, {mesure("1/11/2026", "1050"), mesure("25/11/2026", "924")}));
    // Meals 10 days apart make this fiche due on 21/11, which is 21 days late at 12/12. Its weight
    // halves between 1/12 and 11/12.
    ecrire(c.racine / "Maigre en retard.vdx",
           fiche("Maigre en retard", {repas("1/11/2026"), repas("11/11/2026")},
                 {mesure("1/12/2026", "1000"), mesure("11/12/2026", "500")}));
    CFicheVivadex mort =
        fiche("Disparu", semaine(1), {mesure("1/11/2026", "1050"), mesure("25/11/2026", "500")});
    // A death date keeps this fiche out of the list, even though its meals are late and its weight
    // fell.
    mort.general.dateDeces = "3/12/2026";
    ecrire(c.racine / "Disparu.vdx", mort);
    CDossierTemporaire::ecrire(c.racine / "Illisible.vdx", "?");

    CIndexCheptel index(c.cache, c.racine);
    index.actualiser();
    const CMoment ceSoir{2026, 12, 12, 21, 0, 0};
    std::vector<std::string> lignes;
    // At 21:00 on 12/12 the expected rows run from the latest meal down to one due today, then
    // weight loss alone. Pas faim, due 15/12, and the dead and unreadable fiches do not appear.
    for (const CLigneAujourdhui& l : listeAujourdhui(index.fiches(), ceSoir, CReglagePerte{})) {
        lignes.push_back(l.chemin + " | " + l.nom + " | " + l.espece + " | " + texteEtat(l));
    }
    EXPECT_EQ(lignes,
              (std::vector<std::string>{
                  "Maigre en retard.vdx | Maigre en retard | Python regius | Repas en retard de "
                  "21 jours ; Perte de poids : -50 % en 10 jours",
                  "Rack 1/Nagini.vdx | Nagini | Python regius | Repas en retard de 8 jours",
                  "Kaa.vdx | Kaa | Python regius | Repas en retard de 6 jours",
                  "Boa.vdx | Boa | Python regius | Repas prévu aujourd'hui",
                  "Maigre.vdx | Maigre | Python regius | Perte de poids : -12 % en 24 jours",
              }));
    // A meal given to the late ones, and the list follows at once.
    for (const char* nom : {"Kaa.vdx", "Boa.vdx"}) {
        CFicheVivadex f = lireFiche(lireOctetsFiche(c.racine / nom)).fiche;
        f.repas.push_back(repas("12/12/2026"));
        enregistrerFiche(c.racine / nom, f);
    }
    // Relative paths are used here. Kaa and Boa, fed on 12/12, leave the list, so three rows
    // remain.
    index.actualiserFiches({"Kaa.vdx", "Boa.vdx"});
    EXPECT_EQ(listeAujourdhui(index, ceSoir, CReglagePerte{}).size(), 3u);
    // Passing another CReglagePerte setting removes one more of the three rows.
    EXPECT_EQ(listeAujourdhui(index, ceSoir, CReglagePerte{60, 30}).size(), 2u);
    // Reading only those that may be listed gives the same list.
    EXPECT_EQ(listeAujourdhui(index, ceSoir, CReglagePerte{}),
              listeAujourdhui(index.fiches(), ceSoir, CReglagePerte{}));
    // One day takes the singular jour.
    EXPECT_EQ(texteRetard(1), "Repas en retard de 1 jour");
}
