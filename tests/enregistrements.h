#pragma once

// Records built in one line, for the tests of the core and of the interface.

#include "fentreegardemanger.h"
#include "fquotidien.h"
#include "fvariations.h"

#include <string>

inline CFEntreeGardeManger entreeGardeManger(const std::string& type, const std::string& quantite,
                                             const std::string& alarme,
                                             const std::string& prix = "") {
    CFEntreeGardeManger e;
    e.type = type;
    e.quantite = quantite;
    e.niveauAlarme = alarme;
    e.prix = prix;
    return e;
}

inline CFQuotidien quotidien(const std::string& evenement, const std::string& date) {
    CFQuotidien q;
    q.evenement = evenement;
    q.date = date;
    return q;
}

inline CFVariations variation(const std::string& date, int type, const std::string& valeur) {
    CFVariations v;
    v.date = date;
    v.typeVariation = type;
    v.valeur = valeur;
    return v;
}
