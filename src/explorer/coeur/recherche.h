#pragma once

#include "entreeindex.h"
#include "pages/animal/coeur/poids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CBaseSqlite;

// What a keeper looks for in the stock; each part given narrows the search.
// Texts are compared with case and accents ignored.
struct CRecherche {
    // Words, each the start of a word of the names, owner, terrarium, CITES
    // number, a group's name or any note.
    std::string texte;
    std::string sexe;               // the whole value: "femelle"
    std::string etat;               // the whole value
    std::string espece;             // within "genus species": "python reg"
    std::string groupe;             // a group's whole name
    std::string dossier;            // a folder within the stock: "Rack 1"
    std::optional<int> repasPlusDe; // days since the last meal, more than
    bool retardRepas = false;       // due a meal before today
    bool pertePoids = false;        // flagged by the keeper's loss figures
    std::optional<int> mueMoinsDe;  // days since the last moult, fewer than
    // An entry of a history dated within a span, or none there.
    struct CPeriode {
        CHistoire histoire = CHistoire::Repas;
        std::int32_t du = 0; // days from 1/1/1970, both included
        std::int32_t au = 0;
        bool aucune = false;
    };
    std::optional<CPeriode> periode;

    bool vide() const;
};

// A group of the shared data: its name and its fiches, as paths within the
// stock.
struct CGroupeCheptel {
    std::string nom;
    std::vector<std::string> chemins;
};

struct CResultatRecherche {
    std::string chemin; // within the stock
    std::string nom;
    std::string espece; // "Python regius", or the common name
    std::string sexe;
    // Where the words were found: "Nom : Kaa", "Groupe : Femelles",
    // "Notes"; empty when there are no words.
    std::string champ;
    bool operator==(const CResultatRecherche&) const = default;
};

// The readable fiches of the index that answer the search, in the order of
// their names. `aujourdhui` counts days from 1/1/1970.
std::vector<CResultatRecherche> chercherDans(const CBaseSqlite& base, const CRecherche& recherche,
                                             const std::vector<CGroupeCheptel>& groupes,
                                             std::int32_t aujourdhui, const CReglagePerte& reglage);

// The full-text query of the words: each word the start of a word (or, for
// "FR-2024", of a run of words), all of them required; empty without a word.
std::string requeteTextes(const std::string& texte);

// The histories by the names the keeper reads, for the filters and scripts.
inline constexpr std::array<const char*, kHistoires> kNomsHistoires{
    "repas", "mensurations", "soins", "reproduction", "observations", "quotidien", "lots"};
std::optional<CHistoire> histoireNommee(const std::string& nom);
