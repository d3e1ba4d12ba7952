/*
 * Tests how CBaseEspeces::lire parses the species database text. A header must end with the "~#"
 * mark, and each record is 19 labelled lines in the order of kChampsEspece. Parsed entries answer
 * lookups by order, by "genus species" name and by position. chargerBaseEspeces loads the file
 * named kNomFichier from a folder, decoding Windows-1252, and reports a missing or altered file
 * through its erreur message.
 */
#include "cp1252.h"
#include "dossiertemporaire.h"
#include "pages/keeping/coeur/baseespeces.h"

#include <gtest/gtest.h>

namespace {

// A record in the file's form; `valeurs` gives the 19 values in order.
std::string enregistrement(const std::array<std::string, 19>& valeurs) {
    std::string texte;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        // Each line is the field's label followed directly by its value, and nothing separates one
        // record from the next.
        texte += std::string(kChampsEspece[i].etiquette) + valeurs[i] + "\n";
    }
    return texte;
}

std::string espece(const std::string& ordre, const std::string& genre, const std::string& nom,
                   const std::string& vernaculaire = "Nom") {
    std::array<std::string, 19> v;
    // Every field defaults to "x" so none is empty; only the vernacular name, order, genus and
    // species (positions 0, 1, 3 and 4) are set.
    v.fill("x");
    v[0] = vernaculaire;
    v[1] = ordre;
    v[3] = genre;
    v[4] = nom;
    return enregistrement(v);
}

} // namespace

TEST(BaseEspeces, HeaderMustEndWithTheMark) {
    const CBaseEspeces sansMarque =
        CBaseEspeces::lire("Entête sans marque\n" + espece("S", "G", "e"));
    // Without the mark the header is invalid, and no records are read even though a well-formed
    // one follows.
    EXPECT_FALSE(sansMarque.enteteValide());
    EXPECT_EQ(sansMarque.nombre(), 0u);

    const CBaseEspeces vide = CBaseEspeces::lire("Entête\n~#\n\n");
    EXPECT_TRUE(vide.enteteValide());
    EXPECT_EQ(vide.nombre(), 0u);
}

TEST(BaseEspeces, RecordsAndLookups) {
    // Mixed CRLF line ends and blank lines between records are accepted. The fourth record repeats
    // "Python regius" and is still counted.
    const std::string texte =
        "en-tête ~#\r\n" + espece("Serpent", "Python", "regius", "Python royal") + "\r\n\n" +
        espece("Lézard", "Pogona", "vitticeps") + espece("Serpent", "Boa", "constrictor") +
        espece("Serpent", "Python", "regius", "Doublon");
    const CBaseEspeces base = CBaseEspeces::lire(texte);
    ASSERT_EQ(base.nombre(), 4u);
    // Orders come in first-seen order without repeats, while the species of an order keep
    // duplicates. The order lookup matches exact spelling, so "serpent" finds nothing.
    EXPECT_EQ(base.ordres(), (std::vector<std::string>{"Serpent", "Lézard"}));
    EXPECT_EQ(base.especesDeLOrdre("Serpent"),
              (std::vector<std::string>{"Python regius", "Boa constrictor", "Python regius"}));
    EXPECT_TRUE(base.especesDeLOrdre("serpent").empty());
    // espece returns the first match, so the vernacular name is "Python royal", not "Doublon". The
    // key must be genus and species joined by exactly one space.
    ASSERT_NE(base.espece("Python regius"), nullptr);
    EXPECT_EQ(base.espece("Python regius")->nomVernaculaire, "Python royal");
    EXPECT_EQ(base.espece("Python  regius"), nullptr);
}

TEST(BaseEspeces, LabelBlanksMatchAnyWhiteSpaceAndValuesAreCapped) {
    std::array<std::string, 19> v;
    v.fill("x");
    v[5] = std::string(300, 'a');
    v[6] = "";
    std::string texte = "~#\n" + enregistrement(v);
    // "Nom vernaculaire (en" and "français)" split across spaces and a tab.
    const std::string etiquette = "Nom vernaculaire (en français)";
    texte.replace(texte.find(etiquette), etiquette.size(), "Nom   vernaculaire\t(en français)");
    const CBaseEspeces base = CBaseEspeces::lire(texte);
    ASSERT_EQ(base.nombre(), 1u);
    // A 300-character value is cut to 249 characters, and an empty value stays empty. Distribution
    // still reads its "x", so parsing kept its place after the rewritten label.
    EXPECT_EQ(base.entrees()[0].tailleMoyenne, std::string(249, 'a'));
    EXPECT_EQ(base.entrees()[0].dureeVie, "");
    EXPECT_EQ(base.entrees()[0].distribution, "x");
}

TEST(BaseEspeces, TextNotStartingWithNEndsTheRecords) {
    // After the first record, a line beginning with other text ends parsing, so the second record
    // is ignored.
    const std::string texte =
        "~#\n" + espece("S", "A", "a") + "\n\n  Fin de la base\n" + espece("S", "B", "b");
    EXPECT_EQ(CBaseEspeces::lire(texte).nombre(), 1u);
}

TEST(BaseEspeces, AtMostAThousandEntries) {
    std::string texte = "~#\n";
    // 1005 records are written, but only the first 1000 are kept, so the last kept species is
    // "999" (indices 0 to 999).
    for (int i = 0; i < 1005; ++i) {
        texte += espece("S", "G", std::to_string(i));
    }
    const CBaseEspeces base = CBaseEspeces::lire(texte);
    EXPECT_EQ(base.nombre(), 1000u);
    EXPECT_EQ(base.entrees().back().espece, "999");
}

TEST(BaseEspeces, LoadingFromTheDataFolder) {
    CDossierTemporaire dossier;
    // An empty temporary folder has no database file. erreur is set and names kNomFichier, and the
    // base is empty.
    const CChargementEspeces absente = chargerBaseEspeces(dossier.chemin());
    ASSERT_TRUE(absente.erreur.has_value());
    EXPECT_NE(absente.erreur->find(CBaseEspeces::kNomFichier), std::string::npos);
    EXPECT_EQ(absente.base.nombre(), 0u);

    // A file in Windows-1252 is read as such.
    CDossierTemporaire::ecrire(
        dossier / CBaseEspeces::kNomFichier,
        utf8VersCp1252("Entête\n~#\n" + espece("Serpent", "Boa", "constrictor", "Boa")));
    const CChargementEspeces lue = chargerBaseEspeces(dossier.chemin());
    EXPECT_FALSE(lue.erreur.has_value());
    EXPECT_EQ(lue.base.nombre(), 1u);

    // Written without a header and mark, the file loads with the "altered" message rather than the
    // missing-file one.
    CDossierTemporaire::ecrire(dossier / CBaseEspeces::kNomFichier, espece("S", "G", "e"));
    const CChargementEspeces alteree = chargerBaseEspeces(dossier.chemin());
    EXPECT_EQ(alteree.erreur, "Le fichier de la base de donnée n'est pas correct.\nIl a sans "
                              "doute été modifié.");
}

TEST(BaseEspeces, AnOrderIsOfferedOnceWhateverItsCase) {
    // The second order differs only in case, so ordres lists it once under the first spelling.
    // especesDeLOrdre matches only the exact spelling.
    const CBaseEspeces base = CBaseEspeces::lire("~#\n" + espece("Serpent", "Python", "regius") +
                                                 espece("SERPENT", "Naja", "naja"));
    EXPECT_EQ(base.ordres(), std::vector<std::string>{"Serpent"});
    EXPECT_EQ(base.especesDeLOrdre("SERPENT"), std::vector<std::string>{"Naja naja"});
}
