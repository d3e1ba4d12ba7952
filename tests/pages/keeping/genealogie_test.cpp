#include "dossiertemporaire.h"
#include "fichierfiche.h"
#include "pages/keeping/coeur/genealogie.h"

#include <gtest/gtest.h>

namespace {

CFicheVivadex fiche(const std::string& nom, const std::string& sexe = "") {
    CFicheVivadex f;
    f.general.petitNom = nom;
    f.general.sexe = sexe;
    return f;
}

const CMoment kMaintenant{2026, 12, 12, 10, 0, 0};

} // namespace

TEST(Genealogie, PathsAndRelatives) {
    CFGeneral racine;
    racine.petitNom = "Kaa";
    racine.pere.creer().petitNom = "Père";
    racine.pere->mere.creer().petitNom = "Grand-mère";
    EXPECT_EQ(individu(racine, {})->petitNom, "Kaa");
    EXPECT_EQ(individu(racine, {true, false})->petitNom, "Grand-mère");
    EXPECT_EQ(individu(racine, {false}), nullptr);
    const auto six = parents(racine);
    EXPECT_EQ(six[0], nullptr);
    EXPECT_EQ(six[1]->petitNom, "Grand-mère");
    EXPECT_EQ(six[4]->petitNom, "Père");
    EXPECT_EQ(six[5], nullptr);
    CFGeneral sansNom;
    EXPECT_EQ(ligneDescendant(3, sansNom), "N°3 : Sans nom");
    EXPECT_EQ(ligneDescendant(1, racine), "N°1 : Kaa");
}

TEST(Genealogie, LinkingOffspringFromAMale) {
    CDossierTemporaire dossier;
    CFicheVivadex male = fiche("Kaa", "Mâle");
    male.general.pere.creer().petitNom = "Grand-père";
    male.general.mere.creer().petitNom = "Grand-mère";
    const auto ecrire = [&](const std::string& nom, CFicheVivadex f) {
        enregistrerFiche(dossier / nom, f);
        return dossier / nom;
    };
    const auto a = ecrire("a.vdx", fiche("Petit A"));
    const auto b = ecrire("b.vdx", fiche(""));
    CFicheVivadex protegee = fiche("Protégé");
    protegee.lectureSeule = 1;
    const auto c = ecrire("c.vdx", protegee);
    CDossierTemporaire::ecrire(dossier / "d.vdx", "pas une fiche");
    const std::string avantC = CDossierTemporaire::lire(c);

    const CLiaison liaison = lierDescendants(male, {a, b, dossier / "d.vdx", c}, kMaintenant);
    EXPECT_FALSE(liaison.sexeInconnu);
    EXPECT_EQ(liaison.ajoutes, 3u);
    EXPECT_EQ(liaison.illisibles, std::vector<std::string>{(dossier / "d.vdx").string()});
    EXPECT_EQ(liaison.lectureSeule, std::vector<std::string>{c.string()});
    EXPECT_EQ(liaison.ecrits, (std::vector<std::string>{a.string(), b.string()}));
    ASSERT_EQ(male.general.descendants.size(), 3u);
    EXPECT_EQ(ligneDescendant(2, male.general.descendants[1]), "N°2 : Sans nom");

    // Each offspring has this animal as father, with its parents as the
    // offspring's paternal grandparents.
    const CFicheVivadex relue = chargerFiche(a, kMaintenant).fiche;
    ASSERT_TRUE(relue.general.pere);
    EXPECT_EQ(relue.general.pere->petitNom, "Kaa");
    EXPECT_EQ(parents(relue.general)[0]->petitNom, "Grand-père");
    EXPECT_EQ(parents(relue.general)[1]->petitNom, "Grand-mère");
    EXPECT_FALSE(relue.general.mere);
    EXPECT_EQ(relue.general.pere->descendants.size(), 3u);
    EXPECT_EQ(CDossierTemporaire::lire(c), avantC);
    EXPECT_EQ(CDossierTemporaire::lire(dossier / "d.vdx"), "pas une fiche");
}

TEST(Genealogie, NoSexNoLink) {
    CDossierTemporaire dossier;
    CFicheVivadex f = fiche("Kaa", "Juvénile ou indéterminé");
    enregistrerFiche(dossier / "a.vdx", f);
    const CLiaison liaison = lierDescendants(f, {dossier / "a.vdx"}, kMaintenant);
    EXPECT_TRUE(liaison.sexeInconnu);
    EXPECT_TRUE(f.general.descendants.empty());
}
