/*
 * Tests the CSV writer and reader against the conventions of a French spreadsheet: semicolons,
 * CRLF line ends and a UTF-8 byte order mark. lireCsv returns a CTableCsv holding the separator it
 * detected and lines that keep their starting line numbers. Damaged input raises CErreurCsv with a
 * message naming the line.
 */
#include "csv.h"

#include <gtest/gtest.h>

namespace {

using Lignes = std::vector<std::vector<std::string>>;

// Keeps only the fields of each line and drops the line numbers, so a whole table can be compared
// to a literal.
Lignes champs(const CTableCsv& table) {
    Lignes l;
    for (const CLigneCsv& ligne : table.lignes) {
        l.push_back(ligne.champs);
    }
    return l;
}

} // namespace

TEST(Csv, WrittenAsAFrenchSpreadsheetReadsIt) {
    // A field is quoted when it holds the separator, a quote or a line break, or when it starts
    // with a space; inside quotes, each quote is doubled. An empty field stays bare, and every
    // line ends with CRLF.
    EXPECT_EQ(ligneCsv({"6/12/2026", "Souris; rosée", "dit \"non\"", "", "deux\nlignes", " x"}),
              "6/12/2026;\"Souris; rosée\";\"dit \"\"non\"\"\";;\"deux\nlignes\";\" x\"\r\n");
    const std::string ecrit =
        std::string(kBomUtf8) + ligneCsv({"a", "b;c"}) + ligneCsv({"é\"\r\n", ""});
    // The byte order mark is skipped on reading, and CR LF inside a quoted field is kept as part
    // of the field.
    EXPECT_EQ(champs(lireCsv(ecrit)), (Lignes{{"a", "b;c"}, {"é\"\r\n", ""}}));
}

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
    struct Cas {
        const char* nom;
        std::string octets;
        Lignes attendues;
        char separateur;
    };
    // The separator is a semicolon whenever one appears, and a comma otherwise. Blank lines are
    // skipped, a quote in the middle of a field is literal, Windows-1252 bytes become UTF-8, and a
    // lone CR stays inside the field.
    const Cas cas[] = {
        {"virgules, LF, sans fin de ligne",
         "Date,Type\n1/2/2026,Rat",
         {{"Date", "Type"}, {"1/2/2026", "Rat"}},
         ','},
        {"points-virgules l'emportent",
         "a;b;c,d\r\n1;2;3,4\r\n",
         {{"a", "b", "c,d"}, {"1", "2", "3,4"}},
         ';'},
        {"lignes vides sautées", "a;b\r\n\r\n\n1;2\n", {{"a", "b"}, {"1", "2"}}, ';'},
        {"guillemet au milieu d'un champ", "a;b\n5\"5;x\n", {{"a", "b"}, {"5\"5", "x"}}, ';'},
        {"Windows-1252",
         "Esp\xE8"
         "ce\n",
         {{"Espèce"}},
         ';'},
        {"champ vide à la fin", "a;\n", {{"a", ""}}, ';'},
        {"CR seul gardé", "a\rb;c\n", {{"a\rb", "c"}}, ';'},
    };
    for (const Cas& c : cas) {
        const CTableCsv table = lireCsv(c.octets);
        EXPECT_EQ(champs(table), c.attendues) << c.nom;
        EXPECT_EQ(table.separateur, c.separateur) << c.nom;
    }
    const CTableCsv multi = lireCsv("a;b\n\"x\ny\";z\nfin;1\n");
    ASSERT_EQ(multi.lignes.size(), 3u);
    EXPECT_EQ(multi.lignes[1].numero, 2u);
    EXPECT_EQ(multi.lignes[2].numero, 4u);
}

TEST(Csv, ADamagedFileIsRefusedNamingItsLine) {
    const std::pair<std::string, std::string> cas[] = {
        {"a;b\n1;\"ouvert\n2;3\n", "Ligne 2 : guillemet ouvert jamais fermé"},
        {"a;b\n\"x\"y;2\n", "Ligne 2 : texte après un guillemet fermant"},
    };
    for (const auto& [octets, message] : cas) {
        try {
            lireCsv(octets);
            ADD_FAILURE() << octets;
        } catch (const CErreurCsv& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // Input one byte over kTailleCsvMax is refused. Empty input, and input holding only the byte
    // order mark, give no lines.
    EXPECT_THROW(lireCsv(std::string(kTailleCsvMax + 1, 'a')), CErreurCsv);
    EXPECT_TRUE(lireCsv("").lignes.empty());
    EXPECT_TRUE(lireCsv(kBomUtf8).lignes.empty());
}
