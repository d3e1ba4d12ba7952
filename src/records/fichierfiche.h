#pragma once

#include "ecrivainarchive.h"
#include "fichevivadex.h"
#include "fichier.h"
#include "horloge.h"

#include <filesystem>
#include <span>

struct CFicheLue {
    CFicheVivadex fiche;
    int versionLue = 0;   // as found in the file; the fiche itself is now current
    CEmpreinte empreinte; // of the file read, by chargerFiche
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

// The largest fiche read. Each byte of a fiche may become some 26 bytes of
// records in memory (an empty meal is 9 bytes on disk and 232 in memory):
// 128 Mo of fiche is over 3 Go of records, past what a keeper's computer
// gives one program, where the largest real fiches hold a few Mo (200,000
// meals make 11 Mo).
inline constexpr std::size_t kTailleMaxFiche = 128u << 20;
// The bytes of a fiche file: a regular file within kTailleMaxFiche whose
// first Int is a fiche version; anything else is refused, having read at
// most those four bytes. Throws CErreurFichier.
COctets lireOctetsFiche(const std::filesystem::path& chemin);

// Opening a fiche file: reading and dating. Throws CErreurFichier or
// CErreurArchive.
CFicheLue chargerFiche(const std::filesystem::path& chemin, const CMoment& maintenant);
// Throws CErreurFichier only; the file is replaced atomically. The print of
// the file written.
CEmpreinte enregistrerFiche(const std::filesystem::path& chemin, CFicheVivadex& fiche,
                            CSynchroDossier synchro = CSynchroDossier::Immediate);
