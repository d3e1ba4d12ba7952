#pragma once

#include "ecrivainarchive.h"
#include "fichevivadex.h"
#include "fichier.h"
#include "horloge.h"

#include <filesystem>
#include <span>

struct CFicheLue {
    CFicheVivadex fiche;
    int versionLue = 0; // as found in the file; the fiche itself is now current
};

// Reads a whole fiche as stored; throws CErreurArchive and keeps nothing
// when the bytes are not a fiche.
CFicheLue lireFiche(std::span<const std::uint8_t> octets);

// A fiche saved before it was ever opened has the creation date 1/1/1; the
// first opening dates it.
void daterCreation(CFicheVivadex& fiche, const CMoment& maintenant);

// The bytes of the fiche at the current version; `tailleAttendue`, when
// known (the size of the file it replaces), spares the buffer its growth.
COctets ecrireFiche(CFicheVivadex& fiche, std::size_t tailleAttendue = 0);

// Opening a fiche file: reading and dating. Throws CErreurFichier or
// CErreurArchive.
CFicheLue chargerFiche(const std::filesystem::path& chemin, const CMoment& maintenant);
// Throws CErreurFichier only; the file is replaced atomically.
void enregistrerFiche(const std::filesystem::path& chemin, CFicheVivadex& fiche,
                      CSynchroDossier synchro = CSynchroDossier::Immediate);
