/*
 * Tests the CSV export and import of a fiche's histories. It checks the exact bytes of exported
 * files, a round trip into an empty fiche with duplicate detection, and the reading of other
 * programs' files with their own column names, order, separator and faulty lines. An import goes
 * through lireCsv, then correspondanceDe to map the header, then analyserImport, then
 * ajouterImport to merge the entries into a fiche.
 */
#include "document/coeur/historiquescsv.h"

#include "enregistrements.h"

#include <gtest/gtest.h>

namespace {

// Kaa's fiche with fields that test quoting and parsing: a note holding a semicolon and quotes, a
// note with a line break, a decimal comma, an unknown date and a date with a leading zero.
CFicheVivadex ficheAvecHistoires() {
    CFicheVivadex f;
    f.general.petitNom = "Kaa";
    f.repas = {repas("5/11/2018", "1", "Souris", "Pris; \"vite\""), repas("?", "0", "Rat"),
               repas("06/11/2018", "2", "Souris")};
    f.repas[0].heure = "20 : 15 : 0";
    f.repas[0].poids = "30";
    f.mensurations = {mesure("6/11/2018", "250", {"Longueur", "80,5", "", "", "Tête", "3"})};
    f.mensurations[0].surMue = 1;
    f.mensurations[0].note = "sur\ndeux lignes";
    CFTerrarium& t = f.terrariums.emplace_back();
    t.numero = 7;
    t.variations = {variation("1/6/2020", 1, "+5"), variation("2/6/2020", 3, "-30")};
    return f;
}

// Treats the table's first line as the header. at(0) throws on a text that has no line at all.
CImportCsv importer(const std::string& texte, CHistoireCsv histoire) {
    const CTableCsv table = lireCsv(texte);
    return analyserImport(table, histoire, correspondanceDe(table.lignes.at(0).champs, histoire));
}

} // namespace

TEST(HistoiresCsv, ExportedByteForByte) {
    const CFicheVivadex f = ficheAvecHistoires();
    const CFicheNommee kaa[] = {{"Kaa.vdx", &f}};
    // Files start with a UTF-8 byte order mark and end their lines with CRLF. A field holding the
    // separator or a quote is quoted, with its quotes doubled. The ISO column is empty for "?",
    // and 06/11 gives the same ISO date as 6/11.
    EXPECT_EQ(fichierCsv(CHistoireCsv::Repas, kaa, false),
              "\xEF\xBB\xBF"
              "Date;Date ISO;Heure;Type;Quantité;Poids (g);Rapport Ca/P;Note\r\n"
              "5/11/2018;2018-11-05;20 : 15 : 0;Souris;1;30;;\"Pris; \"\"vite\"\"\"\r\n"
              "?;;;Rat;0;;;\r\n"
              "06/11/2018;2018-11-06;;Souris;2;;;\r\n");
    // When the fiche column is asked for, each line starts with the fiche's name. Measures come
    // out in page order 1, 2, 3, so the helper's first row (Longueur) lands last. The line break
    // in the note stays inside quotes, and surMue 1 is written as Oui.
    EXPECT_EQ(
        fichierCsv(CHistoireCsv::Mensurations, kaa, true),
        "\xEF\xBB\xBF"
        "Fiche;Date;Date ISO;Poids (g);Mesure 1;Taille 1 (cm);Mesure 2;Taille 2 (cm);"
        "Mesure 3;Taille 3 (cm);Sur mue;Note\r\n"
        "Kaa.vdx;6/11/2018;2018-11-06;250;Tête;3;;;Longueur;80,5;Oui;\"sur\ndeux lignes\"\r\n");
    // Variation types are written by name: type 1 gives Hygrométrie and type 3 gives Cycle
    // jour/nuit.
    EXPECT_EQ(fichierCsv(CHistoireCsv::Variations, kaa, false),
              "\xEF\xBB\xBF"
              "Terrarium n°;Date;Date ISO;Type;Variation\r\n"
              "7;1/6/2020;2020-06-01;Hygrométrie;+5\r\n"
              "7;2/6/2020;2020-06-02;Cycle jour/nuit;-30\r\n");
    // Every history has its file, and every line as many fields as its header.
    CFicheVivadex pleine = f;
    // One empty entry in each remaining list, so every history has at least one line to measure
    // against its header.
    pleine.soins.resize(1);
    pleine.reproductions.resize(1);
    pleine.observations.resize(1);
    pleine.quotidiens.resize(1);
    pleine.lots.resize(1);
    pleine.proprietaires.resize(1);
    for (const CDefinitionHistoire& d : kHistoiresCsv) {
        EXPECT_EQ(histoireCsvNommee(d.nom), d.histoire);
        const auto lignes = lignesCsv(pleine, d.histoire);
        ASSERT_FALSE(lignes.empty()) << d.nom;
        EXPECT_EQ(lignes.front().size(), enteteCsv(d.histoire).size()) << d.nom;
    }
    EXPECT_EQ(nomFichierCsv(CHistoireCsv::Proprietaires), "proprietaires.csv");
    // An unknown history name gives no history.
    EXPECT_FALSE(histoireCsvNommee("mues"));
}

TEST(HistoiresCsv, RoundTripGivesBackTheSameEntries) {
    CFicheVivadex f = ficheAvecHistoires();
    f.repas.erase(f.repas.begin() + 1); // "?" cannot come back: its date is unknown
    const CFicheNommee kaa[] = {{"Kaa.vdx", &f}};
    CFicheVivadex vide;
    for (const CHistoireCsv h : {CHistoireCsv::Repas, CHistoireCsv::Mensurations}) {
        const CImportCsv import = importer(fichierCsv(h, kaa, false), h);
        EXPECT_TRUE(import.refus.empty());
        // Each import adds every entry it read, which is the count that nombre() returns.
        EXPECT_EQ(ajouterImport(vide, import, false), import.nombre());
    }
    // Both lists come back equal to the exported ones, so every written field is read back the
    // same.
    EXPECT_EQ(vide.repas, f.repas);
    EXPECT_EQ(vide.mensurations, f.mensurations);

    // A second time: the same entries are found, and left out unless asked.
    const CImportCsv encore =
        importer(fichierCsv(CHistoireCsv::Repas, kaa, false), CHistoireCsv::Repas);
    // The two meals are found again as duplicates. Without the flag nothing is added; with it both
    // are added, doubling the list to four.
    EXPECT_EQ(doublons(vide, encore), 2u);
    EXPECT_EQ(ajouterImport(vide, encore, false), 0u);
    EXPECT_EQ(ajouterImport(vide, encore, true), 2u);
    EXPECT_EQ(vide.repas.size(), 4u);
}

TEST(HistoiresCsv, ForeignFilesAreMappedAndSortedAndBadLinesRefused) {
    // Another program's spreadsheet: ISO dates, its own order and names.
    const std::string autre = "Note,Date,Quantite,Type\n"
                              "le soir,2026-12-06,1,Souris\n"
                              ",2026-11-29,1,Rat\n";
    // Columns are matched by name whatever their order, including Quantite without its accent. The
    // comma separator and ISO dates are read too.
    CImportCsv import = importer(autre, CHistoireCsv::Repas);
    EXPECT_TRUE(import.refus.empty());
    CFicheVivadex f;
    f.repas = {repas("1/12/2026")};
    // The imported meals go after the existing one, sorted by date (29/11 before 6/12, although
    // the file lists them the other way), and their dates are written back as d/m/yyyy.
    ajouterImport(f, import, false);
    ASSERT_EQ(f.repas.size(), 3u);
    EXPECT_EQ(f.repas[1].date, "29/11/2026");
    EXPECT_EQ(f.repas[1].typeRepas, "Rat");
    EXPECT_EQ(f.repas[2].date, "6/12/2026");
    EXPECT_EQ(f.repas[2].note, "le soir");

    const std::string abime = "Date;Poids (g);Taille 1 (cm);Sur mue\n"
                              "1/12/2026;250;;Non\n"
                              "31/2/2026;250;;\n"
                              ";250;;\n"
                              "2/12/2026;25O;;\n"
                              "3/12/2026;250;8 cm;\n"
                              "4/12/2026;250\n"
                              "5/12/2026;-1;12,5;peut-être\n"
                              "6/12/2026;1.5;;1\n";
    import = importer(abime, CHistoireCsv::Mensurations);
    EXPECT_EQ(import.lignesLues, (std::vector<std::size_t>{2, 9}));
    // Each refusal gives its line and its fault: an impossible date, an empty date, a letter O
    // inside a number, a unit after a number, a line too short to reach a mapped column, and a Sur
    // mue value that cannot be read.
    EXPECT_EQ(import.refus,
              (std::vector<CRefusCsv>{{3, "date non comprise : 31/2/2026"},
                                      {4, "date non comprise : "},
                                      {5, "nombre non compris (Poids (g)) : 25O"},
                                      {6, "nombre non compris (Taille 1 (cm)) : 8 cm"},
                                      {7, "colonne manquante : Taille 1 (cm)"},
                                      {8, "« Sur mue » attend Oui ou Non : peut-être"}}));
    // The last line is kept: the dot decimal 1.5 is accepted, and "1" gives surMue 1.
    EXPECT_EQ(import.mensurations[1].surMue, 1);

    // A header tells measurements from meals; meals when it tells nothing.
    EXPECT_EQ(histoireProbable({"Date", "Poids (g)", "Taille 1 (cm)"}), CHistoireCsv::Mensurations);
    EXPECT_EQ(histoireProbable({"Date", "Type", "Quantité"}), CHistoireCsv::Repas);
    EXPECT_EQ(histoireProbable({"Jour", "Proie"}), CHistoireCsv::Repas);

    // Without a date column nothing can be placed.
    import = importer("Type;Quantité\nRat;1\n", CHistoireCsv::Repas);
    EXPECT_EQ(import.refus, (std::vector<CRefusCsv>{{2, "aucune colonne ne donne la date"}}));
}
