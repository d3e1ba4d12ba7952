/*
 * Builds the memos typed in the dialog, repeated ones included, dated a fixed number of days
 * apart. It also decides which memos are due and runs the reminder loop, which removes each memo
 * the callback reports as read.
 */
#include "memos.h"

#include "valeurs.h"

namespace {

// For n months, a weekly memo gets a 7-day gap and 4n-1 further dates: 3 months give 11, so 12
// memos in all over 77 days. A count of zero or less adds nothing, because the loop does not run.
std::pair<int, int> ecartEtNombre(CRepetition repetition, int mois) {
    switch (repetition) {
    case CRepetition::ChaqueSemaine:
        return {7, 4 * mois - 1};
    case CRepetition::UneSemaineSurDeux:
        return {14, 2 * mois - 1};
    case CRepetition::UneSemaineSurQuatre:
        return {28, mois - 1};
    case CRepetition::Unique:
        break;
    }
    // A single memo has no gap and no further date.
    return {0, 0};
}

} // namespace

std::vector<std::chrono::year_month_day>
datesDesMemos(std::chrono::year_month_day premiere, CRepetition repetition, std::string_view mois) {
    std::vector<std::chrono::year_month_day> dates{premiere};
    // Thousands of years of weekly memos are more than anyone asks for.
    const int moisLus = std::min(entierEnTete(mois), 12 * 1000);
    const auto [ecart, nombre] = ecartEtNombre(repetition, moisLus);
    // Counting in sys_days carries over months and years: 2024-01-29 plus 7 days is 2024-02-05.
    std::chrono::sys_days jour{premiere};
    for (int i = 0; i < nombre; ++i) {
        jour += std::chrono::days{ecart};
        dates.emplace_back(jour);
    }
    return dates;
}

std::vector<CFMemos> memosSaisis(const std::optional<std::chrono::year_month_day>& date,
                                 const std::string& titre, const std::string& message,
                                 CRepetition repetition, std::string_view mois) {
    std::vector<CFMemos> memos;
    const auto ajouter = [&](const std::string& texte) {
        CFMemos& memo = memos.emplace_back();
        memo.date = texte;
        memo.titre = titre;
        memo.message = message;
    };
    // Without a date, the repetition is ignored.
    if (!date) {
        ajouter(kSansDate);
        return memos;
    }
    for (const auto& jour : datesDesMemos(*date, repetition, mois)) {
        ajouter(texteDate(jour));
    }
    return memos;
}

bool memoEchu(const CFMemos& memo, std::chrono::year_month_day aujourdhui) {
    const auto date = lireDate(memo.date);
    // The due day itself counts.
    return date && *date <= aujourdhui;
}

void rappelerMemos(std::vector<CFMemos>& memos, std::chrono::year_month_day aujourdhui,
                   const std::function<CReponseRappel(const CFMemos&)>& montrer) {
    std::size_t i = 0;
    while (i < memos.size()) {
        if (!memoEchu(memos[i], aujourdhui)) {
            ++i;
            continue;
        }
        switch (montrer(memos[i])) {
        // PlusTard moves on. Lu erases the memo and restarts at 0, so memos already put off are
        // asked about again after each acknowledgement. Ferme keeps i as it is, so the same memo
        // is shown again until another answer comes.
        case CReponseRappel::PlusTard:
            ++i;
            break;
        case CReponseRappel::Lu:
            memos.erase(memos.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
            break;
        case CReponseRappel::Ferme:
            break;
        }
    }
}
