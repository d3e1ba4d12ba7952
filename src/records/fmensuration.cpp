/*
 * Archives and converts a measurement: date, three names, then the three values in the same order,
 * weight, the shed-skin flag as a 32-bit integer, and note.
 */
#include "fmensuration.h"

#include "serialiseur.h"

const CClasse CFMensuration::kClasse = {"CFMensuration", 0};

void CFMensuration::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("nomMesure1", nomMesure1);
    s.texte("nomMesure2", nomMesure2);
    s.texte("nomMesure3", nomMesure3);
    s.texte("valeurMesure1", valeurMesure1);
    s.texte("valeurMesure2", valeurMesure2);
    s.texte("valeurMesure3", valeurMesure3);
    s.texte("poids", poids);
    // Stored as an integer, unlike the text fields around it.
    s.entier("surMue", surMue);
    s.texte("note", note);
}
