#pragma once

#include "horloge.h"
#include "persistant.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The groups of animals of the explorer, without widgets. A group is a text
// array in the shared data: the full paths of its fiches, then its name;
// its information is the entry of the same position in the parallel list.

std::string nomGroupe(const CTableauChaines& groupe);
std::vector<std::string> membresGroupe(const CTableauChaines& groupe);

void creerGroupe(CPersistant& persistant, std::vector<std::string> chemins, const std::string& nom);
// Removes a group and its information.
void supprimerGroupe(CPersistant& persistant, std::size_t position);
// The information of a group; an entry missing from the parallel list (a
// data file written otherwise) is made empty rather than failing.
CFInfoGroupe& infoGroupe(CPersistant& persistant, std::size_t position);

// A row of the group table, read from a member's fiche.
struct CLigneGroupe {
    std::size_t membre = 0; // position in the group's paths
    std::string nom;
    std::string genre;
    std::string espece;
    std::string dernierRepas;
    std::string ilYa;
    std::string derniereMue;
    std::optional<long> joursRepas; // none when unknown
    std::optional<long> joursMue;
    bool operator==(const CLigneGroupe&) const = default;
};

// One row per member whose fiche can be read, in member order.
std::vector<CLigneGroupe> lignesGroupe(const std::vector<std::string>& membres,
                                       const CMoment& maintenant);

enum class CTriGroupe { Repas, Mue };
// The longest time first, unknown counts last.
void trierLignes(std::vector<CLigneGroupe>& lignes, CTriGroupe tri);
