#pragma once

#include "enregistrement.h"

#include <string>

// Meal of a fiche.
class CFRepas final : public CEnregistrementDe<CFRepas> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFRepas&) const = default;

    std::string date;
    std::string typeRepas; // a food type of the pantry
    std::string quantite;  // number of prey
    std::string poids;     // g
    std::string note;
    std::string heure;
    std::string rapportCaP; // calcium/phosphorus ratio, from version 19
};
