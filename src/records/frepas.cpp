/*
 * Archives and converts a meal; the calcium/phosphorus ratio exists only in newer fiches.
 */
#include "frepas.h"

#include "serialiseur.h"

const CClasse CFRepas::kClasse = {"CFRepas", 0};

void CFRepas::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("typeRepas", typeRepas);
    s.texte("quantite", quantite);
    s.texte("poids", poids);
    s.texte("note", note);
    s.texte("heure", heure);
    // True when no fiche version is published or the loaded fiche is version 19 or later; older
    // files have no bytes for it.
    if (s.champsPresentsFiche(19)) {
        s.texte("rapportCaP", rapportCaP);
    }
}
