#pragma once

#include "fichevivadex.h"
#include "horloge.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The card pinned on an enclosure and the labels of the racks, without
// drawing: what they say, the QR code's text and modules, where labels go.

// A short text a phone reads as it is: the animal's name, species, sex,
// birth date, CITES number and fiche's file name, one per line, the empty
// ones left out.
std::string texteQr(const CFicheVivadex& fiche, const std::string& nomFichier);

// A QR code's modules, row by row (true: dark), at error level M.
struct CMatriceQr {
    int cote = 0;
    std::vector<bool> modules;
    bool sombre(int x, int y) const { return modules[static_cast<std::size_t>(y * cote + x)]; }
};
// Throws std::runtime_error when the text is too long for a QR code.
CMatriceQr matriceQr(const std::string& texte);

// The venomous sheet as the card shows it: what a stranger must do.
struct CVenin {
    std::string effets;
    std::string antivenin; // the serum and its vials
    std::string centre;    // where it is kept: the anti-poison centre
    std::vector<std::pair<std::string, std::string>> numeros; // name, number
};

struct CContenuCarte {
    std::string nom;
    std::string nomCommun;
    std::string nomLatin; // "Python regius"
    std::string sexe;
    std::string dateNaissance; // "1/2/2020"
    std::string naissance;     // "1/2/2020 (6 ans, 10 mois, 12 jours)"
    std::string origine;
    std::string cites;
    std::string proprietaire;
    std::string terrarium;
    std::string poids;                      // "950 g le 2/12/2026"
    std::string taille;                     // "Longueur 80,5 cm le 2/12/2026"
    std::vector<std::string> derniersRepas; // the last five, newest first
    std::string prochainRepas;
    std::optional<CVenin> venin; // when the venomous sheet is filled
    std::string photo;           // the album's first photo, empty without
    std::string qr;
};
inline constexpr std::size_t kRepasSurLaCarte = 5;
// `dossierFiche` resolves a photo named without its folder.
CContenuCarte contenuCarte(const CFicheVivadex& fiche, const std::string& nomFichier,
                           const std::string& dossierFiche, const CMoment& maintenant);

// The sheets of labels: a common grid of A4 label sheets, in millimetres.
struct CGrilleEtiquettes {
    const char* nom;
    int colonnes;
    int lignes;
    double largeur; // of a label
    double hauteur;
    double margeGauche; // of the first label from the sheet's edge
    double margeHaut;
};
inline constexpr std::array<CGrilleEtiquettes, 4> kGrilles{{
    {"3 × 8 (70 × 37 mm)", 3, 8, 70, 37, 0, 0.5},
    {"3 × 7 (70 × 42,3 mm)", 3, 7, 70, 42.3, 0, 0.45},
    {"2 × 7 (99,1 × 38,1 mm)", 2, 7, 99.1, 38.1, 4.65, 15.15},
    {"2 × 4 (105 × 74 mm)", 2, 4, 105, 74, 0, 0.5},
}};
inline constexpr double kLargeurA4 = 210;
inline constexpr double kHauteurA4 = 297;
struct CPlaceEtiquette {
    int feuille; // from 0
    double x;    // mm from the sheet's left edge
    double y;
    bool operator==(const CPlaceEtiquette&) const = default;
};
// Where each of `nombre` labels goes, in reading order, sheet after sheet:
// a label is always whole on its sheet.
std::vector<CPlaceEtiquette> placerEtiquettes(std::size_t nombre, const CGrilleEtiquettes& grille);
