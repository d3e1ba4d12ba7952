#pragma once

#include "fterrarium.h"
#include "pages/coeur/modesaisie.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The terrariums of a fiche and of the library, and their climate
// variations, without widgets.

// A text field of a terrarium, with its label on the page and in the dialog.
struct CChampTerrarium {
    std::string CFTerrarium::*membre;
    const char* etiquettePage;
    const char* etiquetteDialogue;
};

// The description (part 1 of the dialog), without the dates and dimensions.
inline constexpr std::array<CChampTerrarium, 7> kChampsDescription{{
    {&CFTerrarium::materiaux, "Matériaux :", "Matériaux"},
    {&CFTerrarium::etatGeneral, "Etat général et remarque :", "Etat général et remarque"},
    {&CFTerrarium::fermeture, "Fermeture :", "Système de fermeture"},
    {&CFTerrarium::ventilation, "Ventilation :", "Ventilation"},
    {&CFTerrarium::substrat, "Substrat :", "Substrat"},
    {&CFTerrarium::recipientEau, "Récipient :", "Récipient d'eau"},
    {&CFTerrarium::plantes, "Plantes :", "Plantes"},
}};

// The base climate (part 2 of the dialog).
inline constexpr std::array<CChampTerrarium, 8> kChampsType{{
    {&CFTerrarium::typeClimat, "Type de terrarium :", "Type de terrarium"},
    {&CFTerrarium::pointChaud, "Température au point chaud :", "Température au point chaud"},
    {&CFTerrarium::pointFroid, "Température au point froid :", "Température au point froid"},
    {&CFTerrarium::temperatureNuit, "Température nuit :", "Température de nuit"},
    {&CFTerrarium::temperatureMoyenne, "Température moyenne :", "Température moyenne"},
    {&CFTerrarium::eclairage, "Type d'éclairage :", "Type d'éclairage"},
    {&CFTerrarium::cycleEclairage, "Cycle d'éclairage :", "Cycle d'éclairage"},
    {&CFTerrarium::hygrometrie, "Hygrométrie :", "Hygrométrie"},
}};

// The four kinds of variation, by `typeVariation`, with their unit.
struct CTypeVariation {
    const char* titre;
    const char* unite;
};
inline constexpr std::array<CTypeVariation, 4> kTypesVariation{{
    {"Température", "°c"},
    {"Hygrométrie", "%"},
    {"Eclairage", ""},
    {"Cycle jour/nuit", "min."},
}};

// "Terrarium : " and the name, as the page's selector shows it.
std::string entreeSelecteur(const CFTerrarium& terrarium);
// The positions of the variations of one type, the last added first; a
// variation without type is in no list.
std::vector<std::size_t> variationsDuType(const CFTerrarium& terrarium, int type);

using CDimensions = std::array<std::string, 3>;
// The three sizes joined with " x ", and back. The split cuts at the first
// two " x ": what the join wrote comes back as it was, a size may hold a
// letter x, and a text written otherwise ("100x50") stays whole in the first
// size rather than losing characters.
std::string joindreDimensions(const CDimensions& tailles);
CDimensions decouperDimensions(const std::string& dimensions);

// "Numéro": its leading decimal number, as "%d" reads it; 0 when it has none
// (the keeper cleared it) or when it does not fit.
std::int32_t lireNumero(const std::string& texte);

// Stores a terrarium confirmed in the dialog by the mode. A modified
// terrarium keeps the variations of the one it replaces: the dialog edits
// the description and the type, never the variations.
void stockerTerrarium(std::vector<CFTerrarium>& terrariums, CModeSaisie mode,
                      CFTerrarium terrarium);
