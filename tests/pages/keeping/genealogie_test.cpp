/*
 * Tests the genealogy helpers over CFGeneral trees, whose pere and mere are created with creer()
 * and may be empty. individu follows a path of father/mother choices. parents gives six relative
 * slots: paternal grandparents at 0 and 1, father at 4, mother at 5. lierDescendants writes a
 * parent's link into each offspring file on disk and reports outcomes in a CLiaison. Further tests
 * check that links keep files small, that profondeur matches the archive's depth limit, and that
 * failures or kills during a link leave every offspring file loadable.
 */
#include "dossiertemporaire.h"
#include "erreurarchive.h"
#include "fichierfiche.h"
#include "pages/keeping/coeur/genealogie.h"
#include "pannes.h"
#include "serialiseur.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds a fiche with only its pet name and sex set; the sex defaults to empty.
CFicheVivadex fiche(const std::string& nom, const std::string& sexe = "") {
    CFicheVivadex f;
    f.general.petitNom = nom;
    f.general.sexe = sexe;
    return f;
}

const CMoment kMaintenant{2026, 12, 12, 10, 0, 0};

// Every line the genealogy page shows of a tree, walking up from the fiche's
// own record through every father and mother: the current individual, the
// six relatives and the offspring list, and the fields of each relative the
// page opens.
std::vector<std::string> lignesDeLaPage(const CFGeneral& racine) {
    std::vector<std::string> lignes;
    const auto champs = [&](const CFGeneral* g) {
        // Absent relatives print as "-", so a missing parent is compared just like a present one.
        lignes.push_back(g == nullptr ? "-" : g->petitNom + "|" + g->sexe + "|" + g->espece);
    };
    std::function<void(const CFGeneral&)> visiter = [&](const CFGeneral& courant) {
        champs(&courant);
        // parents gives fixed slots, including null ones, so slot positions take part in the
        // comparison.
        for (const CFGeneral* relatif : parents(courant)) {
            champs(relatif);
        }
        for (std::size_t i = 0; i < courant.descendants.size(); ++i) {
            lignes.push_back(ligneDescendant(i + 1, courant.descendants[i]));
            champs(&courant.descendants[i]);
        }
        // Recursion climbs through the father and then the mother, so each ancestor's relatives
        // and offspring are listed too.
        for (const CFGeneral* parent : {courant.pere.get(), courant.mere.get()}) {
            if (parent != nullptr) {
                visiter(*parent);
            }
        }
    };
    visiter(racine);
    return lignes;
}

std::size_t enregistrements(const CFGeneral& g) {
    // Counts the record itself plus every father, mother and offspring record below it,
    // recursively. For example, a record with two parentless, childless parents gives 3.
    std::size_t n = 1;
    for (const CFGeneral* parent : {g.pere.get(), g.mere.get()}) {
        n += parent != nullptr ? enregistrements(*parent) : 0;
    }
    for (const CFGeneral& d : g.descendants) {
        n += enregistrements(d);
    }
    return n;
}

// A general record whose fathers go `generations` deep.
CFGeneral lignee(std::size_t generations) {
    // Each pass creates a father on the current record and moves into it. For example, 2
    // generations give root, then father, then grandfather.
    CFGeneral racine;
    CFGeneral* courant = &racine;
    for (std::size_t i = 0; i < generations; ++i) {
        courant = &courant->pere.creer();
    }
    return racine;
}

} // namespace

TEST(Genealogie, PathsAndRelatives) {
    CFGeneral racine;
    racine.petitNom = "Kaa";
    // creer() returns the new record, so the name is set on it directly.
    racine.pere.creer().petitNom = "Père";
    racine.pere->mere.creer().petitNom = "Grand-mère";
    EXPECT_EQ(individu(racine, {})->petitNom, "Kaa");
    // The path picks father, then mother, reaching the father's mother.
    EXPECT_EQ(individu(racine, {true, false})->petitNom, "Grand-mère");
    // A path through an absent mother yields nullptr.
    EXPECT_EQ(individu(racine, {false}), nullptr);
    const auto six = parents(racine);
    EXPECT_EQ(six[0], nullptr);
    EXPECT_EQ(six[1]->petitNom, "Grand-mère");
    EXPECT_EQ(six[4]->petitNom, "Père");
    EXPECT_EQ(six[5], nullptr);
    CFGeneral sansNom;
    // Offspring lines are numbered from the index given, and an empty pet name shows as "Sans
    // nom".
    EXPECT_EQ(ligneDescendant(3, sansNom), "N°3 : Sans nom");
    EXPECT_EQ(ligneDescendant(1, racine), "N°1 : Kaa");
}

TEST(Genealogie, LinkingOffspringFromAMale) {
    CDossierTemporaire dossier;
    CFicheVivadex male = fiche("Kaa", "Mâle");
    male.general.pere.creer().petitNom = "Grand-père";
    male.general.mere.creer().petitNom = "Grand-mère";
    const auto ecrire = [&](const std::string& nom, CFicheVivadex f) {
        // enregistrerFiche writes the fiche, and the lambda returns the path for the link list.
        enregistrerFiche(dossier / nom, f);
        return dossier / nom;
    };
    const auto a = ecrire("a.vdx", fiche("Petit A"));
    const auto b = ecrire("b.vdx", fiche(""));
    CFicheVivadex protegee = fiche("Protégé");
    // With lectureSeule set, c is reported in lectureSeule and its bytes stay unchanged.
    protegee.lectureSeule = 1;
    const auto c = ecrire("c.vdx", protegee);
    CDossierTemporaire::ecrire(dossier / "d.vdx", "pas une fiche");
    const std::string avantC = CDossierTemporaire::lire(c);

    // Of the four files, a and b are ordinary, d is not a fiche and c is read-only. Three are
    // added to the male (all but d), yet only a and b are written.
    const CLiaison liaison = lierDescendants(male, {a, b, dossier / "d.vdx", c}, kMaintenant);
    EXPECT_FALSE(liaison.sexeInconnu);
    EXPECT_EQ(liaison.ajoutes, 3u);
    EXPECT_EQ(liaison.illisibles, std::vector<std::string>{(dossier / "d.vdx").string()});
    EXPECT_EQ(liaison.lectureSeule, std::vector<std::string>{c.string()});
    EXPECT_EQ(liaison.ecrits, (std::vector<std::string>{a.string(), b.string()}));
    ASSERT_EQ(male.general.descendants.size(), 3u);
    // b's empty pet name shows as "Sans nom" in second place, following the order of the file
    // list.
    EXPECT_EQ(ligneDescendant(2, male.general.descendants[1]), "N°2 : Sans nom");

    // Each offspring has this animal as father, with its parents as the
    // offspring's paternal grandparents.
    const CFicheVivadex relue = chargerFiche(a, kMaintenant).fiche;
    ASSERT_TRUE(relue.general.pere);
    EXPECT_EQ(relue.general.pere->petitNom, "Kaa");
    EXPECT_EQ(parents(relue.general)[0]->petitNom, "Grand-père");
    EXPECT_EQ(parents(relue.general)[1]->petitNom, "Grand-mère");
    // Linking from a male sets only the father, so the offspring's mother stays empty.
    EXPECT_FALSE(relue.general.mere);
    // The father stored in the offspring carries all three linked offspring.
    EXPECT_EQ(relue.general.pere->descendants.size(), 3u);
    EXPECT_EQ(CDossierTemporaire::lire(c), avantC);
    EXPECT_EQ(CDossierTemporaire::lire(dossier / "d.vdx"), "pas une fiche");
}

TEST(Genealogie, NoSexNoLink) {
    CDossierTemporaire dossier;
    // This sex value sets sexeInconnu, and nothing is added to the fiche.
    CFicheVivadex f = fiche("Kaa", "Juvénile ou indéterminé");
    enregistrerFiche(dossier / "a.vdx", f);
    const CLiaison liaison = lierDescendants(f, {dossier / "a.vdx"}, kMaintenant);
    EXPECT_TRUE(liaison.sexeInconnu);
    EXPECT_TRUE(f.general.descendants.empty());
    EXPECT_EQ(messagesLiaison(liaison), std::vector<std::string>{kSexeARenseigner});
}

// Three generations of clutches, each linked from both parents, a brother
// and a sister of the clutch before: each offspring file grows as the
// pedigree it holds, and its page shows exactly what whole copies showed.
TEST(Genealogie, ALineOfClutchesStaysSmallAndShowsTheSame) {
    CDossierTemporaire dossier;
    // Each clutch has four offspring. Offspring 0 is male and the rest female, so offspring 0 and
    // 1 become the next generation's father and mother.
    constexpr std::size_t kPortee = 4;
    CFicheVivadex pere = fiche("G0 père", "Mâle");
    CFicheVivadex mere = fiche("G0 mère", "Femelle");
    // The same lineage with whole copies, as links were made before.
    CFGeneral perePlein = pere.general;
    CFGeneral merePleine = mere.general;
    // tailles collects offspring 1's file size at each generation, and ancetres counts its
    // ancestors.
    std::vector<std::uintmax_t> tailles;
    std::filesystem::path dernier;
    std::size_t ancetres = 0;
    for (int generation = 1; generation <= 3; ++generation) {
        std::vector<std::filesystem::path> portee;
        std::vector<CFGeneral> porteePleine;
        for (std::size_t i = 0; i < kPortee; ++i) {
            CFicheVivadex petit =
                fiche("G" + std::to_string(generation) + " n°" + std::to_string(i),
                      i == 0 ? "Mâle" : "Femelle");
            petit.general.espece = "regius";
            portee.push_back(dossier / (petit.general.petitNom + ".vdx"));
            enregistrerFiche(portee.back(), petit);
            porteePleine.push_back(petit.general);
        }
        // Both parents must write every offspring file of the clutch.
        ASSERT_EQ(lierDescendants(pere, portee, kMaintenant).ecrits.size(), portee.size());
        ASSERT_EQ(lierDescendants(mere, portee, kMaintenant).ecrits.size(), portee.size());
        // In the whole-copy model, each parent keeps full copies of its offspring and each
        // offspring full copies of its parents.
        for (CFGeneral& p : porteePleine) {
            perePlein.descendants.push_back(p);
            merePleine.descendants.push_back(p);
        }
        for (CFGeneral& p : porteePleine) {
            p.pere.creer() = perePlein;
            p.mere.creer() = merePleine;
        }
        dernier = portee[1];
        tailles.push_back(std::filesystem::file_size(dernier));
        // The pedigree: 2, 6 then 14 ancestors, each with its clutch.
        ancetres = 2 + 2 * ancetres;
        // Each ancestor record carries its kPortee offspring, so the total is 1 + ancetres × 5:
        // 11, then 31, then 71.
        EXPECT_EQ(enregistrements(chargerFiche(dernier, kMaintenant).fiche.general),
                  1 + ancetres * (1 + kPortee));
        // The page lines read from the file must match those of the whole-copy model for the same
        // offspring.
        EXPECT_EQ(lignesDeLaPage(chargerFiche(dernier, kMaintenant).fiche.general),
                  lignesDeLaPage(porteePleine[1]))
            << "génération " << generation;
        // The parents are reloaded from disk so the next generation links from the stored form.
        // The whole-copy model moves on to offspring 0 and 1.
        pere = chargerFiche(portee[0], kMaintenant).fiche;
        mere = chargerFiche(portee[1], kMaintenant).fiche;
        perePlein = porteePleine[0];
        merePleine = porteePleine[1];
    }
    // Whole copies grew more than kPortee + 1 times at each generation.
    for (std::size_t g = 1; g < tailles.size(); ++g) {
        // Each generation's file must stay under three times the previous generation's size.
        EXPECT_LT(tailles[g], 3 * tailles[g - 1]) << "génération " << g + 1;
    }
}

TEST(Genealogie, LinkingTheSameOffspringAgainAddsOneLine) {
    CDossierTemporaire dossier;
    CFicheVivadex male = fiche("Kaa", "Mâle");
    CFicheVivadex petit = fiche("Petit");
    enregistrerFiche(dossier / "petit.vdx", petit);
    // The first link sets the reference size, and eight more links of the same file follow.
    lierDescendants(male, {dossier / "petit.vdx"}, kMaintenant);
    const auto taille = std::filesystem::file_size(dossier / "petit.vdx");
    for (int fois = 0; fois < 8; ++fois) {
        lierDescendants(male, {dossier / "petit.vdx"}, kMaintenant);
    }
    // Every link adds the same offspring again, so the male lists it nine times.
    EXPECT_EQ(male.general.descendants.size(), 9u);
    // Doubling at each link would have made it 256 times larger.
    EXPECT_LT(std::filesystem::file_size(dossier / "petit.vdx"), 3 * taille);
    const CFGeneral relu = chargerFiche(dossier / "petit.vdx", kMaintenant).fiche.general;
    ASSERT_TRUE(relu.pere);
    EXPECT_EQ(relu.pere->descendants.size(), 9u);
    // After nine links the depth is 3: the offspring, its father, and the father's offspring.
    EXPECT_EQ(profondeur(relu), 3u);
}

// The depth counted here is the one the archive refuses past.
TEST(Genealogie, DepthAsTheArchiveCountsIt) {
    constexpr std::size_t kMax = CSerialiseur::kProfondeurMax;
    // lignee(n) is a chain of n + 1 records, so profondeur is n + 1. Up to kMax - 1 generations
    // (depth kMax) the fiche writes without error.
    for (const std::size_t generations : {std::size_t{0}, std::size_t{1}, kMax - 1}) {
        CFicheVivadex f;
        f.general = lignee(generations);
        EXPECT_EQ(profondeur(f.general), generations + 1);
        EXPECT_NO_THROW(ecrireFiche(f));
    }
    CFicheVivadex tropProfonde;
    tropProfonde.general = lignee(kMax);
    // kMax generations give depth kMax + 1, which ecrireFiche refuses with CErreurArchive.
    EXPECT_THROW(ecrireFiche(tropProfonde), CErreurArchive);
}

// A lineage that the offspring could no longer be saved with links nothing.
TEST(Genealogie, ALineageTooDeepForTheOffspringIsRefusedWhole) {
    CDossierTemporaire dossier;
    CFicheVivadex petit = fiche("Petit");
    enregistrerFiche(dossier / "petit.vdx", petit);
    const std::string avant = CDossierTemporaire::lire(dossier / "petit.vdx");
    CFicheVivadex parent;
    // The parent is kMax deep, so the offspring above it would be kMax + 1 deep, one past the
    // limit. The link is therefore refused: nothing is added, the file is unchanged and one
    // message is given.
    parent.general = lignee(CSerialiseur::kProfondeurMax - 1);
    parent.general.sexe = "Femelle";
    const CLiaison refus = lierDescendants(parent, {dossier / "petit.vdx"}, kMaintenant);
    EXPECT_TRUE(refus.tropProfond);
    EXPECT_EQ(refus.ajoutes, 0u);
    EXPECT_TRUE(parent.general.descendants.empty());
    EXPECT_TRUE(CDossierTemporaire::lire(dossier / "petit.vdx") == avant);
    ASSERT_EQ(messagesLiaison(refus).size(), 1u);
    EXPECT_EQ(messagesLiaison(refus)[0].rfind("L'arbre généalogique de cette fiche est trop", 0),
              0u);

    // One generation shallower leaves the offspring at exactly kMax, which is accepted.
    parent.general = lignee(CSerialiseur::kProfondeurMax - 2);
    parent.general.sexe = "Femelle";
    const CLiaison liee = lierDescendants(parent, {dossier / "petit.vdx"}, kMaintenant);
    EXPECT_EQ(liee.ecrits.size(), 1u);
    EXPECT_EQ(profondeur(chargerFiche(dossier / "petit.vdx", kMaintenant).fiche.general),
              CSerialiseur::kProfondeurMax);
}

// A link to three offspring, made to fail at each write step: each
// offspring file stays whole, with the link or without, those written are
// the ones said written, and the failure is reported.
TEST(Genealogie, EachStepOfALinkMadeToFailLeavesEveryOffspringWhole) {
    CDossierTemporaire dossier;
    std::vector<std::filesystem::path> petits;
    for (const char* nom : {"a.vdx", "b.vdx", "c.vdx"}) {
        petits.push_back(dossier / nom);
    }
    CLiaison liaison;
    chaqueEtapeEnPanne(
        [&] {
            // Setup rewrites all three offspring files before each trial, so every trial links
            // from unlinked files.
            for (const auto& p : petits) {
                CFicheVivadex petit = fiche(p.stem().string());
                enregistrerFiche(p, petit);
            }
        },
        [&] {
            CFicheVivadex mere = fiche("Mère", "Femelle");
            liaison = lierDescendants(mere, petits, kMaintenant);
            // A trial counts as successful only if no file landed in echecs.
            return liaison.echecs.empty();
        },
        [&](std::size_t, std::size_t, bool reussi) {
            // Every injected failure must surface in echecs. The number of offspring that load
            // with a mother must equal the number reported written, and the folder must hold only
            // the three files.
            EXPECT_FALSE(reussi);
            std::size_t lies = 0;
            for (const auto& p : petits) {
                lies += chargerFiche(p, kMaintenant).fiche.general.mere ? 1 : 0;
            }
            EXPECT_EQ(lies, liaison.ecrits.size());
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.chemin()),
                                    std::filesystem::directory_iterator()),
                      3);
        });
}

// Killed at random moments of a link, each offspring is whole.
TEST(Genealogie, KilledDuringALinkEveryOffspringIsWhole) {
    CDossierTemporaire dossier;
    std::vector<std::filesystem::path> petits;
    for (const char* nom : {"a.vdx", "b.vdx", "c.vdx"}) {
        petits.push_back(dossier / nom);
        CFicheVivadex petit = fiche(nom);
        enregistrerFiche(petits.back(), petit);
    }
    CFicheVivadex pere = fiche("Père", "Mâle");
    tuerAuHasard(
        200, [&] { lierDescendants(pere, petits, kMaintenant); },
        [&](int) {
            for (const auto& p : petits) {
                EXPECT_NO_THROW(chargerFiche(p, kMaintenant)) << p;
            }
        });
}
