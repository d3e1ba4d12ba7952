#pragma once

#include "enregistrement.h"

#include <string_view>

// The class written under `nom` in archives, or null when there is none.
const CClasse* classeNommee(std::string_view nom);
