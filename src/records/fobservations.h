/*
 * Observation record of four texts; serialiser's visiting order is the byte order in an archive,
 * and equality compares every field.
 */
#pragma once

#include "enregistrement.h"

#include <string>

// Observation of a fiche.
class CFObservations final : public CEnregistrementDe<CFObservations> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFObservations&) const = default;

    std::string date;
    std::string heure;
    std::string titre;
    std::string note;
};
