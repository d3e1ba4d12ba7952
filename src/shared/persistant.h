#pragma once

#include "ecrivainarchive.h"
#include "fentreegardemanger.h"
#include "finfogroupe.h"
#include "finfoidentification.h"
#include "finfolivrees.h"
#include "finfolivreesinventaire.h"
#include "fmemos.h"
#include "fproprietaires.h"
#include "fterrarium.h"
#include "tableauchaines.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

class CSerialiseur;

// What belongs to no single fiche: the values the dialogs remember, the
// owner and terrarium libraries, the pantry, memos, groups and settings.
// Kept in three archives of the data folder, named by a prefix followed by
// "Persistant.dat", "InfosGroupes.dat" and "Memos.dat".
class CPersistant {
public:
    static constexpr std::int32_t kVersion = 24;
    static constexpr const char* kPseudoParDefaut = "VotrePseudo";

    enum Fichier { kReglages, kGroupes, kMemos };
    static constexpr std::array<const char*, 3> kNomsFichiers{"Persistant.dat", "InfosGroupes.dat",
                                                              "Memos.dat"};

    struct CBilan {
        // Missing files; the program creates them empty and asks for a restart.
        std::vector<std::filesystem::path> manquants;
        // Damaged files, left as they are and never overwritten, with the
        // reason (the groups and memos are read with the version of the
        // settings, so they go with a damaged settings file).
        std::vector<std::pair<std::filesystem::path, std::string>> illisibles;
    };

    // Reads the three files of `prefixe`; an empty file holds the defaults.
    // What interrupted saves left beside them is removed first.
    // A damaged file is refused whole: its fields keep their defaults. The
    // groups and memos are read with the version of the settings file, so
    // they are left unread when it is damaged.
    CBilan charger(const std::string& prefixe);

    // Reads the bytes of one file, whole or not at all: throws
    // CErreurArchive and changes nothing when they cannot be. The groups and
    // memos are read with the version of the settings read before.
    void lire(Fichier fichier, std::span<const std::uint8_t> octets);
    // The bytes of one file, at the current version.
    COctets ecrire(Fichier fichier);

    // Whether a change to what a file holds can be saved: false for a file
    // that could not be read, which is never written.
    bool modifiable(Fichier fichier) const;

    // Creates the missing files empty, never replacing one that exists;
    // returns why some could not be.
    static std::vector<std::string> creerVides(const std::vector<std::filesystem::path>& chemins);

    // Writes the three files as a set, except those that could not be
    // read: either all are replaced or none. Returns why they could not be.
    std::vector<std::string> enregistrer(const std::string& prefixe);
    // The bytes the three files would hold now (empty for a file that is
    // never written): the program compares them with what it last saved.
    std::array<COctets, 3> octetsDuJeu();

    bool operator==(const CPersistant&) const = default;

    // The bodies of the three files.
    void serialiserReglages(CSerialiseur& s);
    void serialiserGroupes(CSerialiseur& s);
    void serialiserMemos(CSerialiseur& s);

    std::int32_t version = kVersion; // as read; always written as kVersion
    std::vector<std::string> genres;
    std::vector<std::string> especes;
    std::vector<std::string> nomsCommuns;
    std::vector<std::string> etats;
    std::vector<std::string> typesNourriture;
    std::vector<std::string> typesMensuration;
    std::vector<std::string> typesReproduction;
    std::vector<std::string> problemesSoins;          // from version 5
    std::vector<std::string> medicamentsSoins;        // from version 5
    std::vector<CFProprietaires> proprietairesConnus; // from version 6
    std::vector<CFTerrarium> listeTerrarium;          // from version 7
    std::vector<std::string> regimes;                 // from version 8
    std::string repertoireCheptel;                    // from version 10
    std::int32_t explorateurAuDemarrage = 1;          // from version 11
    std::int32_t corbeilleVisible = 0;                // from version 12
    std::vector<std::string> typesEvenementLot;       // from version 17
    std::vector<std::string> titresMemos;             // from version 18
    std::vector<std::string> messagesMemos;           // same index as the titles
    std::vector<CFEntreeGardeManger> gardeManger;     // from version 20
    std::string pseudo = kPseudoParDefaut;            // from version 21
    std::string texteComplementaire1;
    std::vector<std::string> fichesSerpents; // from version 22
    std::vector<std::string> fichesTortues;
    std::vector<std::string> fichesLezards;
    std::vector<std::string> fichesMygales;
    std::vector<std::string> fichesAmphibiens;
    std::int32_t astucesAuDemarrage = 1; // from version 23
    std::string texteComplementaire2;    // from version 24

    std::vector<CTableauChaines> groupes;   // InfosGroupes.dat, from version 13
    std::vector<CFInfoGroupe> infosGroupes; // from version 14

    std::vector<CFMemos> memos; // Memos.dat, from version 19

    // Held in memory only.
    bool astucesMontrees = false;
    CFInfoIdentification identification;
    std::vector<CFInfoLivreES> livreEntreesSorties;
    std::vector<CFInfoLivreESInventaire> inventaire;

private:
    std::array<bool, 3> illisible_{};
};
