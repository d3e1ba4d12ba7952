/*
 * Checks the terrarium helpers. joindreDimensions and decouperDimensions convert three sizes to
 * and from "a x b x c" text, and lireNumero reads a leading decimal integer. variationsDuType
 * picks variation positions by type, and stockerTerrarium stores an edited or new terrarium
 * according to the input mode.
 */
#include "enregistrements.h"
#include "pages/keeping/coeur/terrarium.h"

#include <gtest/gtest.h>

TEST(Terrarium, DimensionsJoinAndSplit) {
    struct Cas {
        CDimensions tailles;
        const char* texte;
    };
    const Cas cas[] = {
        {{"100", "50", "60"}, "100 x 50 x 60"},
        {{"", "", ""}, " x  x "},
        {{"100", "", "60"}, "100 x  x 60"},
        {{"2x1", "x 5", "60x"}, "2x1 x x 5 x 60x"},
        {{"80 ", " 40", "1 x 2"}, "80  x  40 x 1 x 2"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(joindreDimensions(c.tailles), c.texte);
        // Splitting happens at the first two " x " separators, and the rest goes to the third
        // size. So "80  x  40 x 1 x 2" splits into "80 ", " 40" and "1 x 2".
        EXPECT_EQ(decouperDimensions(c.texte), c.tailles) << c.texte;
    }
}

TEST(Terrarium, DimensionsWrittenOtherwiseLoseNothing) {
    const std::pair<const char*, CDimensions> cas[] = {
        {"", {"", "", ""}},
        {"100x50x60", {"100x50x60", "", ""}},
        {"100 x 50", {"100", "50", ""}},
        {"x", {"x", "", ""}},
    };
    for (const auto& [texte, tailles] : cas) {
        // Text with fewer than two separators fills the sizes from the left and leaves the rest
        // empty. A bare "x" has no surrounding spaces, so it becomes the first size.
        EXPECT_EQ(decouperDimensions(texte), tailles) << texte;
    }
}

TEST(Terrarium, NumberReadAsADecimal) {
    const std::pair<const char*, std::int32_t> cas[] = {
        {"12", 12}, {"", 0}, {"007", 7}, {"3 bis", 3}, {"99999999999", 0}, {"-4", -4}, {"a", 0},
    };
    for (const auto& [texte, numero] : cas) {
        // Leading digits, with an optional minus, are read, so "3 bis" gives 3. Text without
        // leading digits, or a value too large for 32 bits, gives 0.
        EXPECT_EQ(lireNumero(texte), numero) << texte;
    }
}

TEST(Terrarium, VariationListsShowTheirTypeLastFirst) {
    CFTerrarium t;
    t.variations = {variation("1/2/2026", 0, "+2"), variation("1/2/2026", 1, "10"),
                    variation("1/2/2026", 0, "-1"), variation("1/2/2026", -1, "?"),
                    variation("1/2/2026", 3, "30"), variation("1/2/2026", 0, "+5")};
    // Positions come last-first: type 0 entries at 0, 2 and 5 are listed as 5, 2, 0.
    EXPECT_EQ(variationsDuType(t, 0), (std::vector<std::size_t>{5, 2, 0}));
    EXPECT_EQ(variationsDuType(t, 1), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(variationsDuType(t, 2).empty());
    EXPECT_EQ(variationsDuType(t, 3), (std::vector<std::size_t>{4}));
    // The variation without type is in none of the four lists.
    for (int type = 0; type < 4; ++type) {
        for (std::size_t position : variationsDuType(t, type)) {
            EXPECT_NE(position, 3u);
        }
    }
    t.nom = "Rack A";
    EXPECT_EQ(entreeSelecteur(t), "Terrarium : Rack A");
}

TEST(Terrarium, AModifiedTerrariumKeepsItsVariations) {
    CFTerrarium ancien;
    ancien.nom = "T1";
    ancien.variations = {variation("1/2/2026", 0, "+2"), variation("1/2/2026", 2, "UV")};
    CFTerrarium autre;
    autre.nom = "T2";
    std::vector<CFTerrarium> terrariums{ancien, autre};
    CFTerrarium nouveau;
    nouveau.nom = "T1 bis";
    // Editing position 0 takes the new name but keeps the variations of the terrarium it replaces.
    stockerTerrarium(terrariums, CModeSaisie::edition(0), nouveau);
    ASSERT_EQ(terrariums.size(), 2u);
    EXPECT_EQ(terrariums[0].nom, "T1 bis");
    EXPECT_EQ(terrariums[0].variations, ancien.variations);

    stockerTerrarium(terrariums, CModeSaisie::nouveau(), nouveau);
    ASSERT_EQ(terrariums.size(), 3u);
    // A new terrarium is appended with its own empty variation list.
    EXPECT_TRUE(terrariums[2].variations.empty());
    // Editing a position past the end, or storing in detached mode, changes nothing.
    stockerTerrarium(terrariums, CModeSaisie::edition(7), nouveau);
    stockerTerrarium(terrariums, CModeSaisie::detache(), nouveau);
    EXPECT_EQ(terrariums.size(), 3u);
}
