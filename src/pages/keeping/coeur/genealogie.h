#pragma once

#include "fichevivadex.h"
#include "horloge.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The family tree of a fiche, without widgets. Each fiche carries copies of
// its parents' and offspring's general records, as much of them as the
// genealogy page can show: a parent with its own ancestors and the general
// fields of its offspring, an offspring with its general fields alone.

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

// Only a fiche whose sex is "Mâle" or "Femelle" links offspring.
bool peutEtreParent(const CFGeneral& general);
inline constexpr const char* kSexeARenseigner =
    "Veuillez renseigner le sexe de l'animal de cette fiche.";

// The general fields of a record, without its father, mother and offspring.
CFGeneral copieSansParente(CFGeneral& general);
// The copy of a record an offspring receives as its father or mother: its
// ancestors, each as a parent copy, and its offspring without relatives.
// The records are taken by reference only to set their relatives aside
// while their fields are copied; they come back unchanged.
CFGeneral copieDeParent(CFGeneral& general);
// The deepest nesting of records under a general record, itself counted:
// 1 without relatives. A fiche is written only up to
// CSerialiseur::kProfondeurMax.
std::size_t profondeur(const CFGeneral& general);

// What linking offspring files to a fiche did.
struct CLiaison {
    bool sexeInconnu = false; // the fiche is neither "Mâle" nor "Femelle": nothing done
    bool tropProfond = false; // the offspring could not be written with this lineage: nothing done
    std::size_t ajoutes = 0;  // offspring copied into the fiche
    std::vector<std::string> illisibles;   // not fiches: neither added nor written
    std::vector<std::string> lectureSeule; // added here, but their files not written
    std::vector<std::string> echecs;       // added here, their files could not be written
    std::vector<std::string> ecrits;       // the files that now carry the parent link
};

// "Ajouter": every file is read first; each readable one is copied into the
// fiche's offspring, then receives the parent copy of the fiche's general
// record as its father or mother and is written back atomically, unless it
// is protected.
CLiaison lierDescendants(CFicheVivadex& fiche, const std::vector<std::filesystem::path>& fichiers,
                         const CMoment& maintenant);
// The keeper's messages about a linking, in the order they are shown.
std::vector<std::string> messagesLiaison(const CLiaison& liaison);
