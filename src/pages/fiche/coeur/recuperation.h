#pragma once

#include "fichevivadex.h"
#include "horloge.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The recovery of open fiches after a crash, without widgets. While a fiche
// has unsaved changes, its state is kept in a recovery file of the
// program's folder (never beside the keeper's fiche): the fiche's own
// archive "<id>.vdx" and a text "<id>.origine" with the fiche's path and the
// time of the change. A save or a close removes them.

inline constexpr const char* kDossierRecuperation = "Recuperation";

// The recovery of one open fiche: `cle` tells fiches apart (the fiche's
// path, or a mark of a fiche without a file yet), `origine` is the fiche's
// path, empty for a fiche without one.
struct CCleRecuperation {
    std::string cle;
    std::string origine;
};

// Writes the recovery file of a fiche, atomically. Throws CErreurFichier.
void ecrireRecuperation(const std::filesystem::path& dossier, const CCleRecuperation& cle,
                        CFicheVivadex& fiche, const CMoment& moment);
// Removes it; nothing when there is none.
void effacerRecuperation(const std::filesystem::path& dossier, const std::string& cle);

// A recovery file found at start.
struct CRecuperable {
    std::filesystem::path fichier;     // the "<id>.vdx"
    std::string origine;               // the fiche's path, empty when unknown
    std::string moment;                // "12/12/2026 10:05:00", empty when unknown
    std::optional<std::string> erreur; // why the file cannot be read
};
std::vector<CRecuperable> listerRecuperations(const std::filesystem::path& dossier);
// The fiche a recovery file holds. Throws CErreurFichier or CErreurArchive.
CFicheVivadex lireRecuperation(const CRecuperable& recuperable);
// Removes a recovery file the keeper gave up.
void supprimerRecuperation(const CRecuperable& recuperable);
