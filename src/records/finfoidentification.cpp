/*
 * Serialises the establishment's identification by handing the serialiser one table of eight named
 * fields. Each field pairs a name with the string it reads into or writes from.
 */
#include "finfoidentification.h"

#include "serialiseur.h"

#include <array>

const CClasse CFInfoIdentification::kClasse = {"CFInfoIdentification", 0};

void CFInfoIdentification::serialiser(CSerialiseur& s) {
    const std::array<CChampTableau, 8> champs{{
        {"telephone", &telephone},
        {"numeroSiret", &numeroSiret},
        {"dateOuverture", &dateOuverture},
        {"nomResponsable", &nomResponsable},
        {"dateArrete", &dateArrete},
        {"codeApe", &codeApe},
        {"dateFermeture", &dateFermeture},
        {"denominationAdresse", &denominationAdresse},
    }};
    s.tableau(champs);
}
