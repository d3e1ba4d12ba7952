/*
 * Tests how the program finds its folders and how it installs itself on first start.
 * lireCheminVivadex pulls one key from the text of an ini file. The folder functions derive paths
 * from a CEnvironnement, using its home folder and falling back from the XDG variables. installer
 * and preparerDemarrage create the data folder and its delivered files on disk, keeping any file
 * that is already there.
 */
#include "configuration.h"
#include "dossiertemporaire.h"

#include <gtest/gtest.h>

TEST(Configuration, ValueOfTheKey) {
    struct Cas {
        std::string contenu;
        std::optional<std::string> attendu;
    };
    // 1980 spaces plus the 14 bytes of "CheminVivadex=" put the value at byte 1994. Only bytes
    // 1994–1999 fall inside the 2000 that are read, so the value is cut to the six bytes "/opt/v".
    const std::string loin = std::string(1980, ' ') + "CheminVivadex=/opt/vivadex\n";
    // The value stops at a line end (LF or CRLF), at the end of the text or at a NUL byte. A key
    // starting at byte 2000 or later is not found. Windows-1252 bytes (\xE9) come back as UTF-8,
    // and text that is already UTF-8 is left as it is.
    const std::vector<Cas> cas{
        {"CheminVivadex=/home/k/.local/share/vivadex\n", "/home/k/.local/share/vivadex"},
        {"CheminVivadex=/fin/sans/retour", "/fin/sans/retour"},
        {"[Vivadex]\r\nCheminVivadex=C:\\Vivadex\r\nAutre=1", "C:\\Vivadex"},
        {std::string("CheminVivadex=/a\0/b", 19), "/a"},
        {"Autre=1\n", std::nullopt},
        {"", std::nullopt},
        {std::string(2000, ' ') + "CheminVivadex=/trop/loin\n", std::nullopt},
        // The value is cut at the 2000th byte.
        {loin, "/opt/v"},
        {"CheminVivadex=/home/R\xE9mi\n", "/home/Rémi"},
        {"CheminVivadex=/home/Rémi\n", "/home/Rémi"},
    };
    for (const Cas& c : cas) {
        // Only the first 60 bytes go into the trace, so the cases padded with 2000 spaces do not
        // flood the failure output.
        SCOPED_TRACE(c.contenu.substr(0, 60));
        EXPECT_EQ(lireCheminVivadex(c.contenu), c.attendu);
    }
}

// With every XDG variable unset, the folders fall back under the home folder: .config,
// .local/share/vivadex and .cache/vivadex. When the variables are set they replace those bases,
// with vivadex appended for data and cache. With no home at all, no configuration folder exists.
TEST(Configuration, FoldersFollowTheXdgRules) {
    CEnvironnement env{"/home/k", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(dossierConfiguration(env), std::filesystem::path("/home/k/.config"));
    EXPECT_EQ(dossierProgrammeParDefaut(env),
              std::filesystem::path("/home/k/.local/share/vivadex"));
    EXPECT_EQ(dossierCache(env), std::filesystem::path("/home/k/.cache/vivadex"));
    EXPECT_EQ(fichierReglages(env), std::filesystem::path("/home/k/.config/vivadex/reglages.ini"));
    EXPECT_EQ(fichierSuivi(env), std::filesystem::path("/home/k/.config/vivadex/suivi.ini"));
    env.xdgConfigHome = "/xdg/config";
    env.xdgDataHome = "/xdg/data";
    env.xdgCacheHome = "/xdg/cache";
    EXPECT_EQ(dossierConfiguration(env), std::filesystem::path("/xdg/config"));
    EXPECT_EQ(dossierProgrammeParDefaut(env), std::filesystem::path("/xdg/data/vivadex"));
    EXPECT_EQ(dossierCache(env), std::filesystem::path("/xdg/cache/vivadex"));
    EXPECT_EQ(dossierConfiguration(CEnvironnement{}), std::nullopt);
    // The data prefix ends in the letter D, and file names such as Memos.dat are appended to it
    // directly.
    EXPECT_EQ(prefixeDonnees("/opt/vivadex"), "/opt/vivadex/Data/D");
}

TEST(Configuration, FirstStartInstallsAndKeepsWhatIsThere) {
    CDossierTemporaire dossier;
    const auto programme = dossier / "share/vivadex";
    const auto ini = dossier / "config/Vivadex.ini";
    std::filesystem::create_directories(programme / "Data");
    CDossierTemporaire::ecrire(programme / "Data/DMemos.dat", "memos du gardien");

    // installer writes an ini whose only line points at the program folder, creates
    // FichesImprimees, and writes each delivered file. It also creates an empty DPersistant.dat. A
    // DMemos.dat that already exists is left untouched.
    installer(programme, ini, {{"DTips.dat", {'1', '\n'}}});
    EXPECT_EQ(CDossierTemporaire::lire(ini), "CheminVivadex=" + programme.string() + "\n");
    EXPECT_EQ(lireCheminVivadex(CDossierTemporaire::lire(ini)), programme.string());
    EXPECT_TRUE(std::filesystem::is_directory(programme / "FichesImprimees"));
    EXPECT_EQ(CDossierTemporaire::lire(programme / "Data/DTips.dat"), "1\n");
    EXPECT_EQ(std::filesystem::file_size(programme / "Data/DPersistant.dat"), 0u);
    EXPECT_EQ(CDossierTemporaire::lire(programme / "Data/DMemos.dat"), "memos du gardien");
}

TEST(Configuration, AMissingDataFolderIsMadeAgain) {
    CDossierTemporaire dossier;
    const CEnvironnement env{dossier.chemin().string(), std::nullopt, std::nullopt, std::nullopt};
    const std::vector<CFichierLivre> livres{{"DTips.dat", {'1', '\n'}}};
    // The first call finds no configuration and installs everything. The second call finds the
    // ini, so it is not a first start, yet it still restores a Data folder that has been deleted,
    // along with the delivered files and the memo file.
    const CDemarrage premier = preparerDemarrage(env, livres);
    EXPECT_TRUE(premier.premierDemarrage);
    const auto donnees = dossier / ".local/share/vivadex/Data";
    std::filesystem::remove_all(donnees);

    const CDemarrage second = preparerDemarrage(env, livres);
    EXPECT_FALSE(second.premierDemarrage);
    EXPECT_EQ(second.cheminDonnees, premier.cheminDonnees);
    EXPECT_EQ(CDossierTemporaire::lire(donnees / "DTips.dat"), "1\n");
    EXPECT_TRUE(std::filesystem::exists(donnees / "DMemos.dat"));

    // One that cannot be made is reported with its path and the reason.
    std::filesystem::remove_all(donnees);
    // A plain file now stands where the Data folder must go, so the folder cannot be created. The
    // resulting CErreurDemarrage must include the Data path in its message.
    CDossierTemporaire::ecrire(dossier / ".local/share/vivadex/Data", "un fichier, pas un dossier");
    try {
        preparerDemarrage(env, livres);
        FAIL();
    } catch (const CErreurDemarrage& e) {
        EXPECT_NE(std::string(e.what()).find(donnees.string()), std::string::npos) << e.what();
    }
}
