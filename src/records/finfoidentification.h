#pragma once

#include "enregistrement.h"

#include <string>

// Identification of the keeping establishment, stored as a string array of eight.
class CFInfoIdentification final : public CEnregistrementDe<CFInfoIdentification> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFInfoIdentification&) const = default;

    std::string telephone;
    std::string numeroSiret;
    std::string dateOuverture;
    std::string nomResponsable;
    std::string dateArrete; // prefectoral authorisation
    std::string codeApe;
    std::string dateFermeture;
    std::string denominationAdresse;
};
