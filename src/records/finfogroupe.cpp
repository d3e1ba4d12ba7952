/*
 * Serialises a group's three strings (name, shared terrarium, type) as one named-field table
 * handed to the serialiser.
 */
#include "finfogroupe.h"

#include "serialiseur.h"

#include <array>

const CClasse CFInfoGroupe::kClasse = {"CFInfoGroupe", 0};

void CFInfoGroupe::serialiser(CSerialiseur& s) {
    const std::array<CChampTableau, 3> champs{{
        {"nomGroupe", &nomGroupe},
        {"enclosCommun", &enclosCommun},
        {"typeGroupe", &typeGroupe},
    }};
    s.tableau(champs);
}
