#include "flots.h"

#include "serialiseur.h"

const CClasse CFLots::kClasse = classeDe<CFLots>("CFLots");

void CFLots::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("typeEvenement", typeEvenement);
    s.texte("note", note);
}
