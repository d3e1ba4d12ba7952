#pragma once

// Records built in one line, for the tests of the core and of the interface.

#include "fentreegardemanger.h"
#include "fmensuration.h"
#include "fquotidien.h"
#include "frepas.h"
#include "fvariations.h"

#include <array>
#include <string>

inline CFEntreeGardeManger entreeGardeManger(const std::string& type, const std::string& quantite,
                                             const std::string& alarme,
                                             const std::string& prix = "") {
    CFEntreeGardeManger e;
    e.type = type;
    e.quantite = quantite;
    e.niveauAlarme = alarme;
    e.prix = prix;
    return e;
}

inline CFQuotidien quotidien(const std::string& evenement, const std::string& date) {
    CFQuotidien q;
    q.evenement = evenement;
    q.date = date;
    return q;
}

inline CFVariations variation(const std::string& date, int type, const std::string& valeur) {
    CFVariations v;
    v.date = date;
    v.typeVariation = type;
    v.valeur = valeur;
    return v;
}

// `rangs`: the name and value of the third size row, then the second, then
// the first, as the page lists them.
inline CFMensuration mesure(const std::string& date, const std::string& poids,
                            const std::array<std::string, 6>& rangs = {}) {
    CFMensuration m;
    m.date = date;
    m.poids = poids;
    m.nomMesure3 = rangs[0];
    m.valeurMesure3 = rangs[1];
    m.nomMesure2 = rangs[2];
    m.valeurMesure2 = rangs[3];
    m.nomMesure1 = rangs[4];
    m.valeurMesure1 = rangs[5];
    return m;
}

inline CFRepas repas(const std::string& date, const std::string& quantite = "1",
                     const std::string& type = "Souris", const std::string& note = "") {
    CFRepas r;
    r.date = date;
    r.typeRepas = type;
    r.quantite = quantite;
    r.note = note;
    return r;
}
