/*
 * Keeps the explorer's groups in the shared persistent data and builds the rows of a group's
 * table. Each group is one string array whose last element is its name and whose earlier elements
 * are member paths; its information sits at the same position in `infosGroupes`, and creating and
 * removing groups keep the two lists the same length. `lignesGroupe` reads each member's fiche
 * from disk and turns its last meal and last moult into day counts, and `trierLignes` then orders
 * those rows for display.
 */
#include "groupes.h"

#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "resume.h"

#include <algorithm>
#include <filesystem>

// An empty array yields an empty name rather than calling back() on nothing.
std::string nomGroupe(const CTableauChaines& groupe) {
    return groupe.elements.empty() ? std::string() : groupe.elements.back();
}

// Everything but the last element; e.g. {"/s/a", "/s/b", "Adultes"} gives {"/s/a", "/s/b"}, and an
// empty array gives no members.
std::vector<std::string> membresGroupe(const CTableauChaines& groupe) {
    if (groupe.elements.empty()) {
        return {};
    }
    return {groupe.elements.begin(), groupe.elements.end() - 1};
}

void creerGroupe(CPersistant& persistant, std::vector<std::string> chemins,
                 const std::string& nom) {
    // The information list follows the groups, whatever it held before.
    infoGroupe(persistant, persistant.groupes.size());
    CTableauChaines groupe;
    groupe.elements = std::move(chemins);
    groupe.elements.push_back(nom);
    persistant.groupes.push_back(std::move(groupe));
    // With the call above this sets the list to exactly one entry per group: e.g. 2 groups and 5
    // stale entries give 3 groups and 3 entries, while 2 groups and 1 entry are first padded to 3
    // by infoGroupe.
    persistant.infosGroupes.resize(persistant.groupes.size());
}

void supprimerGroupe(CPersistant& persistant, std::size_t position) {
    // An out-of-range position changes nothing.
    if (position >= persistant.groupes.size()) {
        return;
    }
    persistant.groupes.erase(persistant.groupes.begin() + static_cast<std::ptrdiff_t>(position));
    // The information list may be shorter than the groups, so its entry is erased only when it
    // exists.
    if (position < persistant.infosGroupes.size()) {
        persistant.infosGroupes.erase(persistant.infosGroupes.begin() +
                                      static_cast<std::ptrdiff_t>(position));
    }
}

// The reference points into the vector; a later resize here or in creerGroupe can invalidate it.
CFInfoGroupe& infoGroupe(CPersistant& persistant, std::size_t position) {
    if (persistant.infosGroupes.size() <= position) {
        persistant.infosGroupes.resize(position + 1);
    }
    return persistant.infosGroupes[position];
}

std::vector<CLigneGroupe> lignesGroupe(const std::vector<std::string>& membres,
                                       const CMoment& maintenant) {
    std::vector<CLigneGroupe> lignes;
    // The index k, not the row count, becomes `membre`, so rows still map back to the right path
    // when unreadable members are skipped.
    for (std::size_t k = 0; k < membres.size(); ++k) {
        std::error_code erreur;
        // Missing paths and folders are skipped; the error_code overload keeps filesystem errors
        // from throwing.
        if (!std::filesystem::is_regular_file(membres[k], erreur)) {
            continue;
        }
        CFicheVivadex fiche;
        // Only file and archive errors drop the member; any other exception propagates to the
        // caller.
        try {
            fiche = lireFiche(lireOctetsFiche(membres[k])).fiche;
        } catch (const CErreurFichier&) {
            continue;
        } catch (const CErreurArchive&) {
            continue;
        }
        CLigneGroupe ligne;
        ligne.membre = k;
        ligne.nom = fiche.general.petitNom;
        ligne.genre = fiche.general.genre;
        ligne.espece = fiche.general.espece;
        const CFRepas* repas = dernierRepas(fiche);
        ligne.dernierRepas = repas != nullptr ? repas->typeRepas : "?";
        // Fills a row's count and text from an optional date; joursDepuis may yield no count, and
        // both a missing date and no count give "?". E.g. a count of 12 gives "12 jours".
        const auto jours = [&](const std::string* date, std::optional<long>& compte,
                               std::string& texte) {
            compte = date != nullptr ? joursDepuis(*date, maintenant) : std::nullopt;
            texte = compte ? std::to_string(*compte) + " jours" : "?";
        };
        jours(repas != nullptr ? &repas->date : nullptr, ligne.joursRepas, ligne.ilYa);
        const CFQuotidien* mue = dernierEvenement(fiche, "Mue");
        jours(mue != nullptr ? &mue->date : nullptr, ligne.joursMue, ligne.derniereMue);
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

void trierLignes(std::vector<CLigneGroupe>& lignes, CTriGroupe tri) {
    const auto compte = [tri](const CLigneGroupe& l) {
        return tri == CTriGroupe::Repas ? l.joursRepas : l.joursMue;
    };
    // stable_sort keeps member order among rows with equal counts.
    std::stable_sort(lignes.begin(), lignes.end(), [&](const auto& a, const auto& b) {
        const std::optional<long> ca = compte(a);
        const std::optional<long> cb = compte(b);
        // A known count sorts before an unknown one; e.g. counts 3, none, 10 become 10, 3, none.
        if (ca.has_value() != cb.has_value()) {
            return ca.has_value();
        }
        // Both known: the larger first. Both unknown: ca is empty, so neither is before the other.
        return ca && *ca > *cb;
    });
}
