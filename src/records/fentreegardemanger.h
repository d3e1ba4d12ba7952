#pragma once

#include "enregistrement.h"

#include <string>

// Pantry entry: a food type and its stock.
class CFEntreeGardeManger final : public CEnregistrementDe<CFEntreeGardeManger> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFEntreeGardeManger&) const = default;

    std::string type;     // food type
    std::string quantite; // quantity in stock
    std::string prix;
    std::string niveauAlarme; // stock level at which the keeper is warned
};
