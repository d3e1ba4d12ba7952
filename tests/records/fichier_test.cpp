/*
 * Exercises the disk side of saving and loading fiches, each test in a fresh temporary folder held
 * by the fixture. One-file saves must replace the file whole through a temporary sibling, keep its
 * permissions, write through a symbolic link to its target, refuse dangling links and read-only
 * files, and remove leftovers of interrupted saves; a set of files is written with a journal that
 * terminerEnsemble completes or undoes. Reads refuse anything that is not a regular file of
 * plausible size that starts like a fiche. CSimulationPanne makes each write step fail in turn to
 * check what the disk is left holding.
 */
#include "dossiertemporaire.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pannes.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class Fichiers : public ::testing::Test {
protected:
    static std::string contenu(const fs::path& chemin) { return CDossierTemporaire::lire(chemin); }
    static void ecrire(const fs::path& chemin, const std::string& texte) {
        CDossierTemporaire::ecrire(chemin, texte);
    }
    // Views the string's bytes without copying, so the span is valid only while the string lives;
    // for this reason the tests keep nouveau, a3 and b3 in named variables.
    static std::span<const std::uint8_t> octets(const std::string& s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }
    // Counts the folder's entries; a count that matches the expected files shows no temporary or
    // journal file was left behind.
    std::size_t nombreDeFichiers() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dossier_.chemin()), fs::directory_iterator()));
    }

    CDossierTemporaire dossier_;
};

} // namespace

TEST_F(Fichiers, SaveReplacesTheFileAndKeepsItsPermissions) {
    const fs::path chemin = dossier_ / "boa.vdx";
    ecrire(chemin, "ancien");
    ::chmod(chemin.c_str(), 0640);
    ecrireFichierAtomique(chemin, octets("nouveau contenu"));
    EXPECT_EQ(contenu(chemin), "nouveau contenu");
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    // The 0640 mode set on the old file must survive on its replacement.
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(nombreDeFichiers(), 1u);
}

TEST_F(Fichiers, SaveThroughALinkReplacesItsTarget) {
    const fs::path cible = dossier_ / "vraie.vdx";
    const fs::path lien = dossier_ / "lien.vdx";
    ecrire(cible, "ancien");
    fs::create_symlink(cible, lien);
    ecrireFichierAtomique(lien, octets("nouveau"));
    // The link itself must remain a link, with the new bytes in its target.
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(contenu(cible), "nouveau");
}

TEST_F(Fichiers, FailedSaveLeavesTheOldFileIntact) {
    const fs::path chemin = dossier_ / "boa.vdx";
    ecrire(chemin, "ancien");
    // A file size limit makes the write fail even for root.
    struct rlimit ancienne {};
    ::getrlimit(RLIMIT_FSIZE, &ancienne);
    // A 10-byte size limit makes the 1000-byte write fail. SIGXFSZ is ignored so exceeding the
    // limit makes the write return an error instead of killing the process.
    struct rlimit limite = ancienne;
    limite.rlim_cur = 10;
    auto* ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::string message;
    try {
        ecrireFichierAtomique(chemin, octets(std::string(1000, 'x')));
    } catch (const CErreurFichier& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, ancienSignal);
    EXPECT_NE(message.find("Impossible d'enregistrer le fichier"), std::string::npos) << message;
    EXPECT_NE(message.find("boa.vdx"), std::string::npos);
    EXPECT_EQ(contenu(chemin), "ancien");
    EXPECT_EQ(nombreDeFichiers(), 1u);
}

TEST_F(Fichiers, SaveIntoAMissingFolderSaysWhy) {
    try {
        ecrireFichierAtomique(dossier_ / "absent" / "boa.vdx", octets("x"));
        FAIL();
    } catch (const CErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("n'existe pas"), std::string::npos) << e.what();
    }
}

TEST_F(Fichiers, FicheRoundTripsThroughTheDisk) {
    CFicheVivadex fiche;
    fiche.general.petitNom = "Kaa";
    fiche.repas.emplace_back().typeRepas = "Souris";
    const fs::path chemin = dossier_ / "kaa.vdx";
    enregistrerFiche(chemin, fiche);
    CFicheLue lue = chargerFiche(chemin, CMoment{2026, 12, 12});
    EXPECT_EQ(lue.fiche.general.petitNom, "Kaa");
    EXPECT_EQ(lue.fiche.repas, fiche.repas);
    EXPECT_EQ(lue.fiche.anneeCreation, 2026);
    EXPECT_THROW(chargerFiche(dossier_ / "absente.vdx", CMoment{}), CErreurFichier);
}

TEST_F(Fichiers, ASetIsWrittenWholeOrNotAtAll) {
    const fs::path a = dossier_ / "a.dat";
    const fs::path b = dossier_ / "b.dat";
    ecrire(a, "ancien a");
    ecrire(b, "ancien b");
    const std::string nouveau = "nouveau";
    const std::vector<CFichierAEcrire> echoue{{a, octets(nouveau)},
                                              {b, octets(nouveau)},
                                              {dossier_ / "absent" / "c.dat", octets(nouveau)}};
    const fs::path journal = dossier_ / "journal";
    // The third file's folder is missing, so the whole set fails: a and b keep their old bytes and
    // the journal is gone.
    EXPECT_THROW(ecrireFichiersAtomiques(echoue, journal), CErreurFichier);
    EXPECT_EQ(contenu(a), "ancien a");
    EXPECT_EQ(contenu(b), "ancien b");
    EXPECT_EQ(nombreDeFichiers(), 2u);
    const std::vector<CFichierAEcrire> reussit{{a, octets(nouveau)}, {b, octets(nouveau)}};
    ecrireFichiersAtomiques(reussit, journal);
    EXPECT_EQ(contenu(a), "nouveau");
    EXPECT_EQ(contenu(b), "nouveau");
    EXPECT_EQ(nombreDeFichiers(), 2u);

    // Made to fail at each of its steps, the set stays old or becomes new
    // whole once the next reader finishes it, and leaves nothing behind.
    const std::string a3 = "a3";
    const std::string b3 = "b3";
    const std::vector<CFichierAEcrire> troisieme{{a, octets(a3)}, {b, octets(b3)}};
    // Each pass restores a2 and b2, fails step `etape` with EIO, then runs terminerEnsemble as the
    // next reader would; the set must be wholly old or wholly new, with only the two files
    // present. The loop ends at the first pass that reports no failure.
    for (std::size_t etape = 1;; ++etape) {
        ecrire(a, "a2");
        ecrire(b, "b2");
        bool echec = false;
        std::size_t etapes = 0;
        {
            const CSimulationPanne panne(etape, EIO);
            try {
                ecrireFichiersAtomiques(troisieme, journal);
            } catch (const CErreurFichier&) {
                echec = true;
            }
            // appels() gives the number of steps the simulation saw, which the final check
            // compares with the step that failed unseen.
            etapes = panne.appels();
        }
        terminerEnsemble(journal);
        const std::string ensemble = contenu(a) + contenu(b);
        EXPECT_TRUE(ensemble == "a2b2" || ensemble == "a3b3")
            << "étape " << etape << " : " << ensemble;
        EXPECT_EQ(nombreDeFichiers(), 2u) << "étape " << etape;
        if (!echec) {
            // Only the last step may fail unseen: the flush that makes the
            // journal's removal durable, which the next reader redoes.
            EXPECT_GE(etape, etapes);
            break;
        }
    }
}

TEST_F(Fichiers, TheNextSaveRemovesWhatAnInterruptedSaveLeft) {
    const fs::path chemin = dossier_ / "boa.vdx";
    // Leftovers have the form ".<name>.vdxtmp-" followed by six characters; each name in `autres`
    // differs from that in its dot, suffix, file name or length and must survive.
    for (const char* reste : {".boa.vdx.vdxtmp-aB3xYz", ".boa.vdx.vdxtmp-000000"}) {
        ecrire(dossier_ / reste, "copie abandonnée");
    }
    // Not the leftovers of this file: the keeper's own files among them.
    const char* autres[] = {".boa.vdx.backup",       ".boa.vdx.Notes1",           ".boa.vdx.aB3xYz",
                            "boa.vdx.vdxtmp-aB3xYz", ".python.vdx.vdxtmp-aB3xYz", ".boa.vdx",
                            ".boa.vdx.vdxtmp-abc"};
    for (const char* autre : autres) {
        ecrire(dossier_ / autre, "à garder");
    }
    ecrireFichierAtomique(chemin, octets("x"));
    EXPECT_FALSE(fs::exists(dossier_ / ".boa.vdx.vdxtmp-aB3xYz"));
    EXPECT_FALSE(fs::exists(dossier_ / ".boa.vdx.vdxtmp-000000"));
    for (const char* autre : autres) {
        EXPECT_EQ(contenu(dossier_ / autre), "à garder") << autre;
    }
}

TEST_F(Fichiers, ALinkToNoFileIsRefused) {
    const fs::path pendant = dossier_ / "pendant.vdx";
    // A dangling link and a link to itself: neither may be replaced nor its target created, so the
    // folder still holds only the two links.
    fs::create_symlink(dossier_ / "disparu.vdx", pendant);
    const fs::path boucle = dossier_ / "boucle.vdx";
    fs::create_symlink(boucle, boucle);
    for (const fs::path& lien : {pendant, boucle}) {
        try {
            ecrireFichierAtomique(lien, octets("x"));
            ADD_FAILURE() << lien;
        } catch (const CErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find("lien symbolique"), std::string::npos);
        }
        EXPECT_TRUE(fs::is_symlink(lien));
    }
    EXPECT_FALSE(fs::exists(dossier_ / "disparu.vdx"));
    EXPECT_EQ(nombreDeFichiers(), 2u);
}

TEST_F(Fichiers, AReadOnlyFileIsNeverReplaced) {
    const fs::path chemin = dossier_ / "boa.vdx";
    ecrire(chemin, "protégé");
    ::chmod(chemin.c_str(), 0444);
    try {
        ecrireFichierAtomique(chemin, octets("x"));
        FAIL();
    } catch (const CErreurFichier& e) {
        // The read-only refusal comes with a fixed message naming the path, and the file keeps its
        // content.
        EXPECT_EQ(std::string(e.what()), "Impossible d'écrire sur " + chemin.string() +
                                             ", il est en lecture seule ou en cours "
                                             "d'utilisation.");
    }
    EXPECT_EQ(contenu(chemin), "protégé");
    EXPECT_EQ(nombreDeFichiers(), 1u);
}

// What a stock folder may hold besides fiches: each is refused at once, by
// what it is or by its size, having read nothing past a fiche's first four
// bytes.
TEST_F(Fichiers, OnlyRegularFilesOfAPlausibleSizeThatStartAsAFicheAreRead) {
    // A FIFO, a link to /dev/zero, a sparse file of 3 GiB, a folder and a 1000-byte text file,
    // each named .vdx; each must be refused with a reason and its name in the message.
    const fs::path tube = dossier_ / "fifo.vdx";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dossier_ / "zero.vdx");
    const fs::path enorme = dossier_ / "film.vdx";
    {
        std::ofstream f(enorme, std::ios::binary);
        // Seeking to one byte before 3 GiB and writing a single byte gives a 3072 Mo size without
        // writing 3 GiB of data, which the message compares with the 128 Mo bound.
        f.seekp((std::streamoff{3} << 30) - 1);
        f.put('\0');
    }
    fs::create_directory(dossier_ / "dossier.vdx");
    ecrire(dossier_ / "texte.vdx", std::string(1000, 'x'));
    struct Cas {
        const char* nom;
        const char* raison;
    };
    const Cas cas[] = {{"fifo.vdx", "ce n'est pas un fichier ordinaire"},
                       {"zero.vdx", "ce n'est pas un fichier ordinaire"},
                       {"film.vdx", "il est trop grand (3072 Mo, au plus 128 Mo)"},
                       {"dossier.vdx", "c'est un dossier"},
                       {"texte.vdx", "ce n'est pas une fiche Vivadex"}};
    for (const Cas& c : cas) {
        try {
            lireOctetsFiche(dossier_ / c.nom);
            ADD_FAILURE() << c.nom << " lu";
        } catch (const CErreurFichier& e) {
            EXPECT_NE(std::string(e.what()).find(c.raison), std::string::npos)
                << c.nom << " : " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.nom), std::string::npos) << e.what();
        }
    }
    // refusLecture returns the reason a path cannot be read within the given bound, or no value
    // when it can.
    EXPECT_EQ(refusLecture(tube, 100),
              std::optional<std::string>("ce n'est pas un fichier ordinaire (tube, "
                                         "périphérique ou prise)"));
    // Within the bound, any data file reads whole.
    ecrire(dossier_ / "court.txt", "abc");
    EXPECT_EQ(lireFichier(dossier_ / "court.txt", 3).size(), 3u);
    // The bound is inclusive: a 3-byte file reads with bound 3 and is refused with bound 2.
    EXPECT_THROW(lireFichier(dossier_ / "court.txt", 2), CErreurFichier);
}

// A fiche's save, made to fail at each of its steps: the failure is
// reported, nothing is left beside the fiche, and the old file stays byte
// for byte, but at the last step: the new one is in place then and only its
// folder's flush failed, which the keeper is told to save again.
TEST_F(Fichiers, EachStepOfASaveMadeToFailLeavesTheOldFiche) {
    const fs::path chemin = dossier_ / "kaa.vdx";
    CFicheVivadex ancienne;
    ancienne.general.petitNom = "Ancienne";
    enregistrerFiche(chemin, ancienne);
    const std::string avant = contenu(chemin);
    CFicheVivadex nouvelle;
    nouvelle.general.petitNom = "Nouvelle";
    // The old bytes are restored before each run; a run counts as failed when enregistrerFiche
    // throws, and its message must name the path. Every failed step must be reported, leave only
    // the fiche, and keep the old bytes except at the last step.
    chaqueEtapeEnPanne(
        [&] { ecrire(chemin, avant); },
        [&] {
            try {
                enregistrerFiche(chemin, nouvelle);
                return true;
            } catch (const CErreurFichier& e) {
                EXPECT_NE(std::string(e.what()).find(chemin.string()), std::string::npos)
                    << e.what();
                return false;
            }
        },
        [&](std::size_t etape, std::size_t etapes, bool reussi) {
            EXPECT_FALSE(reussi);
            EXPECT_EQ(nombreDeFichiers(), 1u);
            EXPECT_EQ(contenu(chemin) == avant, etape < etapes);
        });
}
