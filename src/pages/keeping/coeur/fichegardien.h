#pragma once

#include "fichevivadex.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The venomous safety sheet, the owners with their library, and the lots'
// events, without widgets.

// The four telephone lines from the top: pair 4 first, pair 1 last.
struct CLigneTelephone {
    std::string CFDanger::*nom;
    std::string CFDanger::*numero;
};
inline constexpr std::array<CLigneTelephone, 4> kLignesTelephone{{
    {&CFDanger::nomTelephone4, &CFDanger::numeroTelephone4},
    {&CFDanger::nomTelephone3, &CFDanger::numeroTelephone3},
    {&CFDanger::nomTelephone2, &CFDanger::numeroTelephone2},
    {&CFDanger::nomTelephone1, &CFDanger::numeroTelephone1},
}};

inline constexpr std::array<const char*, 5> kDentitionsVenin{
    "Aglyphe", "Opistoglyphe", "Proteroglyphe", "Solenopglyphe", "Chélicères"};
inline constexpr std::array<const char*, 5> kEffetsVenin{"Hémotoxique", "Cytotoxique",
                                                         "Neurotoxique", "Actif", "Peu actif"};

// The item a stored value selects: the first equal to it, case ignored;
// none for a value of no item (it becomes empty if the dialog is confirmed).
std::optional<std::size_t> itemDe(const std::vector<std::string>& items, const std::string& valeur);

inline constexpr std::array<const char*, 3> kCapacitaire{"Oui", "Non", "?"};

// The list lines.
std::string ligneLot(const CFLots& lot); // "1/1/2003 : Naissance"
