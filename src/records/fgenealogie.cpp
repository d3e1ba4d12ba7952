/*
 * Defines the descriptor of the empty record class, with schema 0.
 */
#include "fgenealogie.h"

const CClasse CFGenealogie::kClasse = {"CFGenealogie", 0};
