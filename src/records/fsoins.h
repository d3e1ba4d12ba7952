#pragma once

#include "enregistrement.h"

#include <string>

// Care or health event of a fiche.
class CFSoins final : public CEnregistrementDe<CFSoins> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFSoins&) const = default;

    std::string date;
    std::string probleme; // problem or state
    std::string note;
    std::string medicament; // medication or care
    std::string dosage;
};
