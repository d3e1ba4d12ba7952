/*
 * Checks how the general page turns stored answers into the indices of its choice controls and
 * writes them back. It also checks that fields the page does not show survive a validation.
 */
#include "pages/animal/coeur/general.h"

#include <gtest/gtest.h>

// Matching is exact, so a different case ("male", "oui") or an empty answer lands on the fallback
// choice.
TEST(General, StoredAnswersMapToTheirChoices) {
    EXPECT_EQ(choixSexe("Mâle"), 0);
    EXPECT_EQ(choixSexe("Femelle"), 1);
    for (const char* autre : {"", "Juvénile ou indéterminé", "male"}) {
        EXPECT_EQ(choixSexe(autre), 2) << autre;
    }
    EXPECT_EQ(choixNeCaptif("Oui"), 0);
    EXPECT_EQ(choixNeCaptif("Farming"), 2);
    for (const char* autre : {"", "?", "oui", "Peut-être"}) {
        EXPECT_EQ(choixNeCaptif(autre), 3) << autre;
    }
}

// The text fields come from the entry, but sex, captive birth, autotomy and group come from the
// choices. The typed text in saisi.sexe is ignored.
TEST(General, ValiderWritesTheChoicesAndKeepsWhatItDoesNotShow) {
    CFGeneral general;
    general.complementGeneral = "gardé";
    general.descendants.resize(2);
    general.nombreIndividus = "12";
    CFGeneral saisi;
    saisi.petitNom = "Kaa";
    saisi.genre = "Python";
    saisi.dateNaissance = "?/?/2018";
    saisi.nombreIndividus = "7";
    saisi.sexe = "texte ignoré";
    saisi.dateDeces = "?";
    saisi.dateArrivee = "12/12/2026";
    saisi.dateDepart = "5/1/2027";
    CChoixGeneral choix;
    choix.sexe = 0;
    choix.neCaptif = 2;
    choix.autotomie = true;
    validerGeneral(general, saisi, choix);
    EXPECT_EQ(general.petitNom, "Kaa");
    EXPECT_EQ(general.genre, "Python");
    EXPECT_EQ(general.dateNaissance, "?/?/2018");
    EXPECT_EQ(general.sexe, "Mâle");
    EXPECT_EQ(general.neCaptif, "Farming");
    EXPECT_EQ(general.autotomie, "Oui");
    // When the animal is not a group, the head count is emptied even though "7" was typed.
    EXPECT_EQ(general.estUnLot, "Non");
    EXPECT_EQ(general.nombreIndividus, "");
    EXPECT_EQ(general.dateDeces, "?");
    EXPECT_EQ(general.dateArrivee, "12/12/2026");
    EXPECT_EQ(general.dateDepart, "5/1/2027");
    // The note and the two offspring were never in the entry and must still be there afterwards.
    EXPECT_EQ(general.complementGeneral, "gardé");
    EXPECT_EQ(general.descendants.size(), 2u);

    choix.estUnLot = true;
    validerGeneral(general, saisi, choix);
    EXPECT_EQ(general.estUnLot, "Oui");
    EXPECT_EQ(general.nombreIndividus, "7");
}

// Reading the choices from a record and validating it against itself must give back an equal
// record. So each stored answer and its choice index must map onto each other both ways.
TEST(General, ARecordOpensWithItsChoicesAndComesBackTheSame) {
    CFGeneral general;
    general.sexe = "Femelle";
    general.neCaptif = "Non";
    general.autotomie = "Oui";
    general.estUnLot = "Oui";
    general.nombreIndividus = "3";
    general.dateArrivee = "1/2/2020";
    general.dateDepart = "?";
    general.dateDeces = "";
    const CChoixGeneral choix = choixDuGeneral(general);
    EXPECT_EQ(choix.sexe, 1);
    EXPECT_EQ(choix.neCaptif, 1);
    EXPECT_TRUE(choix.autotomie);
    EXPECT_TRUE(choix.estUnLot);
    CFGeneral relu = general;
    validerGeneral(relu, general, choix);
    EXPECT_EQ(relu, general);
}
