#include "fmemos.h"

#include "serialiseur.h"

const CClasse CFMemos::kClasse = classeDe<CFMemos>("CFMemos");

void CFMemos::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("titre", titre);
    s.texte("message", message);
}
