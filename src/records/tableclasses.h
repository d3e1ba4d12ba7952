#pragma once

#include "enregistrement.h"

#include <span>
#include <string_view>

// Every record class that an archive may name.
std::span<const CClasse* const> classesConnues();

// The class written under `nom` in archives, or null when there is none.
const CClasse* classeNommee(std::string_view nom);
