/*
 * Checks the keeper-page helpers. The kLignesTelephone table of member pointers runs from pair
 * four down to pair one. itemDe finds a list position ignoring case, and ligneLot formats a lot as
 * its date, " : " and its event type.
 */
#include "pages/keeping/coeur/fichegardien.h"

#include <gtest/gtest.h>

TEST(FicheGardien, TelephonePairsFromTheTopAreFourToOne) {
    CFDanger d;
    d.nomTelephone4 = "Centre anti-poison";
    d.numeroTelephone1 = "15";
    EXPECT_EQ(d.*kLignesTelephone.front().nom, "Centre anti-poison");
    EXPECT_EQ(d.*kLignesTelephone.back().numero, "15");
}

TEST(FicheGardien, ItemsAreFoundIgnoringCase) {
    const std::vector<std::string> items{"Oui", "Non", "?"};
    EXPECT_EQ(itemDe(items, "oui"), 0u);
    EXPECT_EQ(itemDe(items, "?"), 2u);
    // An empty value, or one absent from the list, gives nullopt rather than a position.
    EXPECT_EQ(itemDe(items, ""), std::nullopt);
    EXPECT_EQ(itemDe(items, "Peut-être"), std::nullopt);
}

TEST(FicheGardien, LotLines) {
    CFLots lot;
    lot.date = "?";
    EXPECT_EQ(ligneLot(lot), "? : ");
    lot.date = "1/1/2003";
    lot.typeEvenement = "Naissance";
    EXPECT_EQ(ligneLot(lot), "1/1/2003 : Naissance");
}
