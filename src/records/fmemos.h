/*
 * Memo record of three texts; defaulted equality compares all three, and serialiser fixes their
 * archive order.
 */
#pragma once

#include "enregistrement.h"

#include <string>

// Memo with its reminder date.
class CFMemos final : public CEnregistrementDe<CFMemos> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFMemos&) const = default;

    std::string date;
    std::string titre;
    std::string message;
};
