#pragma once

#include "explorer/coeur/indexcheptel.h"
#include "horloge.h"
#include "pages/animal/coeur/poids.h"

#include <optional>
#include <string>
#include <vector>

// "Aujourd'hui": the animals due a meal today or late, and those losing
// weight, from the stock index. Dead or gone animals and unreadable fiches
// are left out.
struct CLigneAujourdhui {
    std::string chemin; // within the stock
    std::string nom;
    std::string espece;
    std::optional<int> retard; // days since the meal was due; 0 today
    std::optional<std::int32_t> prochainRepas;
    std::optional<CPerte> perte; // past the keeper's threshold
    bool operator==(const CLigneAujourdhui&) const = default;
};

// The animals due a meal first, the latest first, then those only losing
// weight, the greatest loss first; names in alphabetical order among equals.
std::vector<CLigneAujourdhui> listeAujourdhui(const std::vector<CFicheIndexee>& fiches,
                                              const CMoment& maintenant,
                                              const CReglagePerte& reglage);

// The same from the index, reading only the fiches that may be listed.
std::vector<CLigneAujourdhui> listeAujourdhui(CIndexCheptel& index, const CMoment& maintenant,
                                              const CReglagePerte& reglage);

// "Repas prévu aujourd'hui", "Repas en retard de 6 jours".
std::string texteRetard(int retard);
// What a line of the list says after the name and species: its meal, then
// its loss, joined by " ; ".
std::string texteEtat(const CLigneAujourdhui& ligne);
