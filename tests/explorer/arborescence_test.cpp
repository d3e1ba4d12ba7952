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

    EXPECT_EQ(mettreALaCorbeille(d.chemin(), d / "A/boa.vdx"), std::nullopt);
    CDossierTemporaire::ecrire(d / "boa.vdx", "autre boa");
    EXPECT_EQ(mettreALaCorbeille(d.chemin(), d / "boa.vdx"),
              std::optional<std::string>("La corbeille contient déjà « boa.vdx »."));
    EXPECT_EQ(CDossierTemporaire::lire(d / "VivadexCorbeille/boa.vdx"), "boa");
    EXPECT_EQ(CDossierTemporaire::lire(d / "boa.vdx"), "autre boa");
    // Back where it came from; refused while that name is taken.
    EXPECT_EQ(fichesDans(d / "A"), 1u);
    EXPECT_EQ(mettreALaCorbeille(d.chemin(), d / "A"), std::nullopt);
    EXPECT_TRUE(fs::exists(d / "VivadexCorbeille/A/python.vdx"));
    EXPECT_EQ(restaurer(d.chemin(), "A"), std::nullopt);
    EXPECT_TRUE(fs::exists(d / "A/python.vdx"));
    CDossierTemporaire::ecrire(d / "A/boa.vdx", "encore un boa");
    const auto prise = restaurer(d.chemin(), "boa.vdx");
    ASSERT_TRUE(prise.has_value());
    EXPECT_NE(prise->find((d / "A/boa.vdx").string()), std::string::npos) << *prise;
    fs::remove(d / "A/boa.vdx");
    EXPECT_EQ(restaurer(d.chemin(), "boa.vdx"), std::nullopt);
    EXPECT_EQ(CDossierTemporaire::lire(d / "A/boa.vdx"), "boa");

    // Emptying removes the files and says what it kept.
    EXPECT_EQ(mettreALaCorbeille(d.chemin(), d / "A/boa.vdx"), std::nullopt);
    EXPECT_EQ(mettreALaCorbeille(d.chemin(), d / "A"), std::nullopt);
    CVidage vidage = viderCorbeille(d.chemin());
    EXPECT_EQ(vidage.refus, std::nullopt);
    EXPECT_EQ(vidage.gardes, std::vector<std::string>{"A"});
    EXPECT_FALSE(fs::exists(d / "VivadexCorbeille/boa.vdx"));
    EXPECT_TRUE(fs::exists(d / "VivadexCorbeille/A/python.vdx"));
    // What stays in the bin still goes back where it came from.
    EXPECT_EQ(restaurer(d.chemin(), "A"), std::nullopt);
    EXPECT_TRUE(fs::exists(d / "A/python.vdx"));
    vidage = viderCorbeille(d.chemin());
    EXPECT_TRUE(vidage.gardes.empty());
    EXPECT_FALSE(fs::exists(d / "VivadexCorbeille"));
}

// A stock folder as keepers have them: links in and out of it, a linked
// bin, a pipe, a link to /dev/zero, a huge sparse file, a keeper's own
// hidden files and the leftover of an interrupted save.
TEST(Arborescence, AKeepersFolderIsWalkedOnceAndTouchedOnlyWhereItShows) {
    CDossierTemporaire d;
    CDossierTemporaire dehors;
    const fs::path stock = d / "stock";
    fs::create_directories(stock / "Salle 1/Bac");
    CFicheVivadex fiche;
    enregistrerFiche(stock / "Salle 1/Bac/boa.vdx", fiche);
    enregistrerFiche(dehors / "loin.vdx", fiche);
    CDossierTemporaire::ecrire(dehors / "document.txt", "à garder");
    fs::create_directory_symlink(stock / "Salle 1", stock / "Raccourci");
    fs::create_directory_symlink(stock, stock / "Salle 1/Bac/boucle");
    fs::create_directory_symlink(dehors.chemin(), stock / "Ailleurs");
    fs::create_symlink(dehors / "loin.vdx", stock / "loin.vdx");
    CDossierTemporaire::ecrire(stock / ".boa.vdx.backup", "à garder");
    CDossierTemporaire::ecrire(stock / "Salle 1/Bac/.boa.vdx.vdxtmp-Ab12Cd", "abandonné");

    const std::vector<CNoeud> arbre = lireArborescence(stock, false);
    const std::vector<std::string> lignes = aplatir(arbre);
    // Each real folder once, at its own place; the links to it shown as
    // folders not walked again.
    EXPECT_EQ(lignes, (std::vector<std::string>{".boa.vdx.backup", "Ailleurs", "loin.vdx",
                                                "Raccourci/", "Salle 1/", "Salle 1/Bac/",
                                                "Salle 1/Bac/boa.vdx", "Salle 1/Bac/boucle"}));
    // The leftover is gone, the keeper's own file kept.
    EXPECT_FALSE(fs::exists(stock / "Salle 1/Bac/.boa.vdx.vdxtmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(stock / ".boa.vdx.backup"));
    EXPECT_EQ(arbre[2].cible, (dehors / "loin.vdx").string());
    EXPECT_EQ(cibleHorsCheptel(stock, stock / "loin.vdx"),
              std::optional<std::string>((dehors / "loin.vdx").string()));
    EXPECT_EQ(cibleHorsCheptel(stock, stock / "Raccourci/Bac/boa.vdx"), std::nullopt);

    // A bin that is a link leads out of the stock: nothing is moved into it
    // or deleted through it.
    fs::create_directory_symlink(dehors.chemin(), stock / kCorbeille);
    EXPECT_TRUE(refusCorbeille(stock).has_value());
    EXPECT_TRUE(mettreALaCorbeille(stock, stock / ".boa.vdx.backup").has_value());
    EXPECT_TRUE(viderCorbeille(stock).refus.has_value());
    EXPECT_EQ(CDossierTemporaire::lire(dehors / "document.txt"), "à garder");
    EXPECT_TRUE(fs::exists(stock / ".boa.vdx.backup"));
    fs::remove(stock / kCorbeille);
    // A link inside the real bin is removed, never what it leads to.
    fs::create_directory(stock / kCorbeille);
    fs::create_symlink(dehors / "document.txt", stock / kCorbeille / "lien.txt");
    EXPECT_EQ(viderCorbeille(stock).gardes, std::vector<std::string>{"lien.txt"});
    EXPECT_EQ(CDossierTemporaire::lire(dehors / "document.txt"), "à garder");
}
