#pragma once

#include "fichevivadex.h"

#include <array>
#include <string>

// The list lines of the care, reproduction, observation and daily pages.
std::string ligneSoins(const CFSoins& soins);               // "5/11/2018 : Mue difficile"
std::string ligneReproduction(const CFReproduction& repro); // "5/11/2018 : Ponte"
std::string ligneObservation(const CFObservations& obs);    // "5/11/2018 : " when untitled
std::string ligneQuotidien(const CFQuotidien& quotidien);   // "Mue (12/4/2003) : complète"

// The five daily events, in the order of the dialog's list, with the check
// box of the page that shows each.
struct CEvenementQuotidien {
    const char* evenement;
    const char* caseFiltre;
};
inline constexpr std::array<CEvenementQuotidien, 5> kEvenementsQuotidiens{{
    {"Mue", "Mues"},
    {"Déjection", "Déjections"},
    {"Changement du substrat", "Changements du substrat"},
    {"Changement de l'eau", "Changements de l'eau"},
    {"Changement du tube néon", "Changements du tube néon"},
}};

// The position of an event text in kEvenementsQuotidiens; -1 for a text of
// another program, which the page never lists.
int evenementQuotidien(const std::string& evenement);
