#include "fvariations.h"

#include "serialiseur.h"

const CClasse CFVariations::kClasse = classeDe<CFVariations>("CFVariations");

void CFVariations::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.entier("typeVariation", typeVariation);
    s.texte("valeur", valeur);
}
