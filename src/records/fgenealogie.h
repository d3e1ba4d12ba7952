#pragma once

#include "enregistrement.h"

// A record class of the format that holds no field; kept so that files
// naming it can be read.
class CFGenealogie final : public CEnregistrementDe<CFGenealogie> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur&) override {}
    bool operator==(const CFGenealogie&) const = default;
};
