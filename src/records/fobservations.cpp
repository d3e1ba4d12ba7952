/*
 * Archives and converts an observation as date, hour, title and note, in that order.
 */
#include "fobservations.h"

#include "serialiseur.h"

const CClasse CFObservations::kClasse = {"CFObservations", 0};

void CFObservations::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("heure", heure);
    s.texte("titre", titre);
    s.texte("note", note);
}
