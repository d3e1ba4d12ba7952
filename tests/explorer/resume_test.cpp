/*
 * Checks the summary built from an animal's fiche against a fixed clock. It covers day counts from
 * a date, ages in years, months and days, and every row of the summary, including what shows when
 * a section is empty or its dates cannot be read. The latest meal and daily event are chosen by
 * their latest readable date, not by their position in the list.
 */
#include "enregistrements.h"
#include "explorer/coeur/resume.h"

#include <gtest/gtest.h>

namespace {

// The fixed "now" every case measures from: 12/12/2026 at 10:00.
const CMoment kMaintenant{2026, 12, 12, 10, 0, 0};

} // namespace

// Today and tomorrow both give 0, and only the day after tomorrow gives -1. A date with no year,
// with an unreadable field or that does not exist (31/2) gives no value at all.
TEST(Resume, DaysSinceADate) {
    const std::pair<const char*, std::optional<long>> cas[] = {
        {"12/12/2026", 0},   {"11/12/2026", 1},      {"1/1/1960", 24452},
        {"13/12/2026", 0},   {"14/12/2026", -1},     {"1/1/2050", -8420},
        {"?", std::nullopt}, {"5/11", std::nullopt}, {"31/2/2020", std::nullopt},
    };
    for (const auto& [date, jours] : cas) {
        EXPECT_EQ(joursDepuis(date, kMaintenant), jours) << date;
    }
    // At 00:30 the day before has not yet ended its last 01:01:01, and
    // today's 01:01:01 is not yet reached: both count toward zero.
    EXPECT_EQ(joursDepuis("11/12/2026", CMoment{2026, 12, 12, 0, 30, 0}), 0);
    EXPECT_EQ(joursDepuis("12/12/2026", CMoment{2026, 12, 12, 0, 30, 0}), 0);
}

// Only "?" for both day and month still yields an age. A missing year, an empty text, an unknown
// year or a letter in a field give "?".
TEST(Resume, Ages) {
    const std::pair<const char*, const char*> cas[] = {
        {"12/12/2025", "1 ans, 0 mois, 0 jours (total jours : 365)."},
        {"?/?/2018", "8 ans, 0 mois, 2 jours (total jours : 2922)."},
        {"1/1/1950", "76 ans, 11 mois, 23 jours (total jours : 28104)."},
        {"5/11", "?"},
        {"", "?"},
        {"5/11/?", "?"},
        {"x/11/2018", "?"},
        {"31/2/2018", "?"},
    };
    for (const auto& [naissance, age] : cas) {
        EXPECT_EQ(ageDepuis(naissance, kMaintenant), age) << naissance;
    }
}

// Empty entries sit next to filled ones: a blank first owner, a blank last measurement and a blank
// first terrarium. The summary must still find the filled ones. Size and weight come from two
// different measurement entries.
TEST(Resume, EveryRowOfTheSummary) {
    CFicheVivadex f;
    f.general.petitNom = "Kaa";
    f.general.genre = "Python";
    f.general.distribution = "Afrique";
    f.general.eleveur = "Dupont";
    f.general.dateNaissance = "1/12/2026";
    CFProprietaires p;
    p.nom = "Martin";
    p.anneeNaissance = "1980";
    p.ville = "Lyon";
    f.proprietaires = {CFProprietaires(), p};
    CFMensuration taille;
    taille.nomMesure3 = "Longueur";
    taille.valeurMesure3 = "80";
    CFMensuration poids;
    poids.poids = "450";
    f.mensurations = {taille, poids, CFMensuration()};
    CFRepas repas;
    repas.typeRepas = "Souris";
    repas.date = "10/12/2026";
    f.repas = {repas};
    f.quotidiens = {quotidien("Mue", "1/12/2026"), quotidien("Changement du substrat", "?"),
                    quotidien("Mue", "2/12/2026"), quotidien("Nettoyage", "11/12/2026")};
    CFTerrarium t;
    t.nom = "Rack";
    t.typeClimat = "tropical";
    f.terrariums = {CFTerrarium(), t};

    const CResume r = resumer(f, kMaintenant);
    EXPECT_EQ(r.nom, "Kaa");
    EXPECT_EQ(r.genre, "Python");
    // Born 1/12/2026 and read on 12/12/2026 gives 11 days.
    EXPECT_EQ(r.age, "0 ans, 0 mois, 11 jours (total jours : 11).");
    // The owner row ends with ", " after the city.
    EXPECT_EQ(r.proprietaire, "Martin, 1980, Lyon, ");
    EXPECT_EQ(r.origine, "Afrique, Dupont");
    EXPECT_EQ(r.nomTaille, "Longueur");
    EXPECT_EQ(r.taille, "80");
    EXPECT_EQ(r.poids, "450");
    EXPECT_EQ(r.repas, "Souris");
    EXPECT_EQ(r.joursRepas, "2");
    // Of the two moults, 2/12 is the later one, so 10 days. The substrate change has only "?", so
    // it gives "?" below.
    EXPECT_EQ(r.joursMue, "10");
    EXPECT_EQ(r.joursSubstrat, "?");
    EXPECT_EQ(r.terrarium, "Rack");
    EXPECT_EQ(r.typeTerrarium, "tropical");

    f.repas.back().date = "?";
    f.proprietaires.clear();
    f.mensurations.clear();
    f.terrariums.clear();
    const CResume inconnu = resumer(f, kMaintenant);
    EXPECT_EQ(inconnu.repas, "????");
    EXPECT_EQ(inconnu.joursRepas, "?");
    for (const std::string& valeur : {inconnu.proprietaire, inconnu.nomTaille, inconnu.taille,
                                      inconnu.poids, inconnu.terrarium, inconnu.typeTerrarium}) {
        EXPECT_EQ(valeur, "?");
    }
    // With no meal at all, the meal row falls back to a single "?".
    f.repas.clear();
    EXPECT_EQ(resumer(f, kMaintenant).repas, "?");
    EXPECT_EQ(resumeInconnu().origine, "?");
}

// The last meal or event is the one with the latest readable date, not the
// tail of the list: a meal typed in late must not make an animal look fed.
TEST(Resume, LastEntryByReadableDate) {
    // Each case lists the meals as (date, type) with the expected type and day count. 30/11 to
    // 12/12 is 12 days, and 1/2/2026 to 12/12/2026 is 314 days.
    struct Cas {
        std::vector<std::pair<std::string, std::string>> repas; // date, type
        std::string attendu;
        std::string jours;
    };
    // Two meals on the same date resolve to the one entered later ("Poussin"). When no date can be
    // read, the last entry in the list wins and its day count is "?".
    const std::vector<Cas> cas = {
        {{{"30/11/2026", "Souris"}, {"14/11/2026", "Rat saisi en retard"}}, "Souris", "12"},
        {{{"30/11/2026", "Souris"}, {"?", "Sans date"}}, "Souris", "12"},
        {{{"30/11/2026", "Souris"}, {"30/11/2026", "Poussin"}, {"1/11/2026", "Rat"}},
         "Poussin",
         "12"},
        {{{"?", "Souris"}, {"pas une date", "Rat"}}, "Rat", "?"},
        {{{"1/2/2026", "Souris"}, {"3/1/2026", "Rat"}, {"bientôt", "Caille"}}, "Souris", "314"},
    };
    for (const Cas& c : cas) {
        CFicheVivadex f;
        for (const auto& [date, type] : c.repas) {
            CFRepas r;
            r.date = date;
            r.typeRepas = type;
            f.repas.push_back(r);
        }
        // The moults are in mixed order with an unreadable one among them. The latest readable
        // date, 2/12, must give 10 days in every case.
        f.quotidiens = {quotidien("Mue", "20/11/2026"), quotidien("Mue", "2/12/2026"),
                        quotidien("Mue", "?"), quotidien("Mue", "5/11/2026")};
        const CResume r = resumer(f, kMaintenant);
        EXPECT_EQ(r.repas, c.attendu) << c.repas.back().first;
        EXPECT_EQ(r.joursRepas, c.jours) << c.repas.back().first;
        EXPECT_EQ(r.joursMue, "10");
    }
}
