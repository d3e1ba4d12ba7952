/*
 * Archives an array of texts under its framework name, as a count followed by the texts.
 */
#include "tableauchaines.h"

#include "serialiseur.h"

const CClasse CTableauChaines::kClasse = {"CStringArray", 0};

void CTableauChaines::serialiser(CSerialiseur& s) {
    s.textes("elements", elements);
}
