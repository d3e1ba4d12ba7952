#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The tabs of a fiche, in the order of its view, each shown when its bit of
// the fiche's mask `modeAffichage` is set. Bits 9 and 10 stand for no tab.
enum class COnglet {
    General,
    Quotidien,
    Repas,
    Mensuration,
    Soins,
    Reproduction,
    Proprietaires,
    Observations,
    Terrarium,
    Dangers,
    Photos,
    Lots,
    Genealogie,
};

struct CDefinitionOnglet {
    COnglet onglet;
    std::int32_t bit;
    const char* titre;    // of the tab
    const char* caseMode; // of the display mode dialog's check box
};

inline constexpr std::array<CDefinitionOnglet, 13> kOnglets{{
    {COnglet::General, 0x0001, "Informations générales", "Informations générales"},
    {COnglet::Quotidien, 0x0002, "Quotidien", "Quotidiens"},
    {COnglet::Repas, 0x0004, "Repas", "Repas"},
    {COnglet::Mensuration, 0x0008, "Mensuration", "Mensurations"},
    {COnglet::Soins, 0x0010, "Soins et santé", "Soins"},
    {COnglet::Reproduction, 0x0020, "Reproduction", "Reproduction"},
    {COnglet::Proprietaires, 0x0040, "Propriétaires", "Propriétaires"},
    {COnglet::Observations, 0x0080, "Observations, ethologie", "Observations"},
    {COnglet::Terrarium, 0x0100, "Terrarium", "Terrariums"},
    {COnglet::Dangers, 0x0800, "Venimeux", "Dangers"},
    {COnglet::Photos, 0x1000, "Album photo", "Photos"},
    {COnglet::Lots, 0x2000, "Lots", "Lots"},
    {COnglet::Genealogie, 0x4000, "Généalogie", "Généalogie"},
}};

// The display mode presets.
inline constexpr std::int32_t kMasqueTout = 0x7FFF;
inline constexpr std::int32_t kMasqueRien = 0;
inline constexpr std::int32_t kMasqueOphidienSimple = 0x101F;
inline constexpr std::int32_t kMasqueOphidienConfirme = 0x487D;
inline constexpr std::int32_t kMasqueTerrariumSeul = 0x0100;

// The position of a tab in the view of a fiche of that mask; none when the
// mask leaves it out.
std::optional<int> positionOnglet(std::int32_t masque, COnglet onglet);
