/*
 * Archives and converts a care event: date, problem, note, medication, dosage.
 */
#include "fsoins.h"

#include "serialiseur.h"

const CClasse CFSoins::kClasse = {"CFSoins", 0};

void CFSoins::serialiser(CSerialiseur& s) {
    s.texte("date", date);
    s.texte("probleme", probleme);
    s.texte("note", note);
    s.texte("medicament", medicament);
    s.texte("dosage", dosage);
}
