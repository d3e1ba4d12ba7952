/*
 * Builds a fiche heading's subtitle from genus, species, common name and sex.
 */
#include "entete.h"

std::string sousTitreFiche(const CFGeneral& general) {
    return general.genre + "  " + general.espece + "  ( " + general.nomVernaculaire + " )  " +
           general.sexe;
}
