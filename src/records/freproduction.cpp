/*
 * Archives and converts a reproduction event as date, hour, event and note.
 */
#include "freproduction.h"

#include "serialiseur.h"

const CClasse CFReproduction::kClasse = {"CFReproduction", 0};

void CFReproduction::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("heure", heure);
    s.texte("evenement", evenement);
    s.texte("note", note);
}
