/*
 * Archives and converts a daily event as date, event and note.
 */
#include "fquotidien.h"

#include "serialiseur.h"

const CClasse CFQuotidien::kClasse = {"CFQuotidien", 0};

void CFQuotidien::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("evenement", evenement);
    s.texte("note", note);
}
