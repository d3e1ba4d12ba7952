/*
 * Tests appliquerOptions, which sets a fiche's ruler size and read-only protection. Protecting
 * stores the password, and lifting the protection needs that same password. The returned
 * CIssueOptions tells what happened.
 */
#include "document/coeur/optionsfiche.h"

#include <gtest/gtest.h>

TEST(OptionsFiche, ProtectionAndRuler) {
    CFicheVivadex fiche;
    EXPECT_EQ(appliquerOptions(fiche, false, false, "", 2), CIssueOptions::Inchangee);
    EXPECT_EQ(fiche.tailleRegle, 2);
    EXPECT_EQ(appliquerOptions(fiche, true, true, "sésame", 1), CIssueOptions::Protegee);
    EXPECT_EQ(fiche.lectureSeule, 1);
    EXPECT_EQ(fiche.motDePasse, "sésame");

    // A wrong password changes nothing, not even the ruler.
    EXPECT_EQ(appliquerOptions(fiche, true, false, "faux", 0), CIssueOptions::MauvaisMot);
    EXPECT_EQ(fiche.lectureSeule, 1);
    EXPECT_EQ(fiche.tailleRegle, 1);
    EXPECT_EQ(appliquerOptions(fiche, true, false, "sésame", 0), CIssueOptions::Liberee);
    EXPECT_EQ(fiche.lectureSeule, 0);
    // Lifting the protection also clears the stored password.
    EXPECT_EQ(fiche.motDePasse, "");

    // An empty password protects, and the empty text lifts it.
    EXPECT_EQ(appliquerOptions(fiche, true, true, "", 0), CIssueOptions::Protegee);
    EXPECT_EQ(fiche.lectureSeule, 1);
    EXPECT_EQ(appliquerOptions(fiche, true, false, "", 0), CIssueOptions::Liberee);
    EXPECT_EQ(fiche.lectureSeule, 0);
}
