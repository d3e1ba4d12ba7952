#pragma once

#include "fmensuration.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The weight of an animal over time, from its measurements.

// What the keeper may set: the loss that flags an animal, in percent, and
// the days before the newest weighing it is measured over.
struct CReglagePerte {
    int pourcent = 10;
    int jours = 30;
};

// The newest weighing (its date readable, its weight above 0) against the
// highest weight of the `jours` days before it; none without a weighing in
// that time, or without a loss.
struct CPerte {
    int pourcent; // the loss, rounded down
    int jours;    // from the highest weighing to the newest
    int poids;    // the newest, g
    int maximum;  // the highest before it, g
    bool operator==(const CPerte&) const = default;
};
std::optional<CPerte> pertePoids(const std::vector<CFMensuration>& mesures,
                                 const CReglagePerte& reglage);
// Whether that loss flags the animal.
bool perteSignalee(const std::optional<CPerte>& perte, const CReglagePerte& reglage);
// "Perte de poids : -12 % en 24 jours".
std::string textePerte(const CPerte& perte);

// A weighing more than half away from the previous one (the newest before
// it by date) is likely a typing error ("10500" for "1050"): the keeper
// confirms it.
bool peseeDouteuse(const std::vector<CFMensuration>& mesures, const std::string& date,
                   const std::string& poids);
