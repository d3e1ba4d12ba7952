/*
 * Checks that storing or serving a meal moves stock out of the pantry, and when a low-stock
 * warning comes back. A pantry entry carries a type, a quantity and a warning level.
 */
#include "enregistrements.h"
#include "pages/animal/coeur/repas.h"
#include "valeurs.h"

#include <gtest/gtest.h>

TEST(Repas, NewMealsDrawFromThePantryEditedOnesDoNot) {
    CFicheVivadex fiche;
    // Three mice, with a warning at 2 left.
    std::vector<CFEntreeGardeManger> g{entreeGardeManger("Souris", "3", "2")};
    CFRepas repas;
    repas.date = "?";
    repas.typeRepas = "Souris";
    repas.quantite = "1";
    EXPECT_EQ(ligneRepas(repas), "? : 1 Souris");
    // A new meal takes one mouse, leaving 2, which has reached the level, so a warning is
    // returned.
    const auto alerte = stockerRepas(fiche, g, CModeSaisie::nouveau(), repas);
    ASSERT_TRUE(alerte.has_value());
    EXPECT_EQ(alerte->reste, "2");
    repas.quantite = "5";
    // Editing replaces the stored meal in place but leaves the pantry alone.
    EXPECT_FALSE(stockerRepas(fiche, g, CModeSaisie::edition(0), repas).has_value());
    EXPECT_EQ(g[0].quantite, "2");
    ASSERT_EQ(fiche.repas.size(), 1u);
    EXPECT_EQ(fiche.repas[0].quantite, "5");
    // Detached, or on a meal that is gone: neither the fiche nor the pantry.
    EXPECT_FALSE(stockerRepas(fiche, g, CModeSaisie::detache(), repas).has_value());
    EXPECT_FALSE(stockerRepas(fiche, g, CModeSaisie::edition(4), repas).has_value());
    EXPECT_EQ(fiche.repas.size(), 1u);
    EXPECT_EQ(g[0].quantite, "2");
}

// servirRepas takes the meal's quantity once for each fiche: 0 fiches take nothing, and 2 fiches
// of 2 mice take 4, from 10 down to 6.
TEST(Repas, AMealForManyFichesIsTakenOnceForEach) {
    std::vector<CFEntreeGardeManger> g{entreeGardeManger("Souris", "10", "3")};
    CFRepas repas;
    repas.typeRepas = "Souris";
    repas.quantite = "2";
    EXPECT_FALSE(servirRepas(g, repas, 0).has_value());
    EXPECT_EQ(g[0].quantite, "10");
    EXPECT_FALSE(servirRepas(g, repas, 2).has_value());
    EXPECT_EQ(g[0].quantite, "6");
    // The warning comes when the stock falls to its level, and stays due.
    const auto alerte = servirRepas(g, repas, 2);
    ASSERT_TRUE(alerte.has_value());
    EXPECT_EQ(alerte->reste, "2");
    EXPECT_EQ(g[0].quantite, "2");
}
