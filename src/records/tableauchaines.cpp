#include "tableauchaines.h"

#include "serialiseur.h"

const CClasse CTableauChaines::kClasse = classeDe<CTableauChaines>("CStringArray");

void CTableauChaines::serialiser(CSerialiseur& s) { s.textes("elements", elements); }
