#pragma once

#include "enregistrement.h"

#include <string>

// Daily event of a fiche (shed, droppings, water change...).
class CFQuotidien final : public CEnregistrementDe<CFQuotidien> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFQuotidien&) const = default;

    std::string date;
    std::string evenement;
    std::string note;
};
