/*
 * Checks the group helpers on a CPersistant. creerGroupe, supprimerGroupe and infoGroupe keep
 * p.groupes and p.infosGroupes aligned by index. lignesGroupe turns a group's member paths into
 * one row per readable fiche, and trierLignes reorders those rows by last meal or last moult. Rows
 * come from real files that ecrireFiche writes into a temporary folder.
 */
#include "dossiertemporaire.h"
#include "explorer/coeur/groupes.h"
#include "fichierfiche.h"

#include <gtest/gtest.h>

namespace {

// Writes a fiche named nom. An empty date leaves out the meal (typed Souris) or the Mue event, so
// a member can lack either history.
void ecrireFiche(const std::filesystem::path& chemin, const std::string& nom,
                 const std::string& dateRepas, const std::string& dateMue) {
    CFicheVivadex f;
    f.general.petitNom = nom;
    if (!dateRepas.empty()) {
        CFRepas r;
        r.typeRepas = "Souris";
        r.date = dateRepas;
        f.repas.push_back(r);
    }
    if (!dateMue.empty()) {
        CFQuotidien q;
        q.evenement = "Mue";
        q.date = dateMue;
        f.quotidiens.push_back(q);
    }
    enregistrerFiche(chemin, f);
}

std::vector<std::string> noms(const std::vector<CLigneGroupe>& lignes) {
    std::vector<std::string> n;
    for (const CLigneGroupe& l : lignes) {
        n.push_back(l.nom);
    }
    return n;
}

} // namespace

TEST(Groupes, TheTwoListsStayParallel) {
    CPersistant p;
    creerGroupe(p, {"/s/a.vdx", "/s/b.vdx"}, "Rack 1");
    creerGroupe(p, {"/s/c.vdx"}, "Rack 2");
    ASSERT_EQ(p.groupes.size(), 2u);
    EXPECT_EQ(p.infosGroupes.size(), 2u);
    EXPECT_EQ(nomGroupe(p.groupes[0]), "Rack 1");
    EXPECT_EQ(membresGroupe(p.groupes[0]), (std::vector<std::string>{"/s/a.vdx", "/s/b.vdx"}));
    // This is set on the second group so that, once the first group is deleted, both lists can be
    // seen to have shifted down to index 0.
    infoGroupe(p, 1).typeGroupe = "Reproducteurs";
    supprimerGroupe(p, 0);
    ASSERT_EQ(p.groupes.size(), 1u);
    EXPECT_EQ(nomGroupe(p.groupes[0]), "Rack 2");
    EXPECT_EQ(p.infosGroupes[0].typeGroupe, "Reproducteurs");

    // Information missing from a data file written otherwise is made empty.
    p.infosGroupes.clear();
    // With infosGroupes emptied, infoGroupe fills the gap with a default entry rather than
    // failing, and the list grows to one.
    EXPECT_EQ(infoGroupe(p, 0), CFInfoGroupe());
    EXPECT_EQ(p.infosGroupes.size(), 1u);
    p.infosGroupes.clear();
    // Deleting must still work when infosGroupes is shorter than groupes.
    supprimerGroupe(p, 0);
    EXPECT_TRUE(p.groupes.empty());
    creerGroupe(p, {}, "");
    EXPECT_EQ(membresGroupe(p.groupes[0]), std::vector<std::string>());
}

TEST(Groupes, RowsOfReadableMembersSortedByAge) {
    CDossierTemporaire d;
    ecrireFiche(d / "a.vdx", "A", "2/12/2026", "");
    ecrireFiche(d / "b.vdx", "B", "?", "1/11/2026");
    ecrireFiche(d / "c.vdx", "C", "11/12/2026", "1/12/2026");
    ecrireFiche(d / "e.vdx", "E", "", "5/12/2026");
    std::filesystem::create_directory(d / "dossier");
    const std::vector<std::string> membres{(d / "a.vdx").string(), (d / "absente.vdx").string(),
                                           (d / "b.vdx").string(), (d / "dossier").string(),
                                           (d / "c.vdx").string(), (d / "e.vdx").string()};
    // The missing file and the folder yield no row. membre keeps the position in membres, so B is
    // 2, not 1. At 10:00 on 12/12/2026, B's moult on 1/11 is 30 + 11 = 41 days back, and its meal
    // dated ? gives ? for ilYa.
    std::vector<CLigneGroupe> lignes = lignesGroupe(membres, CMoment{2026, 12, 12, 10, 0, 0});
    ASSERT_EQ(noms(lignes), (std::vector<std::string>{"A", "B", "C", "E"}));
    EXPECT_EQ(lignes[0].membre, 0u);
    EXPECT_EQ(lignes[1].membre, 2u);
    EXPECT_EQ(lignes[1].dernierRepas, "Souris");
    EXPECT_EQ(lignes[1].ilYa, "?");
    EXPECT_EQ(lignes[1].derniereMue, "41 jours");
    EXPECT_EQ(lignes[3].dernierRepas, "?");

    // The oldest known meal comes first: A (2/12, 10 days) before C (11/12, 1 day). B follows,
    // because its date cannot be read, and E, which has no meal, comes last.
    trierLignes(lignes, CTriGroupe::Repas);
    EXPECT_EQ(noms(lignes), (std::vector<std::string>{"A", "C", "B", "E"}));
    EXPECT_EQ(lignes[0].ilYa, "10 jours");
    // The longest time since a moult comes first: B at 41 days, then C at 11 and E at 7. A has no
    // moult and comes last. membre follows each row through the sort.
    trierLignes(lignes, CTriGroupe::Mue);
    EXPECT_EQ(noms(lignes), (std::vector<std::string>{"B", "C", "E", "A"}));
    EXPECT_EQ(lignes[0].derniereMue, "41 jours");
    EXPECT_EQ(lignes[0].membre, 2u);
}
