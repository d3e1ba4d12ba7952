/*
 * Tests the bulk operations on fiches. appliquerAuxFiches runs one change (ajouterEntree,
 * proteger, liberer) over a list of paths and sorts each path into a CBilanLot: modified, refused,
 * unreadable, open elsewhere, not reached or not saved. copierModele makes a new fiche from a
 * model, and small helpers parse counts and number copy names. Two tests make every write step
 * fail in turn with chaqueEtapeEnPanne, and two kill the process at random with tuerAuHasard.
 * After each, every fiche must still read back whole, old or new, with no stray file left in the
 * folder.
 */
#include "dossiertemporaire.h"
#include "explorer/coeur/operations.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pannes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A protected fiche has lectureSeule set to 1 and, when given, a password.
void ecrireFiche(const fs::path& chemin, const std::string& nom, bool protegee = false,
                 const std::string& motDePasse = "") {
    CFicheVivadex f;
    f.general.petitNom = nom;
    f.lectureSeule = protegee ? 1 : 0;
    f.motDePasse = motDePasse;
    enregistrerFiche(chemin, f);
}

CFicheVivadex relire(const fs::path& chemin) {
    return lireFiche(lireFichier(chemin)).fiche;
}

CFSoins soin(const std::string& probleme) {
    CFSoins s;
    s.date = "12/12/2026";
    s.probleme = probleme;
    return s;
}

} // namespace

TEST(Operations, AnEntryForEveryFicheThatTakesIt) {
    CDossierTemporaire d;
    ecrireFiche(d / "a.vdx", "A");
    ecrireFiche(d / "protegee.vdx", "P", true);
    ecrireFiche(d / "ouverte.vdx", "O");
    ecrireFiche(d / "b.vdx", "B");
    CDossierTemporaire::ecrire(d / "abimee.vdx", "pas une fiche");
    fs::create_directory(d / "dossier");
    // What else a stock folder holds: refused at once, never waited on.
    ASSERT_EQ(::mkfifo((d / "fifo.vdx").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", d / "zero.vdx");
    const std::string protegee = CDossierTemporaire::lire(d / "protegee.vdx");
    const std::string ouverte = CDossierTemporaire::lire(d / "ouverte.vdx");

    CSuiviLot suivi;
    // Only ouverte.vdx is reported as open elsewhere; it is listed apart and its bytes are left
    // alone.
    suivi.estOuverte = [&](const std::string& c) { return c == (d / "ouverte.vdx").string(); };
    const std::vector<std::string> chemins{
        (d / "a.vdx").string(),      (d / "dossier").string(),     (d / "protegee.vdx").string(),
        (d / "abimee.vdx").string(), (d / "ouverte.vdx").string(), (d / "absente.vdx").string(),
        (d / "b.vdx").string(),      (d / "fifo.vdx").string(),    (d / "zero.vdx").string()};
    const CBilanLot bilan =
        appliquerAuxFiches(chemins, ajouterEntree(&CFicheVivadex::soins, soin("Mue")), suivi);
    // Only a and b change. The protected fiche is refused, and the damaged, absent, FIFO and
    // /dev/zero paths are unreadable. The folder at position 1 appears in none of these lists.
    EXPECT_EQ(bilan.modifiees, 2u);
    EXPECT_EQ(bilan.refusees, std::vector<std::string>{chemins[2]});
    EXPECT_EQ(bilan.illisibles,
              (std::vector<std::string>{chemins[3], chemins[5], chemins[7], chemins[8]}));
    EXPECT_EQ(bilan.ouvertes, std::vector<std::string>{chemins[4]});
    EXPECT_FALSE(bilan.interrompu);
    for (const char* nom : {"a.vdx", "b.vdx"}) {
        ASSERT_EQ(relire(d / nom).soins.size(), 1u) << nom;
        EXPECT_EQ(relire(d / nom).soins[0], soin("Mue"));
    }
    EXPECT_EQ(CDossierTemporaire::lire(d / "protegee.vdx"), protegee);
    EXPECT_EQ(CDossierTemporaire::lire(d / "ouverte.vdx"), ouverte);
    EXPECT_EQ(CDossierTemporaire::lire(d / "abimee.vdx"), "pas une fiche");
}

TEST(Operations, StoppedHalfWayEveryFicheIsWholeAndEitherOldOrNew) {
    CDossierTemporaire d;
    std::vector<std::string> chemins;
    for (int i = 0; i < 6; ++i) {
        chemins.push_back((d / ("f" + std::to_string(i) + ".vdx")).string());
        ecrireFiche(chemins.back(), std::to_string(i));
    }
    CSuiviLot suivi;
    // continuer receives the count done so far and the total of 6. Returning false once three are
    // done stops the batch.
    suivi.continuer = [](std::size_t fait, std::size_t total) {
        EXPECT_EQ(total, 6u);
        return fait < 3;
    };
    const CBilanLot bilan =
        appliquerAuxFiches(chemins, ajouterEntree(&CFicheVivadex::soins, soin("x")), suivi);
    EXPECT_TRUE(bilan.interrompu);
    EXPECT_EQ(bilan.modifiees, 3u);
    // What was not reached is named, to be checked again.
    EXPECT_EQ(bilan.nonAtteintes, std::vector<std::string>(chemins.begin() + 3, chemins.end()));
    // Exactly the first three fiches carry the new entry.
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        EXPECT_EQ(relire(chemins[i]).soins.size(), i < 3 ? 1u : 0u) << i;
    }
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()), 6);
}

TEST(Operations, ProtectionByPassword) {
    CDossierTemporaire d;
    ecrireFiche(d / "libre.vdx", "L");
    ecrireFiche(d / "secret.vdx", "S", true, "secret");
    const std::vector<std::string> chemins{(d / "libre.vdx").string(), (d / "secret.vdx").string()};
    // proteger sets the password only on the free fiche. The one already protected with secret
    // keeps its password and is refused.
    CBilanLot bilan = appliquerAuxFiches(chemins, proteger("mdp"));
    EXPECT_EQ(bilan.modifiees, 1u);
    EXPECT_EQ(bilan.refusees, std::vector<std::string>{chemins[1]});
    EXPECT_EQ(relire(chemins[0]).motDePasse, "mdp");
    EXPECT_EQ(relire(chemins[1]).motDePasse, "secret");

    // Passwords are case-sensitive: Secret opens neither fiche. libre, now protected by mdp, is
    // refused as well.
    bilan = appliquerAuxFiches(chemins, liberer("Secret"));
    EXPECT_EQ(bilan.modifiees, 0u);
    EXPECT_EQ(bilan.refusees.size(), 2u);
    // The right password clears both lectureSeule and motDePasse on secret.vdx only, and libre.vdx
    // stays protected.
    bilan = appliquerAuxFiches(chemins, liberer("secret"));
    EXPECT_EQ(bilan.modifiees, 1u);
    EXPECT_EQ(relire(chemins[1]).lectureSeule, 0);
    EXPECT_EQ(relire(chemins[1]).motDePasse, "");
    EXPECT_EQ(relire(chemins[0]).lectureSeule, 1);
}

TEST(Operations, NumbersAndNamesOfCopies) {
    const std::pair<const char*, std::optional<int>> nombres[] = {
        {"3", 3}, {" 12 fiches", 12}, {"-2", -2}, {"", std::nullopt}, {"trois", std::nullopt}};
    for (const auto& [texte, nombre] : nombres) {
        // lireNombre reads a leading integer after spaces and ignores any text after it. Empty
        // input or words alone give nullopt.
        EXPECT_EQ(lireNombre(texte), nombre) << texte;
    }
    // The number goes before the extension, however many digits it has.
    EXPECT_EQ(nomNumerote("Boa.vdx", 1), "Boa_1.vdx");
    EXPECT_EQ(nomNumerote("Boa.vdx", 10000), "Boa_10000.vdx");
    // Up to 100 copies, negative counts included, are granted at once. From 101 to 10000 they need
    // confirming, and above 10000 they are refused.
    const std::pair<int, CAccordCopies> accords[] = {
        {-2, CAccordCopies::Accordees},   {100, CAccordCopies::Accordees},
        {101, CAccordCopies::AConfirmer}, {10000, CAccordCopies::AConfirmer},
        {10001, CAccordCopies::Refusees}, {2000000000, CAccordCopies::Refusees}};
    for (const auto& [nombre, accord] : accords) {
        EXPECT_EQ(accordCopies(nombre), accord) << nombre;
    }
    EXPECT_TRUE(nomSimpleValable("Kaa 2.vdx"));
    // A name must be a single plain component: an empty name, .., or any slash is rejected.
    for (const char* nom : {"", "..", "../Kaa.vdx", "a/b.vdx"}) {
        EXPECT_FALSE(nomSimpleValable(nom)) << nom;
    }
}

TEST(Operations, ACopyIsBornTodayAndNeverReplacesAFiche) {
    CDossierTemporaire d;
    ecrireFiche(d / "Boa.vdx", "Modèle");
    ecrireFiche(d / "Boa_2.vdx", "Déjà là");
    const std::string existante = CDossierTemporaire::lire(d / "Boa_2.vdx");
    const CMoment maintenant{2026, 12, 12, 10, 0, 0};
    // nullopt means the copy was made; a failure returns its reason as text.
    EXPECT_EQ(copierModele((d / "Boa.vdx").string(), "Boa_1.vdx", maintenant), std::nullopt);
    // A taken name, a path or a model that is no fiche: refused, and why.
    const auto prise = copierModele((d / "Boa.vdx").string(), "Boa_2.vdx", maintenant);
    ASSERT_TRUE(prise.has_value());
    EXPECT_NE(prise->find("un fichier de ce nom existe déjà"), std::string::npos) << *prise;
    EXPECT_EQ(CDossierTemporaire::lire(d / "Boa_2.vdx"), existante);
    // A name that leads out of the folder is refused.
    EXPECT_TRUE(copierModele((d / "Boa.vdx").string(), "../Boa_3.vdx", maintenant).has_value());
    CDossierTemporaire::ecrire(d / "texte.vdx", "pas une fiche");
    const auto illisible = copierModele((d / "texte.vdx").string(), "Boa_4.vdx", maintenant);
    ASSERT_TRUE(illisible.has_value());
    EXPECT_NE(illisible->find("ce n'est pas une fiche Vivadex"), std::string::npos) << *illisible;
    // The failed copy leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(d / "Boa_4.vdx"));
    const CFGeneral copie = relire(d / "Boa_1.vdx").general;
    // The copy takes its file stem as its name, its birth and arrival dates from maintenant, and
    // is marked as born captive.
    EXPECT_EQ(copie.petitNom, "Boa_1");
    EXPECT_EQ(copie.dateNaissance, "12/12/2026");
    EXPECT_EQ(copie.dateArrivee, "12/12/2026");
    EXPECT_EQ(copie.neCaptif, "Oui");
    EXPECT_EQ(relire(d / "Boa.vdx").general.petitNom, "Modèle");
}

// A bulk change over five fiches, made to fail at each write step: every
// fiche stays whole, old or new, the one that failed is reported, and the
// count of changed fiches is the count of new files.
TEST(Operations, EachStepOfABulkChangeMadeToFailLeavesEveryFicheWhole) {
    CDossierTemporaire d;
    std::vector<std::string> chemins;
    for (int i = 0; i < 5; ++i) {
        chemins.push_back((d / ("f" + std::to_string(i) + ".vdx")).string());
    }
    CBilanLot bilan;
    // chaqueEtapeEnPanne rewrites the fiches with the first lambda, runs the batch with one write
    // step failing, and hands the last lambda the step number, the step count and whether the run
    // reported success.
    chaqueEtapeEnPanne(
        [&] {
            for (std::size_t i = 0; i < chemins.size(); ++i) {
                ecrireFiche(chemins[i], std::to_string(i));
            }
        },
        [&] {
            bilan = appliquerAuxFiches(chemins, ajouterEntree(&CFicheVivadex::soins, soin("x")));
            // Success means every fiche was saved and every folder synced, so any injected failure
            // must show up here.
            return bilan.nonEnregistrees.empty() && !bilan.dossiersNonSynchronises;
        },
        [&](std::size_t, std::size_t, bool reussi) {
            // Every injected failure must be reported as one.
            EXPECT_FALSE(reussi);
            std::size_t nouvelles = 0;
            for (const std::string& chemin : chemins) {
                const std::size_t soins = relire(chemin).soins.size();
                EXPECT_LE(soins, 1u) << chemin;
                nouvelles += soins;
            }
            EXPECT_EQ(nouvelles, bilan.modifiees);
            // Every fiche is accounted for: each is either changed or named as not saved.
            EXPECT_EQ(bilan.modifiees + bilan.nonEnregistrees.size(), chemins.size());
            EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()),
                      5);
        });
}

// Killed at random moments of a bulk change, each fiche is whole.
TEST(Operations, KilledDuringABulkChangeEveryFicheIsWhole) {
    CDossierTemporaire d;
    std::vector<std::string> chemins;
    for (int i = 0; i < 5; ++i) {
        chemins.push_back((d / ("f" + std::to_string(i) + ".vdx")).string());
        ecrireFiche(chemins.back(), std::to_string(i));
    }
    // Each run is killed at a random moment, and the check then parses every fiche.
    tuerAuHasard(
        200, [&] { appliquerAuxFiches(chemins, ajouterEntree(&CFicheVivadex::soins, soin("x"))); },
        [&](int) {
            for (const std::string& chemin : chemins) {
                EXPECT_NO_THROW(lireFiche(lireOctetsFiche(chemin))) << chemin;
            }
        });
}

// A copy made to fail at each write step is absent, and says why; only
// the last step (its folder's flush) leaves it whole in place.
TEST(Operations, EachStepOfACopyMadeToFailLeavesNoCopy) {
    CDossierTemporaire d;
    ecrireFiche(d / "Boa.vdx", "Modèle");
    const CMoment maintenant{2026, 12, 12, 10, 0, 0};
    chaqueEtapeEnPanne(
        [&] { fs::remove(d / "Boa_1.vdx"); },
        [&] {
            const auto echec = copierModele((d / "Boa.vdx").string(), "Boa_1.vdx", maintenant);
            // Any failure message names the copy.
            EXPECT_TRUE(!echec || echec->find("Boa_1.vdx") != std::string::npos);
            return !echec.has_value();
        },
        [&](std::size_t etape, std::size_t etapes, bool reussi) {
            EXPECT_FALSE(reussi);
            // The copy exists only when the failing step is the last one, and the folder then
            // holds two files instead of one.
            EXPECT_EQ(fs::exists(d / "Boa_1.vdx"), etape == etapes);
            EXPECT_EQ(std::distance(fs::directory_iterator(d.chemin()), fs::directory_iterator()),
                      etape == etapes ? 2 : 1);
        });
}
