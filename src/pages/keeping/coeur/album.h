#pragma once

#include <cstddef>

// The photo album's rules, without widgets.

// The largest picture read: above any camera's photo, below what would
// stall the page.
inline constexpr std::size_t kTailleMaxPhoto = 256u << 20;

// Where a picture of that size is drawn in the 590×375 area: scaled to fit
// with its aspect kept, centred on the axis it does not fill.
struct CPlacementPhoto {
    int x;
    int y;
    int largeur;
    int hauteur;
    bool operator==(const CPlacementPhoto&) const = default;
};
inline constexpr int kLargeurAlbum = 590;
inline constexpr int kHauteurAlbum = 375;
CPlacementPhoto placerPhoto(int largeur, int hauteur);

// The current photo (from 1; 0 without one) of an album of `nombre`
// entries: the first when there was none, the last when it was past the end.
std::size_t photoCourante(std::size_t courante, std::size_t nombre);
// One step left or right, going round.
std::size_t photoPrecedente(std::size_t courante, std::size_t nombre);
std::size_t photoSuivante(std::size_t courante, std::size_t nombre);
