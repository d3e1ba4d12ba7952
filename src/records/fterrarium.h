#pragma once

#include "enregistrement.h"
#include "fvariations.h"

#include <cstdint>
#include <string>
#include <vector>

// Terrarium that houses an animal, with the variations of its conditions;
// also the terrarium library of the shared data.
class CFTerrarium final : public CEnregistrementDe<CFTerrarium> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFTerrarium&) const = default;

    std::int32_t numero = 0;
    std::string dateCreation; // creation or purchase
    std::string dateArrivee;  // the animal's arrival in it
    std::string dimensions;
    std::string materiaux;
    std::string etatGeneral; // general state and remark
    std::string fermeture;
    std::string ventilation;
    std::string substrat;
    std::string recipientEau;
    std::string plantes;
    std::string typeClimat;
    std::string pointChaud; // temperature at the hot spot
    std::string pointFroid;
    std::string temperatureMoyenne;
    std::string temperatureNuit;
    std::string hygrometrie;
    std::string eclairage;
    std::string cycleEclairage;
    std::string nom; // from version 18
    std::vector<CFVariations> variations;
};
