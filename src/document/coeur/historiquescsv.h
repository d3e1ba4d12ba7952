#pragma once

#include "csv.h"
#include "fichevivadex.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The histories of a fiche in CSV, to a spreadsheet and back.

enum class CHistoireCsv {
    Repas,
    Mensurations,
    Soins,
    Reproduction,
    Observations,
    Quotidien,
    Lots,
    Proprietaires,
    Terrariums,
    Variations,
};
struct CDefinitionHistoire {
    CHistoireCsv histoire;
    const char* nom;   // for scripts and file names: "repas" gives "repas.csv"
    const char* titre; // for the keeper
};
inline constexpr std::array<CDefinitionHistoire, 10> kHistoiresCsv{{
    {CHistoireCsv::Repas, "repas", "Repas"},
    {CHistoireCsv::Mensurations, "mensurations", "Mensurations"},
    {CHistoireCsv::Soins, "soins", "Soins et santé"},
    {CHistoireCsv::Reproduction, "reproduction", "Reproduction"},
    {CHistoireCsv::Observations, "observations", "Observations, éthologie"},
    {CHistoireCsv::Quotidien, "quotidien", "Quotidien"},
    {CHistoireCsv::Lots, "lots", "Lots"},
    {CHistoireCsv::Proprietaires, "proprietaires", "Propriétaires"},
    {CHistoireCsv::Terrariums, "terrariums", "Terrariums"},
    {CHistoireCsv::Variations, "variations", "Variations des terrariums"},
}};
const CDefinitionHistoire& definition(CHistoireCsv histoire);
std::optional<CHistoireCsv> histoireCsvNommee(std::string_view nom);
std::string nomFichierCsv(CHistoireCsv histoire);

// The header of a history: each date as the fiche holds it, then as an ISO
// date ("2026-12-06", empty when the date cannot be read).
std::vector<std::string> enteteCsv(CHistoireCsv histoire);
std::vector<std::vector<std::string>> lignesCsv(const CFicheVivadex& fiche, CHistoireCsv histoire);

// A whole file: the byte order mark, the header, the lines of each fiche in
// turn; with `nommer`, a first column "Fiche" gives each line's fiche.
struct CFicheNommee {
    std::string nom;
    const CFicheVivadex* fiche;
};
std::string fichierCsv(CHistoireCsv histoire, std::span<const CFicheNommee> fiches, bool nommer);

// Import, of meals and measurements. Each field of the history is fed by a
// column of the file, or by none; a file with Vivadex's own header maps
// itself.
bool estImportable(CHistoireCsv histoire);
using CCorrespondance = std::vector<std::optional<std::size_t>>; // by field of enteteCsv
CCorrespondance correspondanceDe(const std::vector<std::string>& entete, CHistoireCsv histoire);
// The history whose fields the header names most: measurements when they
// win, meals otherwise.
CHistoireCsv histoireProbable(const std::vector<std::string>& entete);

struct CRefusCsv {
    std::size_t ligne;
    std::string raison; // "date non comprise : 31/2/2026"
    bool operator==(const CRefusCsv&) const = default;
};
struct CImportCsv {
    CHistoireCsv histoire = CHistoireCsv::Repas;
    std::vector<CFRepas> repas; // for CHistoireCsv::Repas
    std::vector<CFMensuration> mensurations;
    std::vector<std::size_t> lignesLues; // of the file, in the order read
    std::vector<CRefusCsv> refus;
    std::size_t nombre() const { return lignesLues.size(); }
};
// The lines after the header, each read into an entry or refused with its
// reason: a date that cannot be read (the fiche's form or ISO), a column
// the line does not have, a number that is not one.
CImportCsv analyserImport(const CTableCsv& table, CHistoireCsv histoire,
                          const CCorrespondance& correspondance);
// How many of the entries the fiche already holds, equal in every field.
std::size_t doublons(const CFicheVivadex& fiche, const CImportCsv& import);
// Appends the entries in date order (the order read among equal dates),
// those the fiche holds already left out unless `avecDoublons`; returns how
// many were added.
std::size_t ajouterImport(CFicheVivadex& fiche, const CImportCsv& import, bool avecDoublons);
