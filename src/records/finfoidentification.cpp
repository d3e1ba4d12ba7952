#include "finfoidentification.h"

#include "serialiseur.h"

#include <array>

const CClasse CFInfoIdentification::kClasse = classeDe<CFInfoIdentification>("CFInfoIdentification");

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
