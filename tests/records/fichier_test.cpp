#include "dossiertemporaire.h"
#include "fichier.h"
#include "fichierfiche.h"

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
    static std::span<const std::uint8_t> octets(const std::string& s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }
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
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(nombreDeFichiers(), 1u);
}

TEST_F(Fichiers, SaveThroughALinkReplacesItsTarget) {
    const fs::path cible = dossier_ / "vraie.vdx";
    const fs::path lien = dossier_ / "lien.vdx";
    ecrire(cible, "ancien");
    fs::create_symlink(cible, lien);
    ecrireFichierAtomique(lien, octets("nouveau"));
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(contenu(cible), "nouveau");
}

TEST_F(Fichiers, FailedSaveLeavesTheOldFileIntact) {
    const fs::path chemin = dossier_ / "boa.vdx";
    ecrire(chemin, "ancien");
    // A file size limit makes the write fail even for root.
    struct rlimit ancienne {};
    ::getrlimit(RLIMIT_FSIZE, &ancienne);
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
