/*
 * Serialises one line of the movement register as a table of four named string fields handed to
 * the serialiser.
 */
#include "finfolivrees.h"

#include "serialiseur.h"

#include <array>

const CClasse CFInfoLivreES::kClasse = {"CFInfoLivreES", 0};

void CFInfoLivreES::serialiser(CSerialiseur& s) {
    const std::array<CChampTableau, 4> champs{{
        {"date", &date},
        {"natureMouvement", &natureMouvement},
        {"nombre", &nombre},
        {"espece", &espece},
    }};
    s.tableau(champs);
}
