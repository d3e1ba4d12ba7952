#pragma once

#include "enregistrement.h"

#include <cstdint>
#include <string>

// Measurement of a fiche: up to three named dimensions and a weight.
class CFMensuration final : public CEnregistrementDe<CFMensuration> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFMensuration&) const = default;

    std::string date;
    std::string nomMesure1;
    std::string nomMesure2;
    std::string nomMesure3;
    std::string valeurMesure1; // cm, paired by position with the names
    std::string valeurMesure2;
    std::string valeurMesure3;
    std::string poids;       // g
    std::int32_t surMue = 0; // 1 when measured on a shed skin
    std::string note;
};
