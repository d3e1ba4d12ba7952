/*
 * Drives the main window, CMainFrame, through the CTestFenetre harness. Each test builds a window
 * over an installation prepared at 12 December 2026, 9:30, usually starts it, and checks what the
 * user would see or what reaches the disk. The helpers flatten a menu bar into text lines, so a
 * whole menu compares in one step. Messages, opened addresses and scripted dialogs go through the
 * harness's plateforme(), whose queues a test empties with prendreMessages or prendreTextes. Data
 * files are read back through installation_ paths, and recent files through recents_.
 */
#include "app/commandes.h"
#include "app/gestionfiches.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pages/fiche/vivadexdoc.h"
#include "testfenetre.h"
#include "tools/astuces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <sys/stat.h>

namespace {

// "-" stands for a separator; a shortcut follows the text after a tab.
QStringList contenu(const QList<QAction*>& actions) {
    QStringList lignes;
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            lignes << QStringLiteral("-");
        } else if (action->isVisible()) {
            const QString raccourci = action->shortcut().toString();
            // For example, "&Nouveau" with Ctrl+N becomes "&Nouveau\tCtrl+N".
            lignes << (raccourci.isEmpty() ? action->text() : action->text() + "\t" + raccourci);
        }
    }
    return lignes;
}

// Top-level menu titles in bar order, with their "&" mnemonics.
QStringList titres(QMenuBar* barre) {
    QStringList t;
    for (QAction* menu : barre->actions()) {
        t << menu->text();
    }
    return t;
}

// Lines of the first top-level menu with that exact title; an absent title gives one line naming
// it, so the comparison fails on that line.
QStringList menu(QMenuBar* barre, const QString& titre) {
    for (QAction* action : barre->actions()) {
        if (action->text() == titre) {
            return contenu(action->menu()->actions());
        }
    }
    return {QStringLiteral("menu absent : ") + titre};
}

} // namespace

class TestMainFrame : public CTestFenetre {
    Q_OBJECT

private slots:
    void windowResizesAndRemembersItsSize();
    void menuWithoutFiche();
    void menuOverAFiche();
    void toolbarInOrder();
    void statusBarHasFourPanes();
    void printOutNeedsAFicheOtherCommandsAreOn();
    void internetCommandsOnlyTellWhy();
    void documentationOpensTheSite();
    void sharedDataSavedWhenTheWindowCloses();
    void sharedDataReachTheDiskASecondAfterAChange();
    void lostDataFileAsksForARestart();
    void damagedDataFileIsReportedAndKept();
    void recentFilesAreListed();
    void windowMenuListsTheFiches();
    void theExplorerOpenedAtStartStaysBehindAFiche();
    void anOpenFicheIsKnownWhateverPathLeadsToIt();

private:
    void preparer() override;
    std::unique_ptr<CMainFrame> creer();
};

// Prepares the installation at 12 December 2026, 9:30:00; the date in the status bar checked below
// comes from this moment.
void TestMainFrame::preparer() {
    preparerInstallation(CMoment{2026, 12, 12, 9, 30, 0});
}

// The result of demarrer is not checked here; lostDataFileAsksForARestart calls it itself to test
// that result.
std::unique_ptr<CMainFrame> TestMainFrame::creer() {
    auto fenetre = nouvelleFenetre();
    fenetre->demarrer();
    return fenetre;
}

// The window opens as large as the explorer needs (within the screen), can
// be resized and maximized, and opens again at the size it was closed at.
void TestMainFrame::windowResizesAndRemembersItsSize() {
    auto fenetre = creer();
    const QSize ecran = fenetre->screen()->availableGeometry().size();
    // The default size is 1200×780, cut down to the available screen area when that is smaller.
    QCOMPARE(fenetre->size(), QSize(1200, 780).boundedTo(ecran));
    QVERIFY(fenetre->minimumSize() != fenetre->maximumSize());
    QVERIFY(fenetre->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Vivadex"));
    fenetre->show();
    fenetre->resize(700, 500);
    // Closing stores the size, so the next window, built fresh, opens at 700×500.
    QVERIFY(fenetre->close());
    auto encore = creer();
    QCOMPARE(encore->size(), QSize(700, 500));
}

void TestMainFrame::menuWithoutFiche() {
    auto fenetre = creer();
    QMenuBar* barre = fenetre->menuBar();
    // With no fiche there is no "Fe&nêtre" menu.
    QCOMPARE(titres(barre), QStringList({"Fiches animaux", "Cheptel", "Outils communs", "Internet",
                                         "&Affichage", "Aide sur Vivadex", "&?"}));
    QCOMPARE(menu(barre, "Fiches animaux"),
             QStringList({"&Nouveau\tCtrl+N", "&Ouvrir...\tCtrl+O", "Mode d'affichage", "-",
                          "Fichier récent", "-", "&Quitter"}));
    QCOMPARE(menu(barre, "Cheptel"), QStringList({"Afficher", "Options"}));
    QCOMPARE(menu(barre, "Outils communs"), QStringList({"Memos", "Garde manger", "Expérience"}));
    QCOMPARE(menu(barre, "Internet"),
             QStringList({"Echangez vos fiches et chatez", "Le livre d'or"}));
    QCOMPARE(menu(barre, "&Affichage"), QStringList({"&Barre d'outils", "Barre d'é&tat"}));
    QCOMPARE(menu(barre, "Aide sur Vivadex"),
             QStringList({"Documentation disponible", "Afficher les astuces de Vivadex"}));
    QCOMPARE(menu(barre, "&?"), QStringList({"&A propos de Vivadex...\tF1"}));
    const QList<QKeySequence> apropos =
        fenetre->commandes().action(CCommande::APropos)->shortcuts();
    // F1 is the shortcut the menu shows; Shift+F1 is a second one on the same action.
    QVERIFY(apropos.contains(QKeySequence(Qt::SHIFT | Qt::Key_F1)));
    QCOMPARE(fenetre->commandes().action(CCommande::Enregistrer)->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(fenetre->commandes().action(CCommande::PanneauSuivant)->shortcut(),
             QKeySequence(Qt::Key_F6));
    QCOMPARE(fenetre->commandes().action(CCommande::PanneauPrecedent)->shortcut(),
             QKeySequence(Qt::SHIFT | Qt::Key_F6));
}

void TestMainFrame::menuOverAFiche() {
    auto fenetre = creer();
    // appliquerMenu(true) gives the menu used over a fiche: the fiche commands appear, the tools
    // get longer labels and the window menu is added.
    fenetre->appliquerMenu(true);
    QMenuBar* barre = fenetre->menuBar();
    QCOMPARE(titres(barre), QStringList({"Fiches animaux", "Cheptel", "Outils communs", "Internet",
                                         "&Affichage", "Fe&nêtre", "Aide sur Vivadex", "&?"}));
    QCOMPARE(
        menu(barre, "Fiches animaux"),
        QStringList({"&Nouveau\tCtrl+N", "&Ouvrir...\tCtrl+O", "&Fermer", "&Enregistrer\tCtrl+S",
                     "Enregistrer &sous...\tCtrl+Shift+S", "Copie de sauvegarde",
                     "Options sur la fiche", "Mode d'affichage de la fiche", "Impression",
                     "Imprimer la carte...", "Exporter en CSV...", "Importer CSV...", "-",
                     "Fichier récent", "-", "&Quitter"}));
    QCOMPARE(menu(barre, "Outils communs"),
             QStringList({"Gestion des mémos", "Garde manger", "La mesure de l'expérience"}));
    QCOMPARE(menu(barre, "Fe&nêtre"), QStringList({"&Nouvelle fenêtre", "&Cascade", "&Mosaïque",
                                                   "&Réorganiser les icônes"}));

    // Switching back brings the short tool labels again.
    fenetre->appliquerMenu(false);
    QCOMPARE(menu(fenetre->menuBar(), "Outils communs"),
             QStringList({"Memos", "Garde manger", "Expérience"}));
}

void TestMainFrame::toolbarInOrder() {
    auto fenetre = creer();
    QStringList boutons;
    for (QAction* action : fenetre->barreOutils()->actions()) {
        // Unlike contenu, this loop keeps hidden actions and shows no shortcuts.
        boutons << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(boutons, QStringList({"Afficher", "-", "&Nouveau", "&Ouvrir...", "&Enregistrer", "-",
                                   "Impression", "-", "Memos", "Garde manger", "Expérience", "-",
                                   "&A propos de Vivadex..."}));
    // The first button reads "Afficher"; its tooltip names the explorer.
    QCOMPARE(fenetre->barreOutils()->actions().first()->toolTip(),
             QStringLiteral("Explorateur du cheptel"));
}

void TestMainFrame::statusBarHasFourPanes() {
    auto fenetre = creer();
    // The status bar's QLabel children; the first found holds the ready text and the last the
    // prepared date written out in French.
    const QList<QLabel*> panneaux = fenetre->statusBar()->findChildren<QLabel*>();
    QCOMPARE(panneaux.size(), 4);
    QCOMPARE(panneaux.first()->text(), QStringLiteral("Prêt"));
    // Saturday 12 December 2026, the day given in preparer.
    QCOMPARE(panneaux.last()->text(), QStringLiteral("samedi 12 décembre 2026"));
}

void TestMainFrame::printOutNeedsAFicheOtherCommandsAreOn() {
    auto fenetre = creer();
    // Printing needs an active fiche, and a new window has none.
    QVERIFY(!fenetre->commandes().action(CCommande::Impression)->isEnabled());
    for (CCommande c : {CCommande::Echange, CCommande::LivreOr, CCommande::Documentation,
                        CCommande::APropos, CCommande::Quitter, CCommande::BarreOutils,
                        CCommande::AfficherExplorateur, CCommande::OptionsExplorateur}) {
        QVERIFY(fenetre->commandes().action(c)->isEnabled());
    }
}

void TestMainFrame::internetCommandsOnlyTellWhy() {
    auto fenetre = creer();
    // Neither command connects anywhere; each only shows its message, in the order triggered.
    fenetre->commandes().action(CCommande::Echange)->trigger();
    fenetre->commandes().action(CCommande::LivreOr)->trigger();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{
                 {"La fonction de connexion à internet est désactivée\nen attendant de trouver ou "
                  "d'acheter un hébergeur permanent.",
                  "!!!!"},
                 {"Pas de connection avec le serveur.\nLe serveur doit être arrêté.\nRééessayez "
                  "plus tard svp.",
                  "!!!!"}}));
}

void TestMainFrame::documentationOpensTheSite() {
    auto fenetre = creer();
    fenetre->commandes().action(CCommande::Documentation)->trigger();
    // The only address asked of the platform is the site constant kAdresseSite.
    QCOMPARE(plateforme().adressesOuvertes(),
             QStringList{QString::fromLatin1(CMainFrame::kAdresseSite)});
}

void TestMainFrame::sharedDataSavedWhenTheWindowCloses() {
    auto fenetre = creer();
    fenetre->persistant().genres = {"Python"};
    fenetre->persistant().memos.emplace_back().titre = "Vermifuge";
    // Closing writes the shared data; a fresh CPersistant loaded from the data path holds both
    // changes.
    QVERIFY(fenetre->close());
    CPersistant relu;
    relu.charger(installation_->cheminDonnees());
    QCOMPARE(relu.genres, std::vector<std::string>{"Python"});
    QCOMPARE(relu.memos.size(), std::size_t{1});
    QCOMPARE(relu.memos[0].titre, std::string("Vermifuge"));
}

// Without closing: what a kill -9 would find on the disk a second after
// the change. A save that fails is told once.
void TestMainFrame::sharedDataReachTheDiskASecondAfterAChange() {
    // Any CAstuces dialog shown during the test is rejected at once.
    plateforme().prevoirDialogue<CAstuces>([](CAstuces& astuces) { astuces.reject(); });
    auto fenetre = creer();
    fenetre->persistant().explorateurAuDemarrage = 0;
    const auto relire = [this] {
        CPersistant relu;
        relu.charger(installation_->cheminDonnees());
        return relu;
    };
    CFMemos& memo = fenetre->persistant().memos.emplace_back();
    memo.titre = "Vermifuge";
    memo.date = "1/1/2099";
    // Polls for up to 3 s, reading the file each time, until the memo saved after the change
    // appears.
    QTRY_COMPARE_WITH_TIMEOUT(relire().memos.size(), std::size_t{1}, 3000);
    QCOMPARE(relire().memos[0].titre, std::string("Vermifuge"));
    // Nothing changed: nothing written (each save is a new file).
    const auto inode = [this] {
        struct stat etat {};
        ::stat(installation_->fichierDonnees("Memos.dat").toLocal8Bit().constData(), &etat);
        return etat.st_ino;
    };
    // 1.5 s is longer than the one-second delay, so an unneeded save would have had time to
    // replace the file and change its inode.
    const ino_t avant = inode();
    QTest::qWait(1500);
    QCOMPARE(inode(), avant);

    {
        // While disquePlein lives, writes fail with ENOSPC, the disk-full error.
        const CSimulationPanne disquePlein(1, ENOSPC, true);
        fenetre->persistant().genres = {"Python"};
        QStringList recus;
        // prendreTextes empties the queue, so texts are added up across polls until exactly one
        // has come.
        QTRY_VERIFY_WITH_TIMEOUT((recus += plateforme().prendreTextes()).size() == 1, 3000);
        QVERIFY(recus[0].startsWith("Le lecteur de disque de destination est plein."));
        // A second change while the disk is still full brings no second message.
        fenetre->persistant().genres = {"Python", "Boa"};
        QTest::qWait(1500);
        QVERIFY(plateforme().prendreTextes().isEmpty());
    }
    // Once the simulated failure ends, the pending change reaches the disk with both genres.
    QTRY_COMPARE_WITH_TIMEOUT(relire().genres.size(), std::size_t{2}, 3000);
}

void TestMainFrame::lostDataFileAsksForARestart() {
    // Without Memos.dat, startup fails: demarrer returns false and asks for a restart with the
    // "!!!" kind.
    QFile::remove(installation_->fichierDonnees("Memos.dat"));
    auto fenetre = nouvelleFenetre();
    QVERIFY(!fenetre->demarrer());
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{
                 {"Installation des fichiers de sauvegarde\nRedémarrez le logiciel, svp", "!!!"}}));
    // The failed start puts a Memos.dat back in place.
    QVERIFY(QFile::exists(installation_->fichierDonnees("Memos.dat")));
    QVERIFY(fenetre->close());
    // Closing after that start leaves Persistant.dat empty.
    QCOMPARE(QFile(installation_->fichierDonnees("Persistant.dat")).size(), 0);
}

void TestMainFrame::damagedDataFileIsReportedAndKept() {
    QFile abime(installation_->fichierDonnees("Persistant.dat"));
    QVERIFY(abime.open(QIODevice::WriteOnly));
    // A six-byte Persistant.dat that the program cannot read as its settings.
    abime.write("\x18\x00\x00\x00\x05\x00", 6);
    abime.close();
    // Memos.dat content kept aside to check, after closing, that the file is unchanged byte for
    // byte.
    const QByteArray memos("\x01\x00\xff\xff\x00\x00\x07\x00CFMemos\x00\x00\x00", 16);
    QFile fichierMemos(installation_->fichierDonnees("Memos.dat"));
    QVERIFY(fichierMemos.open(QIODevice::WriteOnly));
    fichierMemos.write(memos);
    fichierMemos.close();
    auto fenetre = creer();
    // The memos and groups are read with the settings' version: they are
    // named too.
    const QStringList messages = plateforme().prendreTextes();
    // A single message names all three files that could not be read.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith("Format de fichier inattendu.\n"));
    for (const char* nom : {"DPersistant.dat", "DInfosGroupes.dat", "DMemos.dat"}) {
        QVERIFY2(messages[0].contains(nom), nom);
    }

    // What cannot be saved cannot be changed.
    for (CCommande c : {CCommande::Memos, CCommande::GardeManger, CCommande::Experience}) {
        // No tool opens a dialog; each gives instead the refusal naming Persistant.dat.
        fenetre->commandes().action(c)->trigger();
    }
    const QStringList refus = plateforme().prendreTextes();
    QCOMPARE(refus.size(), 3);
    for (const QString& r : refus) {
        QVERIFY(r.endsWith("Persistant.dat n'a pas pu être lu : ce qu'il contient ne peut pas "
                           "être modifié tant que Vivadex est ouvert."));
    }
    QVERIFY(plateforme().dialogues().isEmpty());
    QVERIFY(fenetre->close());
    // Closing writes nothing over the damaged files: Persistant.dat keeps its 6 bytes and
    // Memos.dat its content.
    QCOMPARE(QFile(installation_->fichierDonnees("Persistant.dat")).size(), 6);
    QFile relu(installation_->fichierDonnees("Memos.dat"));
    QVERIFY(relu.open(QIODevice::ReadOnly));
    QCOMPARE(relu.readAll(), memos);
}

void TestMainFrame::recentFilesAreListed() {
    auto fenetre = creer();
    for (int i = 1; i <= 7; ++i) {
        recents_->ajouter(installation_->dossier() + QStringLiteral("/fiche%1.vdx").arg(i));
    }
    const QStringList fiches = menu(fenetre->menuBar(), "Fiches animaux");
    // The newest path comes first and carries the mnemonic &1, so fiche7 heads the list.
    QCOMPARE(fiches.mid(3, 7), QStringList({"-", "&1 fiche7.vdx", "&2 fiche6.vdx", "&3 fiche5.vdx",
                                            "&4 fiche4.vdx", "&5 fiche3.vdx", "&6 fiche2.vdx"}));
    CFichiersRecents relus(installation_->fichierRecents());
    // The list also reaches the recents file, newest first, holding kNombre paths after seven
    // additions.
    QCOMPARE(relus.chemins().size(), CFichiersRecents::kNombre);
    QVERIFY(relus.chemins().first().endsWith("fiche7.vdx"));

    // Two fiches of one name show their folders.
    recents_->ajouter(installation_->dossier() + "/a/kaa.vdx");
    // Two paths with one file name: both lines add their folder, the newest first.
    recents_->ajouter(installation_->dossier() + "/b/kaa.vdx");
    const QStringList homonymes = menu(fenetre->menuBar(), "Fiches animaux").mid(4, 3);
    QCOMPARE(homonymes,
             QStringList({"&1 kaa.vdx (" + installation_->dossier() + "/b)",
                          "&2 kaa.vdx (" + installation_->dossier() + "/a)", "&3 fiche7.vdx"}));
}

void TestMainFrame::windowMenuListsTheFiches() {
    auto fenetre = creer();
    for (const char* nom : {"a.vdx", "b.vdx"}) {
        CFicheVivadex fiche;
        const QString chemin = installation_->dossier() + "/" + nom;
        enregistrerFiche(chemin.toStdString(), fiche);
        QVERIFY(fenetre->fiches().ouvrirFiche(chemin));
    }
    // The fiche's name once in the title.
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Vivadex - b.vdx"));
    QMenu* fenetres = nullptr;
    for (QAction* action : fenetre->menuBar()->actions()) {
        if (action->text() == "Fe&nêtre") {
            fenetres = action->menu();
        }
    }
    QVERIFY(fenetres != nullptr);
    // The fiche entries are read after aboutToShow, so the signal is emitted by hand, as opening
    // the menu would do.
    emit fenetres->aboutToShow();
    QStringList lignes;
    for (QAction* action : fenetres->actions()) {
        // The fiche entries are the only checkable actions; the checked one is b.vdx, the active
        // fiche, opened last.
        if (action->isCheckable()) {
            lignes << action->text() + (action->isChecked() ? " *" : "");
        }
    }
    QCOMPARE(lignes, QStringList({"&1 a.vdx", "&2 b.vdx *"}));
    // Triggers b.vdx's entry, the last action, then a.vdx's, the one before it, so a.vdx ends
    // active, as the title shows.
    fenetres->actions().last()->trigger();
    fenetres->actions()[fenetres->actions().size() - 2]->trigger();
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Vivadex - a.vdx"));
}

// The slots defined below are declared in the class above, so they run with the others.
QTEST_MAIN(TestMainFrame)
#include "mainframe_test.moc"

void TestMainFrame::theExplorerOpenedAtStartStaysBehindAFiche() {
    plateforme().prevoirDialogue<CAstuces>([](CAstuces& astuces) { astuces.reject(); });
    auto fenetre = creer();
    // With 1 and a stock folder set, the explorer opens at start; the QTRY waits until both it and
    // the fiche are subwindows.
    fenetre->persistant().explorateurAuDemarrage = 1;
    fenetre->persistant().repertoireCheptel = installation_->dossier().toStdString();
    CFicheVivadex fiche;
    const QString chemin = installation_->dossier() + "/kaa.vdx";
    enregistrerFiche(chemin.toStdString(), fiche);
    QVERIFY(fenetre->fiches().ouvrirFiche(chemin));
    QTRY_COMPARE(fenetre->findChild<QMdiArea*>()->subWindowList().size(), 2);
    // The fiche, not the explorer, stays the active document and names the title.
    QCOMPARE(fenetre->fiches().documentActif()->chemin(), chemin);
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Vivadex - kaa.vdx"));
}

// The stock root a link, a relative path: the fiche open in a window is
// recognised, so that no bulk change writes under it and no second window
// opens on it.
void TestMainFrame::anOpenFicheIsKnownWhateverPathLeadsToIt() {
    auto fenetre = creer();
    const QString dossier = installation_->dossier();
    QVERIFY(QDir(dossier).mkdir("Salle"));
    CFicheVivadex fiche;
    enregistrerFiche((dossier + "/Salle/kaa.vdx").toStdString(), fiche);
    // Raccourci is a link to Salle.
    QVERIFY(QFile::link(dossier + "/Salle", dossier + "/Raccourci"));
    QVERIFY(fenetre->fiches().ouvrirFiche(dossier + "/Salle/kaa.vdx"));
    // ficheOuverte recognises the same file reached through the link or through "..", but not
    // another file in the same folder.
    QVERIFY(fenetre->contexte().ficheOuverte((dossier + "/Raccourci/kaa.vdx").toStdString()));
    QVERIFY(fenetre->contexte().ficheOuverte((dossier + "/Salle/../Salle/kaa.vdx").toStdString()));
    QVERIFY(!fenetre->contexte().ficheOuverte((dossier + "/Salle/autre.vdx").toStdString()));
    // Opening through the link still succeeds but reuses the open document, so only one document
    // remains.
    QVERIFY(fenetre->fiches().ouvrirFiche(dossier + "/Raccourci/kaa.vdx"));
    QCOMPARE(fenetre->fiches().documents().size(), 1);
}
