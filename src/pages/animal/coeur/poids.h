#pragma once

#include "fmensuration.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The weight of an animal over time, from its measurements.

// What the keeper may set: the loss that flags an animal, in percent, and
// the days before the newest weighing it is measured over.
struct CReglagePerte {
    int pourcent = 10;
    int jours = 30;
};
// The bounds of what the keeper may set.
inline constexpr int kPourcentPerteMax = 90;
inline constexpr int kJoursPerteMax = 365;
// The keeper's figures as the file "suivi.ini" holds them, lines
// "PertePourcent=10" and "PerteJours=30": a missing or unreadable value is
// the default, one out of bounds is brought within them.
CReglagePerte lireReglagePerte(std::string_view contenu);
std::string texteReglagePerte(const CReglagePerte& reglage);
// From the file; the defaults when it is missing or cannot be read.
CReglagePerte chargerReglagePerte(const std::filesystem::path& fichier);
// Written whole, its folder made when missing; throws CErreurFichier.
void enregistrerReglagePerte(const std::filesystem::path& fichier, const CReglagePerte& reglage);

// A weighing whose date can be read and whose weight is above 0.
struct CPesee {
    std::chrono::sys_days date;
    int poids; // g
    bool operator==(const CPesee&) const = default;
};
// The weighings of a list, in date order (list order among equal dates).
std::vector<CPesee> pesees(const std::vector<CFMensuration>& mesures);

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
// The same from weighings in date order.
std::optional<CPerte> pertePesees(std::span<const CPesee> pesees, const CReglagePerte& reglage);
// Whether that loss flags the animal.
bool perteSignalee(const std::optional<CPerte>& perte, const CReglagePerte& reglage);
// "Perte de poids : -12 % en 24 jours".
std::string textePerte(const CPerte& perte);
// That text when the measurements flag the animal, empty otherwise.
std::string alertePoids(const std::vector<CFMensuration>& mesures, const CReglagePerte& reglage);

// A weighing more than half away from the previous one (the newest before
// it by date) is likely a typing error ("10500" for "1050"): the keeper
// confirms it. The weighing it departs from, none when it does not.
std::optional<CPesee> peseeDouteuse(const std::vector<CFMensuration>& mesures,
                                    const std::string& date, const std::string& poids);
