#pragma once

#include "explorer/coeur/indexcheptel.h"
#include "horloge.h"
#include "persistant.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What the commands of vdxtool share: reading their options, the index of a
// stock folder, the shared data.

// A whole number within bounds; none otherwise.
std::optional<int> nombreOption(std::string_view texte, int minimum, int maximum);
// A date "J/M/AAAA" as the fiches hold them.
std::optional<std::chrono::year_month_day> dateOption(std::string_view texte);
// Noon of that day.
CMoment midi(std::chrono::year_month_day jour);
std::int32_t jourDe(const CMoment& moment);

// The index of a stock folder, brought level with it; throws CErreurFichier
// when the folder does not exist.
std::unique_ptr<CIndexCheptel> indexAJour(const std::filesystem::path& dossier);

// The three shared data files of a Data folder; a missing or damaged file
// is an error here, where the program would install or protect it.
CPersistant chargerDonnees(const std::filesystem::path& dossier);
// Those of the installation the configuration names; none when there is
// no installation.
std::optional<CPersistant> donneesInstallees();
