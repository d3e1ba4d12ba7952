/*
 * Fits a picture into the fixed album area, and keeps the current photo index (counted from 1,
 * with 0 for none) within the album's size, wrapping round at both ends.
 */
#include "album.h"

#include <cmath>

CPlacementPhoto placerPhoto(int largeur, int hauteur) {
    if (largeur <= 0 || hauteur <= 0) {
        return {0, 0, 0, 0};
    }
    const double rx = static_cast<double>(largeur) / kLargeurAlbum;
    const double ry = static_cast<double>(hauteur) / kHauteurAlbum;
    // The larger ratio picks the axis the picture fills. For example, 1180×500 gives rx 2 and ry
    // about 1.33, so it is drawn 590×250 at y (375-250)/2 = 62.
    if (rx > ry) {
        const int h = static_cast<int>(std::floor(hauteur / rx));
        return {0, (kHauteurAlbum - h) / 2, static_cast<int>(std::floor(largeur / rx)), h};
    }
    const int l = static_cast<int>(std::floor(largeur / ry));
    return {(kLargeurAlbum - l) / 2, 0, l, static_cast<int>(std::floor(hauteur / ry))};
}

std::size_t photoCourante(std::size_t courante, std::size_t nombre) {
    if (nombre == 0) {
        return 0;
    }
    if (courante == 0) {
        return 1;
    }
    return courante > nombre ? nombre : courante;
}

std::size_t photoPrecedente(std::size_t courante, std::size_t nombre) {
    if (courante == 0) {
        return courante;
    }
    // Going left from the first photo lands on the last. With courante 0 nothing moves, in either
    // direction.
    return courante == 1 ? nombre : courante - 1;
}

std::size_t photoSuivante(std::size_t courante, std::size_t nombre) {
    if (courante == 0) {
        return courante;
    }
    return courante >= nombre ? 1 : courante + 1;
}
