/*
 * Derives an animal's feeding rhythm from its meal dates and says how late the next meal is. It
 * also tells refused meals apart by their quantity or note.
 */
#include "rythme.h"

#include "cp1252.h"
#include "valeurs.h"

#include <algorithm>

using namespace std::chrono;

namespace {

constexpr std::size_t kDatesRetenues = 7;

} // namespace

bool estRefuse(const CFRepas& repas) {
    const std::string_view quantite = repas.quantite;
    const auto debut = quantite.find_first_not_of(" \t");
    // The quantity counts as zero only when its first non-blank character is a digit and it reads
    // as 0, as with "0" or "0,5"? no, "0,0"; an empty or wordy quantity is not a refusal by
    // itself.
    const bool zero = debut != std::string_view::npos && estChiffre(quantite[debut]) &&
                      decimalEnTete(quantite) == 0;
    // The note is searched in its cleAlphabetique form.
    return zero || cleAlphabetique(repas.note).find("refus") != std::string::npos;
}

std::optional<CRythme> rythmeRepas(const std::vector<CFRepas>& repas) {
    std::vector<sys_days> dates;
    for (const CFRepas& r : repas) {
        if (const auto jour = lireDate(r.date)) {
            dates.push_back(sys_days{*jour});
        }
    }
    return rythmeDates(std::move(dates));
}

std::optional<CRythme> rythmeDates(std::vector<sys_days> dates) {
    std::sort(dates.begin(), dates.end());
    // Two meals on one day count once; without this they would add a 0-day interval.
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    if (dates.size() < 2) {
        return std::nullopt;
    }
    // Only the seven latest dates are kept, which gives six intervals at most.
    if (dates.size() > kDatesRetenues) {
        dates.erase(dates.begin(), dates.end() - kDatesRetenues);
    }
    std::vector<int> intervalles;
    for (std::size_t i = 1; i < dates.size(); ++i) {
        intervalles.push_back(static_cast<int>((dates[i] - dates[i - 1]).count()));
    }
    std::sort(intervalles.begin(), intervalles.end());
    const std::size_t milieu = intervalles.size() / 2;
    // With intervals 3, 4, 7 and 10 the median is (4 + 7) / 2 = 5, so the next meal is due 5 days
    // after the last one.
    const int mediane = intervalles.size() % 2 == 1
                            ? intervalles[milieu]
                            : (intervalles[milieu - 1] + intervalles[milieu]) / 2;
    return CRythme{mediane, year_month_day{dates.back()},
                   year_month_day{dates.back() + days{mediane}}};
}

int joursDeRetard(const CRythme& rythme, const CMoment& maintenant) {
    // Positive when late, 0 on the due day and negative before it.
    return static_cast<int>((sys_days{maintenant.date()} - sys_days{rythme.prochain}).count());
}

std::string texteEcheance(const CRythme& rythme, const CMoment& maintenant) {
    const std::string date = texteDate(rythme.prochain);
    const int retard = joursDeRetard(rythme, maintenant);
    if (retard < 0) {
        return date;
    }
    if (retard == 0) {
        return date + " (aujourd'hui)";
    }
    // Only a delay of exactly 1 takes the singular "jour".
    return date + " (en retard de " + std::to_string(retard) + (retard == 1 ? " jour)" : " jours)");
}
