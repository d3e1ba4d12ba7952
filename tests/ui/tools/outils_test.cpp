/*
 * Tests the tips window, the experience counter and the main window's start sequence. preparer
 * creates and installs a fresh test installation, clears the persistent state and fixes the clock
 * at 12/12/2026 10:00. The helpers write raw data files and minimal fiche files, so each test
 * controls exactly what the tools read. The start test builds a whole CMainFrame on data saved to
 * disk and answers its dialogs through prevoirDialogue.
 */
#include "app/commandes.h"
#include "app/fichiersrecents.h"
#include "app/mainframe.h"
#include "app/vivadexapp.h"
#include "environnementtest.h"
#include "fichierfiche.h"
#include "testinterface.h"
#include "tools/astuces.h"
#include "tools/experience.h"
#include "tools/rappelmemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

// Writes contenu as the file's whole content, creating it or replacing what was there.
void ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(contenu);
}

// Saves a fiche holding only its arrival and departure dates, and returns its path so calls can be
// nested.
QString fiche(const QString& chemin, const std::string& arrivee, const std::string& depart) {
    CFicheVivadex f;
    f.general.dateArrivee = arrivee;
    f.general.dateDepart = depart;
    enregistrerFiche(chemin.toStdString(), f);
    return chemin;
}

} // namespace

class TestOutils : public CTestInterface {
    Q_OBJECT

private slots:
    void tipOfTheDay();
    void tipsSettingOnlyChangesOnFermer();
    void tipsFileWithoutTips();
    void experienceCountsAnimalYears();
    void experienceRefusals();
    void startShowsTipsOnceThenDueMemos();

private:
    void preparer() override;

    std::unique_ptr<CInstallationTest> installation_;
    CPersistant persistant_;
    CHorloge horloge_;
};

void TestOutils::preparer() {
    installation_ = std::make_unique<CInstallationTest>();
    installation_->installer();
    persistant_ = CPersistant();
    horloge_.fixer(CMoment{2026, 12, 12, 10, 0, 0});
}

void TestOutils::tipOfTheDay() {
    const QString fichier = installation_->fichierDonnees("Tips.dat");
    // The header gives the tip count, and each tip sits between "#<" and "#>". The shown text
    // drops the "0-" prefix and the '#' characters, so "#x." is shown as "x.".
    ecrire(fichier, "Nombre d'astuces : 1\n#<\n0-Pesez vos\nanimaux #x.#>\n");
    CAstuces astuces(persistant_, fichier.toStdString(), 7);
    QCOMPARE(astuces.windowTitle(), QStringLiteral("Les astuces de Vivadex"));
    QCOMPARE(astuces.texte()->toPlainText(),
             QStringLiteral("Saviez vous que ...\n\nPesez vos\nanimaux x."));
    QVERIFY(astuces.auDemarrage()->isChecked());
    // Every tip delivered with the program can be drawn.
    for (const auto& [nom, octets] : CVivadexApp::fichiersLivres()) {
        if (nom == "DTips.dat") {
            ecrire(fichier, QByteArray(reinterpret_cast<const char*>(octets.data()),
                                       static_cast<qsizetype>(octets.size())));
        }
    }
    CAstuces livrees(persistant_, fichier.toStdString(), 1);
    // 200 draws give every bundled tip its chance to show. Each draw must keep the header and must
    // not end in "Failed".
    for (int i = 0; i < 200; ++i) {
        livrees.astuceSuivante();
        QVERIFY(livrees.texte()->toPlainText().startsWith("Saviez vous que ...\n\n"));
        QVERIFY(!livrees.texte()->toPlainText().endsWith("Failed"));
    }
}

void TestOutils::tipsSettingOnlyChangesOnFermer() {
    // A missing tips file leaves the text empty instead of failing.
    CAstuces astuces(persistant_, "/absent/DTips.dat", 1);
    QVERIFY(astuces.texte()->toPlainText().isEmpty());
    astuces.auDemarrage()->setChecked(false);
    astuces.reject();
    // Rejecting the window discards the unticked box; only fermer writes it, turning 1 into 0.
    QCOMPARE(persistant_.astucesAuDemarrage, 1);
    astuces.fermer();
    QCOMPARE(persistant_.astucesAuDemarrage, 0);
}

void TestOutils::tipsFileWithoutTips() {
    const QString fichier = installation_->fichierDonnees("Tips.dat");
    // Both a zero count and a file with no header report that no tip is available.
    for (const QByteArray& contenu : {QByteArray("Nombre d'astuces : 0\n"), QByteArray("rien\n")}) {
        ecrire(fichier, contenu);
        CAstuces astuces(persistant_, fichier.toStdString(), 1);
        QVERIFY(astuces.texte()->toPlainText().startsWith("Aucune astuce n'est disponible"));
    }
}

void TestOutils::experienceCountsAnimalYears() {
    // Arrival 1/1/2000 and departure 1/1/2003 give 3 animal-years. The second fiche has no arrival
    // date.
    const QString boa = fiche(installation_->dossier() + "/boa.vdx", "1/1/2000", "1/1/2003");
    const QString sansArrivee = fiche(installation_->dossier() + "/x.vdx", "?", "");
    CExperience experience(persistant_, plateforme(), horloge_);
    QCOMPARE(experience.resultat()->text(), QStringLiteral("Vous possédez .. reptiles-année."));
    experience.groupe()->setCurrentIndex(3);
    // Index 3 is the snake group. With no group chosen, the label shows ".." and "reptiles".
    QCOMPARE(experience.resultat()->text(), QStringLiteral("Vous possédez 0 Serpents-année."));
    // The same boa is chosen twice, together with the fiche that has no arrival date.
    plateforme().prevoirFichiers({boa, sansArrivee, boa});
    experience.ajouter();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Au moins une fiche n'a pas pu être ajoutée, car le champ 'Date "
                         "d'arrivée' n'est pas renseigné"});
    QCOMPARE(persistant_.fichesSerpents.size(), std::size_t{2});
    QCOMPARE(experience.fiches()->count(), 2);
    // The fiche with no arrival date is refused with one message, and the boa is added twice, so 3
    // + 3 = 6.
    QCOMPARE(experience.resultat()->text(), QStringLiteral("Vous possédez 6 Serpents-année."));

    // A current line that is not selected is no selection.
    experience.fiches()->setCurrentRow(1);
    experience.fiches()->clearSelection();
    experience.supprimer();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Selectionnez d'abord une fiche à supprimer."});
    experience.fiches()->setCurrentRow(1);
    experience.supprimer();
    QCOMPARE(persistant_.fichesSerpents.size(), std::size_t{1});
    // One boa is left, so 3 animal-years.
    QCOMPARE(experience.resultat()->text(), QStringLiteral("Vous possédez 3 Serpents-année."));

    // A fiche that can no longer be read stays listed and counts nothing.
    QFile::remove(boa);
    // Switching to another group and back reloads the fiches from disk.
    experience.groupe()->setCurrentIndex(0);
    experience.groupe()->setCurrentIndex(3);
    QCOMPARE(experience.fiches()->count(), 1);
    // The deleted boa file still has its line but adds 0 years.
    QCOMPARE(experience.resultat()->text(), QStringLiteral("Vous possédez 0 Serpents-année."));
}

void TestOutils::experienceRefusals() {
    CExperience experience(persistant_, plateforme(), horloge_);
    experience.ajouter();
    experience.supprimer();
    // Group 0 is no type: both adding and deleting are refused. Group 1 has no fiches, so deleting
    // asks for a fiche first.
    experience.groupe()->setCurrentIndex(1);
    experience.supprimer();
    const QList<CPlateformeScenario::CEchange> messages = plateforme().prendreMessages();
    // These messages carry an empty caption.
    QCOMPARE(messages, (QList<CPlateformeScenario::CEchange>{
                           {"Selectionnez d'abord un type d'années", ""},
                           {"Selectionnez d'abord un type d'années", ""},
                           {"Selectionnez d'abord une fiche à supprimer.", ""}}));
    const QString texte = installation_->dossier() + "/texte.vdx";
    ecrire(texte, "pas une fiche");
    plateforme().prevoirFichiers({texte});
    experience.ajouter();
    // A file that is not a fiche is refused with a message naming it.
    QVERIFY(plateforme().prendreTextes().last().contains("texte.vdx"));
    QCOMPARE(plateforme().choixFichiers().last().titre, QStringLiteral("Sélection :"));
    QCOMPARE(plateforme().choixFichiers().last().filtre, QStringLiteral("Vivadex (*.vdx)"));
    // Index 1 is the lizard group, which stays empty after the refusal.
    QVERIFY(persistant_.fichesLezards.empty());
}

void TestOutils::startShowsTipsOnceThenDueMemos() {
    CPersistant donnees;
    CFMemos aujourdhui;
    // Only the memo due on the clock's day, 12/12/2026, should raise a reminder.
    aujourdhui.date = "12/12/2026";
    aujourdhui.titre = "Aujourd'hui";
    CFMemos demain;
    demain.date = "13/12/2026";
    demain.titre = "Demain";
    donnees.memos = {aujourdhui, demain};
    // The explorer opens at start too, on a stock folder yet to be made.
    donnees.repertoireCheptel = "/dossier/absent";
    // The data is saved where the main window reads it, so the start sees these memos and this
    // folder.
    donnees.enregistrer(installation_->cheminDonnees());
    ecrire(installation_->fichierDonnees("Tips.dat"), "Nombre d'astuces : 1\n#<\n0-Une.#>\n");

    CFichiersRecents recents(installation_->fichierRecents());
    CMainFrame fenetre(plateforme(), horloge_, installation_->cheminDonnees(), recents);
    QStringList rappels;
    plateforme().prevoirDialogue<CAstuces>([](CAstuces& astuces) { astuces.fermer(); });
    plateforme().prevoirDialogue<CRappelMemo>([&](CRappelMemo& rappel) {
        rappels << rappel.texte();
        rappel.accept();
    });
    QVERIFY(fenetre.demarrer());
    // The tips come first, then the reminders, one second after the start.
    QTRY_COMPARE_WITH_TIMEOUT(plateforme().dialogues().size(), 2, 3000);
    QCOMPARE(plateforme().dialogues(), QStringList({"Les astuces de Vivadex", "Mémo !"}));
    // The due memo has no message, so its text ends after the blank line.
    QCOMPARE(rappels, QStringList{"Pour le : 12/12/2026\n\n"});
    QCOMPARE(fenetre.persistant().memos.size(), std::size_t{1});
    // Accepting the reminder removed the due memo; tomorrow's memo remains.
    QCOMPARE(fenetre.persistant().memos[0].titre, std::string("Demain"));
    QVERIFY(fenetre.persistant().astucesMontrees);
    // The explorer exists even though its stock folder is absent.
    QVERIFY(fenetre.explorateur() != nullptr);

    // From the menu, the tips show whatever the setting.
    fenetre.persistant().astucesAuDemarrage = 0;
    plateforme().prevoirDialogue<CAstuces>([](CAstuces& astuces) { astuces.reject(); });
    fenetre.commandes().action(CCommande::Astuces)->trigger();
    // The menu opened a third dialog, the tips, after the two of the start.
    QCOMPARE(plateforme().dialogues().size(), 3);
}

QTEST_MAIN(TestOutils)
#include "outils_test.moc"
