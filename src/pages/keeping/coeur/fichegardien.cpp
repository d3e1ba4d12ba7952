/*
 * Finds the list item a stored value names, ignoring case, and formats a lot's event as a list
 * line.
 */
#include "fichegardien.h"

#include "cp1252.h"

std::optional<std::size_t> itemDe(const std::vector<std::string>& items,
                                  const std::string& valeur) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (egauxSansCasse(items[i], valeur)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string ligneLot(const CFLots& lot) {
    return lot.date + " : " + lot.typeEvenement;
}
