/*
 * Archives and converts an owner's nine text fields; the byte layout follows this visiting order,
 * not the order of the header's declarations.
 */
#include "fproprietaires.h"

#include "serialiseur.h"

const CClasse CFProprietaires::kClasse = {"CFProprietaires", 0};

// Reordering these calls would make files written before and after the change unreadable by each
// other.
void CFProprietaires::serialiser(CSerialiseur& s) {
    s.texte("ville", ville);
    s.texte("telephone", telephone);
    s.texte("pays", pays);
    s.texte("nom", nom);
    s.texte("mail", mail);
    s.texte("codePostal", codePostal);
    s.texte("capacitaire", capacitaire);
    s.texte("anneeNaissance", anneeNaissance);
    s.texte("adresse", adresse);
}
