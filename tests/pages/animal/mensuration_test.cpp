/*
 * Checks the measurement page: list labels, the size gauge and rulers, and the chart pipeline.
 * Curve points are taken from a fiche, tracer places them in the frame, and event marks are placed
 * against that trace. The frame runs from x 50 to 550 and from y 320 (bottom) up to 20. The cases
 * include empty, flat and overflowing data and a French locale.
 */
#include "enregistrements.h"
#include "localefrancaise.h"
#include "pages/animal/coeur/evenements.h"
#include "pages/animal/coeur/mensuration.h"

#include <gtest/gtest.h>

TEST(Mensuration, ListLinesAndGauge) {
    // A weight-only entry and an entry with a named measure use different separators and units
    // ("g" after a space, "cm" with none).
    EXPECT_EQ(ligneMensuration(mesure("12/3/2003", "250")), "12/3/2003 Poids = 250 g");
    EXPECT_EQ(ligneMensuration(mesure("12/3/2003", "250", {"Longueur", "80"})),
              "12/3/2003 : Longueur = 80cm");
    struct Cas {
        const char* taille;
        int position;
    };
    // Decimals are truncated whether they use a comma or a point. A leading number is read from
    // "12 cm", text with no number gives 0, negatives stay, and an enormous value is capped at
    // 1000000000.
    const Cas cas[] = {{"80,5", 80}, {"80.5", 80},  {"80", 80}, {"", 0},
                       {"abc", 0},   {"12 cm", 12}, {"-3", -3}, {"1e99", 1000000000}};
    for (const Cas& c : cas) {
        EXPECT_EQ(positionJauge(c.taille), c.position) << c.taille;
    }
    EXPECT_EQ(regle(0).maximum, 65);
    EXPECT_EQ(regle(1).maximum, 260);
    EXPECT_EQ(regle(2).maximum, 975);
    // An index outside the rulers gives the largest one.
    EXPECT_EQ(regle(-4).maximum, 975);
    // Each label stands where the gauge puts its size: "1,20 m" at 120 cm.
    const CRegle moyenne = regle(1);
    EXPECT_STREQ(moyenne.etiquettes[3], "1,20 m");
    // Since label 3 sits at 120 cm, the middle ruler's step is 40. The fraction is the size over
    // the ruler's maximum, 120/260.
    EXPECT_DOUBLE_EQ(fractionRegle(moyenne, 3 * moyenne.pas), 120.0 / 260);
    // Fractions are clamped to 0..1, so 80 on a ruler of 65 gives 1 and -4 gives 0.
    EXPECT_DOUBLE_EQ(fractionRegle(regle(0), 80), 1.0);
    EXPECT_DOUBLE_EQ(fractionRegle(regle(0), -4), 0.0);
}

TEST(Mensuration, TypesStoredAsTheListSpellsThem) {
    const std::vector<std::string> types{"Longueur", "Tête"};
    // Case is ignored, accented capitals included, and the list's spelling is stored. A type not
    // in the list is kept as typed.
    EXPECT_EQ(typeDeMesure(types, "longueur"), "Longueur");
    EXPECT_EQ(typeDeMesure(types, "TÊTE"), "Tête");
    EXPECT_EQ(typeDeMesure(types, "Queue"), "Queue");
    for (const char* vide : kTypesVides) {
        EXPECT_EQ(typeDeMesure(types, vide), "");
    }
    EXPECT_EQ(typeDeMesure(types, ""), "");
}

TEST(Mensuration, ChartPointsAndBounds) {
    CFicheVivadex fiche;
    // The "?" date and the empty weight are dropped from the weight curve. The fourth entry gets a
    // size of "80,5" in its first measure slot.
    fiche.mensurations = {mesure("1/1/2020", "100"), mesure("?", "120"), mesure("1/1/2022", "-1"),
                          mesure("1/1/2021", ""), mesure("1/1/2024", "300", {"Longueur", "0"})};
    fiche.mensurations[3].nomMesure1 = "Longueur";
    fiche.mensurations[3].valeurMesure1 = "80,5";
    CFTerrarium& t = fiche.terrariums.emplace_back();
    t.temperatureMoyenne = "25";
    t.cycleEclairage = "12";
    t.hygrometrie = "x";
    // Each variation carries the index of the curve it belongs to: 0 for temperatures, 1 for
    // hygrometry and 3 for the day-night cycle.
    t.variations = {variation("1/6/2020", 0, "-2"), variation("2/6/2020", 3, "90"),
                    variation("3/6/2020", 2, "5"), variation("4/6/2020", 1, "+70 %")};

    struct Cas {
        const char* nom;
        CGraphique graphique;
        std::vector<double> valeurs;
        std::size_t dessines;
    };
    // The third field selects a terrarium by index, and with none there are no variation points.
    // Temperature is 25 + (-2) = 23. The cycle is 12 plus 90 read as minutes, so 13.5. Hygrometry
    // has an unreadable base, so the value comes from "+70 %" alone. Points of 0 or -1 are kept
    // but not drawn.
    const Cas cas[] = {
        {"poids", {CCourbe::Poids, "", std::nullopt}, {100, -1, 300}, 2},
        {"longueur", {CCourbe::Type, "Longueur", std::nullopt}, {80.5, 0}, 1},
        {"températures", {CCourbe::Temperatures, "", 0}, {23}, 1},
        {"cycle", {CCourbe::CycleJourNuit, "", 0}, {13.5}, 1},
        {"hygrométrie sans base", {CCourbe::Hygrometrie, "", 0}, {70}, 1},
        {"variation sans terrarium", {CCourbe::Temperatures, "", std::nullopt}, {}, 0},
    };
    for (const Cas& c : cas) {
        const std::vector<CPointGraphique> points = pointsGraphique(fiche, c.graphique);
        std::vector<double> valeurs;
        for (const CPointGraphique& p : points) {
            valeurs.push_back(p.valeur);
        }
        EXPECT_EQ(valeurs, c.valeurs) << c.nom;
        EXPECT_EQ(tracer(points).points.size(), c.dessines) << c.nom;
    }

    const CTrace poids = tracer(pointsGraphique(fiche, {CCourbe::Poids, "", std::nullopt}));
    // Dates are shown as two-digit day/month/year, and bounds with one decimal. The undrawn -1
    // still sets the minimum.
    EXPECT_EQ(poids.datePremiere, "01/01/20");
    EXPECT_EQ(poids.dateDerniere, "01/01/24");
    EXPECT_EQ(poids.valeurMinimum, "-1.0");
    EXPECT_EQ(poids.valeurMaximum, "300.0");
    // 100 on a scale from -1 to 300 at the first date; 300 at the last.
    EXPECT_EQ(poids.points[0], (std::array<int, 2>{50, 320 - 100}));
    EXPECT_EQ(poids.points[1], (std::array<int, 2>{550, 20}));
}

TEST(Mensuration, EmptyAndFlatChartsDrawWithoutDividingByZero) {
    // With no points, the trace shows fixed placeholder bounds and dates and has nothing to draw.
    const CTrace vide = tracer({});
    EXPECT_EQ(vide.datePremiere, "01/01/38");
    EXPECT_EQ(vide.dateDerniere, "01/01/78");
    EXPECT_EQ(vide.valeurMinimum, "999999.0");
    EXPECT_EQ(vide.valeurMaximum, "-9999.0");
    EXPECT_TRUE(vide.points.empty());

    CFicheVivadex fiche;
    fiche.mensurations = {mesure("5/11/2018", "250"), mesure("5/11/2018", "250")};
    const CTrace plat = tracer(pointsGraphique(fiche, {CCourbe::Poids, "", std::nullopt}));
    // Two identical points give a zero span in both date and value. Both must land at the frame's
    // lower-left corner instead of dividing by zero.
    EXPECT_EQ(plat.points, (std::vector<std::array<int, 2>>{{50, 320}, {50, 320}}));
    EXPECT_EQ(plat.datePremiere, "05/11/18");
}

// Under a French locale, numbers typed with a point are still read as decimals. Commas are read
// too, and the bounds are formatted with a point.
TEST(Mensuration, NumbersReadAsStoredUnderAFrenchSystem) {
    const CLocaleFrancaise francais;
    CFicheVivadex fiche;
    fiche.mensurations = {mesure("1/1/2020", "", {"Longueur", "80.5"}),
                          mesure("1/1/2021", "", {"Longueur", "101"})};
    CFTerrarium& t = fiche.terrariums.emplace_back();
    t.cycleEclairage = "12.5";
    t.temperatureMoyenne = "25,5";
    t.variations = {variation("1/6/2020", 3, "30"), variation("2/6/2020", 0, "0.9")};
    EXPECT_EQ(positionJauge("80.5"), 80);
    const auto valeurs = [&](const CGraphique& g) {
        std::vector<double> v;
        for (const CPointGraphique& p : pointsGraphique(fiche, g)) {
            v.push_back(p.valeur);
        }
        return v;
    };
    EXPECT_EQ(valeurs({CCourbe::Type, "Longueur", std::nullopt}), (std::vector<double>{80.5, 101}));
    // 12.5 plus 30 minutes gives 13. The temperature is 25,5 + 0.9 = 26.4.
    EXPECT_EQ(valeurs({CCourbe::CycleJourNuit, "", 0}), std::vector<double>{13});
    ASSERT_EQ(valeurs({CCourbe::Temperatures, "", 0}).size(), 1u);
    EXPECT_DOUBLE_EQ(valeurs({CCourbe::Temperatures, "", 0})[0], 26.4);
    const CTrace trace = tracer(pointsGraphique(fiche, {CCourbe::Type, "Longueur", std::nullopt}));
    EXPECT_EQ(trace.valeurMinimum, "80.5");
    EXPECT_EQ(trace.valeurMaximum, "101.0");
}

// Values past what a span can hold: each point drawn inside the chart or
// left out, never a NaN cast to a pixel.
TEST(Mensuration, HugeValuesStayInsideTheChart) {
    // Sizes of 1e308 and -1e308 put the span between them beyond what a double holds. Every drawn
    // point is checked against the 50..550 by 20..320 frame.
    CFicheVivadex fiche;
    fiche.mensurations = {mesure("1/1/2020", "", {"Longueur", "1e308"}),
                          mesure("1/1/2021", "", {"Longueur", "-1e308"}),
                          mesure("1/1/2022", "", {"Longueur", "50"})};
    CFTerrarium& t = fiche.terrariums.emplace_back();
    t.temperatureMoyenne = "1e308";
    t.variations = {variation("1/6/2020", 0, "1.7e308"), variation("2/6/2020", 0, "-1e308")};
    for (const CGraphique& g : {CGraphique{CCourbe::Type, "Longueur", std::nullopt},
                                CGraphique{CCourbe::Temperatures, "", 0}}) {
        const CTrace trace = tracer(pointsGraphique(fiche, g));
        for (const auto& [x, y] : trace.points) {
            EXPECT_TRUE(x >= 50 && x <= 550 && y >= 20 && y <= 320) << x << "," << y;
        }
    }
    // Sizes not above 0 are not drawn; the two others reach both ends.
    const CTrace tailles =
        tracer(pointsGraphique(fiche, {CCourbe::Type, "Longueur", std::nullopt}));
    // 1e308 at the first date reaches the top. -1e308 is not drawn but still sets the bottom, so
    // 50, almost the scale's middle, lands at y 170, halfway between 20 and 320.
    EXPECT_EQ(tailles.points, (std::vector<std::array<int, 2>>{{50, 20}, {550, 170}}));
    // 1e308 + 1.7e308 is not finite: that point is left out.
    EXPECT_EQ(tracer(pointsGraphique(fiche, {CCourbe::Temperatures, "", 0})).points.size(), 1u);
}

TEST(Mensuration, Titles) {
    // The weight title has no final period, while the per-type title ends with one.
    EXPECT_EQ(titreGraphique({CCourbe::Poids, "", std::nullopt}),
              "Evolution du poids de l'animal (en g)");
    EXPECT_EQ(titreGraphique({CCourbe::Type, "Tête", std::nullopt}),
              "Evolution de : Tête (en cm).");
    EXPECT_TRUE(estVariation(CCourbe::CycleJourNuit));
    EXPECT_FALSE(estVariation(CCourbe::Type));
}

// Events are placed on the same date scale as the curve points. Only moults and substrate changes
// count among the daily events.
TEST(Mensuration, EventsMarkedWithinTheDatesOfTheCurve) {
    CFicheVivadex fiche;
    fiche.mensurations = {mesure("1/1/2020", "100"), mesure("1/1/2022", "200")};
    fiche.quotidiens = {quotidien("Mue", "1/1/2021"), quotidien("Nettoyage", "1/6/2021"),
                        quotidien("Changement du substrat", "1/1/2020"), quotidien("Mue", "?"),
                        quotidien("Mue", "1/1/2023")};
    CFSoins soin;
    soin.date = "1/1/2022";
    CFReproduction ponte;
    ponte.date = "1/7/2020";
    ponte.evenement = "Ponte";
    fiche.soins = {soin};
    fiche.reproductions = {ponte};
    const CTrace trace = tracer(pointsGraphique(fiche, {CCourbe::Poids, "", std::nullopt}));
    // In date order, placed as the points are: 2020 at 50, 2022 at 550;
    // unreadable dates, other daily events and dates past the curve left out.
    EXPECT_EQ(marquesEvenements(fiche, trace),
              (std::vector<CMarqueEvenement>{{50, CGenreEvenement::Substrat},
                                             {174, CGenreEvenement::Reproduction},
                                             {300, CGenreEvenement::Mue},
                                             {550, CGenreEvenement::Soins}}));
    // An empty trace has no date range, so there are no marks.
    EXPECT_TRUE(marquesEvenements(fiche, tracer({})).empty());
}
