/*
 * Keeps the remembered values of the drop-down lists. Lookup ignores case, adding puts a new
 * non-empty value at the front, and removal compares exactly. The paired versions keep a second
 * list aligned with the first by position, so entry i of each belongs together.
 */
#include "souvenirs.h"

#include "cp1252.h"

#include <algorithm>

std::optional<std::size_t> entreeExacte(const std::vector<std::string>& entrees,
                                        std::string_view texte) {
    const auto trouvee = std::find_if(entrees.begin(), entrees.end(), [&](const std::string& e) {
        return egauxSansCasse(e, texte);
    });
    if (trouvee == entrees.end()) {
        return std::nullopt;
    }
    // The first match wins, so when entries differ only in case, the earliest one is the one
    // found.
    return static_cast<std::size_t>(trouvee - entrees.begin());
}

bool estNouvelleValeur(const std::vector<std::string>& entrees, std::string_view valeur) {
    return !valeur.empty() && !entreeExacte(entrees, valeur);
}

bool retenir(std::vector<std::string>& liste, const std::string& valeur) {
    if (!estNouvelleValeur(liste, valeur)) {
        return false;
    }
    // Inserting at the front shifts every other index by one. retenirAvec therefore inserts its
    // parallel value at the front too.
    liste.insert(liste.begin(), valeur);
    return true;
}

void oublier(std::vector<std::string>& liste, const std::string& valeur) {
    // The comparison counts case, unlike retenir: forgetting "abc" leaves "Abc" in place.
    std::erase(liste, valeur);
}

bool retenirAvec(std::vector<std::string>& liste, std::vector<std::string>& parallele,
                 const std::string& valeur, const std::string& valeurParallele) {
    if (!retenir(liste, valeur)) {
        return false;
    }
    // The parallel list changes only when the main list accepted the value, so a refused duplicate
    // leaves both lists as they were.
    parallele.insert(parallele.begin(), valeurParallele);
    return true;
}

void oublierAvec(std::vector<std::string>& liste, std::vector<std::string>& parallele,
                 const std::string& valeur) {
    // The walk goes backwards so that erasing at i shifts no entry still to be visited. The
    // parallel list may be shorter, and a match beyond its end has nothing to drop there.
    for (std::size_t i = liste.size(); i-- > 0;) {
        if (liste[i] == valeur) {
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < parallele.size()) {
                parallele.erase(parallele.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}
