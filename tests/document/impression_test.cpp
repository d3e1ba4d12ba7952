/*
 * Tests the text report of a fiche: the whole report against a stored expected file, the default
 * choice of sections, a meal's weight line, the date filter on histories, and the file name made
 * from a pet name. CChoixImpression picks sections through themes, indexed by CTheme, and through
 * an optional pasAvant moment before which dated entries are left out.
 */
#include "document/coeur/impression.h"

#include "dossiertemporaire.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// A fiche with one entry in every list and every field of the venomous
// sheet that the report writes.
CFicheVivadex ficheComplete() {
    CFicheVivadex f;
    CFGeneral& g = f.general;
    g.petitNom = "Kaa";
    g.nomVernaculaire = "Python royal";
    g.genre = "Python";
    g.espece = "regius";
    g.sexe = "Mâle";
    g.estUnLot = "Non";
    CFRepas& r = f.repas.emplace_back();
    r.date = "5/11/2018";
    r.heure = "20 : 15 : 0";
    r.quantite = "1";
    r.typeRepas = "Souris";
    r.poids = "30";
    r.note = "Pris au premier essai";
    CFMensuration& m = f.mensurations.emplace_back();
    m.date = "6/11/2018";
    m.nomMesure3 = "Longueur";
    m.valeurMesure3 = "80,5";
    m.nomMesure1 = "Tête";
    m.valeurMesure1 = "3";
    m.poids = "250";
    CFSoins& s = f.soins.emplace_back();
    s.date = "7/11/2018";
    s.probleme = "Acariens";
    s.medicament = "Bain";
    CFReproduction& p = f.reproductions.emplace_back();
    p.date = "8/11/2018";
    p.heure = "?";
    p.evenement = "Accouplement";
    CFObservations& o = f.observations.emplace_back();
    o.date = "9/11/2018";
    o.heure = "9 : 5 : 0";
    o.titre = "Chasse";
    o.note = "Très actif";
    CFTerrarium& t = f.terrariums.emplace_back();
    t.nom = "Grand";
    t.dimensions = "120 x 60 x 60";
    t.cycleEclairage = "12";
    CFProprietaires& pr = f.proprietaires.emplace_back();
    pr.nom = "Jean Dupont";
    pr.capacitaire = "Oui";
    pr.ville = "Lyon";
    CFQuotidien& q = f.quotidiens.emplace_back();
    q.date = "10/11/2018";
    q.evenement = "Mue";
    f.danger.dentition = "Aglyphe";
    f.danger.nomTelephone4 = "Vétérinaire";
    f.danger.numeroTelephone4 = "04 00 00 00 00";
    f.danger.numeroTelephone1 = "15";
    CFLots& l = f.lots.emplace_back();
    l.date = "11/11/2018";
    l.typeEvenement = "Naissance";
    return f;
}

// Every theme turned on, with no date filter.
CChoixImpression tout() {
    CChoixImpression choix;
    choix.themes.fill(true);
    return choix;
}

} // namespace

TEST(Impression, TheWholeReport) {
    const std::string attendu =
        CDossierTemporaire::lire(std::string(VIVADEX_TESTS) + "/document/donnees/kaa.txt");
    ASSERT_FALSE(attendu.empty());
    const std::string ecrit = compteRendu(ficheComplete(), tout());
    // If VIVADEX_ECRIRE_ATTENDU names a path, the produced report is also written there, so a new
    // expected file can be taken from the current output; the comparison still runs.
    if (const char* sortie = std::getenv("VIVADEX_ECRIRE_ATTENDU")) {
        CDossierTemporaire::ecrire(sortie, ecrit);
    }
    EXPECT_EQ(ecrit, attendu);
}

TEST(Impression, TheDefaultChoiceIsTheHeaderAndTheGeneralInformation) {
    // The default choice prints only the title and the general section, so the text ends on the
    // lot line and the blank line that closes that section.
    const std::string texte = compteRendu(ficheComplete(), CChoixImpression());
    EXPECT_NE(texte.find("Compte rendu de la fiche de Kaa\n"), std::string::npos);
    EXPECT_NE(texte.find("Est un lot ? : Non, Nombre d'individus : \n\n"), std::string::npos);
    EXPECT_TRUE(texte.ends_with("Est un lot ? : Non, Nombre d'individus : \n\n"));
    // Every line of the general information, even empty.
    EXPECT_NE(texte.find("\nFamille : \n"), std::string::npos);
}

TEST(Impression, AMealWithARatioOnlyKeepsItsWeightLine) {
    CFicheVivadex f;
    f.repas.resize(2);
    // The first meal has only a Ca/P ratio, yet its weight line is printed with an empty weight.
    // The report labels the ratio Ca\Ph, with a single backslash.
    f.repas[0].rapportCaP = "1,5";
    CChoixImpression choix;
    choix.themes = {};
    choix.themes[static_cast<std::size_t>(CTheme::Repas)] = true;
    const std::string texte = compteRendu(f, choix);
    EXPECT_NE(texte.find("Poids : , Rapport Ca\\Ph : 1,5\n"), std::string::npos);
    // The second meal has neither: no such line.
    EXPECT_EQ(texte.find("Poids"), texte.rfind("Poids"));
}

TEST(Impression, TheDateFilter) {
    CFicheVivadex f;
    // Three dated treatments around 5/11/2018 and one with an unknown date.
    for (const char* date : {"4/11/2018", "5/11/2018", "6/11/2018", "?"}) {
        f.soins.emplace_back().date = date;
    }
    f.terrariums.resize(1);
    CChoixImpression choix;
    choix.themes = {};
    choix.themes[static_cast<std::size_t>(CTheme::Soins)] = true;
    choix.themes[static_cast<std::size_t>(CTheme::Terrariums)] = true;
    // Prints with the given filter and returns one mark per date: x when the date appears in the
    // text, . when it does not. "Le ?" is how the undated treatment shows.
    const auto jours = [&](sys_seconds pasAvant) {
        choix.pasAvant = pasAvant;
        const std::string texte = compteRendu(f, choix);
        std::string lus;
        for (const char* date : {"4/11/2018", "5/11/2018", "6/11/2018", "Le ?"}) {
            lus += texte.find(date) != std::string::npos ? "x" : ".";
        }
        return lus;
    };
    const sys_days cinq = year{2018} / 11 / 5;
    // The same day before 01:01:01 keeps it, after leaves it out.
    // An unreadable date is left out while the filter is on.
    EXPECT_EQ(jours(cinq + hours{1}), ".xx.");
    // One second after the cut already drops the fifth, and so does noon, so only the sixth
    // remains.
    EXPECT_EQ(jours(cinq + hours{1} + minutes{1} + seconds{1}), "..x.");
    EXPECT_EQ(jours(cinq + hours{12}), "..x.");
    choix.pasAvant.reset();
    // With the filter reset, the undated treatment prints again.
    EXPECT_NE(compteRendu(f, choix).find("Le ?\n"), std::string::npos);
    // Terrariums are always whole.
    choix.pasAvant = cinq + days{1000};
    // A filter 1000 days later leaves no treatment, yet the terrarium still prints with its empty
    // name.
    EXPECT_NE(compteRendu(f, choix).find("Nom : \n"), std::string::npos);
}

TEST(Impression, PetNamesStayInThePrintFolder) {
    struct Cas {
        std::string petitNom;
        std::string fichier;
    };
    // A pet name becomes one file name in the print folder. Slashes, backslashes and control bytes
    // turn into _, and leading dots are dropped. An empty name, or one made only of dots, gives
    // Sans nom. The stem is cut to 200 bytes, and a two-byte é that would cross that limit is
    // dropped whole rather than split.
    const Cas cas[] = {
        {"Kaa", "Kaa.txt"},
        {"", "Sans nom.txt"},
        {"..", "Sans nom.txt"},
        {"../../.bashrc", "_.._.bashrc.txt"},
        {"/etc/passwd", "_etc_passwd.txt"},
        {".cache", "cache.txt"},
        {"Ka\na\x01", "Ka_a_.txt"},
        {"Boa\\Python", "Boa_Python.txt"},
        {std::string(300, 'x'), std::string(200, 'x') + ".txt"},
        {std::string(199, 'x') + "é", std::string(199, 'x') + ".txt"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(nomFichierImpression(c.petitNom), c.fichier) << c.petitNom;
    }
}
