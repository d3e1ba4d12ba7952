/*
 * Reproduction event of a fiche: four texts whose archive order is set by serialiser; defaulted
 * equality compares them all.
 */
#pragma once

#include "enregistrement.h"

#include <string>

// Reproduction event of a fiche.
class CFReproduction final : public CEnregistrementDe<CFReproduction> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFReproduction&) const = default;

    std::string date;
    std::string heure;
    std::string evenement;
    std::string note;
};
