/*
 * Archives and converts a memo as date, title and message.
 */
#include "fmemos.h"

#include "serialiseur.h"

const CClasse CFMemos::kClasse = {"CFMemos", 0};

void CFMemos::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("titre", titre);
    s.texte("message", message);
}
