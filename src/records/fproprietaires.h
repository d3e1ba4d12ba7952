#pragma once

#include "enregistrement.h"

#include <string>

// Owner of an animal; also the owner library of the shared data.
class CFProprietaires final : public CEnregistrementDe<CFProprietaires> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFProprietaires&) const = default;

    std::string ville;
    std::string telephone;
    std::string pays;
    std::string nom; // name and first name
    std::string mail;
    std::string codePostal;
    std::string capacitaire;    // holder of the keeper's certificate: "Oui", "Non" or "?"
    std::string anneeNaissance; // year of birth
    std::string adresse;
};
