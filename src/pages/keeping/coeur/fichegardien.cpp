#include "fichegardien.h"

#include "cp1252.h"

#include <algorithm>

std::optional<std::size_t> itemDe(const std::vector<std::string>& items,
                                  const std::string& valeur) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (egauxSansCasse(items[i], valeur)) {
            return i;
        }
    }
    return std::nullopt;
}

void retenirProprietaire(std::vector<CFProprietaires>& bibliotheque,
                         const CFProprietaires& proprietaire) {
    const auto meme =
        std::find_if(bibliotheque.begin(), bibliotheque.end(),
                     [&](const CFProprietaires& connu) { return connu.nom == proprietaire.nom; });
    if (meme != bibliotheque.end()) {
        *meme = proprietaire;
    } else {
        bibliotheque.push_back(proprietaire);
    }
}

std::string ligneLot(const CFLots& lot) {
    return lot.date + " : " + lot.typeEvenement;
}
