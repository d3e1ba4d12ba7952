/*
 * Archives and converts a lot event: date, event type and note, in that fixed order.
 */
#include "flots.h"

#include "serialiseur.h"

// The name is what the archive reader's class table matches; schema 0 must equal the schema word
// of the file's descriptor.
const CClasse CFLots::kClasse = {"CFLots", 0};

void CFLots::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("typeEvenement", typeEvenement);
    s.texte("note", note);
}
