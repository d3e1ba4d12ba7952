/*
 * UI tests for creating, opening, saving, closing, recovering and printing fiches through the main
 * window, driven by a scripted platform double. Before each command, a test queues what the keeper
 * would do: answers with prevoirQuestion, prevoirReponse or prevoirChoix, chosen paths with
 * prevoirChemin, and dialog callbacks with prevoirDialogue. Afterwards it reads back what was
 * recorded: questions, texts, dialogs and opened addresses. Answers must be queued before the
 * command that consumes them. prendreTextes hands back only the texts recorded since its last
 * call, so each comparison sees only the latest messages. Fixture fiches are written with
 * ecrireFiche into the installation folder that preparer sets up.
 */
#include "app/commandes.h"
#include "app/gestionfiches.h"
#include "app/recuperation.h"
#include "app/vivadexapp.h"
#include "document/assistant.h"
#include "document/impressioncarte.h"
#include "document/modeaffichage.h"
#include "document/optionsfiche.h"
#include "document/vivadexview.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pages/animal/editiongeneral.h"
#include "pages/animal/general.h"
#include "pages/fiche/vivadexdoc.h"
#include "testfenetre.h"
#include "tools/astuces.h"
#include "widgets/listesouvenirs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

// Collects the tab labels in index order, so a whole tab layout can be checked with one QCOMPARE.
QStringList titresOnglets(QTabWidget* onglets) {
    QStringList t;
    for (int i = 0; i < onglets->count(); ++i) {
        t << onglets->tabText(i);
    }
    return t;
}

// Reads a file's raw bytes for byte-for-byte comparisons. A file that cannot be opened gives an
// empty array, which differs from any written fiche.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// Test fixture over CTestFenetre, which supplies installation_, fenetre_, recents_ and horloge_.
// Each private slot is one QTest case.
class TestFiches : public CTestFenetre {
    Q_OBJECT

private slots:
    void assistantAsksBothQuestionsInTurn();
    void assistantBuildsThePathAndKeepsTheGeneralInformation();
    void assistantCancelled();
    void assistantRefusesAFolderThatIsNotOne();
    void newFicheNeverReplacesAFileSilently();
    void firstSaveWithoutStepFourProposesTheTypedName();
    void openedFicheSavesBackTheSameBytes();
    void unreadableFicheOpensNothing();
    void closingAModifiedFicheAsks();
    void closingTheWindowAsksForEveryModifiedFiche();
    void displayModeAppliesAtTheNextOpening();
    void fichePasswordRules();
    void commandLineAndRecentFilesOpenFiches();
    void ctrlSSavesTheFicheChosenInTheWindowMenu();
    void unsavedChangesAreRecoveredAfterAnAbruptEnd();
    void aFicheChangedOnDiskIsNeverOverwrittenWithoutAWord();
    void theCardOpensAsAPdf();

private:
    void preparer() override;
    // By default the display mask is 0x7FFF and no terrariums are written.
    // openedFicheSavesBackTheSameBytes shows that this mask opens thirteen tabs.
    QString ecrireFiche(const QString& nom, int masque = 0x7FFF, int terrariums = 0);
};

// Sets up the installation first, then the main window that the tests drive through fenetre_.
void TestFiches::preparer() {
    preparerInstallation();
    fenetre_ = nouvelleFenetre();
}

// Builds a minimal fiche with fixed general fields, saves it under the installation folder and
// returns its full path. Later checks depend on these values: the subtitle "Python  regius  (  )
// Femelle" and the card file name "Kaa - carte.pdf" both come from them.
QString TestFiches::ecrireFiche(const QString& nom, int masque, int terrariums) {
    CFicheVivadex fiche;
    fiche.jourCreation = 3;
    fiche.moisCreation = 4;
    fiche.anneeCreation = 2005;
    fiche.modeAffichage = masque;
    fiche.general.petitNom = "Kaa";
    fiche.general.genre = "Python";
    fiche.general.espece = "regius";
    fiche.general.sexe = "Femelle";
    // Adds default-constructed terrariums, so a round trip can also cover terrarium records.
    fiche.terrariums.resize(static_cast<std::size_t>(terrariums));
    const QString chemin = installation_->dossier() + "/" + nom;
    enregistrerFiche(chemin.toStdString(), fiche);
    return chemin;
}

// Without a name, creer only asks for one and asks no question. With a name, it first asks about
// the display mode, then about the general information, and a No to either leaves the dialog
// unaccepted. Trace: No gives one question, Yes+No gives two, Yes+Yes gives two and accepts, for
// five questions in all. No folder was chosen, so the path stays empty.
void TestFiches::assistantAsksBothQuestionsInTurn() {
    CVivadexDoc document;
    CAssistant assistant(document, fenetre_->contexte());
    // A new document starts with tailleRegle 1 before the assistant touches it.
    QCOMPARE(document.fiche().tailleRegle, 1);
    assistant.creer();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Veuillez tout d'abord saisir le 'Nom ou identifiant' de la fiche."});
    assistant.nom()->setText("Boa");
    plateforme().prevoirQuestion(false);
    assistant.creer();
    // Result 0 means the dialog was neither accepted nor closed as accepted.
    QCOMPARE(assistant.result(), 0);
    plateforme().prevoirQuestion(true);
    plateforme().prevoirQuestion(false);
    assistant.creer();
    QCOMPARE(assistant.result(), 0);
    plateforme().prevoirQuestion(true);
    plateforme().prevoirQuestion(true);
    assistant.creer();
    QCOMPARE(assistant.result(), int(QDialog::Accepted));
    QStringList questions;
    for (const CPlateformeScenario::CEchange& q : plateforme().questions()) {
        questions << q.texte;
    }
    QCOMPARE(questions,
             QStringList({"Vous n'avez pas saisi le mode d'affichage du type de fiche. Souhaitez "
                          "vous continuer ?",
                          "Vous n'avez pas saisi le mode d'affichage du type de fiche. Souhaitez "
                          "vous continuer ?",
                          "Vous n'avez pas saisi les informations générales de la fiche. Souhaitez "
                          "vous continuer ?",
                          "Vous n'avez pas saisi le mode d'affichage du type de fiche. Souhaitez "
                          "vous continuer ?",
                          "Vous n'avez pas saisi les informations générales de la fiche. Souhaitez "
                          "vous continuer ?"}));
    QVERIFY(assistant.chemin().isEmpty());
}

// Runs the whole Nouveau path. selectionner takes the queued folder, a nested general-information
// dialog fills in the genre, and creer asks one question. The resulting document is named folder +
// "/" + name + ".vdx" and is marked modified but not yet saved.
void TestFiches::assistantBuildsThePathAndKeepsTheGeneralInformation() {
    const QString dossier = installation_->dossier() + "/Fiches";
    QDir().mkpath(dossier);
    plateforme().prevoirDialogue<CAssistant>([&](CAssistant& assistant) {
        assistant.nom()->setText("Boa");
        // Consumed by selectionner, which stands for the keeper's folder pick.
        plateforme().prevoirChemin(dossier);
        assistant.selectionner();
        plateforme().prevoirDialogue<CEditionGeneral>([](CEditionGeneral& general) {
            general.souvenir(&CFGeneral::genre)->deroulant()->setEditText("Boa");
            general.accept();
        });
        assistant.informationsGenerales();
        // Only the display-mode question is queued, because the general information was entered
        // and that second question is not asked.
        plateforme().prevoirQuestion(true);
        assistant.creer();
    });
    fenetre_->commandes().action(CCommande::Nouveau)->trigger();
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    QVERIFY(document != nullptr);
    QCOMPARE(document->chemin(), dossier + "/Boa.vdx");
    QCOMPARE(document->fiche().general.genre, std::string("Boa"));
    QCOMPARE(document->fiche().tailleRegle, 1);
    QVERIFY(document->estModifie());
    // A fiche that has only been created is not yet in the recent list.
    QVERIFY(recents_->chemins().isEmpty());
    QVERIFY(fenetre_->commandes().action(CCommande::Enregistrer)->isEnabled());
    QCOMPARE(fenetre_->windowTitle(), QStringLiteral("Vivadex - Boa.vdx"));
    // With a fiche open the menu bar has eight entries; assistantCancelled shows seven without
    // one.
    QCOMPARE(fenetre_->menuBar()->actions().size(), 8);
    // The genre typed in the general dialog is kept in the window's persistent list.
    QCOMPARE(fenetre_->persistant().genres, std::vector<std::string>{"Boa"});
}

void TestFiches::assistantCancelled() {
    // Rejecting the assistant must leave no document, no subwindow and no extra menu.
    plateforme().prevoirDialogue<CAssistant>([](CAssistant& assistant) { assistant.reject(); });
    fenetre_->commandes().action(CCommande::Nouveau)->trigger();
    QVERIFY(fenetre_->fiches().documentActif() == nullptr);
    QVERIFY(fenetre_->zone()->subWindowList().isEmpty());
    QCOMPARE(fenetre_->menuBar()->actions().size(), 7);
}

// A path to an existing file and a path that does not exist are both refused as folders. In each
// pass, informationsGenerales and creer each report the folder once, so two identical texts are
// expected and the dialog stays unaccepted.
void TestFiches::assistantRefusesAFolderThatIsNotOne() {
    CVivadexDoc document;
    CAssistant assistant(document, fenetre_->contexte());
    assistant.nom()->setText("Boa");
    const QString fichier = ecrireFiche("pas-un-dossier.vdx");
    for (const QString& dossier : {fichier, installation_->dossier() + "/absent"}) {
        assistant.dossier()->setText(dossier);
        assistant.informationsGenerales();
        assistant.creer();
        const QString attendu =
            QStringLiteral("Le dossier « %1 » n'existe pas.\nChoisissez un dossier existant pour "
                           "le chemin de sauvegarde.")
                .arg(dossier);
        QCOMPARE(plateforme().prendreTextes(), QStringList({attendu, attendu}));
        QCOMPARE(assistant.result(), 0);
    }
}

// The assistant targets a name that already exists on disk. Creating does not write anything: the
// document only takes that path, and the first save must ask before replacing the file.
void TestFiches::newFicheNeverReplacesAFileSilently() {
    const QString existante = ecrireFiche("Boa.vdx");
    const QByteArray avant = contenu(existante);
    plateforme().prevoirDialogue<CAssistant>([&](CAssistant& assistant) {
        assistant.nom()->setText("Boa");
        assistant.dossier()->setText(installation_->dossier());
        plateforme().prevoirDialogue<CEditionGeneral>(
            [](CEditionGeneral& general) { general.accept(); });
        assistant.informationsGenerales();
        plateforme().prevoirQuestion(true);
        assistant.creer();
    });
    fenetre_->commandes().action(CCommande::Nouveau)->trigger();
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    QCOMPARE(document->chemin(), existante);

    // No keeps the file, and the keeper chooses another name.
    const QString autre = installation_->dossier() + "/Boa2.vdx";
    // No to the replace question, then the path picked in the file chooser that follows.
    plateforme().prevoirQuestion(false);
    plateforme().prevoirChemin(autre);
    fenetre_->commandes().action(CCommande::Enregistrer)->trigger();
    QCOMPARE(
        plateforme().questions().last().texte,
        QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(existante));
    // The original bytes are untouched, and the fiche now lives at the new path.
    QCOMPARE(contenu(existante), avant);
    QVERIFY(QFile::exists(autre));
    QCOMPARE(document->chemin(), autre);

    // Once saved, the fiche's own file is saved without a question.
    document->marquerModifie();
    fenetre_->commandes().action(CCommande::Enregistrer)->trigger();
    QVERIFY(!document->estModifie());
}

// Both assistant questions are answered Yes, with no general information entered. The first save
// then proposes folder/name.vdx in the file chooser.
void TestFiches::firstSaveWithoutStepFourProposesTheTypedName() {
    const QString dossier = installation_->dossier();
    plateforme().prevoirDialogue<CAssistant>([&](CAssistant& assistant) {
        assistant.nom()->setText("Nagini");
        assistant.dossier()->setText(dossier);
        plateforme().prevoirQuestion(true);
        plateforme().prevoirQuestion(true);
        assistant.creer();
    });
    fenetre_->commandes().action(CCommande::Nouveau)->trigger();
    // An empty chosen path acts as a cancelled chooser, so nothing is saved and the document stays
    // modified.
    plateforme().prevoirChemin(QString());
    fenetre_->commandes().action(CCommande::Enregistrer)->trigger();
    QCOMPARE(plateforme().choixFichiers().last().propose, dossier + "/Nagini.vdx");
    QVERIFY(fenetre_->fiches().documentActif()->estModifie());
}

// Round trip: a fiche with two terrariums opens unmodified with terrarium 0 selected and shows its
// general fields in the title and subtitle. With the default mask it opens all thirteen tabs, and
// saving it writes back exactly the bytes it was read from.
void TestFiches::openedFicheSavesBackTheSameBytes() {
    const QString chemin = ecrireFiche("kaa.vdx", 0x7FFF, 2);
    const QByteArray avant = contenu(chemin);
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    QCOMPARE(document->selectionTerrarium, 0);
    QVERIFY(!document->estModifie());
    // Save is available even before any change is made.
    QVERIFY(fenetre_->commandes().action(CCommande::Enregistrer)->isEnabled());
    CVivadexView* vue = fenetre_->fiches().vueActive();
    QCOMPARE(vue->titre()->text(), QStringLiteral("Kaa"));
    // The subtitle joins the genre, the species, an empty pair of parentheses and the sex with two
    // spaces between each.
    QCOMPARE(vue->sousTitre()->text(), QStringLiteral("Python  regius  (  )  Femelle"));
    auto* general = qobject_cast<CGeneral*>(vue->onglets()->widget(0));
    QVERIFY(general != nullptr);
    QVERIFY(general->textes().contains("Python"));
    QCOMPARE(
        titresOnglets(vue->onglets()),
        QStringList({"Informations générales", "Quotidien", "Repas", "Mensuration",
                     "Soins et santé", "Reproduction", "Propriétaires", "Observations, ethologie",
                     "Terrarium", "Venimeux", "Album photo", "Lots", "Généalogie"}));
    // Marked modified without any real change, so the save must reproduce the original file
    // exactly.
    document->marquerModifie();
    QVERIFY(fenetre_->commandes().action(CCommande::Enregistrer)->isEnabled());
    fenetre_->commandes().action(CCommande::Enregistrer)->trigger();
    QVERIFY(!document->estModifie());
    QCOMPARE(contenu(chemin), avant);
    // The path enters the recent list once the fiche has been opened and saved.
    QCOMPARE(recents_->chemins(), QStringList{chemin});

    // Opening it again shows its window rather than a second copy.
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    QCOMPARE(fenetre_->zone()->subWindowList().size(), 1);

    // CopieSauvegarde adds ".vdx" to a path given without it. The document then follows the copy:
    // both its path and the window title switch to copie.vdx.
    const QString copie = installation_->dossier() + "/copie";
    plateforme().prevoirChemin(copie);
    fenetre_->commandes().action(CCommande::CopieSauvegarde)->trigger();
    QCOMPARE(document->chemin(), copie + ".vdx");
    QCOMPARE(contenu(copie + ".vdx"), avant);
    QCOMPARE(fenetre_->windowTitle(), QStringLiteral("Vivadex - copie.vdx"));
}

// A five-byte file of unexpected content and a missing path both fail to open. The first message
// reports the format, and the last names the missing path. No window opens, and the damaged file
// is left at its five bytes.
void TestFiches::unreadableFicheOpensNothing() {
    const QString chemin = installation_->dossier() + "/abimee.vdx";
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\x21\x00\x00\x00\x00", 5);
    f.close();
    QVERIFY(!fenetre_->fiches().ouvrirFiche(chemin));
    QVERIFY(!fenetre_->fiches().ouvrirFiche(installation_->dossier() + "/absente.vdx"));
    const QStringList messages = plateforme().prendreTextes();
    QCOMPARE(messages.first(), QStringLiteral("Format de fichier inattendu."));
    QVERIFY(messages.last().endsWith(
        "absente.vdx\nImpossible de trouver ce fichier. Vérifiez que le chemin et le nom du "
        "fichier sont corrects."));
    QVERIFY(fenetre_->zone()->subWindowList().isEmpty());
    QCOMPARE(contenu(chemin).size(), 5);
}

// Closing a modified fiche asks about the file by name. Annuler keeps the window open, while Oui
// saves the changed name and then closes it.
void TestFiches::closingAModifiedFicheAsks() {
    const QString chemin = ecrireFiche("kaa.vdx");
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    document->fiche().general.petitNom = "Nagini";
    document->marquerModifie();

    plateforme().prevoirReponse(CPlateforme::Reponse::Annuler);
    fenetre_->commandes().action(CCommande::Fermer)->trigger();
    QCOMPARE(fenetre_->zone()->subWindowList().size(), 1);
    QCOMPARE(plateforme().questions().last().texte,
             QStringLiteral("Enregistrer les modifications apportées à kaa.vdx?"));

    plateforme().prevoirReponse(CPlateforme::Reponse::Oui);
    fenetre_->commandes().action(CCommande::Fermer)->trigger();
    // QTRY_VERIFY polls until the subwindow list is empty, rather than checking just once.
    QTRY_VERIFY(fenetre_->zone()->subWindowList().isEmpty());
    QCOMPARE(chargerFiche(chemin.toStdString(), CMoment{}).fiche.general.petitNom,
             std::string("Nagini"));
    // With no fiche left, the menu bar and the title fall back to seven entries and "Vivadex".
    QCOMPARE(fenetre_->menuBar()->actions().size(), 7);
    QCOMPARE(fenetre_->windowTitle(), QStringLiteral("Vivadex"));
}

// Three fiches are open, and only a and c are modified. On the first close one No and one Annuler
// make close() return false with all three windows kept. The second close, with two Nos, succeeds.
// Four questions in all shows that b, unmodified, is never asked about.
void TestFiches::closingTheWindowAsksForEveryModifiedFiche() {
    fenetre_->demarrer();
    for (const QString& nom :
         {QStringLiteral("a.vdx"), QStringLiteral("b.vdx"), QStringLiteral("c.vdx")}) {
        QVERIFY(fenetre_->fiches().ouvrirFiche(ecrireFiche(nom)));
        if (nom != "b.vdx") {
            fenetre_->fiches().documentActif()->marquerModifie();
        }
    }
    plateforme().prevoirReponse(CPlateforme::Reponse::Non);
    plateforme().prevoirReponse(CPlateforme::Reponse::Annuler);
    QVERIFY(!fenetre_->close());
    QCOMPARE(fenetre_->zone()->subWindowList().size(), 3);
    plateforme().prevoirReponse(CPlateforme::Reponse::Non);
    plateforme().prevoirReponse(CPlateforme::Reponse::Non);
    QVERIFY(fenetre_->close());
    QCOMPARE(plateforme().questions().size(), 4);
}

// Mask 0 opens no tabs, and mask 0x0100 opens only the Terrarium tab. Changing the display mode
// stores the new mask (0x101F after the two clicks) and marks the fiche modified. The open view
// keeps its single tab until the fiche is opened again.
void TestFiches::displayModeAppliesAtTheNextOpening() {
    const QString vide = ecrireFiche("vide.vdx", 0);
    QVERIFY(fenetre_->fiches().ouvrirFiche(vide));
    QCOMPARE(fenetre_->fiches().vueActive()->onglets()->count(), 0);
    const QString terrarium = ecrireFiche("terrarium.vdx", 0x0100);
    QVERIFY(fenetre_->fiches().ouvrirFiche(terrarium));
    CVivadexView* vue = fenetre_->fiches().vueActive();
    QCOMPARE(titresOnglets(vue->onglets()), QStringList{"Terrarium"});

    plateforme().prevoirDialogue<CModeAffichage>([](CModeAffichage& mode) {
        // Buttons are found by their visible text. One of the two clicks answers with a "next
        // version" notice, which the first expected text checks.
        for (QPushButton* bouton : mode.findChildren<QPushButton*>()) {
            if (bouton->text() == "Fiche type Chélonien" ||
                bouton->text() == "Fiche type Ophidien simple") {
                bouton->click();
            }
        }
        mode.accept();
    });
    fenetre_->commandes().action(CCommande::ModeAffichage)->trigger();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Prévu pour une prochaine version",
                          "Vous avez modifié le mode d'affichage.\nLe changement sera appliqué à "
                          "la prochaine ouverture de cette fiche."}));
    QCOMPARE(vue->document().fiche().modeAffichage, 0x101F);
    QVERIFY(vue->document().estModifie());
    QCOMPARE(vue->onglets()->count(), 1);
}

// COptionsFiche selects the rule button whose id equals tailleRegle. The password field is only
// enabled once read-only is ticked. Accepting with an empty password still turns read-only on.
void TestFiches::fichePasswordRules() {
    CFicheVivadex fiche;
    fiche.tailleRegle = 2;
    COptionsFiche options(fiche, plateforme());
    QCOMPARE(options.regle()->checkedId(), 2);
    QVERIFY(!options.motDePasse()->isEnabled());
    options.lectureSeule()->click();
    QVERIFY(options.motDePasse()->isEnabled());
    options.accept();
    QCOMPARE(fiche.lectureSeule, 1);
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Veuillez saisir votre mot de passe puis presser OK, pour enclencher la "
                          "lecture seule",
                          "Cette fiche est maintenant en lecture seule avec le mot de passe : "}));

    // A second dialog on the same fiche starts from read-only, so the click untags it. Turning it
    // off then needs the stored password.
    fiche.motDePasse = "secret";
    COptionsFiche retrait(fiche, plateforme());
    retrait.lectureSeule()->click();
    retrait.motDePasse()->setText("faux");
    // A wrong password keeps the dialog open (result 0) and read-only on. The correct one accepts
    // and clears it.
    retrait.accept();
    QCOMPARE(retrait.result(), 0);
    QCOMPARE(fiche.lectureSeule, 1);
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Veuillez saisir votre mot de passe puis presser OK, pour enlever la "
                          "lecture seule",
                          "Mauvais mot de passe."}));
    retrait.motDePasse()->setText("secret");
    retrait.accept();
    QCOMPARE(retrait.result(), int(QDialog::Accepted));
    QCOMPARE(fiche.lectureSeule, 0);
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Cette fiche n'est plus en lecture seule"});
}

// Starting the application with a path opens that fiche, and the tips dialog comes once start-up
// is done. After closing the fiche, its recent-file entry in the first menu opens it again.
void TestFiches::commandLineAndRecentFilesOpenFiches() {
    const QString chemin = ecrireFiche("kaa.vdx");
    CVivadexApp vivadex(plateforme(), horloge_, installation_->environnement());
    plateforme().prevoirDialogue<CAstuces>([](CAstuces& astuces) { astuces.reject(); });
    QVERIFY(vivadex.demarrer({chemin}));
    // The tips are shown once the start-up is over.
    QTRY_COMPARE(plateforme().dialogues(), QStringList{"Les astuces de Vivadex"});
    QCOMPARE(vivadex.fenetre()->fiches().documentActif()->chemin(), chemin);
    vivadex.fenetre()->fiches().fermer();
    QTRY_VERIFY(vivadex.fenetre()->fiches().documentActif() == nullptr);

    QAction* recent = nullptr;
    // The recent entries are looked for in the first menu of the menu bar. Their labels carry a
    // numbered accelerator such as "&1".
    for (QAction* a : vivadex.fenetre()->menuBar()->actions().first()->menu()->actions()) {
        if (a->text() == "&1 kaa.vdx") {
            recent = a;
        }
    }
    QVERIFY(recent != nullptr);
    recent->trigger();
    QCOMPARE(vivadex.fenetre()->fiches().documentActif()->chemin(), chemin);
}

// Whichever way a fiche window became the active one, Ctrl+S saves it; the
// menu and the toolbar offer it as well.
void TestFiches::ctrlSSavesTheFicheChosenInTheWindowMenu() {
    // The window must be shown and active, so that the Ctrl+S key click reaches its shortcut.
    QVERIFY(fenetre_->fiches().ouvrirFiche(ecrireFiche("kaa.vdx")));
    QVERIFY(fenetre_->fiches().ouvrirFiche(ecrireFiche("nagini.vdx")));
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
    const QList<CVivadexDoc*> documents = fenetre_->fiches().documents();
    QCOMPARE(documents.size(), 2);
    for (CVivadexDoc* document : documents) {
        document->marquerModifie();
    }
    QMenu* menuFenetre = nullptr;
    for (QAction* a : fenetre_->menuBar()->actions()) {
        if (a->text() == "Fe&nêtre") {
            menuFenetre = a->menu();
        }
    }
    QVERIFY(menuFenetre != nullptr);
    // Emitting aboutToShow lets the window menu build its per-fiche entries, just as when the
    // keeper opens it.
    emit menuFenetre->aboutToShow();
    for (QAction* a : menuFenetre->actions()) {
        if (a->text() == "&1 kaa.vdx") {
            a->trigger();
        }
    }
    // Only the fiche picked in the window menu is saved. This relies on documents() listing the
    // fiches in opening order, with kaa.vdx first.
    QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!documents[0]->estModifie());
    QVERIFY(documents[1]->estModifie());

    QStringList menu;
    for (QAction* a : fenetre_->menuBar()->actions().first()->menu()->actions()) {
        menu << a->text();
    }
    QVERIFY(menu.contains("&Enregistrer"));
    QVERIFY(menu.contains("Enregistrer &sous..."));
    QVERIFY(fenetre_->findChild<QToolBar*>()->actions().contains(
        fenetre_->commandes().action(CCommande::Enregistrer)));
    QVERIFY(fenetre_->commandes().action(CCommande::EnregistrerSous)->isEnabled());
}

// A fiche changed and not saved: a second later its changes are in a
// recovery file; a signal ends the program without a question, keeping it;
// the next start offers it back, modified and not saved.
void TestFiches::unsavedChangesAreRecoveredAfterAnAbruptEnd() {
    const QString chemin = ecrireFiche("kaa.vdx");
    const QByteArray avant = contenu(chemin);
    plateforme().prevoirDialogue<CAstuces>([](CAstuces& astuces) { astuces.reject(); });
    fenetre_->demarrer();
    // Set before the fiche is opened, so that start-up leaves the window as the test expects.
    fenetre_->persistant().explorateurAuDemarrage = 0;
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    document->fiche().general.petitNom = "Kaa grandie";
    document->marquerModifie();
    const QDir recuperation(installation_->programme() + "/Recuperation");
    // Waits up to three seconds for the single recovery file that the pending change produces.
    QTRY_COMPARE_WITH_TIMEOUT(recuperation.entryList({"*.vdx"}, QDir::Files).size(), 1, 3000);
    // After arretUrgence(false), close() succeeds without asking about the modified fiche. The
    // recovery file is kept, and the fiche's own file is not written.
    fenetre_->arretUrgence(false);
    QVERIFY(fenetre_->close());
    QVERIFY(plateforme().questions().isEmpty());
    QCOMPARE(recuperation.entryList({"*.vdx"}, QDir::Files).size(), 1);
    QCOMPARE(contenu(chemin), avant);
    // The first window is destroyed before a second application starts on the same installation.
    fenetre_.reset();

    CVivadexApp vivadex(plateforme(), horloge_, installation_->environnement());
    // The recovery dialog lists one entry of the form "name (path), modifiée le ...", and
    // recuperer reopens it.
    plateforme().prevoirDialogue<CRecuperation>([&](CRecuperation& d) {
        QCOMPARE(d.liste()->count(), 1);
        QVERIFY(d.liste()->item(0)->text().startsWith("kaa.vdx (" + chemin + "), modifiée le "));
        d.recuperer();
    });
    plateforme().prevoirDialogue<CAstuces>([](CAstuces& astuces) { astuces.reject(); });
    QVERIFY(vivadex.demarrer({}));
    CVivadexDoc* recupere = vivadex.fenetre()->fiches().documentActif();
    QVERIFY(recupere != nullptr);
    QCOMPARE(recupere->chemin(), chemin);
    QCOMPARE(recupere->fiche().general.petitNom, std::string("Kaa grandie"));
    QVERIFY(recupere->estModifie());
    QCOMPARE(contenu(chemin), avant);
    // Saved, the fiche needs its recovery file no more.
    QVERIFY(vivadex.fenetre()->fiches().enregistrer(*recupere));
    QVERIFY(recuperation.entryList({"*.vdx"}, QDir::Files).isEmpty());
    // Waits until three dialogs have been recorded, matching the three queued dialog callbacks.
    QTRY_COMPARE(plateforme().dialogues().size(), 3);
}

// Another program (a sync, a genealogy link) rewrites a fiche open in a
// window: the window is told, and its save never erases that change
// unless the keeper says so.
void TestFiches::aFicheChangedOnDiskIsNeverOverwrittenWithoutAWord() {
    // The choice indices used below follow the existing comments: 0 is Recharger, 2 is Remplacer
    // le fichier and 3 is Annuler.
    const QString chemin = ecrireFiche("kaa.vdx");
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    document->fiche().general.petitNom = "Kaa de la fenêtre";
    document->marquerModifie();
    // Rewrites the file as another program would: it reads the fiche from disk, changes only its
    // petit nom and saves it again.
    const auto ailleurs = [&chemin](const std::string& nom) {
        CFicheVivadex autre = chargerFiche(chemin.toStdString(), CMoment{}).fiche;
        autre.general.petitNom = nom;
        enregistrerFiche(chemin.toStdString(), autre);
    };
    ailleurs("Kaa d'ailleurs");
    const QByteArray changee = contenu(chemin);
    // Seen by the watch: "Annuler" leaves both as they are.
    plateforme().prevoirChoix(3);
    // The file watch raises its question on its own, so the test waits for it.
    QTRY_COMPARE(plateforme().questions().size(), 1);
    QVERIFY(plateforme().questions().last().texte.startsWith("La fiche " + chemin +
                                                             " a été modifiée sur le disque"));
    // The save asks again; "Annuler" writes nothing.
    plateforme().prevoirChoix(3);
    QVERIFY(!fenetre_->fiches().enregistrer(*document));
    QCOMPARE(contenu(chemin), changee);
    // "Recharger", confirmed: the window shows the file.
    plateforme().prevoirChoix(0);
    plateforme().prevoirQuestion(true);
    // enregistrer returns false after a reload, because nothing was written. The document shows
    // the disk version again and is unmodified.
    QVERIFY(!fenetre_->fiches().enregistrer(*document));
    QCOMPARE(document->fiche().general.petitNom, std::string("Kaa d'ailleurs"));
    QVERIFY(!document->estModifie());
    // Changed again elsewhere, then "Remplacer le fichier": the window's
    // version is written on the keeper's word.
    document->fiche().general.petitNom = "Kaa de la fenêtre";
    document->marquerModifie();
    ailleurs("Kaa encore d'ailleurs");
    // Here the watch's own question, answered with Remplacer, writes the window's version. QTRY
    // waits for that save to clear the modified flag.
    plateforme().prevoirChoix(2);
    QTRY_VERIFY(!document->estModifie());
    QCOMPARE(chargerFiche(chemin.toStdString(), CMoment{}).fiche.general.petitNom,
             std::string("Kaa de la fenêtre"));
    // Gone from the disk: saved only where the keeper says.
    QFile::remove(chemin);
    document->marquerModifie();
    // The chooser path queued here is where the save goes. The vanished original is not recreated.
    plateforme().prevoirChemin(installation_->dossier() + "/ailleurs.vdx");
    QVERIFY(fenetre_->fiches().enregistrer(*document));
    QCOMPARE(document->chemin(), installation_->dossier() + "/ailleurs.vdx");
    QVERIFY(!QFile::exists(chemin));
    const QStringList messages = plateforme().prendreTextes();
    QVERIFY(!messages.isEmpty());
    QVERIFY(messages.last().startsWith("La fiche " + chemin + " n'est plus sur le disque"));
}

// The card is printed to a PDF named after the petit nom inside FichesImprimees, and that file is
// opened. Format index 1 is the choice that gives a PDF here, which the "%PDF-" header check
// confirms. Rejecting the choice dialog writes no file.
void TestFiches::theCardOpensAsAPdf() {
    QDir().mkpath(installation_->programme() + "/FichesImprimees");
    const QString chemin = ecrireFiche("kaa.vdx");
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    QAction* carte = fenetre_->commandes().action(CCommande::ImprimerCarte);
    QVERIFY(carte->isEnabled());
    plateforme().prevoirDialogue<CChoixSortie>([](CChoixSortie& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Imprimer la carte"));
        d.format()->setCurrentIndex(1);
        d.accept();
    });
    carte->trigger();
    const QString pdf = installation_->programme() + "/FichesImprimees/Kaa - carte.pdf";
    QCOMPARE(plateforme().adressesOuvertes(), QStringList{pdf});
    QFile fichier(pdf);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(fichier.read(5), QByteArray("%PDF-"));
    // Cancel writes nothing.
    QVERIFY(fichier.remove());
    plateforme().prevoirDialogue<CChoixSortie>([](CChoixSortie& d) { d.reject(); });
    carte->trigger();
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TestFiches)
#include "fiches_test.moc"
