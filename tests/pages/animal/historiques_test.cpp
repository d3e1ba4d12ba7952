/*
 * Checks the one-line labels of the history lists, and which daily event names are recognised.
 */
#include "pages/animal/coeur/historiques.h"

#include <gtest/gtest.h>

TEST(Historiques, ListLines) {
    CFSoins soins;
    soins.date = "?";
    soins.probleme = "Mue difficile";
    EXPECT_EQ(ligneSoins(soins), "? : Mue difficile");
    CFReproduction repro;
    repro.date = "5/11/2018";
    repro.evenement = "Ponte";
    EXPECT_EQ(ligneReproduction(repro), "5/11/2018 : Ponte");
    CFObservations sansTitre;
    sansTitre.date = "1/2/2003";
    // An entry with no title still keeps the " : " separator.
    EXPECT_EQ(ligneObservation(sansTitre), "1/2/2003 : ");
    CFQuotidien mue;
    mue.evenement = "Mue";
    mue.date = "12/4/2003";
    mue.note = "mue complète";
    EXPECT_EQ(ligneQuotidien(mue), "Mue (12/4/2003) : mue complète");
}

TEST(Historiques, OnlyTheFiveDailyEventsAreKnown) {
    EXPECT_EQ(evenementQuotidien("Mue"), 0);
    EXPECT_EQ(evenementQuotidien("Changement du tube néon"), 4);
    // Only exact names count: a lowercase, plural or empty name gives -1.
    for (const char* autre : {"Bain", "mue", "", "Mues"}) {
        EXPECT_EQ(evenementQuotidien(autre), -1) << autre;
    }
}
