/*
 * Tests CIndexCheptel::chercher, the stock search, on a real index built by CCheptelCherche from
 * three readable fiches and a damaged one. Free text is matched word by word, ignoring case and
 * accents, against names, taxonomy, CITES number, owners, care notes and group names. Filters on
 * sex, species, folder, state, group, meal delay, weight loss, moult and a dated history window
 * narrow the results. Each result gives the fiche's path, name, species and sex and the field that
 * matched.
 */
#include "dossiertemporaire.h"
#include "enregistrements.h"
#include "explorer/coeur/indexcheptel.h"
#include "fichierfiche.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// Counts days since 1970-01-01, the form chercher takes for today and for period bounds.
std::int32_t jour(int annee, unsigned mois, unsigned j) {
    return static_cast<std::int32_t>(
        sys_days{year{annee} / month{mois} / day{j}}.time_since_epoch().count());
}

// A small stock whose animals each answer some searches: the index of a
// real folder, so that the full-text table is the one the program makes.
struct CCheptelCherche {
    CDossierTemporaire dossier;
    fs::path racine = dossier / "cheptel";
    // Held by pointer so that the index can be built after the fiches are written.
    std::unique_ptr<CIndexCheptel> index;

    CCheptelCherche() {
        fs::create_directories(racine / "Rack 1");
        CFicheVivadex kaa;
        kaa.general.petitNom = "Kaa";
        kaa.general.genre = "Python";
        kaa.general.espece = "regius";
        kaa.general.sexe = "Mâle";
        kaa.general.numeroCites = "FR-2024-0815";
        kaa.repas = {repas("1/12/2026"), repas("8/12/2026")};
        kaa.quotidiens = {quotidien("Mue", "5/12/2026")};
        enregistrerFiche(racine / "Kaa.vdx", kaa);

        CFicheVivadex nagini;
        nagini.general.petitNom = "Nagini";
        nagini.general.nomVernaculaire = "Python royal";
        nagini.general.genre = "Python";
        nagini.general.espece = "regius";
        nagini.general.sexe = "Femelle";
        nagini.general.etat = "Gravide";
        nagini.repas = {repas("1/11/2026"), repas("8/11/2026")};
        nagini.mensurations = {mesure("1/12/2026", "1000"), mesure("12/12/2026", "850")};
        CFSoins soin;
        soin.date = "2/12/2026";
        soin.medicament = "Baytril";
        soin.note = "Traitement contre l'infection";
        nagini.soins = {soin};
        CFReproduction ponte;
        ponte.date = "3/6/2023";
        ponte.evenement = "Ponte";
        nagini.reproductions = {ponte};
        enregistrerFiche(racine / "Rack 1" / "Nagini.vdx", nagini);

        CFicheVivadex eloise;
        eloise.general.petitNom = "Éloïse";
        eloise.general.genre = "Morelia";
        eloise.general.espece = "viridis";
        eloise.general.sexe = "femelle";
        CFProprietaires p;
        p.nom = "Hélène Durand";
        eloise.proprietaires = {p};
        CFReproduction ponte2025 = ponte;
        ponte2025.date = "10/5/2025";
        eloise.reproductions = {ponte2025};
        enregistrerFiche(racine / "Rack 1" / "Eloise.vdx", eloise);

        CDossierTemporaire::ecrire(racine / "Abimee.vdx", "VDX? non");
        index = std::make_unique<CIndexCheptel>(dossier / "cache", racine);
        index->actualiser();
    }

    std::vector<std::string> noms(const CRecherche& r,
                                  const std::vector<CGroupeCheptel>& groupes = {}) {
        std::vector<std::string> n;
        // Every search runs as of 13/12/2026 with the default weight-loss setting.
        for (const CResultatRecherche& resultat :
             index->chercher(r, groupes, jour(2026, 12, 13), CReglagePerte{})) {
            n.push_back(resultat.nom);
        }
        return n;
    }
};

CRecherche texte(const std::string& t) {
    CRecherche r;
    r.texte = t;
    return r;
}

} // namespace

TEST(Recherche, EachFieldAndNoteWithAccentsAndCaseIgnored) {
    CCheptelCherche c;
    using Noms = std::vector<std::string>;
    // Words match as prefixes: reg finds regius, but gin does not match inside Nagini. All words
    // must match, so python morelia finds nothing. The damaged fiche is never returned.
    const std::vector<std::pair<std::string, Noms>> cas = {
        {"kaa", {"Kaa"}},
        {"ELOISE", {"Éloïse"}},
        {"python", {"Kaa", "Nagini"}},
        {"royal", {"Nagini"}},
        {"reg", {"Kaa", "Nagini"}},
        {"helene", {"Éloïse"}},
        {"FR-2024", {"Kaa"}},
        {"0815", {"Kaa"}},
        {"baytril", {"Nagini"}},
        {"infection", {"Nagini"}},
        {"python morelia", {}},
        {"python nagini", {"Nagini"}},
        // Nothing to look for: every readable fiche.
        {"\" - ", {"Éloïse", "Kaa", "Nagini"}},
        {"gin", {}},
        {"abimee", {}},
    };
    for (const auto& [t, attendus] : cas) {
        EXPECT_EQ(c.noms(texte(t)), attendus) << t;
    }
    const auto resultats =
        c.index->chercher(texte("baytril"), {}, jour(2026, 12, 13), CReglagePerte{});
    ASSERT_EQ(resultats.size(), 1u);
    // The care entry that holds Baytril is reported under the field Notes.
    EXPECT_EQ(resultats[0], (CResultatRecherche{"Rack 1/Nagini.vdx", "Nagini", "Python regius",
                                                "Femelle", "Notes"}));
    // For the CITES number, champ carries the label and the full value. Day 0 and an empty setting
    // are still accepted.
    EXPECT_EQ(c.index->chercher(texte("fr-2024"), {}, 0, {})[0].champ,
              "N° de CITES : FR-2024-0815");
}

TEST(Recherche, FiltersCombineWithTheWords) {
    CCheptelCherche c;
    CRecherche femelles;
    // Filter values ignore case.
    femelles.sexe = "FEMELLE";
    EXPECT_EQ(c.noms(femelles), (std::vector<std::string>{"Éloïse", "Nagini"}));
    CRecherche pythons = femelles;
    // espece matches word prefixes across genus and species.
    pythons.espece = "python reg";
    EXPECT_EQ(c.noms(pythons), std::vector<std::string>{"Nagini"});
    CRecherche rack;
    // The folder filter keeps Nagini and drops Kaa, which lies at the root.
    rack.dossier = "Rack 1/";
    rack.texte = "python";
    EXPECT_EQ(c.noms(rack), std::vector<std::string>{"Nagini"});
    CRecherche gravide;
    gravide.etat = "gravide";
    EXPECT_EQ(c.noms(gravide), std::vector<std::string>{"Nagini"});

    CRecherche affames;
    // Nagini last ate on 8/11, 35 days before 13/12; Kaa ate on 8/12, 5 days before. Éloïse never
    // ate and is not kept.
    affames.repasPlusDe = 10;
    EXPECT_EQ(c.noms(affames), std::vector<std::string>{"Nagini"});
    affames.repasPlusDe = 40;
    EXPECT_TRUE(c.noms(affames).empty());
    CRecherche retard;
    retard.retardRepas = true;
    // Nagini's meals, 7 days apart, made her due on 15/11.
    EXPECT_EQ(c.noms(retard), std::vector<std::string>{"Nagini"});
    CRecherche perte;
    perte.pertePoids = true;
    // Nagini went from 1000 to 850, a 15 % loss in 11 days.
    EXPECT_EQ(c.noms(perte), std::vector<std::string>{"Nagini"});
    CRecherche mue;
    // Kaa moulted on 5/12, 8 days before 13/12: that is under 10, but not under 8.
    mue.mueMoinsDe = 10;
    EXPECT_EQ(c.noms(mue), std::vector<std::string>{"Kaa"});
    mue.mueMoinsDe = 8;
    EXPECT_TRUE(c.noms(mue).empty());

    // "Which females have not laid since 2024?"
    CRecherche sansPonte = femelles;
    // With aucune true, the search keeps females with no reproduction event from 2024 to 2026, so
    // Nagini, who last laid in 2023, is kept. With false it keeps those with such an event, so
    // Éloïse, who laid in 2025, is kept.
    sansPonte.periode =
        CRecherche::CPeriode{CHistoire::Reproductions, jour(2024, 1, 1), jour(2026, 12, 31), true};
    EXPECT_EQ(c.noms(sansPonte), std::vector<std::string>{"Nagini"});
    sansPonte.periode->aucune = false;
    EXPECT_EQ(c.noms(sansPonte), std::vector<std::string>{"Éloïse"});
}

TEST(Recherche, GroupsByNameAndAsAFilter) {
    CCheptelCherche c;
    // Members may be given as absolute or relative paths.
    const std::vector<CGroupeCheptel> groupes = {
        {"Reproducteurs 2027", {(c.racine / "Kaa.vdx").string(), "Rack 1/Nagini.vdx"}},
        {"Quarantaine", {(c.racine / "Rack 1" / "Eloise.vdx").string()}}};
    EXPECT_EQ(c.noms(texte("reproducteurs"), groupes), (std::vector<std::string>{"Kaa", "Nagini"}));
    // Group names are searched as text and reported under the field Groupe.
    EXPECT_EQ(c.index->chercher(texte("quarantaine"), groupes, 0, {})[0].champ,
              "Groupe : Quarantaine");
    CRecherche membres;
    // The group filter ignores case and combines with the sex filter.
    membres.groupe = "reproducteurs 2027";
    membres.sexe = "femelle";
    EXPECT_EQ(c.noms(membres, groupes), std::vector<std::string>{"Nagini"});
    membres.groupe = "Inconnu";
    EXPECT_TRUE(c.noms(membres, groupes).empty());
    EXPECT_TRUE(CRecherche().vide());
    EXPECT_FALSE(membres.vide());
    // Each word becomes a quoted prefix term, the terms are joined by AND, and a quote inside a
    // word is doubled, so "x gives """x"*.
    EXPECT_EQ(requeteTextes(" kaa  \"x "), "\"kaa\"* AND \"\"\"x\"*");
}
