/*
 * Checks the pantry stock updates. mettreAJourStock adds a quantity to the entry of a given type,
 * or takes it away; it creates the entry when the type is absent. It returns a warning holding the
 * type and the remaining stock when that stock has reached the alarm level. The table below runs
 * each update on a copy of its starting pantry and compares both the entries and the warning. The
 * remaining tests cover messageAlerte, removing and finding entries by type, and the mode labels.
 */
#include "enregistrements.h"
#include "tools/coeur/gardemanger.h"
#include "valeurs.h"

#include <gtest/gtest.h>

TEST(GardeManger, StockUpdates) {
    // One scenario: the starting entries, the mode, the three input strings, the expected entries
    // and, when a warning is due, the stock it must show.
    struct Cas {
        const char* nom;
        std::vector<CFEntreeGardeManger> avant;
        CModeStock mode;
        std::string type, quantite, alarme;
        std::vector<CFEntreeGardeManger> apres;
        std::optional<std::string> reste; // stock shown by the warning, when due
    };
    // Rules the cases pin down: an absent type gets a new entry, and taking from it gives 0 rather
    // than a negative stock; Ajout replaces the alarm and empties the price, while Retrait keeps
    // both and ignores the alarm given; a warning comes when the new stock is at or below a
    // non-empty alarm, e.g. 4 ≤ 5, 0 ≤ 0, -2 ≤ 1, but never with an empty alarm, even at -4; a
    // stock of "abc" counts as 0; "2 souris" is read as 2; an empty type or quantity changes
    // nothing; types match case included.
    const std::vector<Cas> cas{
        {"type absent, retrait",
         {},
         CModeStock::Retrait,
         "Souris",
         "2",
         "",
         {entreeGardeManger("Souris", "0", "")},
         {}},
        {"type absent, ajout",
         {},
         CModeStock::Ajout,
         "Rats",
         "10",
         "3",
         {entreeGardeManger("Rats", "10", "3")},
         {}},
        {"stock 3, alarme 5, ajout de 1",
         {entreeGardeManger("Souris", "3", "5", "2 €")},
         CModeStock::Ajout,
         "Souris",
         "1",
         "5",
         {entreeGardeManger("Souris", "4", "5")},
         "4"},
        {"ajout remplace l'alarme et vide le prix",
         {entreeGardeManger("Souris", "3", "5", "2 €")},
         CModeStock::Ajout,
         "Souris",
         "10",
         "0",
         {entreeGardeManger("Souris", "13", "0")},
         {}},
        {"retrait garde alarme et prix",
         {entreeGardeManger("Souris", "10", "2", "2 €")},
         CModeStock::Retrait,
         "Souris",
         "3",
         "9",
         {entreeGardeManger("Souris", "7", "2", "2 €")},
         {}},
        {"alarme 0, stock 0",
         {entreeGardeManger("Souris", "1", "0")},
         CModeStock::Retrait,
         "Souris",
         "1",
         "",
         {entreeGardeManger("Souris", "0", "0")},
         "0"},
        {"alarme vide",
         {entreeGardeManger("Souris", "1", "")},
         CModeStock::Retrait,
         "Souris",
         "5",
         "",
         {entreeGardeManger("Souris", "-4", "")},
         {}},
        {"stock abc",
         {entreeGardeManger("Souris", "abc", "")},
         CModeStock::Ajout,
         "Souris",
         "2",
         "",
         {entreeGardeManger("Souris", "2", "")},
         {}},
        {"stock négatif",
         {entreeGardeManger("Souris", "0", "1")},
         CModeStock::Retrait,
         "Souris",
         "2",
         "",
         {entreeGardeManger("Souris", "-2", "1")},
         "-2"},
        {"quantité lue en tête",
         {entreeGardeManger("Souris", "5", "")},
         CModeStock::Retrait,
         "Souris",
         "2 souris",
         "",
         {entreeGardeManger("Souris", "3", "")},
         {}},
        {"type vide",
         {entreeGardeManger("Souris", "5", "9")},
         CModeStock::Retrait,
         "",
         "2",
         "",
         {entreeGardeManger("Souris", "5", "9")},
         {}},
        {"quantité vide",
         {entreeGardeManger("Souris", "5", "9")},
         CModeStock::Ajout,
         "Souris",
         "",
         "1",
         {entreeGardeManger("Souris", "5", "9")},
         {}},
        {"type exact, casse comprise",
         {entreeGardeManger("Souris", "5", "")},
         CModeStock::Retrait,
         "souris",
         "1",
         "",
         {entreeGardeManger("Souris", "5", ""), entreeGardeManger("souris", "0", "")},
         {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case works on its own copy, so the table stays as written for the next case.
        std::vector<CFEntreeGardeManger> gardeManger = c.avant;
        const auto alerte = mettreAJourStock(gardeManger, c.mode, c.type, c.quantite, c.alarme);
        EXPECT_EQ(gardeManger, c.apres);
        // ASSERT stops the case here, so the dereference below only runs when both sides expect a
        // warning.
        ASSERT_EQ(alerte.has_value(), c.reste.has_value());
        if (alerte) {
            EXPECT_EQ(alerte->reste, *c.reste);
            EXPECT_EQ(alerte->type, c.type);
        }
    }
    // The message fills the type and the remaining stock into a fixed two-line text.
    EXPECT_EQ(messageAlerte({"Souris", "4"}),
              "Attention les Souris de votre garde manger ont atteint leur niveau d'alerte !\nIl "
              "en reste 4");
}

TEST(GardeManger, RemovingATypeRemovesItsFirstEntry) {
    std::vector<CFEntreeGardeManger> g{entreeGardeManger("Souris", "1", ""),
                                       entreeGardeManger("Rats", "2", ""),
                                       entreeGardeManger("Souris", "3", "")};
    // Only the first "Souris" entry goes, so the lookup then finds the one holding 3.
    EXPECT_TRUE(retirerDuType(g, "Souris"));
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(entreeDuType(g, "Souris")->quantite, "3");
    // A type with no entry gives false.
    EXPECT_FALSE(retirerDuType(g, "Grillons"));
}

TEST(GardeManger, TheTextsOfTheModes) {
    EXPECT_STREQ(texteModeStock(CModeStock::Ajout), "Ajouter une entrée au garde manger");
    EXPECT_STREQ(texteModeStock(CModeStock::Retrait), "Retrancher manuellement au garde manger");
}
