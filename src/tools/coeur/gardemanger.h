#pragma once

#include "fentreegardemanger.h"

#include <optional>
#include <string>
#include <vector>

// The pantry: the food stock shared by all fiches, which every new meal
// draws from. Numbers are read as the integer their text starts with.

enum class CModeStock { Ajout, Retrait };

// The text of a mode, on the pantry's buttons and on the frame of the
// management dialog.
const char* texteModeStock(CModeStock mode);

// A food type whose stock fell to its alarm level.
struct CAlerteStock {
    std::string type;
    std::string reste;
};

// The one way the stock changes. An empty type or quantity changes nothing.
// A missing type gets an entry (with "0" in remove mode). Adding also sets
// the alarm level and empties the price. Returns the warning due, if any.
std::optional<CAlerteStock> mettreAJourStock(std::vector<CFEntreeGardeManger>& gardeManger,
                                             CModeStock mode, const std::string& type,
                                             const std::string& quantite,
                                             const std::string& niveauAlarme);

// "Attention les ... de votre garde manger ont atteint leur niveau d'alerte !"
std::string messageAlerte(const CAlerteStock& alerte);

// The first entry of a type (exact comparison), or null.
const CFEntreeGardeManger* entreeDuType(const std::vector<CFEntreeGardeManger>& gardeManger,
                                        const std::string& type);

// The types of the entries, in pantry order.
std::vector<std::string> typesDuGardeManger(const std::vector<CFEntreeGardeManger>& gardeManger);

// Removes the first entry of a type; false when there is none.
bool retirerDuType(std::vector<CFEntreeGardeManger>& gardeManger, const std::string& type);
