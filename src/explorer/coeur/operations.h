#pragma once

#include "fichevivadex.h"
#include "horloge.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The explorer's work on fiche files, without widgets: one change given to
// many fiches, protection by password, and copies of a model fiche. Every
// fiche is read whole, changed in memory and written back atomically: an
// interruption at any point leaves each file as it was or with the change.

// What a bulk operation did, fiche by fiche.
struct CBilanLot {
    std::size_t modifiees = 0;
    std::vector<std::string> refusees;   // protected (or a wrong password): left untouched
    std::vector<std::string> illisibles; // files that are not readable fiches
    std::vector<std::string> ouvertes;   // open in a window, whose next save would undo it
    std::vector<std::pair<std::string, std::string>> nonEnregistrees; // path, reason
    bool interrompu = false;
    std::vector<std::string> nonAtteintes; // after a stop, what was not tried
    // A folder flush failed: a crash now could lose some renames.
    bool dossiersNonSynchronises = false;
};

// Changes one fiche in memory; false refuses it, and its file is left alone.
using CChangementFiche = std::function<bool(CFicheVivadex&)>;

struct CSuiviLot {
    // Whether the fiche open in a window at that path; such a fiche is left alone.
    std::function<bool(const std::string&)> estOuverte = [](const std::string&) { return false; };
    // Called before each fiche with the count done so far; false stops there.
    std::function<bool(std::size_t, std::size_t)> continuer = [](std::size_t, std::size_t) {
        return true;
    };
};

// Applies `changer` to each path in turn. Folders are passed over in silence.
CBilanLot appliquerAuxFiches(const std::vector<std::string>& chemins,
                             const CChangementFiche& changer, const CSuiviLot& suivi = {});

// Appends a copy of `entree` to a list of every fiche that is not protected.
template <class T> CChangementFiche ajouterEntree(std::vector<T> CFicheVivadex::*liste, T entree) {
    return [liste, entree = std::move(entree)](CFicheVivadex& fiche) {
        if (fiche.lectureSeule != 0) {
            return false;
        }
        (fiche.*liste).push_back(entree);
        return true;
    };
}

// "Lecture seule": protects a fiche that is not protected yet.
CChangementFiche proteger(std::string motDePasse);
// "Suprr. lecture seule": frees a protected fiche of that very password.
CChangementFiche liberer(std::string motDePasse);

// The number typed for "Copier fiche": its leading integer, as "%d" reads
// it; none when the text does not start with one.
std::optional<int> lireNombre(const std::string& texte);
// Up to kCopiesSansQuestion copies are made at once; more are made once the
// keeper confirms; more than kCopiesMaximum are refused.
inline constexpr int kCopiesSansQuestion = 100;
inline constexpr int kCopiesMaximum = 10000;
enum class CAccordCopies { Accordees, AConfirmer, Refusees };
CAccordCopies accordCopies(int nombre);
// The k-th copy of "Boa.vdx" is "Boa_<k>.vdx".
std::string nomNumerote(const std::string& modele, int k);
// A name of a file or folder within its folder, not a path.
bool nomSimpleValable(const std::string& nom);
// Copies the model under the name `nom` in its folder, where no file may
// have that name yet, the animal named after the file and born in captivity
// today. The copy is whole or absent: why it could not be made, none when
// it was.
std::optional<std::string> copierModele(const std::string& modele, const std::string& nom,
                                        const CMoment& maintenant);
