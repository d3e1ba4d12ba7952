#pragma once

#include "fgeneral.h"
#include "horloge.h"
#include "persistant.h"

#include <array>
#include <string>
#include <vector>

// The animal groups of the experience measure, in the order of its choices,
// with the name shown in "Vous possédez %d %s-année.".
inline constexpr std::array<const char*, 5> kGroupesExperience{"Amphibiens", "Lezards", "Mygales",
                                                               "Serpents", "Tortues"};

// The fiche paths counted for group `groupe` (an index of kGroupesExperience).
std::vector<std::string>& fichesDuGroupe(CPersistant& persistant, std::size_t groupe);

// Whether a fiche can count: it has an arrival date.
bool compteDansExperience(const CFGeneral& general);

// Seconds of keeping of one animal: from its arrival at 01:01:01 to its
// departure at 01:01:01, or to `maintenant` while it has not left. Zero for
// a fiche that cannot count, and never less.
long long secondesDeGarde(const CFGeneral& general, const CMoment& maintenant);

// Whole years in a total of seconds: its whole days divided by 365.
long long anneesDeGarde(long long secondes);

// The whole years of keeping of the listed fiches; a fiche that can no
// longer be read counts nothing, and the others still count.
long long anneesDesFiches(const std::vector<std::string>& chemins, const CMoment& maintenant);

// The files the keeper chose to add, sorted: those that count, those
// refused for want of an arrival date, and those that are not readable
// fiches. Each keeps the order of the choice.
struct CFichesChoisies {
    std::vector<std::string> ajoutees;
    std::vector<std::string> sansArrivee;
    std::vector<std::string> illisibles;
};
CFichesChoisies trierFichesChoisies(const std::vector<std::string>& chemins,
                                    const CMoment& maintenant);
