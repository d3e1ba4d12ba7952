#include "freproduction.h"

#include "serialiseur.h"

const CClasse CFReproduction::kClasse = classeDe<CFReproduction>("CFReproduction");

void CFReproduction::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("heure", heure);
    s.texte("evenement", evenement);
    s.texte("note", note);
}
