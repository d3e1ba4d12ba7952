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
    EXPECT_EQ(itemDe(items, ""), std::nullopt);
    EXPECT_EQ(itemDe(items, "Peut-être"), std::nullopt);
}

TEST(FicheGardien, TheLibraryKeepsOneOwnerOfEachName) {
    CFProprietaires dupont;
    dupont.nom = "Dupont";
    dupont.ville = "Lyon";
    std::vector<CFProprietaires> bibliotheque{dupont};
    dupont.ville = "Paris";
    retenirProprietaire(bibliotheque, dupont);
    ASSERT_EQ(bibliotheque.size(), 1u);
    EXPECT_EQ(bibliotheque[0].ville, "Paris");
    // A name in another case is another person.
    CFProprietaires minuscule = dupont;
    minuscule.nom = "dupont";
    retenirProprietaire(bibliotheque, minuscule);
    EXPECT_EQ(bibliotheque.size(), 2u);
}

TEST(FicheGardien, LotLines) {
    CFLots lot;
    lot.date = "?";
    EXPECT_EQ(ligneLot(lot), "? : ");
    lot.date = "1/1/2003";
    lot.typeEvenement = "Naissance";
    EXPECT_EQ(ligneLot(lot), "1/1/2003 : Naissance");
}
