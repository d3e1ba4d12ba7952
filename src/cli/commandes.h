#pragma once

#include <optional>
#include <span>
#include <string_view>

// The commands of vdxtool that work over a stock folder, each given the
// arguments after its name; they return the tool's exit status and throw
// what main reports.
inline constexpr int kSucces = 0;
inline constexpr int kEchec = 1;
inline constexpr int kUsage = 2;

// "aujourdhui DOSSIER [--json] [--perte P] [--jours J] [--date J/M/AAAA]"
int aujourdhui(std::span<char* const> arguments);

// "chercher DOSSIER [TEXTE] [--sexe S] [--etat E] [--espece E] [--groupe G]
// [--dossier D] [--repas-plus-de N] [--retard] [--perte] [--mue-moins-de N]
// [--histoire H --du J/M/AAAA --au J/M/AAAA [--aucune]] [--date J/M/AAAA]
// [--donnees DOSSIER_DATA] [--json]": 0 when fiches answer, 1 when none.
int chercher(std::span<char* const> arguments);

// "csv FICHE.vdx [HISTOIRE]": one history in CSV, every one without a name.
int csv(const char* chemin, std::optional<std::string_view> nom);
// "importer FICHE.vdx repas|mensurations FICHIER.csv [--doublons]": the
// whole file or nothing.
int importer(const char* chemin, std::string_view nom, const char* fichierCsv, bool avecDoublons);

// "carte FICHE.vdx SORTIE.pdf [--a6]" and "etiquettes SORTIE.pdf FICHE.vdx...
// [--grille 3x8|3x7|2x7|2x4]": run by the helper vdxtool-pdf beside the
// tool, which draws with the program's PDF writer.
inline constexpr const char* kAssistantPdf = "vdxtool-pdf";
