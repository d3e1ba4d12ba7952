#include "pages/keeping/coeur/album.h"

#include <gtest/gtest.h>

TEST(Album, PicturesFitTheAreaWithTheirAspect) {
    EXPECT_EQ(placerPhoto(1180, 375), (CPlacementPhoto{0, 94, 590, 187}));
    EXPECT_EQ(placerPhoto(295, 375), (CPlacementPhoto{147, 0, 295, 375}));
    // A 24-megapixel photo is reduced; a small one enlarged.
    EXPECT_EQ(placerPhoto(6000, 4000), (CPlacementPhoto{14, 0, 562, 375}));
    EXPECT_EQ(placerPhoto(118, 75), (CPlacementPhoto{0, 0, 590, 375}));
    EXPECT_EQ(placerPhoto(0, 10), (CPlacementPhoto{0, 0, 0, 0}));
}

TEST(Album, TheCurrentPhotoGoesRound) {
    struct Cas {
        std::size_t courante, nombre, apres, gauche, droite;
    };
    const Cas cas[] = {
        {0, 0, 0, 0, 0}, // empty: nothing moves
        {0, 3, 1, 3, 2}, // the first when there was none
        {3, 3, 3, 2, 1}, // from the last, right goes to the first
        {1, 3, 1, 3, 2}, // from the first, left goes to the last
        {3, 2, 2, 1, 1}, // the last removed while current: the new last
        {1, 0, 0, 0, 0}, // the only one removed
    };
    for (const Cas& c : cas) {
        const std::size_t courante = photoCourante(c.courante, c.nombre);
        EXPECT_EQ(courante, c.apres) << c.courante << "/" << c.nombre;
        EXPECT_EQ(photoPrecedente(courante, c.nombre), c.gauche) << c.courante << "/" << c.nombre;
        EXPECT_EQ(photoSuivante(courante, c.nombre), c.droite) << c.courante << "/" << c.nombre;
    }
}
