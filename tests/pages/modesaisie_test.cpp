/*
 * Tests the entry-mode helpers. stockerSelonMode appends in nouveau mode, replaces the edited
 * position in edition mode, and does nothing for a vanished position or in detache mode. It
 * returns the stored record or nullptr. enregistrementEdite gives the record an edit starts from,
 * effacerA erases one position, and lignesDeListe lists filtered rows newest first.
 */
#include "pages/coeur/listedatee.h"
#include "pages/coeur/modesaisie.h"

#include <gtest/gtest.h>
#include <string>

using Liste = std::vector<std::string>;

TEST(ModeSaisie, StoringByMode) {
    struct Cas {
        const char* nom;
        CModeSaisie mode;
        Liste apres;
        const char* stocke; // the record returned, or none
    };
    const Cas cas[] = {
        {"nouveau", CModeSaisie::nouveau(), {"a", "b", "c", "x"}, "x"},
        {"édition", CModeSaisie::edition(1), {"a", "x", "c"}, "x"},
        {"édition d'une position disparue", CModeSaisie::edition(3), {"a", "b", "c"}, nullptr},
        {"détaché", CModeSaisie::detache(), {"a", "b", "c"}, nullptr},
    };
    for (const Cas& c : cas) {
        Liste liste{"a", "b", "c"};
        // In the table, the returned pointer is null exactly in the rows where the list is left
        // unchanged.
        const std::string* stocke = stockerSelonMode(liste, c.mode, std::string("x"));
        EXPECT_EQ(liste, c.apres) << c.nom;
        if (c.stocke == nullptr) {
            EXPECT_EQ(stocke, nullptr) << c.nom;
        } else {
            ASSERT_NE(stocke, nullptr) << c.nom;
            EXPECT_EQ(*stocke, c.stocke) << c.nom;
        }
    }
}

TEST(ModeSaisie, TheRecordAnEditStartsFrom) {
    const Liste liste{"a", "b"};
    // Only edition mode with a position inside the list yields a record; index 2 is past the end
    // of this two-element list.
    EXPECT_EQ(*enregistrementEdite(liste, CModeSaisie::edition(1)), "b");
    EXPECT_EQ(enregistrementEdite(liste, CModeSaisie::edition(2)), nullptr);
    EXPECT_EQ(enregistrementEdite(liste, CModeSaisie::nouveau()), nullptr);
    EXPECT_EQ(enregistrementEdite(liste, CModeSaisie::detache()), nullptr);
}

TEST(ModeSaisie, ErasingAPosition) {
    Liste liste{"a", "b", "c"};
    EXPECT_TRUE(effacerA(liste, 1));
    // After the first erase the list has two elements, so position 2 is out of range and effacerA
    // returns false without changing anything.
    EXPECT_FALSE(effacerA(liste, 2));
    EXPECT_EQ(liste, (Liste{"a", "c"}));
}

TEST(ListeDatee, RowsShowTheNewestFirstAndOnlyWhatTheFilterKeeps) {
    const auto tout = [](std::size_t) { return true; };
    EXPECT_EQ(lignesDeListe(3, tout), (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_TRUE(lignesDeListe(0, tout).empty());
    const auto pairs = [](std::size_t p) { return p % 2 == 0; };
    // Of positions 0 to 4, the filter keeps the even ones, listed from the highest down.
    EXPECT_EQ(lignesDeListe(5, pairs), (std::vector<std::size_t>{4, 2, 0}));
}
