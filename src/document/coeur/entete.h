#pragma once

#include "fgeneral.h"

#include <string>

// The subtitle of a fiche's heading: genus, species, common name and sex,
// "Python  regius  ( Python royal )  Mâle".
std::string sousTitreFiche(const CFGeneral& general);
