/*
 * Tests the measure of experience. secondesDeGarde counts the seconds an animal was kept, from its
 * fiche's arrival date to its departure date, or up to the moment passed in when there is no
 * departure. anneesDeGarde turns those seconds into whole years. trierFichesChoisies and
 * anneesDesFiches apply the same count to fiche files read from disk. fichesDuGroupe maps a choice
 * index to one of CPersistant's per-group lists.
 */
#include "dossiertemporaire.h"
#include "fichierfiche.h"
#include "tools/coeur/experience.h"

#include <gtest/gtest.h>

namespace {

// Builds a general section with only the two dates set, written day/month/year.
CFGeneral animal(const std::string& arrivee, const std::string& depart) {
    CFGeneral g;
    g.dateArrivee = arrivee;
    g.dateDepart = depart;
    return g;
}

// A fixed moment, 12 December 2026 at 15:00:00, so the results never depend on the clock.
const CMoment kMaintenant{2026, 12, 12, 15, 0, 0};

} // namespace

TEST(Experience, DaysFromArrivalToDeparture) {
    const long long s = secondesDeGarde(animal("1/1/2000", "1/1/2003"), kMaintenant);
    // 2000 is a leap year, so 1/1/2000 to 1/1/2003 is 366 + 365 + 365 = 1096 days.
    EXPECT_EQ(s / 86400, 1096);
    EXPECT_EQ(anneesDeGarde(s), 3);
    const long long deuxCents = secondesDeGarde(animal("1/1/2001", "20/7/2001"), kMaintenant);
    EXPECT_EQ(deuxCents / 86400, 200);
    // Years round down: 400 days give one year, while 1/1 to 31/12/2001, 364 days, gives none.
    EXPECT_EQ(anneesDeGarde(2 * deuxCents), 1);
    EXPECT_EQ(anneesDeGarde(secondesDeGarde(animal("1/1/2001", "31/12/2001"), kMaintenant)), 0);
}

TEST(Experience, NoDepartureCountsToNow) {
    for (const char* sansDepart : {"?", ""}) {
        const long long s = secondesDeGarde(animal("12/12/2025", sansDepart), kMaintenant);
        EXPECT_EQ(s, 365LL * 86400 + (15 * 3600 - 3661)) << sansDepart;
    }
}

TEST(Experience, DatesInTheWrongOrderCountNoTime) {
    // A departure before the arrival, an arrival after now, and an arrival equal to the departure
    // each give 0, never a negative count.
    EXPECT_EQ(secondesDeGarde(animal("1/1/2003", "1/1/2000"), kMaintenant), 0);
    EXPECT_EQ(secondesDeGarde(animal("1/1/2030", ""), kMaintenant), 0);
    EXPECT_EQ(secondesDeGarde(animal("12/12/2026", "12/12/2026"), kMaintenant), 0);
}

TEST(Experience, FichesWithoutArrivalDoNotCount) {
    // "?", an empty date and text that is not a date all keep the fiche out of the count, whatever
    // its departure.
    for (const char* arrivee : {"?", "", "pas de date"}) {
        EXPECT_FALSE(compteDansExperience(animal(arrivee, "")));
        EXPECT_EQ(secondesDeGarde(animal(arrivee, "1/1/2003"), kMaintenant), 0);
    }
    EXPECT_TRUE(compteDansExperience(animal("1/1/2000", "")));
}

TEST(Experience, GroupsInTheOrderOfTheChoices) {
    CPersistant p;
    // fichesDuGroupe returns a reference, so pushing into it changes p itself: index 3 is the
    // snakes list and 0 the amphibians list.
    fichesDuGroupe(p, 3).push_back("/serpent.vdx");
    fichesDuGroupe(p, 0).push_back("/grenouille.vdx");
    EXPECT_EQ(p.fichesSerpents, std::vector<std::string>{"/serpent.vdx"});
    EXPECT_EQ(p.fichesAmphibiens, std::vector<std::string>{"/grenouille.vdx"});
    EXPECT_STREQ(kGroupesExperience[3], "Serpents");
}

TEST(Experience, ChosenFilesAreSortedAndTotalled) {
    CDossierTemporaire dossier;
    const auto fiche = [&](const std::string& nom, const std::string& arrivee,
                           const std::string& depart) {
        CFicheVivadex f;
        f.general = animal(arrivee, depart);
        enregistrerFiche(dossier / nom, f);
        return (dossier / nom).string();
    };
    const std::string deuxCents = fiche("a.vdx", "1/1/2001", "20/7/2001");
    const std::string sansArrivee = fiche("b.vdx", "?", "");
    const std::string troisAns = fiche("c.vdx", "1/1/2000", "1/1/2003");
    // A file holding text that is not a fiche, and e.vdx, which is never written, both end up as
    // unreadable.
    CDossierTemporaire::ecrire(dossier / "d.vdx", "pas une fiche");
    const std::string illisible = (dossier / "d.vdx").string();
    const std::string absente = (dossier / "e.vdx").string();

    const CFichesChoisies tri = trierFichesChoisies(
        {deuxCents, sansArrivee, illisible, troisAns, absente, deuxCents}, kMaintenant);
    // Input order is kept, and a path given twice is counted twice.
    EXPECT_EQ(tri.ajoutees, (std::vector<std::string>{deuxCents, troisAns, deuxCents}));
    EXPECT_EQ(tri.sansArrivee, std::vector<std::string>{sansArrivee});
    EXPECT_EQ(tri.illisibles, (std::vector<std::string>{illisible, absente}));

    // 1096 + 2 × 200 days; the unreadable entries count nothing.
    EXPECT_EQ(anneesDesFiches({deuxCents, troisAns, deuxCents, illisible, absente}, kMaintenant),
              4);
    // An empty list counts zero years.
    EXPECT_EQ(anneesDesFiches({}, kMaintenant), 0);
}
