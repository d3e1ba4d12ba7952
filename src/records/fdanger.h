#pragma once

#include "enregistrement.h"

#include <string>

// Venomous information of a fiche, embedded in it.
class CFDanger final : public CEnregistrementDe<CFDanger> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFDanger&) const = default;

    std::string effetVenin;
    std::string nomTelephone1; // names of four useful phone numbers
    std::string nomTelephone2;
    std::string nomTelephone3;
    std::string nomTelephone4;
    std::string numeroTelephone1; // the numbers, paired by position with the names
    std::string numeroTelephone2;
    std::string numeroTelephone3;
    std::string numeroTelephone4;
    std::string typeSerum;
    std::string nombreFioles;
    std::string dentition;     // of the venom apparatus
    std::string adresseCentre; // address of the anti-poison centre
};
