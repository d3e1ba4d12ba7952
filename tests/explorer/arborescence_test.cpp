#include "dossiertemporaire.h"
#include "explorer/coeur/arborescence.h"
#include "fichierfiche.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// "nom" for a file, "nom/" and its children for a folder.
std::vector<std::string> aplatir(const std::vector<CNoeud>& noeuds,
                                 const std::string& prefixe = "") {
    std::vector<std::string> lignes;
    for (const CNoeud& n : noeuds) {
        lignes.push_back(prefixe + n.nom + (n.dossier ? "/" : ""));
        for (const std::string& l : aplatir(n.enfants, prefixe + n.nom + "/")) {
            lignes.push_back(l);
        }
    }
    return lignes;
}

} // namespace

TEST(Arborescence, AlphabeticalBinHiddenAtAnyDepthLinksNotFollowed) {
    CDossierTemporaire d;
    for (const char* dossier :
         {"Serpents", "Serpents/VivadexCorbeille", "VivadexCorbeille", "lézards", "Lezards.2003"}) {
        fs::create_directory(d / dossier);
    }
    for (const char* fichier :
         {"Serpents/boa.vdx", "Serpents/Élaphe.vdx", "Serpents/anaconda.vdx",
          "Serpents/VivadexCorbeille/x.vdx", "VivadexCorbeille/y.vdx", "notes.txt", "Zebre.vdx"}) {
        CDossierTemporaire::ecrire(d / fichier, "x");
    }
    fs::create_directory_symlink(d.chemin(), d / "Serpents/boucle");

    EXPECT_EQ(aplatir(lireArborescence(d.chemin(), false)),
              (std::vector<std::string>{"lézards/", "Lezards.2003/", "notes.txt", "Serpents/",
                                        "Serpents/anaconda.vdx", "Serpents/boa.vdx",
                                        "Serpents/boucle", "Serpents/Élaphe.vdx", "Zebre.vdx"}));
    const std::vector<std::string> visibles = aplatir(lireArborescence(d.chemin(), true));
    EXPECT_EQ(visibles.size(), 13u);
    EXPECT_EQ(visibles.back(), "Zebre.vdx");
    EXPECT_NE(std::find(visibles.begin(), visibles.end(), "Serpents/VivadexCorbeille/x.vdx"),
              visibles.end());
    EXPECT_TRUE(lireArborescence(d / "absent", false).empty());
}

TEST(Arborescence, AlphabeticalKeyAndPaths) {
    EXPECT_EQ(cleAlphabetique("Élaphe ŒIL Ça"), "elaphe oeil ca");
    EXPECT_EQ(cleAlphabetique("Ärger×ß"), "arger\xC3\x97ss");
    // Other scripts and stray bytes keep their code.
    EXPECT_EQ(cleAlphabetique("Змея\xC3"), "Змея\xC3");
    EXPECT_EQ(cheminComplet("/stock", {"Serpents", "boa.vdx"}), "/stock/Serpents/boa.vdx");
    EXPECT_EQ(cheminDansRacine("/stock", "/stock/Serpents/boa.vdx"), "Serpents/boa.vdx");
    // A fiche linked from elsewhere, or a folder whose name only starts alike.
    EXPECT_EQ(cheminDansRacine("/stock", "/stockage/boa.vdx"), "/stockage/boa.vdx");
}

TEST(Arborescence, FoldersCopiesAndTheBinNeverReplace) {
    CDossierTemporaire d;
    EXPECT_TRUE(creerDossier(d / "A"));
    EXPECT_FALSE(creerDossier(d / "A"));
    EXPECT_FALSE(creerDossier(d / "absent/B"));
    CDossierTemporaire::ecrire(d / "A/boa.vdx", "boa");
    EXPECT_FALSE(supprimerDossierVide(d / "A"));
    EXPECT_FALSE(supprimerDossierVide(d / "A/boa.vdx"));

    CFicheVivadex python;
    enregistrerFiche(d / "python.vdx", python);
    EXPECT_TRUE(copierSansRemplacer(d / "python.vdx", d / "A/boa.vdx").has_value());
    EXPECT_EQ(CDossierTemporaire::lire(d / "A/boa.vdx"), "boa");
    // Into a fiche instead of a folder; a file that is no fiche.
    EXPECT_TRUE(copierSansRemplacer(d / "python.vdx", d / "A/boa.vdx/python.vdx").has_value());
    EXPECT_TRUE(copierSansRemplacer(d / "A/boa.vdx", d / "boa.vdx").has_value());
    EXPECT_EQ(copierSansRemplacer(d / "python.vdx", d / "A/python.vdx"), std::nullopt);
    EXPECT_EQ(CDossierTemporaire::lire(d / "A/python.vdx"),
              CDossierTemporaire::lire(d / "python.vdx"));

    EXPECT_TRUE(mettreALaCorbeille(d.chemin(), d / "A/boa.vdx"));
    CDossierTemporaire::ecrire(d / "boa.vdx", "autre boa");
    EXPECT_FALSE(mettreALaCorbeille(d.chemin(), d / "boa.vdx"));
    EXPECT_EQ(CDossierTemporaire::lire(d / "VivadexCorbeille/boa.vdx"), "boa");
    EXPECT_EQ(CDossierTemporaire::lire(d / "boa.vdx"), "autre boa");
    EXPECT_TRUE(mettreALaCorbeille(d.chemin(), d / "A"));
    EXPECT_TRUE(fs::exists(d / "VivadexCorbeille/A/python.vdx"));

    viderCorbeille(d.chemin());
    EXPECT_FALSE(fs::exists(d / "VivadexCorbeille/boa.vdx"));
    EXPECT_TRUE(fs::exists(d / "VivadexCorbeille/A/python.vdx"));
    fs::remove_all(d / "VivadexCorbeille/A");
    viderCorbeille(d.chemin());
    EXPECT_FALSE(fs::exists(d / "VivadexCorbeille"));
}
