#pragma once

#include "fichierfiche.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Stocks of fiches written once in the temporary folder for the explorer's
// benchmarks.

// A fiche of about 50 kB: a thousand meals.
inline CFicheVivadex ficheDe50Ko(const std::string& nom) {
    CFicheVivadex fiche;
    fiche.general.petitNom = nom;
    fiche.general.genre = "Python";
    fiche.general.dateNaissance = "5/11/2018";
    for (int i = 0; i < 1000; ++i) {
        CFRepas& r = fiche.repas.emplace_back();
        r.date = std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/2020";
        r.typeRepas = i % 2 == 0 ? "Souris adulte" : "Rat sauteur";
        r.quantite = "1";
        r.heure = "20 : 15 : 0";
    }
    return fiche;
}

// `dossiers` folders of `fiches` fiches each under `racine`, made afresh;
// the first fiche of each folder is one of 50 kB, the others are small
// unless `grandes`.
inline std::vector<std::string> creerCheptel(const std::filesystem::path& racine, int dossiers,
                                             int fiches, bool grandes = false) {
    std::vector<std::string> chemins;
    std::filesystem::remove_all(racine);
    CFicheVivadex grande = ficheDe50Ko("Grande");
    CFicheVivadex petite;
    petite.general.petitNom = "Petite";
    const COctets octetsGrande = ecrireFiche(grande);
    const COctets octetsPetite = ecrireFiche(petite);
    for (int d = 0; d < dossiers; ++d) {
        const std::filesystem::path dossier = racine / ("Rack " + std::to_string(d));
        std::filesystem::create_directories(dossier);
        for (int f = 0; f < fiches; ++f) {
            const std::filesystem::path chemin = dossier / ("Animal " + std::to_string(f) + ".vdx");
            chemins.push_back(chemin.string());
            const COctets& octets = f == 0 || grandes ? octetsGrande : octetsPetite;
            std::FILE* fichier = std::fopen(chemin.c_str(), "wb");
            std::fwrite(octets.data(), 1, octets.size(), fichier);
            std::fclose(fichier);
        }
    }
    return chemins;
}
