/*
 * Loads and saves fiche files. Loading reads the bytes only once their first four pass as a known
 * version, deserialises them, takes the file's print from those same bytes and dates a fiche that
 * was never opened. Saving serialises into a buffer sized from the old file, replaces that file
 * atomically and returns the new print.
 */
#include "fichierfiche.h"

#include "erreurarchive.h"
#include "fichier.h"
#include "lecteurarchive.h"

CFicheLue lireFiche(std::span<const std::uint8_t> octets) {
    CLecteurArchive lecteur(octets);
    CFicheLue lue;
    lue.fiche.serialiser(lecteur);
    lue.versionLue = lecteur.versionFiche();
    if (lue.versionLue < 1) {
        throw CErreurArchive(CErreurArchive::Genre::Format,
                             "version de fiche " + std::to_string(lue.versionLue));
    }
    lecteur.exigerFin();
    return lue;
}

void daterCreation(CFicheVivadex& fiche, const CMoment& maintenant) {
    if (fiche.jourCreation == 1 && fiche.moisCreation == 1 && fiche.anneeCreation == 1) {
        fiche.jourCreation = maintenant.jour;
        fiche.moisCreation = maintenant.mois;
        fiche.anneeCreation = maintenant.annee;
    }
}

COctets ecrireFiche(CFicheVivadex& fiche, std::size_t tailleAttendue) {
    CEcrivainArchive ecrivain;
    if (tailleAttendue > 0) {
        // A fiche grows little between two saves.
        ecrivain.reserver(tailleAttendue + tailleAttendue / 8 + 4096);
    }
    fiche.serialiser(ecrivain);
    return ecrivain.prendreOctets();
}

namespace {

bool commenceCommeUneFiche(std::span<const std::uint8_t> debut) {
    // The four bytes are read little-endian, so 03 00 00 00 gives 3. The last byte is widened to
    // unsigned before its shift of 24, and a set high bit gives a negative version, which is
    // refused.
    const std::int32_t version = static_cast<std::int32_t>(
        debut[0] | debut[1] << 8 | debut[2] << 16 | static_cast<std::uint32_t>(debut[3]) << 24);
    return version >= 1 && version <= kVersionFiche;
}

constexpr CEntete kEnteteFiche{4, commenceCommeUneFiche, "une fiche Vivadex"};

} // namespace

COctets lireOctetsFiche(const std::filesystem::path& chemin) {
    return lireFichier(chemin, kTailleMaxFiche, &kEnteteFiche);
}

CFicheLue chargerFiche(const std::filesystem::path& chemin, const CMoment& maintenant) {
    const COctets octets = lireOctetsFiche(chemin);
    CFicheLue lue = lireFiche(octets);
    lue.empreinte = empreinteDe(chemin, octets);
    daterCreation(lue.fiche, maintenant);
    return lue;
}

CEmpreinte enregistrerFiche(const std::filesystem::path& chemin, CFicheVivadex& fiche,
                            CSynchroDossier synchro) {
    COctets octets;
    std::error_code absent;
    // A missing file sets the error and gives a size of 0, so nothing is reserved.
    const std::uintmax_t ancienne = std::filesystem::file_size(chemin, absent);
    try {
        octets = ecrireFiche(fiche, absent ? 0 : static_cast<std::size_t>(ancienne));
    } catch (const CErreurArchive& e) {
        throw CErreurFichier("Impossible d'enregistrer le fichier « " + chemin.string() +
                             " » : " + e.what() + ".");
    }
    ecrireFichierAtomique(chemin, octets, synchro);
    return empreinteDe(chemin, octets);
}
