// The data files delivered with the program read as the program reads them.

#include "cp1252.h"
#include "fichier.h"
#include "pages/keeping/coeur/baseespeces.h"
#include "tools/coeur/astuces.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Reads a delivered file from the VIVADEX_DONNEES folder and converts its bytes with
// texteDeFichier, the same path the program's own reading takes.
std::string texteLivre(const char* nom) {
    const std::vector<std::uint8_t> octets = lireFichier(std::string(VIVADEX_DONNEES) + "/" + nom);
    return texteDeFichier({reinterpret_cast<const char*>(octets.data()), octets.size()});
}

} // namespace

TEST(Livres, SpeciesDatabaseIsCompleteAndConsistent) {
    const CBaseEspeces base = CBaseEspeces::lire(texteLivre(CBaseEspeces::kNomFichier));
    EXPECT_TRUE(base.enteteValide());
    EXPECT_GE(base.nombre(), 80u);
    const std::set<std::string> ordres{"Serpent",   "Lézard", "Tortue",
                                       "Amphibien", "Mygale", "Scorpion"};
    std::set<std::string> noms;
    for (const CEspece& e : base.entrees()) {
        for (const CChampEspece& champ : kChampsEspece) {
            // kChampsEspece pairs a pointer to a CEspece member with a label, so every listed
            // field is checked through .* and a failure names both the species and the label.
            EXPECT_FALSE((e.*champ.champ).empty()) << e.nom() << " : " << champ.etiquette;
        }
        EXPECT_EQ(ordres.count(e.ordre), 1u) << e.nom();
        EXPECT_TRUE(noms.insert(e.nom()).second) << e.nom();
    }
    // Each entry's order must be one of the six, and the base's list of orders must have exactly
    // six entries.
    EXPECT_EQ(base.ordres().size(), ordres.size());
}

TEST(Livres, EveryTipCanBeDrawn) {
    const std::string astuces = texteLivre("DTips.dat");
    const std::optional<int> nombre = nombreAstuces(astuces);
    ASSERT_TRUE(nombre.has_value());
    EXPECT_GE(*nombre, 40);
    for (int i = 0; i < *nombre; ++i) {
        EXPECT_NE(astuce(astuces, i), kAstuceIntrouvable) << i;
    }
    // Tips are numbered from 0 to nombre − 1; the index equal to the count must already give
    // kAstuceIntrouvable.
    EXPECT_EQ(astuce(astuces, *nombre), kAstuceIntrouvable);
}

TEST(Livres, TipsAreTypesetInFrench) {
    const std::string astuces = texteLivre("DTips.dat");
    const std::optional<int> nombre = nombreAstuces(astuces);
    ASSERT_TRUE(nombre.has_value());
    for (int i = 0; i < *nombre; ++i) {
        const std::string texte = astuce(astuces, i);
        // An ordinary space is forbidden before a colon and on the inner side of guillemets.
        for (const std::string& mal : {std::string(" :"), std::string("« "), std::string(" »")}) {
            EXPECT_EQ(texte.find(mal), std::string::npos) << i << " : " << texte;
        }
        // Tarantulas are venomous: no tip may say a tab of dangers is not
        // for them.
        EXPECT_EQ(texte.find("mygale n'a pas besoin"), std::string::npos) << i;
    }
}

TEST(Livres, SpeciesSizesFixedAfterReview) {
    const CBaseEspeces base = CBaseEspeces::lire(texteLivre(CBaseEspeces::kNomFichier));
    const CEspece* satanique = base.espece("Uroplatus phantasticus");
    ASSERT_NE(satanique, nullptr);
    // The average size is stored as text, so the check compares against the string "8".
    EXPECT_EQ(satanique->tailleMoyenne, "8");
}
