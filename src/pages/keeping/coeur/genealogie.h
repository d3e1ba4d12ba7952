#pragma once

#include "fichevivadex.h"
#include "horloge.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The family tree of a fiche, without widgets. Each fiche carries whole
// copies of its parents' and offspring's general records.

// An individual of the tree, reached from the fiche's own record by going
// up to fathers (true) and mothers (false); the path is kept rather than the
// record, so that a changed tree is never read through a stale pointer.
using CChemin = std::vector<bool>;
// The record at the end of a path; null when the tree no longer has it.
const CFGeneral* individu(const CFGeneral& racine, const CChemin& chemin);

// "N°3 : Kaa", "N°3 : Sans nom" for an empty pet name.
std::string ligneDescendant(std::size_t numero, const CFGeneral& descendant);

// The role names of the six relative buttons, when the relative is missing:
// father's father, father's mother, mother's father, mother's mother,
// father, mother.
inline constexpr const char* kRoles[] = {"Grand père paternel",
                                         "Grand mère paternelle",
                                         "Grand père maternel",
                                         "Grand mère maternelle",
                                         "Père",
                                         "Mère"};
// The six relatives of an individual, in the order of kRoles; null for a
// missing one.
std::array<const CFGeneral*, 6> parents(const CFGeneral& individu);

// What linking offspring files to a fiche did.
struct CLiaison {
    bool sexeInconnu = false;            // the fiche is neither "Mâle" nor "Femelle": nothing done
    std::size_t ajoutes = 0;             // offspring copied into the fiche
    std::vector<std::string> illisibles; // not fiches: neither added nor written
    std::vector<std::string> lectureSeule; // added here, but their files not written
    std::vector<std::string> echecs;       // added here, their files could not be written
    std::vector<std::string> ecrits;       // the files that now carry the parent link
};

// "Ajouter": every file is read first; each readable one is copied into the
// fiche's offspring, then receives a copy of the fiche's general record as
// its father or mother and is written back atomically, unless it is
// protected.
CLiaison lierDescendants(CFicheVivadex& fiche, const std::vector<std::filesystem::path>& fichiers,
                         const CMoment& maintenant);
