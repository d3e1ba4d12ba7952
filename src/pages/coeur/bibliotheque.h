#pragma once

#include <algorithm>
#include <vector>

// Keeps a copy of a record confirmed in a dialog in its library (owners,
// terrariums): in place of the first entry of the same name, compared as
// typed, or at the tail. A name in another case is another entry.
template <class T> void retenirParNom(std::vector<T>& bibliotheque, const T& enregistrement) {
    const auto meme = std::find_if(bibliotheque.begin(), bibliotheque.end(),
                                   [&](const T& connu) { return connu.nom == enregistrement.nom; });
    if (meme != bibliotheque.end()) {
        *meme = enregistrement;
    } else {
        bibliotheque.push_back(enregistrement);
    }
}
