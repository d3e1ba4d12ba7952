#pragma once

#include "fmemos.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Repetition of a new memo, in the order of the dialog's radio buttons.
enum class CRepetition { Unique, ChaqueSemaine, UneSemaineSurDeux, UneSemaineSurQuatre };

// The due dates of a new memo and of its repetitions over the number of
// months typed (a text that is not a number counts 0): every week 4n-1,
// every second week 2n-1, every fourth week n-1 further dates.
std::vector<std::chrono::year_month_day>
datesDesMemos(std::chrono::year_month_day premiere, CRepetition repetition, std::string_view mois);

// The memos "VALIDER" stores: a new memo with its repetitions, or the one
// memo that replaces a modified one (`repetition` Unique). Without a date
// there is one memo, dated "?".
std::vector<CFMemos> memosSaisis(const std::optional<std::chrono::year_month_day>& date,
                                 const std::string& titre, const std::string& message,
                                 CRepetition repetition, std::string_view mois);

// A memo is due on its day and after it; a memo without a readable date
// never is.
bool memoEchu(const CFMemos& memo, std::chrono::year_month_day aujourdhui);

enum class CReponseRappel {
    PlusTard, // "Me le rappeller plus tard" ticked: the memo stays
    Lu,       // acknowledged: the memo is removed
    Ferme,    // the box closed another way: the memo is shown again
};

// The reminder pass: shows every due memo, from the head of the list; an
// acknowledged memo is removed and the walk starts again from the head.
void rappelerMemos(std::vector<CFMemos>& memos, std::chrono::year_month_day aujourdhui,
                   const std::function<CReponseRappel(const CFMemos&)>& montrer);
