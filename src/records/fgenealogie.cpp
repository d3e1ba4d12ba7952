#include "fgenealogie.h"

const CClasse CFGenealogie::kClasse = classeDe<CFGenealogie>("CFGenealogie");
