/*
 * Tests what a fiche puts on its card: the QR text and its matrix, the summary fields of a
 * venomous animal and of an ordinary one, and where labels are placed on sheets for each grid in
 * kGrilles. Records come from the one-line builders in enregistrements.h. A fixed moment stands in
 * for now, so ages and meal dates do not depend on the day the tests run.
 */
#include "document/coeur/carte.h"

#include "enregistrements.h"

#include <gtest/gtest.h>

namespace {

// Passed as the current moment to contenuCarte, so the computed age in the birth field stays the
// same from run to run.
const CMoment kMaintenant{2026, 12, 13, 10, 0, 0};

CFicheVivadex naja() {
    CFicheVivadex f;
    f.general.petitNom = "Naja";
    f.general.genre = "Naja";
    f.general.espece = "nigricollis";
    f.general.sexe = "Femelle";
    f.general.dateNaissance = "3/4/2019";
    f.general.numeroCites = "FR-2019-77";
    f.danger.effetVenin = "Cytotoxique";
    f.danger.nomTelephone2 = "SAMU";
    f.danger.numeroTelephone2 = "15";
    f.danger.nomTelephone3 = "Sans numéro";
    return f;
}

} // namespace

TEST(Carte, TheQrTextIsWhatAPhoneShows) {
    EXPECT_EQ(texteQr(naja(), "naja.vdx"), "Nom : Naja\nEspèce : Naja nigricollis\nSexe : "
                                           "Femelle\nNé le : 3/4/2019\nCITES : FR-2019-77\n"
                                           "Fiche : naja.vdx");
    // A fiche holding only a "?" birth date gives an empty QR text, so the unknown date adds no
    // line.
    CFicheVivadex vide;
    vide.general.dateNaissance = "?";
    EXPECT_EQ(texteQr(vide, ""), "");
    const CMatriceQr qr = matriceQr(texteQr(naja(), "naja.vdx"));
    // 21 is the side of the smallest QR symbol. The modules are stored as one flat list of cote ×
    // cote cells.
    EXPECT_GE(qr.cote, 21);
    EXPECT_EQ(qr.modules.size(), static_cast<std::size_t>(qr.cote * qr.cote));
    // The finder pattern's corner is dark, its inner ring light.
    EXPECT_TRUE(qr.sombre(0, 0));
    EXPECT_FALSE(qr.sombre(1, 1));
    // 8000 bytes are more than a QR symbol can hold, and matriceQr reports this by throwing
    // runtime_error.
    EXPECT_THROW(matriceQr(std::string(8000, 'x')), std::runtime_error);
}

TEST(Carte, ContentOfAVenomousAnimalAndOfAnOrdinaryOne) {
    CFicheVivadex f = naja();
    // Six meals, one with an unknown date. The card lists the five dated ones newest first,
    // whatever their order in the list, and leaves the "?" meal out.
    f.repas = {repas("1/12/2026", "1", "Rat"),
               repas("?", "1", "Souris"),
               repas("8/12/2026", "2", "Souris"),
               repas("24/11/2026"),
               repas("17/11/2026"),
               repas("10/11/2026")};
    f.mensurations = {mesure("5/12/2026", "950"), mesure("1/12/2026", "900")};
    f.photos = {"photos/naja.jpg"};
    const CContenuCarte c = contenuCarte(f, "naja.vdx", "/cheptel", kMaintenant);
    EXPECT_EQ(c.nomLatin, "Naja nigricollis");
    // The age as the summary counts it.
    EXPECT_EQ(c.naissance, "3/4/2019 (7 ans, 8 mois, 8 jours)");
    EXPECT_EQ(c.dateNaissance, "3/4/2019");
    // The weight comes from the newest measurement (5/12 rather than 1/12) and is written with its
    // date.
    EXPECT_EQ(c.poids, "950 g le 5/12/2026");
    EXPECT_EQ(c.derniersRepas,
              (std::vector<std::string>{"8/12/2026 : 2 Souris", "1/12/2026 : 1 Rat",
                                        "24/11/2026 : 1 Souris", "17/11/2026 : 1 Souris",
                                        "10/11/2026 : 1 Souris"}));
    // A relative photo path is joined to the stock folder; an absolute one, as with Kaa below, is
    // kept as it is.
    EXPECT_EQ(c.photo, "/cheptel/photos/naja.jpg");
    ASSERT_TRUE(c.venin.has_value());
    EXPECT_EQ(c.venin->effets, "Cytotoxique");
    // Only phone entries with both a name and a number are listed: "Sans numéro" has no number and
    // is dropped.
    EXPECT_EQ(c.venin->numeros, (std::vector<std::pair<std::string, std::string>>{{"SAMU", "15"}}));

    CFicheVivadex simple;
    simple.general.petitNom = "Kaa";
    simple.photos = {"/photos/kaa.jpg"};
    const CContenuCarte s = contenuCarte(simple, "kaa.vdx", "/cheptel", kMaintenant);
    // No venom effect is set, so the card has no venom section.
    EXPECT_FALSE(s.venin.has_value());
    EXPECT_EQ(s.photo, "/photos/kaa.jpg");
    EXPECT_TRUE(s.naissance.empty());
    EXPECT_TRUE(s.prochainRepas.empty());
}

TEST(Carte, LabelsAreNeverCutAcrossSheets) {
    // With 25 labels on the first grid, the 25th starts the second sheet, so 24 fit on one sheet.
    const std::vector<CPlaceEtiquette> places = placerEtiquettes(25, kGrilles.front());
    ASSERT_EQ(places.size(), 25u);
    EXPECT_EQ(places[23].feuille, 0);
    EXPECT_EQ(places[24], (CPlaceEtiquette{1, 0, 0.5}));
    EXPECT_EQ(places[4], (CPlaceEtiquette{0, 70, 37.5}));
    // For every grid, 60 labels stay within the A4 page, with 1e-9 of slack for floating-point
    // sums.
    for (const CGrilleEtiquettes& g : kGrilles) {
        for (const CPlaceEtiquette& p : placerEtiquettes(60, g)) {
            EXPECT_GE(p.x, 0) << g.nom;
            EXPECT_GE(p.y, 0) << g.nom;
            EXPECT_LE(p.x + g.largeur, kLargeurA4 + 1e-9) << g.nom;
            EXPECT_LE(p.y + g.hauteur, kHauteurA4 + 1e-9) << g.nom;
        }
    }
}
