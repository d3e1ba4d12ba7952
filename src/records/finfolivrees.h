#pragma once

#include "enregistrement.h"

#include <string>

// Line of the register of movements, stored as a string array of four.
class CFInfoLivreES final : public CEnregistrementDe<CFInfoLivreES> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFInfoLivreES&) const = default;

    std::string date;
    std::string natureMouvement;
    std::string nombre;
    std::string espece; // scientific name
};
