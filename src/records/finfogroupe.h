#pragma once

#include "enregistrement.h"

#include <string>

// Group of animals of the stock explorer, stored as a string array of three.
class CFInfoGroupe final : public CEnregistrementDe<CFInfoGroupe> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFInfoGroupe&) const = default;

    std::string nomGroupe;    // empty in the records the program creates
    std::string enclosCommun; // remembered terrarium the group shares
    std::string typeGroupe;
};
