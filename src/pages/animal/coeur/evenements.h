#pragma once

#include "fichevivadex.h"
#include "mensuration.h"

#include <array>
#include <vector>

// What happened to the animal, marked on its curves to explain them: a
// moult or a new substrate before a weight change, a treatment, a laying.
enum class CGenreEvenement { Mue, Substrat, Soins, Reproduction };
// The legend of each kind, in that order.
inline constexpr std::array<const char*, 4> kLegendesEvenements{"Mue", "Substrat", "Soins",
                                                                "Reproduction"};

struct CMarqueEvenement {
    int x; // on the x axis of the trace
    CGenreEvenement genre;
    bool operator==(const CMarqueEvenement&) const = default;
};
// The events of the fiche whose date can be read and falls within the dates
// the trace spans (moults and substrate changes of the daily log, care,
// reproduction), in date order; none when the trace has no dated point.
std::vector<CMarqueEvenement> marquesEvenements(const CFicheVivadex& fiche, const CTrace& trace);
