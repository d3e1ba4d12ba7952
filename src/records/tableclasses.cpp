/*
 * Maps the class names read from archive descriptors to the record classes the program knows. The
 * archive reader calls classeNommee for every descriptor and refuses a file that names anything
 * outside this table. Adding a record class that can appear in an object list means adding its
 * kClasse here, with a name unique in the table.
 */
#include "tableclasses.h"

#include "fdanger.h"
#include "fentreegardemanger.h"
#include "fgenealogie.h"
#include "fgeneral.h"
#include "fichevivadex.h"
#include "finfogroupe.h"
#include "finfoidentification.h"
#include "finfolivrees.h"
#include "finfolivreesinventaire.h"
#include "flots.h"
#include "fmemos.h"
#include "fmensuration.h"
#include "fobservations.h"
#include "fproprietaires.h"
#include "fquotidien.h"
#include "frepas.h"
#include "freproduction.h"
#include "fsoins.h"
#include "fterrarium.h"
#include "fvariations.h"
#include "tableauchaines.h"

#include <array>

namespace {

// Every record class that an archive may name.
const std::array<const CClasse*, 21> kClasses{
    &CFDanger::kClasse,
    &CFEntreeGardeManger::kClasse,
    &CFGenealogie::kClasse,
    &CFGeneral::kClasse,
    &CFicheVivadex::kClasse,
    &CFInfoGroupe::kClasse,
    &CFInfoIdentification::kClasse,
    &CFInfoLivreES::kClasse,
    &CFInfoLivreESInventaire::kClasse,
    &CFLots::kClasse,
    &CFMemos::kClasse,
    &CFMensuration::kClasse,
    &CFObservations::kClasse,
    &CFProprietaires::kClasse,
    &CFQuotidien::kClasse,
    &CFRepas::kClasse,
    &CFReproduction::kClasse,
    &CFSoins::kClasse,
    &CFTerrarium::kClasse,
    &CFVariations::kClasse,
    &CTableauChaines::kClasse,
};

} // namespace

// Linear, exact, byte-for-byte name match over the table; the first match wins. Returns nullptr
// for an unknown name, which the reader turns into a MauvaiseClasse error.
const CClasse* classeNommee(std::string_view nom) {
    for (const CClasse* classe : kClasses) {
        if (classe->nom == nom) {
            return classe;
        }
    }
    return nullptr;
}
