/*
 * Checks how retenirParNom updates a library vector by name. An entry whose name matches exactly
 * is overwritten in place. A name that differs only in case is appended at the end. When a name
 * occurs twice, only the first occurrence is replaced.
 */
#include "fproprietaires.h"
#include "fterrarium.h"
#include "pages/coeur/bibliotheque.h"

#include <gtest/gtest.h>

TEST(Bibliotheque, OneEntryOfEachNameCaseCounting) {
    CFProprietaires dupont;
    dupont.nom = "Dupont";
    dupont.ville = "Lyon";
    CFProprietaires martin;
    martin.nom = "Martin";
    std::vector<CFProprietaires> bibliotheque{dupont, martin};
    // The vector holds its own copies, so entry 0 keeps "Lyon" until retenirParNom runs.
    dupont.ville = "Paris";
    retenirParNom(bibliotheque, dupont);
    ASSERT_EQ(bibliotheque.size(), 2u);
    EXPECT_EQ(bibliotheque[0].ville, "Paris");
    EXPECT_EQ(bibliotheque[1].nom, "Martin");
    // A name in another case is another entry, at the tail.
    CFProprietaires minuscule = dupont;
    minuscule.nom = "dupont";
    retenirParNom(bibliotheque, minuscule);
    ASSERT_EQ(bibliotheque.size(), 3u);
    EXPECT_EQ(bibliotheque[2].nom, "dupont");
}

TEST(Bibliotheque, TheFirstOfTwoEqualNamesIsReplaced) {
    // A library written by another program may hold a name twice.
    CFTerrarium a;
    a.nom = "Rack";
    a.materiaux = "verre";
    std::vector<CFTerrarium> bibliotheque{a, a};
    a.materiaux = "bois";
    retenirParNom(bibliotheque, a);
    ASSERT_EQ(bibliotheque.size(), 2u);
    // Entry 0 takes "bois" and entry 1 keeps "verre": the size stays 2 and the duplicate is not
    // merged away.
    EXPECT_EQ(bibliotheque[0].materiaux, "bois");
    EXPECT_EQ(bibliotheque[1].materiaux, "verre");
}
