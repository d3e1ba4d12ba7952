#pragma once

#include <cstddef>
#include <vector>

// The records a dated list shows, by position in the fiche's list, row 0
// first: the most recently added first, only those `listee` accepts.
template <class Filtre>
std::vector<std::size_t> lignesDeListe(std::size_t nombre, const Filtre& listee) {
    std::vector<std::size_t> lignes;
    lignes.reserve(nombre);
    for (std::size_t position = nombre; position-- > 0;) {
        if (listee(position)) {
            lignes.push_back(position);
        }
    }
    return lignes;
}
