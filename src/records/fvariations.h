#pragma once

#include "enregistrement.h"

#include <cstdint>
#include <string>

// Change of one of a terrarium's conditions, relative to its base value.
class CFVariations final : public CEnregistrementDe<CFVariations> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFVariations&) const = default;

    std::string date;
    // 0 temperature, 1 hygrometry, 2 lighting, 3 day/night cycle, -1 none chosen
    std::int32_t typeVariation = 0;
    std::string valeur; // signed change, as text
};
