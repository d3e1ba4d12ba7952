/*
 * Event of a lot of animals: three text fields, stored in the order CFLots::serialiser visits
 * them.
 */
#pragma once

#include "enregistrement.h"

#include <string>

// Event of a lot of animals.
class CFLots final : public CEnregistrementDe<CFLots> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFLots&) const = default;

    std::string date;
    std::string typeEvenement;
    std::string note;
};
