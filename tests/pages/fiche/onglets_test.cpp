/*
 * Table-driven checks of positionOnglet, which maps a display mask and a tab identity to the tab's
 * index, or to nullopt when the mask hides that tab. Also checks the spacing sousTitreFiche puts
 * between genus, species, vernacular name and sex.
 */
#include "document/coeur/entete.h"
#include "pages/fiche/coeur/onglets.h"

#include <gtest/gtest.h>

TEST(Onglets, ATabIsFoundByItsIdentity) {
    struct Cas {
        std::int32_t masque;
        COnglet onglet;
        std::optional<int> position;
    };
    const Cas cas[] = {
        {kMasqueTout, COnglet::General, 0},
        {kMasqueTout, COnglet::Proprietaires, 6},
        {kMasqueTout, COnglet::Dangers, 9},
        {kMasqueTout, COnglet::Lots, 11},
        {kMasqueOphidienConfirme, COnglet::Proprietaires, 5},
        {kMasqueOphidienConfirme, COnglet::Dangers, 6},
        {kMasqueOphidienSimple, COnglet::Dangers, std::nullopt},
        {kMasqueTerrariumSeul, COnglet::Terrarium, 0},
        {kMasqueRien, COnglet::General, std::nullopt},
    };
    for (const Cas& c : cas) {
        // The failure message prints the mask in hex and the tab as its integer value, so a
        // failing row can be identified.
        EXPECT_EQ(positionOnglet(c.masque, c.onglet), c.position)
            << std::hex << c.masque << " " << static_cast<int>(c.onglet);
    }
}

TEST(Entete, Subtitle) {
    CFGeneral g;
    g.genre = "Python";
    g.espece = "regius";
    g.nomVernaculaire = "Python royal";
    g.sexe = "Mâle";
    EXPECT_EQ(sousTitreFiche(g), "Python  regius  ( Python royal )  Mâle");
    // An empty record still yields every separator: two spaces, two spaces, "( ", " )", then two
    // spaces.
    EXPECT_EQ(sousTitreFiche(CFGeneral()), "    (  )  ");
}
