/*
 * Gives the root record its descriptor and its body, which serialises the version first and then
 * each group of fields under the version that introduced it. When reading, the version read is
 * published to the serialiser before any nested record runs, and it is replaced by kVersionFiche
 * at the end.
 */
#include "fichevivadex.h"

#include "serialiseur.h"

const CClasse CFicheVivadex::kClasse = {"CFicheVivadex", 0};

// A reader reads only what the file's version had; the records below learn
// that version from the serialiser. Whatever was read, the current version
// is what gets written next.
void CFicheVivadex::serialiser(CSerialiseur& s) {
    s.version("version", version, kVersionFiche);
    if (s.charge()) {
        s.publierVersionFiche(version);
    }
    // The version is copied once, so every guard below tests the same value, whatever the body
    // does to version.
    const int lue = version;
    // The writer answers true to every guard, so it writes every field, whatever lue holds. The
    // guards follow the order of fields in the file, not the order of versions: the creation date
    // of version 30 comes before the general record of version 12.
    if (s.champsPresents(lue, 15)) {
        s.entier("lectureSeule", lectureSeule);
        s.texte("motDePasse", motDePasse);
    }
    if (s.champsPresents(lue, 17)) {
        s.entier("tailleRegle", tailleRegle);
    }
    if (s.champsPresents(lue, 30)) {
        s.entier("jourCreation", jourCreation);
        s.entier("moisCreation", moisCreation);
        s.entier("anneeCreation", anneeCreation);
    }
    if (s.champsPresents(lue, 12)) {
        s.enregistrement("general", general);
        s.liste("repas", repas);
        s.liste("mensurations", mensurations);
        s.liste("soins", soins);
        s.liste("reproductions", reproductions);
    }
    if (s.champsPresents(lue, 13)) {
        s.liste("observations", observations);
    }
    if (s.champsPresents(lue, 14)) {
        s.liste("terrariums", terrariums);
        s.liste("proprietaires", proprietaires);
    }
    if (s.champsPresents(lue, 21)) {
        s.liste("quotidiens", quotidiens);
    }
    if (s.champsPresents(lue, 22)) {
        s.enregistrement("danger", danger);
    }
    if (s.champsPresents(lue, 25)) {
        s.liste("lots", lots);
    }
    if (s.champsPresents(lue, 29)) {
        s.textes("photos", photos);
    }
    if (s.champsPresents(lue, 33)) {
        s.entier("modeAffichage", modeAffichage);
    }
    if (s.charge()) {
        version = kVersionFiche;
    }
}
