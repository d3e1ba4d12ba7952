/*
 * Checks how the application object starts up. On a fresh home folder it installs the program and
 * shows a visible window, and that window saves the shared data when it closes. On a home folder
 * that is already installed it starts over the installation's data prefix. When the configuration
 * lacks the program path, or there is no home folder at all, `demarrer` returns false and the
 * scripted platform receives the reason as a message. Each test makes its own `CInstallationTest`,
 * so the temporary home folders never mix.
 */
#include "app/mainframe.h"
#include "app/vivadexapp.h"
#include "environnementtest.h"
#include "testinterface.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestVivadexApp : public CTestInterface {
    Q_OBJECT

private slots:
    void firstStartInstallsAndShowsTheWindow();
    void installedProgramStarts();
    void missingKeyEndsTheProgram();
    void noHomeFolderEndsTheProgram();
};

void TestVivadexApp::firstStartInstallsAndShowsTheWindow() {
    CInstallationTest installation;
    CHorloge horloge;
    CVivadexApp vivadex(plateforme(), horloge, installation.environnement());
    QVERIFY(vivadex.demarrer({}));
    QVERIFY(vivadex.fenetre() != nullptr);
    QVERIFY(vivadex.fenetre()->isVisible());

    // The first start writes the configuration with just the program path line, so the whole file
    // is compared, not only a key.
    QFile ini(installation.dossier() + "/.config/Vivadex.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), ("CheminVivadex=" + installation.programme() + "\n").toUtf8());
    QVERIFY(QDir(installation.programme() + "/FichesImprimees").exists());
    // Every delivered book file must be copied into Data under its own name; `DTips.dat` is
    // checked by name so that an empty list cannot pass.
    const std::vector<CFichierLivre> livres = CVivadexApp::fichiersLivres();
    QVERIFY(std::any_of(livres.begin(), livres.end(),
                        [](const CFichierLivre& l) { return l.first == "DTips.dat"; }));
    for (const CFichierLivre& livre : livres) {
        QVERIFY(QFile::exists(installation.programme() + "/Data/" +
                              QString::fromStdString(livre.first)));
    }
    // A change made through the window must reach disk through `close()`; reading the file back
    // with a fresh `CPersistant` proves it was saved, not just kept in memory.
    vivadex.fenetre()->persistant().pseudo = "Kaa";
    QVERIFY(vivadex.fenetre()->close());
    CPersistant relu;
    relu.charger(installation.cheminDonnees());
    QCOMPARE(relu.pseudo, std::string("Kaa"));
}

void TestVivadexApp::installedProgramStarts() {
    CInstallationTest installation;
    installation.installer();
    CHorloge horloge;
    CVivadexApp vivadex(plateforme(), horloge, installation.environnement());
    QVERIFY(vivadex.demarrer({}));
    QCOMPARE(vivadex.fenetre()->cheminDonnees(), installation.cheminDonnees());
}

void TestVivadexApp::missingKeyEndsTheProgram() {
    CInstallationTest installation;
    // The configuration file exists but has only another key, so the program path is missing
    // rather than the file.
    QDir().mkpath(installation.dossier() + "/.config");
    QFile ini(installation.dossier() + "/.config/Vivadex.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Vivadex]\nAutre=1\n");
    ini.close();
    CHorloge horloge;
    CVivadexApp vivadex(plateforme(), horloge, installation.environnement());
    QVERIFY(!vivadex.demarrer({}));
    QVERIFY(vivadex.fenetre() == nullptr);
    // Taking the texts both checks the message and marks it read; otherwise `cleanup()` would fail
    // this test for an unread message.
    QCOMPARE(
        plateforme().prendreTextes(),
        QStringList{"Le chemin du logiciel est introuvable. \nVeuillez réinstaller le logiciel."});
}

void TestVivadexApp::noHomeFolderEndsTheProgram() {
    CHorloge horloge;
    // A default `CEnvironnement` carries no home folder, so no configuration path can be made.
    CVivadexApp vivadex(plateforme(), horloge, CEnvironnement{});
    QVERIFY(!vivadex.demarrer({}));
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Problème à la récupération du répertoire d'installation de Windows"});
}

QTEST_MAIN(TestVivadexApp)
#include "vivadexapp_test.moc"
