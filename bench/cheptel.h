/*
 * Generates benchmark stocks of fiches and writes them to disk. ficheDe50Ko and ficheDeGardien
 * build CFicheVivadex records whose content depends only on their arguments, so every run writes
 * the same data. creerCheptel encodes one large and one small fiche with ecrireFiche a single
 * time, then writes those same bytes into many .vdx files under one root. It returns every path,
 * folder by folder, so callers can index into the stock without listing it.
 */
#pragma once

#include "fichierfiche.h"

#include <cstdio>
#include <filesystem>
#include <iterator>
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
    // Dates cycle day and month separately, so they are neither in order nor unique; only the
    // fiche's size matters here.
    for (int i = 0; i < 1000; ++i) {
        CFRepas& r = fiche.repas.emplace_back();
        r.date = std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/2020";
        r.typeRepas = i % 2 == 0 ? "Souris adulte" : "Rat sauteur";
        r.quantite = "1";
        r.heure = "20 : 15 : 0";
    }
    return fiche;
}

// About 50 kB of five years of keeping, different for each `graine`: weekly
// meals, monthly weighings, care, breeding, observations and the daily log,
// with the short notes keepers write.
inline CFicheVivadex ficheDeGardien(int graine) {
    static const char* const kNotes[] = {"",
                                         "",
                                         "",
                                         "refusé",
                                         "a mangé sans problème",
                                         "mue proche, yeux bleus",
                                         "proie décongelée tiède",
                                         "très actif ce soir",
                                         "a régurgité le lendemain"};
    // Dates use 28-day months and 336-day years, offset by graine % 300 so animals differ. With
    // graine 5 and jour 700, j is 705, which gives "6/2/2023".
    const auto date = [graine](int jour) {
        const int j = jour + graine % 300;
        return std::to_string(1 + j % 28) + "/" + std::to_string(1 + j / 28 % 12) + "/" +
               std::to_string(2021 + j / 336);
    };
    CFicheVivadex f;
    f.general.petitNom = "Animal " + std::to_string(graine);
    f.general.genre = graine % 3 == 0 ? "Python" : graine % 3 == 1 ? "Pantherophis" : "Morelia";
    f.general.espece = graine % 2 == 0 ? "regius" : "guttatus";
    f.general.nomVernaculaire = "Serpent n° " + std::to_string(graine);
    f.general.sexe = graine % 2 == 0 ? "Mâle" : "Femelle";
    f.general.dateNaissance = date(0);
    f.general.numeroCites = "FR-" + std::to_string(100000 + graine);
    // Meals are weekly, scaled into 336-day years. The last one, i = 259, lands on day 1668, close
    // to five of those years.
    for (int i = 0; i < 260; ++i) {
        CFRepas& r = f.repas.emplace_back();
        r.date = date(i * 7 * 336 / 365);
        r.typeRepas = i % 2 == 0 ? "Souris adulte" : "Rat sauteur";
        // Every seventeenth meal, starting with the first, is recorded as refused with quantity
        // "0".
        r.quantite = i % 17 == 0 ? "0" : "1";
        r.poids = std::to_string(20 + (i + graine) % 40);
        r.heure = "20 : 15 : 0";
        // Because 7 and the nine notes share no factor, successive meals cycle through all nine
        // notes evenly, so a third of them have an empty note.
        r.note = kNotes[(i * 7 + graine) % std::size(kNotes)];
    }
    // Sixty weighings, one per 28-day month. A note is added to every sixth one.
    for (int i = 0; i < 60; ++i) {
        CFMensuration& m = f.mensurations.emplace_back();
        m.date = date(i * 28);
        m.poids = std::to_string(300 + i * 15 + graine % 50);
        m.nomMesure3 = "Longueur totale";
        m.valeurMesure3 = std::to_string(60 + i / 2) + ",5";
        m.note = i % 6 == 0 ? "pesé après la mue, animal calme " + std::to_string(i) : "";
    }
    for (int i = 0; i < 20; ++i) {
        CFSoins& s = f.soins.emplace_back();
        s.date = date(i * 80);
        s.probleme = i % 2 == 0 ? "Acariens" : "Stomatite légère";
        s.medicament = i % 2 == 0 ? "Frontline en spray sur un chiffon" : "Bétadine diluée";
        s.dosage = "une application par jour pendant " + std::to_string(3 + i % 5) + " jours";
        s.note = "contrôle vétérinaire le " + date(i * 80 + 10);
    }
    for (int i = 0; i < 8; ++i) {
        CFReproduction& r = f.reproductions.emplace_back();
        r.date = date(300 + i * 40);
        r.evenement = i % 2 == 0 ? "Accouplement" : "Ponte";
        r.note = "avec le mâle " + std::to_string(graine + i) + ", " + std::to_string(i + 4) +
                 " oeufs fécondés, incubation à 31,5 °C";
    }
    for (int i = 0; i < 70; ++i) {
        CFObservations& o = f.observations.emplace_back();
        o.date = date(i * 24);
        o.titre = "Comportement " + std::to_string(i);
        o.note = "L'animal explore le terrarium en soirée, reste longtemps au point chaud et se "
                 "cache dans la boîte humide avant la mue. Observation " +
                 std::to_string(graine * 70 + i) + ".";
    }
    static const char* const kEvenements[] = {"Mue", "Déjection", "Changement de l'eau",
                                              "Changement du substrat"};
    // The daily log reaches day 1797, so with the largest offset its dates run into a seventh
    // year.
    for (int i = 0; i < 600; ++i) {
        CFQuotidien& q = f.quotidiens.emplace_back();
        q.date = date(i * 3);
        q.evenement = kEvenements[i % 4];
        q.note = i % 5 == 0 ? "complète" : "";
    }
    return f;
}

// `dossiers` folders of `fiches` fiches each under `racine`, made afresh;
// the first fiche of each folder is one of 50 kB, the others are small
// unless `grandes`.
inline std::vector<std::string> creerCheptel(const std::filesystem::path& racine, int dossiers,
                                             int fiches, bool grandes = false) {
    std::vector<std::string> chemins;
    // Whatever is already under racine is deleted first, so each call starts from an empty root.
    std::filesystem::remove_all(racine);
    CFicheVivadex grande = ficheDe50Ko("Grande");
    CFicheVivadex petite;
    petite.general.petitNom = "Petite";
    // Each fiche is encoded once here; every file below is a plain byte copy of one of these two
    // buffers.
    const COctets octetsGrande = ecrireFiche(grande);
    const COctets octetsPetite = ecrireFiche(petite);
    for (int d = 0; d < dossiers; ++d) {
        const std::filesystem::path dossier = racine / ("Rack " + std::to_string(d));
        std::filesystem::create_directories(dossier);
        for (int f = 0; f < fiches; ++f) {
            // With 100 folders of 100 fiches, this produces 10,000 paths, of which 100 are large
            // when grandes is false.
            const std::filesystem::path chemin = dossier / ("Animal " + std::to_string(f) + ".vdx");
            chemins.push_back(chemin.string());
            // The first fiche of each folder, or every fiche when grandes is set, gets the large
            // bytes.
            const COctets& octets = f == 0 || grandes ? octetsGrande : octetsPetite;
            std::FILE* fichier = std::fopen(chemin.c_str(), "wb");
            std::fwrite(octets.data(), 1, octets.size(), fichier);
            std::fclose(fichier);
        }
    }
    return chemins;
}
