/*
 * Gives the pantry entry its descriptor, with schema 0, and a body of four texts serialised in
 * this fixed order.
 */
#include "fentreegardemanger.h"

#include "serialiseur.h"

const CClasse CFEntreeGardeManger::kClasse = {"CFEntreeGardeManger", 0};

void CFEntreeGardeManger::serialiser(CSerialiseur& s) {
    s.texte("type", type);
    s.texte("quantite", quantite);
    s.texte("prix", prix);
    s.texte("niveauAlarme", niveauAlarme);
}
