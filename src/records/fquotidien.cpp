#include "fquotidien.h"

#include "serialiseur.h"

const CClasse CFQuotidien::kClasse = classeDe<CFQuotidien>("CFQuotidien");

void CFQuotidien::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("evenement", evenement);
    s.texte("note", note);
}
