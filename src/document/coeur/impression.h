#pragma once

#include "fichevivadex.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

// The text print-out of a fiche.

// The themes, in the order of the dialog's check boxes.
enum class CTheme {
    General,
    Repas,
    Mensurations,
    Soins,
    Reproduction,
    Observations,
    Terrariums,
    Proprietaires,
    Quotidiens,
    Dangers,
    Lots,
};
inline constexpr std::array<const char*, 11> kThemes{
    "Informations générales", "Repas",      "Mensurations",  "Soins",      "Reproduction",
    "Observations",           "Terrariums", "Propriétaires", "Quotidiens", "Dangers",
    "Evènements du lot"};

struct CChoixImpression {
    // By CTheme; the general information alone by default.
    std::array<bool, 11> themes{true};
    // The dated entries not after this moment are left out.
    std::optional<std::chrono::sys_seconds> pasAvant;

    bool choisi(CTheme theme) const { return themes[static_cast<std::size_t>(theme)]; }
};

// The whole report, UTF-8 with line feeds.
std::string compteRendu(const CFicheVivadex& fiche, const CChoixImpression& choix);

// The file name of a pet name's report: no folder separator, no "..", no
// control character, so that it stays in the print folder; "Sans nom.txt"
// for an empty name.
std::string nomFichierImpression(const std::string& petitNom);
