/*
 * Archives and converts a terrarium: its number as an integer, eighteen condition texts, the name
 * that appeared at fiche version 18, then its variations as a tagged object list. The reader
 * consumes them in exactly this order.
 */
#include "fterrarium.h"

#include "serialiseur.h"

const CClasse CFTerrarium::kClasse = {"CFTerrarium", 0};

void CFTerrarium::serialiser(CSerialiseur& s) {
    s.entier("numero", numero);
    s.texte("dateCreation", dateCreation);
    s.texte("dateArrivee", dateArrivee);
    s.texte("dimensions", dimensions);
    s.texte("materiaux", materiaux);
    s.texte("etatGeneral", etatGeneral);
    s.texte("fermeture", fermeture);
    s.texte("ventilation", ventilation);
    s.texte("substrat", substrat);
    s.texte("recipientEau", recipientEau);
    s.texte("plantes", plantes);
    s.texte("typeClimat", typeClimat);
    s.texte("pointChaud", pointChaud);
    s.texte("pointFroid", pointFroid);
    s.texte("temperatureMoyenne", temperatureMoyenne);
    s.texte("temperatureNuit", temperatureNuit);
    s.texte("hygrometrie", hygrometrie);
    s.texte("eclairage", eclairage);
    s.texte("cycleEclairage", cycleEclairage);
    // Skipped for fiches older than version 18, which hold no name; when no fiche version is
    // published, the name is always included.
    if (s.champsPresentsFiche(18)) {
        s.texte("nom", nom);
    }
    // Each variation is read with its class tag and must be a CFVariations, or loading fails.
    s.liste("variations", variations);
}
