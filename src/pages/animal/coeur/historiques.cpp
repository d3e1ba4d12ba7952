/*
 * Builds the one-line list texts of the care, reproduction, observation and daily records by
 * joining a date with their main text, and finds where a daily event text stands in
 * kEvenementsQuotidiens.
 */
#include "historiques.h"

std::string ligneSoins(const CFSoins& soins) {
    return soins.date + " : " + soins.probleme;
}

std::string ligneReproduction(const CFReproduction& repro) {
    return repro.date + " : " + repro.evenement;
}

std::string ligneObservation(const CFObservations& obs) {
    return obs.date + " : " + obs.titre;
}

std::string ligneQuotidien(const CFQuotidien& quotidien) {
    return quotidien.evenement + " (" + quotidien.date + ") : " + quotidien.note;
}

int evenementQuotidien(const std::string& evenement) {
    // The search is exact and case-sensitive, so "mue" does not match "Mue"; an empty text also
    // ends at -1.
    for (std::size_t i = 0; i < kEvenementsQuotidiens.size(); ++i) {
        if (evenement == kEvenementsQuotidiens[i].evenement) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
