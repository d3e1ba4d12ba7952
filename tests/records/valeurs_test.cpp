/*
 * Checks how dates, times and decimals are turned into record text and read back from it. Parsing
 * is meant to be lenient about spaces, leading zeros, signs and trailing words, and strict about
 * calendar validity. Decimal reading and writing must give the same results whether or not a
 * French locale object is alive.
 */
#include "localefrancaise.h"
#include "valeurs.h"

#include <gtest/gtest.h>

using namespace std::chrono;

TEST(Valeurs, DatesAndTimesAsTheRecordsWriteThem) {
    EXPECT_EQ(texteDate(year{2003} / 12 / 7), "7/12/2003");
    EXPECT_EQ(texteHeure(9, 5, 0), "9 : 5 : 0");
    EXPECT_EQ(lireDate("7/12/2003"), std::optional(year{2003} / 12 / 7));
    // Spaces around the numbers and leading zeros are accepted, so " 07/ 12/2003 " gives the same
    // date as "7/12/2003".
    EXPECT_EQ(lireDate(" 07/ 12/2003 "), std::optional(year{2003} / 12 / 7));
    // The usual shape is read at once; the others the long way, alike.
    for (const auto& [texte, attendu] : std::vector<std::pair<const char*, year_month_day>>{
             {"7/12/2003 au soir", year{2003} / 12 / 7},
             {"7/12/20035", year{20035} / 12 / 7},
             {"00007/1/2000", year{2000} / 1 / 7},
             {"29/2/2024", year{2024} / 2 / 29},
             {"1/1/-50", year{-50} / 1 / 1},
             {"+1/1/0", year{0} / 1 / 1}}) {
        // Whatever follows the year is ignored ("au soir"). A five-digit year such as 20035 is
        // kept, a sign is allowed on the day or the year, and 29/2 is accepted in the leap year
        // 2024.
        EXPECT_EQ(lireDate(texte), std::optional(attendu)) << texte;
    }
    for (const char* illisible : {"?", "", "7/12", "7/12/", "a/b/c", "31/2/2004", "29/2/2023",
                                  "0/1/2000", "1/13/2000", "32/1/2000", "1/1/99999"}) {
        // Each of these yields no date: a missing year, letters, an impossible day for the month
        // (31/2, or 29/2 in 2023), a day or month of 0, month 13, day 32, and the year 99999.
        EXPECT_EQ(lireDate(illisible), std::nullopt) << illisible;
    }
}

// Only the leading integer is read: spaces and one sign are skipped, text after the digits is
// ignored, and no digits gives 0. Out-of-range values stop at the int limits, so "99999999999"
// gives 2147483647 and its negative gives -2147483648.
TEST(Valeurs, LeadingIntegerAsAtoiReadsIt) {
    const std::pair<const char*, int> cas[] = {{"12", 12},
                                               {" 7 souris", 7},
                                               {"-3", -3},
                                               {"+4", 4},
                                               {"abc", 0},
                                               {"", 0},
                                               {"99999999999", 2147483647},
                                               {"-99999999999", -2147483647 - 1}};
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(entierEnTete(texte), attendu) << texte;
    }
}

// Both "." and "," are read as the decimal mark. Anything that is not a finite number reads as 0:
// "+-4", "1e999" (beyond double), "nan" and "-inf". A value as large as 1e308 and the form ".5"
// are kept.
TEST(Valeurs, DecimalsReadAndWrittenAlikeUnderAFrenchSystem) {
    const std::pair<const char*, double> cas[] = {
        {"80.5", 80.5}, {"80,5", 80.5}, {" 12.5 h", 12.5}, {"0.9", 0.9},     {"-2,25", -2.25},
        {"+4", 4},      {"+-4", 0},     {"1e3", 1000},     {"abc", 0},       {"", 0},
        {"1e999", 0},   {"nan", 0},     {"-inf", 0},       {"1e308", 1e308}, {".5", 0.5}};
    const auto verifier = [&](const char* langue) {
        for (const auto& [texte, attendu] : cas) {
            EXPECT_EQ(decimalEnTete(texte), attendu) << texte << " sous " << langue;
        }
        // Writing always uses a point and the requested number of decimals. 0.25 with one decimal
        // must come out as "0.2", so that exact half is rounded down here.
        EXPECT_EQ(texteDecimal(101, 1), "101.0") << langue;
        EXPECT_EQ(texteDecimal(-9999, 1), "-9999.0") << langue;
        EXPECT_EQ(texteDecimal(0.25, 1), "0.2") << langue;
    };
    verifier("C");
    // The same expectations are checked again while a CLocaleFrancaise exists, so neither reading
    // nor writing may depend on the decimal comma of the process locale.
    const CLocaleFrancaise francais;
    verifier("fr_FR.UTF-8");
}

TEST(Valeurs, TimesAsTheMealsWriteThem) {
    ASSERT_TRUE(lireHeure("20 : 5 : 0").has_value());
    EXPECT_EQ(lireHeure("20 : 5 : 0")->minute, 5);
    EXPECT_EQ(lireHeure("7:30:15")->heure, 7);
    // Hours must lie in 0–23 and minutes in 0–59, and all three parts are required, so "12 : 5" is
    // refused. Spaces around the colons are optional, as "7:30:15" shows.
    for (const char* illisible : {"?", "", "24 : 0 : 0", "12 : 60 : 0", "12 : 5"}) {
        EXPECT_FALSE(lireHeure(illisible).has_value()) << illisible;
    }
}
