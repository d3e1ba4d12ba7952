#pragma once

#include "fichevivadex.h"
#include "pages/coeur/modesaisie.h"
#include "tools/coeur/gardemanger.h"

#include <cstddef>
#include <optional>
#include <string>

// The line of a meal in its page's list: "5/11/2018 : 2 souris".
std::string ligneRepas(const CFRepas& repas);

// Stores a meal in the fiche by the dialog's mode: a new one goes to the
// tail and is taken out of the pantry; an edited one replaces the meal at
// its position and leaves the pantry alone. Returns the pantry warning due.
std::optional<CAlerteStock> stockerRepas(CFicheVivadex& fiche,
                                         std::vector<CFEntreeGardeManger>& gardeManger,
                                         CModeSaisie mode, const CFRepas& repas);

// Takes a meal given to `fiches` fiches out of the pantry, once for each.
// Returns the warning due after the last.
std::optional<CAlerteStock> servirRepas(std::vector<CFEntreeGardeManger>& gardeManger,
                                        const CFRepas& repas, std::size_t fiches);
