/*
 * Exercises a recovery store kept in one folder. ecrireRecuperation saves a fiche under an origin
 * pair and a moment. listerRecuperations reads every entry back with its origin, formatted moment
 * and any read error. lireRecuperation loads the fiche, and effacerRecuperation and
 * supprimerRecuperation remove entries. The second test uses chaqueEtapeEnPanne to make each write
 * step fail and checks that exactly one readable recovery remains.
 */
#include "dossiertemporaire.h"
#include "fichier.h"
#include "pages/fiche/coeur/recuperation.h"
#include "pannes.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(Recuperation, WrittenListedReadAndRemoved) {
    CDossierTemporaire d;
    const fs::path dossier = d / "Recuperation";
    CFicheVivadex kaa;
    kaa.general.petitNom = "Kaa";
    // The origin pair repeats the stored path. The later fiche uses a generated name with an empty
    // second element, and its listed origin comes back empty.
    ecrireRecuperation(dossier, {"/stock/kaa.vdx", "/stock/kaa.vdx"}, kaa,
                       CMoment{2026, 12, 12, 10, 5, 7});
    CFicheVivadex nouvelle;
    nouvelle.general.petitNom = "Nouvelle";
    ecrireRecuperation(dossier, {"nouvelle-1", ""}, nouvelle, CMoment{2026, 12, 12, 10, 6, 0});
    // The next change replaces the recovery of the same fiche.
    kaa.general.petitNom = "Kaa changée";
    ecrireRecuperation(dossier, {"/stock/kaa.vdx", "/stock/kaa.vdx"}, kaa,
                       CMoment{2026, 12, 12, 10, 7, 0});

    std::vector<CRecuperable> liste = listerRecuperations(dossier);
    ASSERT_EQ(liste.size(), 2u);
    const auto kaaTrouvee = std::find_if(liste.begin(), liste.end(), [](const CRecuperable& r) {
        return r.origine == "/stock/kaa.vdx";
    });
    ASSERT_NE(kaaTrouvee, liste.end());
    // The moment is listed as day/month/year with seconds, and it comes from the last write
    // (10:07:00), not the first.
    EXPECT_EQ(kaaTrouvee->moment, "12/12/2026 10:07:00");
    EXPECT_EQ(kaaTrouvee->erreur, std::nullopt);
    EXPECT_EQ(lireRecuperation(*kaaTrouvee).general.petitNom, "Kaa changée");

    // Erasing is by origin, so only the Kaa recovery goes and the new fiche's entry stays.
    effacerRecuperation(dossier, "/stock/kaa.vdx");
    liste = listerRecuperations(dossier);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].origine, "");

    // A recovery file that cannot be read is listed with why, and kept.
    CDossierTemporaire::ecrire(liste[0].fichier, "abîmé");
    liste = listerRecuperations(dossier);
    ASSERT_EQ(liste.size(), 1u);
    ASSERT_TRUE(liste[0].erreur.has_value());
    EXPECT_TRUE(fs::exists(liste[0].fichier));
    // supprimerRecuperation works from a listed entry, so it also removes a recovery that cannot
    // be read; afterwards the folder is empty.
    supprimerRecuperation(liste[0]);
    EXPECT_TRUE(listerRecuperations(dossier).empty());
    EXPECT_TRUE(fs::is_empty(dossier));
}

// Made to fail at each write step, a refreshed recovery keeps a readable
// one, old or new, and leaves nothing else behind.
TEST(Recuperation, EachStepOfARefreshMadeToFailKeepsAReadableRecovery) {
    CDossierTemporaire d;
    const fs::path dossier = d / "Recuperation";
    CFicheVivadex kaa;
    chaqueEtapeEnPanne(
        [&] {
            // Setup runs before each trial: the folder is wiped and an older recovery is written,
            // so every trial starts from the same single file.
            fs::remove_all(dossier);
            kaa.general.petitNom = "Ancienne";
            ecrireRecuperation(dossier, {"/stock/kaa.vdx", "/stock/kaa.vdx"}, kaa,
                               CMoment{2026, 12, 12, 10, 0, 0});
            kaa.general.petitNom = "Nouvelle";
        },
        [&] {
            try {
                ecrireRecuperation(dossier, {"/stock/kaa.vdx", "/stock/kaa.vdx"}, kaa,
                                   CMoment{2026, 12, 12, 10, 1, 0});
                return true;
            } catch (const CErreurFichier&) {
                return false;
            }
        },
        [&](std::size_t, std::size_t, bool reussi) {
            // Every injected failure must make the refresh fail. The folder must then hold one
            // readable recovery and exactly two directory entries; any leftover from the failed
            // step would raise that count.
            EXPECT_FALSE(reussi);
            const std::vector<CRecuperable> liste = listerRecuperations(dossier);
            ASSERT_EQ(liste.size(), 1u);
            EXPECT_EQ(liste[0].erreur, std::nullopt);
            EXPECT_EQ(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 2);
        });
}
