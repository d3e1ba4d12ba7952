/*
 * Archives and converts a variation: date, integer type, then signed value as text.
 */
#include "fvariations.h"

#include "serialiseur.h"

const CClasse CFVariations::kClasse = {"CFVariations", 0};

void CFVariations::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.entier("typeVariation", typeVariation);
    s.texte("valeur", valeur);
}
