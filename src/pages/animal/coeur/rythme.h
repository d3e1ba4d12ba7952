#pragma once

#include "frepas.h"
#include "horloge.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The keeper's feeding rhythm of an animal, from its meal list.
//
// The rule: the meals whose date can be read, in date order, each date
// once; the usual interval is the median of the intervals between the last
// seven of these dates (six intervals at most; the mean of the two middle
// ones, rounded down, for an even count). A refused meal (quantity "0", or
// a note that says "refus") is an offer all the same: the rhythm is the
// keeper's rhythm of offers. With fewer than two dates there is no rhythm.
struct CRythme {
    int intervalle;                       // days
    std::chrono::year_month_day dernier;  // the latest meal's date
    std::chrono::year_month_day prochain; // the next meal due
    bool operator==(const CRythme&) const = default;
};
std::optional<CRythme> rythmeRepas(const std::vector<CFRepas>& repas);
// The same from the readable dates of the meals, in any order.
std::optional<CRythme> rythmeDates(std::vector<std::chrono::sys_days> dates);
// Days since the next meal was due; 0 or less when not late yet.
int joursDeRetard(const CRythme& rythme, const CMoment& maintenant);
// When the next meal is due, as the keeper reads it: "19/12/2026",
// "12/12/2026 (aujourd'hui)", "6/12/2026 (en retard de 6 jours)".
std::string texteEcheance(const CRythme& rythme, const CMoment& maintenant);
// Whether a meal was refused.
bool estRefuse(const CFRepas& repas);
