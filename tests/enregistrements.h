#pragma once

// Records built in one line, for the tests of the core and of the interface.

#include "fentreegardemanger.h"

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
