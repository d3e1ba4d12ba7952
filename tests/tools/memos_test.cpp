/*
 * Tests the memo tools. datesDesMemos expands a start date into the dates of a repeated memo, over
 * a number of months given as text. memoEchu tells whether a memo's date has come. rappelerMemos
 * shows the due memos one at a time through a callback and acts on each answer. memosSaisis builds
 * the memos to store from the entered fields.
 */
#include "tools/coeur/memos.h"
#include "valeurs.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// Turns dates into day/month/year text via texteDate, with no leading zeros, so whole lists
// compare as strings.
std::vector<std::string> textes(const std::vector<year_month_day>& dates) {
    std::vector<std::string> t;
    for (const auto& d : dates) {
        t.push_back(texteDate(d));
    }
    return t;
}

CFMemos memo(const std::string& date, const std::string& titre) {
    CFMemos m;
    m.date = date;
    m.titre = titre;
    return m;
}

} // namespace

TEST(Memos, Repetitions) {
    const year_month_day debut = year{2004} / 1 / 28;
    // Each count equals four weeks per month divided by the step: weekly over 1 month gives 4
    // dates 7 days apart, every two weeks over 2 months gives 4, and every four weeks over 3
    // months gives 3, crossing into 2005.
    EXPECT_EQ(textes(datesDesMemos(debut, CRepetition::ChaqueSemaine, "1")),
              (std::vector<std::string>{"28/1/2004", "4/2/2004", "11/2/2004", "18/2/2004"}));
    EXPECT_EQ(textes(datesDesMemos(debut, CRepetition::UneSemaineSurDeux, "2")),
              (std::vector<std::string>{"28/1/2004", "11/2/2004", "25/2/2004", "10/3/2004"}));
    EXPECT_EQ(textes(datesDesMemos(year{2004} / 12 / 20, CRepetition::UneSemaineSurQuatre, "3")),
              (std::vector<std::string>{"20/12/2004", "17/1/2005", "14/2/2005"}));
    // One month at one memo every four weeks gives only the start date, as do zero, empty,
    // non-numeric and negative month counts.
    for (const char* mois : {"1", "0", "", "abc", "-2"}) {
        EXPECT_EQ(datesDesMemos(debut, CRepetition::UneSemaineSurQuatre, mois).size(), 1u) << mois;
    }
    EXPECT_EQ(datesDesMemos(debut, CRepetition::ChaqueSemaine, "0").size(), 1u);
    // Unique ignores the month count.
    EXPECT_EQ(datesDesMemos(debut, CRepetition::Unique, "5").size(), 1u);
}

TEST(Memos, DueOnItsDayAndAfter) {
    const year_month_day aujourdhui = year{2026} / 12 / 12;
    // A memo is due on its own day and on any earlier one, never before; an unreadable date "?" is
    // never due.
    EXPECT_TRUE(memoEchu(memo("12/12/2026", ""), aujourdhui));
    EXPECT_FALSE(memoEchu(memo("13/12/2026", ""), aujourdhui));
    EXPECT_TRUE(memoEchu(memo("30/12/2025", ""), aujourdhui));
    EXPECT_FALSE(memoEchu(memo("1/1/2027", ""), aujourdhui));
    EXPECT_FALSE(memoEchu(memo("?", ""), aujourdhui));
}

TEST(Memos, ReminderWalkStartsAgainAfterARemoval) {
    std::vector<CFMemos> memos{memo("1/12/2026", "A"), memo("20/12/2026", "futur"),
                               memo("2/12/2026", "B")};
    std::vector<std::string> montres;
    // A answers PlusTard and stays; B answers Lu and is removed, and after that removal the walk
    // starts over from the first memo, so A is shown once more. The future memo is never shown.
    rappelerMemos(memos, year{2026} / 12 / 12, [&](const CFMemos& m) {
        montres.push_back(m.titre);
        return m.titre == "A" ? CReponseRappel::PlusTard : CReponseRappel::Lu;
    });
    EXPECT_EQ(montres, (std::vector<std::string>{"A", "B", "A"}));
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0].titre, "A");
    EXPECT_EQ(memos[1].titre, "futur");
}

TEST(Memos, ABoxClosedWithoutAnswerShowsTheMemoAgain) {
    std::vector<CFMemos> memos{memo("1/12/2026", "A")};
    std::vector<CReponseRappel> reponses{CReponseRappel::Ferme, CReponseRappel::Ferme,
                                         CReponseRappel::Lu};
    std::size_t montres = 0;
    // Ferme does not move on: the same memo comes back until an answer other than Ferme, here the
    // third, which removes it.
    rappelerMemos(memos, year{2026} / 12 / 12, [&](const CFMemos&) { return reponses[montres++]; });
    EXPECT_EQ(montres, 3u);
    EXPECT_TRUE(memos.empty());
}

TEST(Memos, WhatValiderStores) {
    const auto dates = [](const std::vector<CFMemos>& memos) {
        std::vector<std::string> d;
        for (const CFMemos& m : memos) {
            d.push_back(m.date);
            EXPECT_EQ(m.titre, "Nourrir");
            EXPECT_EQ(m.message, "Deux souris");
        }
        return d;
    };
    const year_month_day jour = year{2026} / 12 / 30;
    // Every two weeks over one month from 30/12/2026 gives two dates, the second in 2027; each
    // memo carries the same title and message.
    EXPECT_EQ(
        dates(memosSaisis(jour, "Nourrir", "Deux souris", CRepetition::UneSemaineSurDeux, "1")),
        (std::vector<std::string>{"30/12/2026", "13/1/2027"}));
    EXPECT_EQ(dates(memosSaisis(jour, "Nourrir", "Deux souris", CRepetition::Unique, "12")),
              std::vector<std::string>{"30/12/2026"});
    // Without a date there is nothing to repeat from.
    EXPECT_EQ(
        dates(memosSaisis(std::nullopt, "Nourrir", "Deux souris", CRepetition::ChaqueSemaine, "3")),
        std::vector<std::string>{"?"});
}
