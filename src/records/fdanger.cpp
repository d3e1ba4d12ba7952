/*
 * Gives the venomous record its descriptor, with schema 0, and its body of thirteen texts. A
 * serialiser writes or reads these alike, so the order of the calls is the order of the fields in
 * files.
 */
#include "fdanger.h"

#include "serialiseur.h"

const CClasse CFDanger::kClasse = {"CFDanger", 0};

void CFDanger::serialiser(CSerialiseur& s) {
    s.texte("effetVenin", effetVenin);
    s.texte("nomTelephone1", nomTelephone1);
    s.texte("nomTelephone2", nomTelephone2);
    s.texte("nomTelephone3", nomTelephone3);
    s.texte("nomTelephone4", nomTelephone4);
    s.texte("numeroTelephone1", numeroTelephone1);
    s.texte("numeroTelephone2", numeroTelephone2);
    s.texte("numeroTelephone3", numeroTelephone3);
    s.texte("numeroTelephone4", numeroTelephone4);
    s.texte("typeSerum", typeSerum);
    s.texte("nombreFioles", nombreFioles);
    s.texte("dentition", dentition);
    s.texte("adresseCentre", adresseCentre);
}
