/*
 * Gives a tab's position by counting the tabs the mask shows before it.
 */
#include "onglets.h"

std::optional<int> positionOnglet(std::int32_t masque, COnglet onglet) {
    int position = 0;
    for (const CDefinitionOnglet& o : kOnglets) {
        if ((masque & o.bit) == 0) {
            continue;
        }
        if (o.onglet == onglet) {
            return position;
        }
        // With mask 0x0005, General is at 0 and Repas at 1. Quotidien gives nullopt.
        ++position;
    }
    return std::nullopt;
}
