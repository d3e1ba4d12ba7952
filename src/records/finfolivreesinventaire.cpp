/*
 * Serialises one inventory line of the movement register through the same named-field table as the
 * other records. Here the table holds fifteen strings, from the species names to the observations.
 */
#include "finfolivreesinventaire.h"

#include "serialiseur.h"

#include <array>

const CClasse CFInfoLivreESInventaire::kClasse = {"CFInfoLivreESInventaire", 0};

void CFInfoLivreESInventaire::serialiser(CSerialiseur& s) {
    // One list serves both loading and saving, since the same serialiser call reads into or writes
    // from these fields.
    const std::array<CChampTableau, 15> champs{{
        {"nomScientifique", &nomScientifique},
        {"nomVernaculaire", &nomVernaculaire},
        {"statutJuridique", &statutJuridique},
        {"sens", &sens},
        {"date", &date},
        {"nombre", &nombre},
        {"nature", &nature},
        {"justificatifs", &justificatifs},
        {"dateNaissance", &dateNaissance},
        {"origine", &origine},
        {"numeroIdentification", &numeroIdentification},
        {"provenance", &provenance},
        {"destination", &destination},
        {"causeMort", &causeMort},
        {"observations", &observations},
    }};
    s.tableau(champs);
}
