/*
 * Tests the helpers that keep lists of values typed before. New values go to the front, once each.
 * Two parallel lists change in step, and lookup ignores case only.
 */
#include "souvenirs.h"

#include <gtest/gtest.h>

using Liste = std::vector<std::string>;

TEST(Souvenirs, NewValuesGoToTheFrontOnce) {
    Liste genres{"Boa"};
    EXPECT_TRUE(retenir(genres, "Python"));
    EXPECT_FALSE(retenir(genres, "Python"));
    EXPECT_FALSE(retenir(genres, ""));
    // retenir adds at the front and returns true only for a new, non-empty value. A repeated value
    // or an empty one leaves the list as it was.
    EXPECT_EQ(genres, (Liste{"Python", "Boa"}));
    oublier(genres, "Boa");
    EXPECT_EQ(genres, Liste{"Python"});
}

TEST(Souvenirs, ParallelListsChangeTogether) {
    Liste titres{"A", "B", "A"};
    Liste messages{"a1", "b", "a2"};
    EXPECT_TRUE(retenirAvec(titres, messages, "C", "c"));
    // A title already present is refused even when its message differs, so "B" keeps the message
    // "b".
    EXPECT_FALSE(retenirAvec(titres, messages, "B", "autre"));
    EXPECT_EQ(titres, (Liste{"C", "A", "B", "A"}));
    EXPECT_EQ(messages, (Liste{"c", "a1", "b", "a2"}));
    // oublierAvec removes every "A", with the messages at the same positions, which takes out both
    // a1 and a2.
    oublierAvec(titres, messages, "A");
    EXPECT_EQ(titres, (Liste{"C", "B"}));
    EXPECT_EQ(messages, (Liste{"c", "b"}));
}

TEST(Souvenirs, ExactEntryIgnoresCaseOnly) {
    const Liste entrees{"Souris", "Élaphe", "rats"};
    struct Cas {
        const char* texte;
        std::optional<std::size_t> entree;
    };
    // Case is ignored, accented capitals included (É matches é). An accent may not be dropped, and
    // trailing spaces or a prefix are not accepted.
    const Cas cas[] = {{"Souris", 0}, {"SOURIS", 0},   {"élaphe", 1},  {"ÉLAPHE", 1}, {"Rats", 2},
                       {"Sour", {}},  {"Souris ", {}}, {"Elaphe", {}}, {"", {}}};
    for (const Cas& c : cas) {
        EXPECT_EQ(entreeExacte(entrees, c.texte), c.entree) << c.texte;
    }
    // A value that differs only in case, or one that is empty, does not count as new.
    EXPECT_FALSE(estNouvelleValeur(entrees, "souris"));
    EXPECT_FALSE(estNouvelleValeur(entrees, ""));
    EXPECT_TRUE(estNouvelleValeur(entrees, "Grillons"));
}
