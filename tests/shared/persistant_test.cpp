/*
 * Tests CPersistant, which loads and saves three binary files (settings, groups, memos) that share
 * one path prefix. The expected bytes are built by hand with CAttendu: 32-bit version numbers,
 * 16-bit counts, length-prefixed texts and class tags. charger reports missing and unreadable
 * files in a CBilan. A file that was refused is never overwritten by enregistrer. Groups and memos
 * are read according to the settings version, so a bad settings file makes all three unreadable.
 */
#include "dossiertemporaire.h"
#include "pannes.h"
#include "persistant.h"
#include "records/octets.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Copies the built bytes into a string, which is the form the temporary folder helpers write and
// compare.
std::string texte(const CAttendu& octets) {
    return {octets.v().begin(), octets.v().end()};
}

// The settings file of version 20, by hand: a genre, an owner, a pantry
// entry; no nickname, lists and texts of later versions absent.
CAttendu reglagesVersion20() {
    // Opens with the version number, one genre "Python", and six empty lists.
    CAttendu o;
    o.entier(20).mot(1).texte("Python");
    for (int i = 0; i < 6; ++i) {
        o.mot(0);
    }
    o.mot(0).mot(0);                                           // problems, medications
    // One owner: a new-class tag, the town "Lyon", then eight empty texts.
    o.mot(1).classe("CFProprietaires").texte("Lyon").vides(8); // owners
    o.mot(0);                                                  // terrariums
    // After the terrariums come an empty diet list, the folder path, and the two 32-bit values 0
    // and 1.
    o.mot(0).texte("/home/k/cheptel").entier(0).entier(1);     // diets, folder, explorer, bin
    o.mot(0).mot(0).mot(0);                                    // lot events, memo titles, messages
    o.mot(1).classe("CFEntreeGardeManger").texte("Souris").texte("12").vides(2);
    return o;
}

// The same data written back at version 24: every field present.
CAttendu reglagesVersion24() {
    CAttendu o;
    // Up to the pantry entry these are the same bytes as version 20, apart from the version
    // number. The problem and medication counts now sit among the first eight empty lists, and the
    // terrarium and diet counts are written together.
    o.entier(24).mot(1).texte("Python");
    for (int i = 0; i < 8; ++i) {
        o.mot(0);
    }
    o.mot(1).classe("CFProprietaires").texte("Lyon").vides(8);
    o.mot(0).mot(0).texte("/home/k/cheptel").entier(0).entier(1);
    o.mot(0).mot(0).mot(0);
    o.mot(1).classe("CFEntreeGardeManger").texte("Souris").texte("12").vides(2);
    // The tail is absent from the version 20 file: the default nickname, an empty text, five empty
    // lists, the 32-bit value 1 and a final empty text.
    o.texte("VotrePseudo").vides(1);
    for (int i = 0; i < 5; ++i) {
        o.mot(0);
    }
    return o.entier(1).vides(1);
}

// All three files live under a fresh temporary folder. Each file's path is the prefix "<folder>/D"
// followed by its name from kNomsFichiers.
class Persistant : public ::testing::Test {
protected:
    std::string prefixe() const { return (dossier_ / "D").string(); }
    std::filesystem::path fichier(CPersistant::Fichier f) const {
        return prefixe() + CPersistant::kNomsFichiers[f];
    }
    void ecrire(CPersistant::Fichier f, const std::string& octets) const {
        CDossierTemporaire::ecrire(fichier(f), octets);
    }
    // Empty files count as present and readable, and they load as the defaults. This lets each
    // test replace only the file it is about.
    void ecrireVides() const {
        for (auto f : {CPersistant::kReglages, CPersistant::kGroupes, CPersistant::kMemos}) {
            ecrire(f, "");
        }
    }

    CDossierTemporaire dossier_;
};

} // namespace

TEST_F(Persistant, EmptyFilesHoldTheDefaults) {
    ecrireVides();
    CPersistant p;
    const CPersistant::CBilan bilan = p.charger(prefixe());
    EXPECT_TRUE(bilan.manquants.empty());
    EXPECT_TRUE(bilan.illisibles.empty());
    // Empty settings load at the current version, 24, with the default nickname, explorer 1, bin 0
    // and tips at start 1.
    EXPECT_EQ(p.version, 24);
    EXPECT_EQ(p.pseudo, "VotrePseudo");
    EXPECT_EQ(p.explorateurAuDemarrage, 1);
    EXPECT_EQ(p.corbeilleVisible, 0);
    EXPECT_EQ(p.astucesAuDemarrage, 1);
    EXPECT_TRUE(p.genres.empty());
    EXPECT_TRUE(p.memos.empty());
    EXPECT_FALSE(p.astucesMontrees);
}

TEST_F(Persistant, Version20GetsTheNicknameAndSavesAsVersion24) {
    ecrireVides();
    ecrire(CPersistant::kReglages, texte(reglagesVersion20()));
    CPersistant p;
    p.charger(prefixe());
    // The version read from the file is kept in memory as 20. The nickname missing from that
    // version takes its default, and explorer 0 comes from the file rather than from the default
    // 1.
    EXPECT_EQ(p.version, 20);
    EXPECT_EQ(p.pseudo, "VotrePseudo");
    ASSERT_EQ(p.gardeManger.size(), 1u);
    EXPECT_EQ(p.gardeManger[0].quantite, "12");
    EXPECT_EQ(p.proprietairesConnus[0].ville, "Lyon");
    EXPECT_EQ(p.repertoireCheptel, "/home/k/cheptel");
    EXPECT_EQ(p.explorateurAuDemarrage, 0);
    EXPECT_TRUE(p.enregistrer(prefixe()).empty());
    // Saving always writes the version 24 layout. With no groups, the groups file is two zero
    // counts; with no memos, the memos file is one zero count.
    EXPECT_EQ(CDossierTemporaire::lire(fichier(CPersistant::kReglages)),
              texte(reglagesVersion24()));
    EXPECT_EQ(CDossierTemporaire::lire(fichier(CPersistant::kGroupes)),
              texte(CAttendu().mot(0).mot(0)));
    EXPECT_EQ(CDossierTemporaire::lire(fichier(CPersistant::kMemos)), texte(CAttendu().mot(0)));
}

TEST_F(Persistant, EmptyNicknameComesBackAsTheDefault) {
    ecrireVides();
    CPersistant p;
    p.pseudo = "";
    p.enregistrer(prefixe());
    CPersistant relu;
    relu.charger(prefixe());
    // An empty nickname is saved, but it loads back as "VotrePseudo".
    EXPECT_EQ(relu.pseudo, "VotrePseudo");
}

// Memos beside settings below version 19 cannot be read: their file is
// refused, so that it is never written back empty.
TEST_F(Persistant, MemosOfSettingsBelowVersion19AreNotRead) {
    ecrireVides();
    CAttendu version18;
    version18.entier(18);
    // Twelve empty counts come first, then an empty folder text and the values 1 and 0, then one
    // more count. With the two counts that follow, the file holds fifteen counts in all.
    for (int i = 0; i < 13; ++i) {
        version18.mot(0); // 7 + 2 arrays, 2 lists, diets
        if (i == 11) {
            version18.vides(1).entier(1).entier(0); // folder, explorer, bin
        }
    }
    version18.mot(0).mot(0);
    ecrire(CPersistant::kReglages, texte(version18));
    const CAttendu memos =
        CAttendu().mot(1).classe("CFMemos").texte("1/1/2004").texte("Vermifuge").vides(1);
    ecrire(CPersistant::kMemos, texte(memos));
    CPersistant p;
    const CPersistant::CBilan bilan = p.charger(prefixe());
    ASSERT_EQ(bilan.illisibles.size(), 1u);
    // Only the memos file is refused, while the settings at version 18 load normally. Saving then
    // leaves the memos file byte for byte as it was.
    EXPECT_EQ(bilan.illisibles[0].first, fichier(CPersistant::kMemos));
    EXPECT_EQ(p.version, 18);
    EXPECT_TRUE(p.memos.empty());
    EXPECT_TRUE(p.enregistrer(prefixe()).empty());
    EXPECT_EQ(CDossierTemporaire::lire(fichier(CPersistant::kMemos)), texte(memos));

    // Once the settings are empty, and so at the current version, the same memos file reads
    // normally.
    ecrire(CPersistant::kReglages, "");
    CPersistant courant;
    courant.charger(prefixe());
    ASSERT_EQ(courant.memos.size(), 1u);
    EXPECT_EQ(courant.memos[0].titre, "Vermifuge");
}

TEST_F(Persistant, EveryFieldRoundTrips) {
    ecrireVides();
    CPersistant p;
    p.genres = {"Python", "Boa"};
    p.especes = {"regius"};
    p.nomsCommuns = {"Python royal"};
    p.etats = {"En forme"};
    p.typesNourriture = {"Souris"};
    p.typesMensuration = {"Longueur"};
    p.typesReproduction = {"Ponte"};
    p.problemesSoins = {"Acariens"};
    p.medicamentsSoins = {"Bétadine"};
    p.proprietairesConnus.emplace_back().nom = "Dupont";
    p.listeTerrarium.emplace_back().variations.emplace_back().valeur = "+2";
    p.regimes = {"Rongeurs"};
    p.repertoireCheptel = "/home/k/cheptel";
    p.explorateurAuDemarrage = 0;
    p.corbeilleVisible = 1;
    p.typesEvenementLot = {"Naissance"};
    p.titresMemos = {"Vermifuge"};
    p.messagesMemos = {"Donner le vermifuge"};
    p.gardeManger.emplace_back().niveauAlarme = "5";
    p.pseudo = "Kaa";
    p.texteComplementaire1 = "un";
    p.fichesSerpents = {"/a.vdx"};
    p.fichesTortues = {"/b.vdx"};
    p.fichesLezards = {"/c.vdx"};
    p.fichesMygales = {"/d.vdx"};
    p.fichesAmphibiens = {"/e.vdx"};
    p.astucesAuDemarrage = 0;
    p.texteComplementaire2 = "deux";
    p.groupes.emplace_back().elements = {"/a.vdx", "/b.vdx"};
    p.infosGroupes.emplace_back().enclosCommun = "Grand";
    p.memos.emplace_back().message = "Nettoyer";
    ASSERT_TRUE(p.enregistrer(prefixe()).empty());

    CPersistant relu;
    relu.charger(prefixe());
    // Every field was set to a value other than its default, so full equality shows that each one
    // is written and read back.
    EXPECT_EQ(relu, p);
}

TEST_F(Persistant, DamagedFileIsRefusedAndNeverOverwritten) {
    ecrireVides();
    // The first 30 bytes of the version 20 file stop inside the data, so the settings cannot be
    // read to their end.
    const std::string tronque = texte(reglagesVersion20()).substr(0, 30);
    ecrire(CPersistant::kReglages, tronque);
    const std::string memos = texte(CAttendu().mot(1).classe("CFMemos").vides(3));
    ecrire(CPersistant::kMemos, memos);

    CPersistant p;
    const CPersistant::CBilan bilan = p.charger(prefixe());
    // The groups and memos go with the settings they are read with.
    ASSERT_EQ(bilan.illisibles.size(), 3u);
    EXPECT_EQ(bilan.illisibles[0].first, fichier(CPersistant::kReglages));
    EXPECT_EQ(bilan.illisibles[2].first, fichier(CPersistant::kMemos));
    EXPECT_FALSE(p.modifiable(CPersistant::kMemos));
    EXPECT_EQ(p.genres, std::vector<std::string>{});
    EXPECT_TRUE(p.memos.empty());

    // Nothing of what could not be trusted is written back.
    p.genres = {"Python"};
    p.memos.emplace_back();
    // Saving reports no error, yet the refused files keep their exact bytes even after the fields
    // were changed in memory.
    EXPECT_TRUE(p.enregistrer(prefixe()).empty());
    EXPECT_EQ(CDossierTemporaire::lire(fichier(CPersistant::kReglages)), tronque);
    EXPECT_EQ(CDossierTemporaire::lire(fichier(CPersistant::kMemos)), memos);
}

TEST_F(Persistant, MissingFilesAreReportedAndCreatedEmptyOnRequest) {
    ecrire(CPersistant::kGroupes, "");
    CPersistant p;
    const CPersistant::CBilan bilan = p.charger(prefixe());
    // Only the groups file exists. The two missing paths are reported in the order settings, then
    // memos, and charger does not create them.
    ASSERT_EQ(bilan.manquants.size(), 2u);
    EXPECT_EQ(bilan.manquants[0], fichier(CPersistant::kReglages));
    EXPECT_EQ(bilan.manquants[1], fichier(CPersistant::kMemos));
    EXPECT_FALSE(std::filesystem::exists(fichier(CPersistant::kReglages)));

    // creerVides makes each listed file with zero bytes and returns one message for each failure.
    // An empty result means every file was made.
    EXPECT_TRUE(CPersistant::creerVides(bilan.manquants).empty());
    EXPECT_EQ(std::filesystem::file_size(fichier(CPersistant::kReglages)), 0u);
    CPersistant ensuite;
    EXPECT_TRUE(ensuite.charger(prefixe()).manquants.empty());

    // A file that cannot be made says where and why.
    const auto impossible = dossier_ / "absent" / "DMemos.dat";
    // The folder "absent" does not exist, so this file cannot be created, and its error message
    // must name the path.
    const std::vector<std::string> erreurs = CPersistant::creerVides({impossible});
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_NE(erreurs[0].find(impossible.string()), std::string::npos) << erreurs[0];
}

TEST_F(Persistant, WhatCannotBeReadWholeIsRefused) {
    const std::string reglages = texte(reglagesVersion24());
    // Three memos whose count lost a bit: one memo is read, two are left.
    CAttendu troisMemos;
    // The first memo brings in the class descriptor. The second and third are tagged 0x8001 and do
    // not repeat the descriptor.
    troisMemos.mot(3).classe("CFMemos").vides(3).mot(0x8001).vides(3).mot(0x8001).vides(3);
    std::string unSurTrois = texte(troisMemos);
    // Setting the low byte of the count changes it from 3 to 1. One memo is then read and bytes
    // are left over, so the file is refused.
    unSurTrois[0] = 1;
    std::string version8 = reglages; // 24 with one bit flipped
    // 24 is binary 11000 and 8 is binary 01000, so clearing one bit gives a version that is
    // refused. Version 0 and version −1 are refused as well.
    version8[0] = 8;
    struct Cas {
        const char* nom;
        CPersistant::Fichier fichier;
        std::string octets;
    };
    const Cas cas[] = {
        {"réglages suivis d'octets", CPersistant::kReglages, reglages + "x"},
        {"réglages de version 8", CPersistant::kReglages, version8},
        {"réglages de version 0", CPersistant::kReglages, texte(CAttendu().entier(0))},
        {"réglages de version négative", CPersistant::kReglages, texte(CAttendu().entier(-1))},
        {"mémos comptés 1 sur 3", CPersistant::kMemos, unSurTrois},
        {"groupes suivis d'octets", CPersistant::kGroupes, texte(CAttendu().mot(0).mot(0).mot(0))},
    };
    for (const Cas& c : cas) {
        ecrireVides();
        ecrire(c.fichier, c.octets);
        CPersistant p;
        const CPersistant::CBilan bilan = p.charger(prefixe());
        ASSERT_FALSE(bilan.illisibles.empty()) << c.nom;
        EXPECT_EQ(bilan.illisibles[0].first, fichier(c.fichier)) << c.nom;
        EXPECT_TRUE(p.enregistrer(prefixe()).empty());
        // Each refused file must keep its exact bytes after a save.
        EXPECT_EQ(CDossierTemporaire::lire(fichier(c.fichier)), c.octets) << c.nom;
    }
    ecrireVides();
    ecrire(CPersistant::kMemos, texte(troisMemos));
    CPersistant p;
    // The intact three-memo file reads with no complaint.
    EXPECT_TRUE(p.charger(prefixe()).illisibles.empty());
    EXPECT_EQ(p.memos.size(), 3u);
}

TEST_F(Persistant, TheStartRemovesWhatAnInterruptedSaveLeft) {
    ecrireVides();
    // A leftover file named after DMemos.dat with a ".vdxtmp-" suffix, in the same folder, is
    // removed by charger.
    const std::filesystem::path reste = dossier_ / ".DMemos.dat.vdxtmp-Ab12Cd";
    CDossierTemporaire::ecrire(reste, "copie abandonnée");
    CPersistant p;
    p.charger(prefixe());
    EXPECT_FALSE(std::filesystem::exists(reste));
}

// A child process saves the set over and over, each time with a new mark in
// each of the three files, and is killed at a random moment: whoever reads
// the set next finds the three marks alike, every time.
TEST_F(Persistant, KilledWhileSavingTheSetIsOldOrNewNeverMixed) {
    ecrireVides();
    CPersistant p;
    p.charger(prefixe());
    int generation = 0;
    tuerAuHasard(
        200,
        [&] {
            // The process id and a growing counter make every saved mark distinct.
            const std::string marque =
                std::to_string(::getpid()) + "-" + std::to_string(++generation);
            // The same mark goes into all three files: the nickname in the settings, a group
            // element in the groups file, and a memo title in the memos file.
            p.pseudo = marque;
            p.groupes.assign(1, CTableauChaines{});
            p.groupes[0].elements = {marque};
            p.infosGroupes.assign(1, CFInfoGroupe{});
            p.memos.assign(1, CFMemos{});
            p.memos[0].titre = marque;
            p.enregistrer(prefixe());
        },
        [&](int) {
            CPersistant relu;
            ASSERT_TRUE(relu.charger(prefixe()).illisibles.empty());
            // No memo means that no full save has happened yet, so the groups must still be empty
            // as well.
            if (relu.memos.empty()) {
                EXPECT_TRUE(relu.groupes.empty());
                return;
            }
            ASSERT_EQ(relu.groupes.size(), 1u);
            // When a save has landed, the group element and the memo title must equal the
            // nickname, which proves that all three files come from the same save.
            EXPECT_EQ(relu.groupes[0].elements, std::vector<std::string>{relu.pseudo});
            EXPECT_EQ(relu.memos[0].titre, relu.pseudo);
        });
}
