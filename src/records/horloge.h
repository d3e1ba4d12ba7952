#pragma once

#include <chrono>
#include <optional>

// A local date and time of day.
struct CMoment {
    int annee = 1;
    int mois = 1;
    int jour = 1;
    int heure = 0;
    int minute = 0;
    int seconde = 0;

    std::chrono::year_month_day date() const {
        return std::chrono::year{annee} / std::chrono::month{static_cast<unsigned>(mois)} /
               std::chrono::day{static_cast<unsigned>(jour)};
    }
    auto operator<=>(const CMoment&) const = default;
};

// The one source of "today" and "now": local time, unless a test fixed it.
class CHorloge {
public:
    CMoment maintenant() const;
    void fixer(const CMoment& moment) { fixe_ = moment; }

private:
    std::optional<CMoment> fixe_;
};
