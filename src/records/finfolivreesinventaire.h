#pragma once

#include "enregistrement.h"

#include <string>

// Line of the register inventory, stored as a string array of fifteen.
class CFInfoLivreESInventaire final : public CEnregistrementDe<CFInfoLivreESInventaire> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFInfoLivreESInventaire&) const = default;

    std::string nomScientifique;
    std::string nomVernaculaire;
    std::string statutJuridique; // legal status of the species
    std::string sens;            // "Entrée" for an entry line
    std::string date;
    std::string nombre;
    std::string nature; // of the entry or exit
    std::string justificatifs;
    std::string dateNaissance;
    std::string origine;              // origin or place of birth
    std::string numeroIdentification; // internal to the establishment
    std::string provenance;
    std::string destination;
    std::string causeMort;
    std::string observations;
    std::string sexe; // held in memory only
};
