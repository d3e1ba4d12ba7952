#pragma once

#include "persistant.h"

#include <initializer_list>

struct CContexte;

// True when changes to what these shared data files hold can be saved;
// otherwise the keeper is told which file could not be read, and the change
// is refused.
bool exigerModifiable(const CContexte& contexte,
                      std::initializer_list<CPersistant::Fichier> fichiers);
