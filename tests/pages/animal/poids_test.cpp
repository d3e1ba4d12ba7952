/*
 * Checks weight-loss detection, doubtful weighings and the keeper's loss settings. pertePoids
 * compares the most recent readable weighing with the highest weighing inside the day window
 * before it. perteSignalee then compares that loss with the percentage threshold. The settings are
 * written as text lines, read back with bounds and defaults, and loaded from a file that may be
 * missing.
 */
#include "dossiertemporaire.h"
#include "enregistrements.h"
#include "pages/animal/coeur/poids.h"

#include <gtest/gtest.h>

// Weighings as keepers note them, and the loss read from each.
TEST(Poids, LossAgainstTheHighestOfThePreviousDays) {
    struct Cas {
        const char* quoi;
        std::vector<CFMensuration> mesures;
        std::optional<CPerte> perte;
        bool signalee;
    };
    // CPerte holds the percentage lost, the days between the two weighings, the current weight and
    // the highest weight. By default the threshold is 10 % and the window 30 days.
    const std::vector<Cas> cas = {
        {"perte sur 24 jours",
         {mesure("1/11/2026", "1050"), mesure("15/11/2026", "1000"), mesure("25/11/2026", "924")},
         CPerte{12, 24, 924, 1050},
         true},
        {"juste sous le seuil",
         {mesure("1/11/2026", "1000"), mesure("20/11/2026", "901")},
         CPerte{9, 19, 901, 1000},
         false},
        {"au seuil",
         {mesure("1/11/2026", "1000"), mesure("20/11/2026", "900")},
         CPerte{10, 19, 900, 1000},
         true},
        {"le maximum de plus de 30 jours ne compte pas",
         {mesure("1/9/2026", "2000"), mesure("1/11/2026", "1000"), mesure("30/11/2026", "950")},
         CPerte{5, 29, 950, 1000},
         false},
        {"prise de poids",
         {mesure("1/11/2026", "900"), mesure("20/11/2026", "1000")},
         std::nullopt,
         false},
        {"une seule pesée", {mesure("1/11/2026", "900")}, std::nullopt, false},
        {"la plus récente par date, non la dernière saisie",
         {mesure("25/11/2026", "800"), mesure("1/11/2026", "1000"), mesure("10/11/2026", "1000")},
         CPerte{20, 15, 800, 1000},
         true},
        {"dates illisibles, poids vides ou nuls laissés de côté",
         {mesure("?", "5000"), mesure("1/11/2026", "1000"), mesure("5/11/2026", ""),
          mesure("10/11/2026", "0"), mesure("20/11/2026", "850 g")},
         CPerte{15, 19, 850, 1000},
         true},
        {"mensurations sans poids",
         {mesure("1/11/2026", "", {"Longueur", "80"})},
         std::nullopt,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::optional<CPerte> perte = pertePoids(c.mesures, CReglagePerte{});
        EXPECT_EQ(perte, c.perte);
        EXPECT_EQ(perteSignalee(perte, CReglagePerte{}), c.signalee);
    }
    // The keeper's own figures.
    const std::vector<CFMensuration> longue = {mesure("1/9/2026", "2000"),
                                               mesure("30/11/2026", "1500")};
    EXPECT_FALSE(pertePoids(longue, CReglagePerte{}).has_value());
    EXPECT_TRUE(perteSignalee(pertePoids(longue, CReglagePerte{20, 90}), CReglagePerte{20, 90}));
    EXPECT_FALSE(perteSignalee(pertePoids(longue, CReglagePerte{30, 90}), CReglagePerte{30, 90}));
    EXPECT_EQ(textePerte(CPerte{12, 24, 924, 1050}), "Perte de poids : -12 % en 24 jours");
}

TEST(Poids, AWeighingFarFromThePreviousOneIsDoubtful) {
    // Each new weighing is compared with the weighing before it by date. A weighing with "?" as
    // its date is compared with the latest one.
    const std::vector<CFMensuration> mesures = {mesure("1/11/2026", "1050"),
                                                mesure("1/12/2026", "2000")};
    // The weight it departs from; 0 when it is not doubtful.
    for (const auto& [date, poids, precedent] :
         std::vector<std::tuple<const char*, const char*, int>>{{"20/11/2026", "10500", 1050},
                                                                {"20/11/2026", "1100", 0},
                                                                {"20/11/2026", "1575", 0},
                                                                {"20/11/2026", "1576", 1050},
                                                                {"20/11/2026", "525", 0},
                                                                {"20/11/2026", "524", 1050},
                                                                {"10/12/2026", "900", 2000},
                                                                {"10/12/2026", "2100", 0},
                                                                {"1/10/2026", "10500", 0},
                                                                {"20/11/2026", "", 0},
                                                                {"?", "3000", 0},
                                                                {"?", "10500", 2000}}) {
        const auto doute = peseeDouteuse(mesures, date, poids);
        EXPECT_EQ(doute ? doute->poids : 0, precedent) << date << " " << poids;
    }
}

TEST(Poids, TheKeepersFiguresReadBackAndWithinBounds) {
    // Settings are written as key=value lines.
    EXPECT_EQ(texteReglagePerte({12, 45}), "PertePourcent=12\nPerteJours=45\n");
    const CReglagePerte relu = lireReglagePerte(texteReglagePerte({12, 45}));
    EXPECT_EQ(relu.pourcent, 12);
    EXPECT_EQ(relu.jours, 45);
    for (const auto& [contenu, pourcent, jours] : std::vector<std::tuple<const char*, int, int>>{
             {"", 10, 30},
             {"PertePourcent=25\r\nautre=1\nPerteJours=7\r\n", 25, 7},
             {"PertePourcent=0\nPerteJours=99999999999\n", 1, kJoursPerteMax},
             {"PertePourcent=95\nPerteJours=400", kPourcentPerteMax, kJoursPerteMax},
             {"PertePourcent=-5\nPerteJours=dix\n", 10, 30},
             {"PertePourcent=\n PerteJours=12\n", 10, 30}}) {
        const CReglagePerte r = lireReglagePerte(contenu);
        EXPECT_EQ(r.pourcent, pourcent) << contenu;
        EXPECT_EQ(r.jours, jours) << contenu;
    }
    CDossierTemporaire dossier;
    const auto fichier = dossier / "config/vivadex/suivi.ini";
    // A file that does not exist yet loads the defaults, and a save can then be loaded back.
    EXPECT_EQ(chargerReglagePerte(fichier).pourcent, 10);
    enregistrerReglagePerte(fichier, {15, 60});
    EXPECT_EQ(chargerReglagePerte(fichier).jours, 60);
    std::filesystem::remove(fichier);
    // When a folder stands where the file should be, loading falls back to the defaults.
    std::filesystem::create_directory(fichier);
    EXPECT_EQ(chargerReglagePerte(fichier).jours, 30);
}
