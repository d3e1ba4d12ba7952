/*
 * Drives the stock explorer end to end over a throwaway stock folder and checks what the keeper
 * sees and what lands on disk. Before each test, preparer builds a fresh tree with a readable
 * fiche, a protected fiche, an unreadable file and bins at two levels. It then fixes the clock and
 * builds a CArbreView over a context that shares persistant_ by reference, so a test can change a
 * setting and rebuild the view to see its effect. Dialogs, questions, typed input and picked paths
 * are scripted in advance through plateforme(). The keeper's messages are then drained with
 * prendreTextes and compared in full.
 */
#include "document/exportcsv.h"
#include "document/importcsv.h"
#include "document/impressioncarte.h"
#include "enregistrements.h"
#include "explorer/arbreview.h"
#include "explorer/coeur/groupes.h"
#include "explorer/indexeur.h"
#include "explorer/infosgroupe.h"
#include "explorer/listefiches.h"
#include "explorer/optionscheptel.h"
#include "explorer/panneauaujourdhui.h"
#include "explorer/panneaurecherche.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "horloge.h"
#include "pages/animal/coeur/poids.h"
#include "pages/animal/nouveaurepas.h"
#include "pages/animal/nouveausoins.h"
#include "persistant.h"
#include "testinterface.h"
#include "widgets/champquantite.h"
#include "widgets/listesouvenirs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Writes a minimal fiche with one "Rat" meal dated 2/12/2026, ten days before the fixed clock. A
// protected fiche gets lectureSeule set to 1, which batch operations are expected to skip.
void ecrireFiche(const QString& chemin, const std::string& nom, bool protegee = false) {
    CFicheVivadex f;
    f.general.petitNom = nom;
    f.general.genre = "Python";
    f.lectureSeule = protegee ? 1 : 0;
    CFRepas r;
    r.typeRepas = "Rat";
    r.date = "2/12/2026";
    f.repas.push_back(r);
    enregistrerFiche(chemin.toStdString(), f);
}

// Parses the file's bytes back into a fiche, so a test checks what was really saved rather than
// what the view holds.
CFicheVivadex relire(const QString& chemin) {
    return lireFiche(lireFichier(chemin.toStdString())).fiche;
}

// Raw bytes of a file, used to prove that a refused or unreadable file was not rewritten at all.
QByteArray octets(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The tree as "name" lines, children indented by two spaces.
QStringList lignes(QTreeWidgetItem* item, const QString& retrait = QString()) {
    QStringList l{retrait + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i) {
        l << lignes(item->child(i), retrait + "  ");
    }
    return l;
}

QStringList lignes(QTreeWidget* arbre) {
    QStringList l;
    for (int i = 0; i < arbre->topLevelItemCount(); ++i) {
        l << lignes(arbre->topLevelItem(i));
    }
    return l;
}

// Finds an item by a "folder/name" path, matching each segment exactly against column 0 and taking
// the first match. It returns nullptr as soon as a segment is missing, so callers can assert on
// the path they asked for.
QTreeWidgetItem* item(QTreeWidget* arbre, const QString& chemin) {
    QTreeWidgetItem* courant = nullptr;
    for (const QString& nom : chemin.split('/')) {
        QTreeWidgetItem* trouve = nullptr;
        const int n = courant != nullptr ? courant->childCount() : arbre->topLevelItemCount();
        for (int i = 0; i < n && trouve == nullptr; ++i) {
            QTreeWidgetItem* enfant =
                courant != nullptr ? courant->child(i) : arbre->topLevelItem(i);
            if (enfant->text(0) == nom) {
                trouve = enfant;
            }
        }
        courant = trouve;
        if (courant == nullptr) {
            return nullptr;
        }
    }
    return courant;
}

} // namespace

// The stock explorer over a stock folder made for each test.
class TestExplorateur : public CTestInterface {
    Q_OBJECT

private slots:
    void treeInOrderWithTheBinHiddenAndAFolderAskedFirst();
    void summaryOfTheSelectedFicheAndOfAFileThatIsNone();
    void aMealForEveryCheckedFicheReportsTheOthers();
    void protectionByPassword();
    void manyFichesWithProgressAndEnterOpensAFiche();
    void groupsKeepFullPathsAndShowTheirAnimals();
    void foldersFichesAndTheBin();
    void copiesOfAModel();
    void optionsOfTheStock();
    void aFicheLinkedFromOutsideShowsWhereItLives();
    void aFolderChecksAllItHolds();
    void todayListsWhoIsDueAndFollowsTheMeals();
    void searchFindsSelectsAndChecks();
    void csvOfTheCheckedFiches();
    void labelsOfTheCheckedFichesOpenAsAPdf();

private:
    // Runs before each test, so every test starts from the same tree, an empty settings object and
    // the same fixed date.
    void preparer() override;
    void terminer() override;
    QString chemin(const QString& relatif) const { return racine_ + "/" + relatif; }
    // Checks the item but does not select it; the view reacts to the change like a click on the
    // box. Assertions run inside this helper, so a missing path fails the test with the path as
    // the message.
    void cocher(const QString& relatif);
    // Makes the item current, which is what drives the summary panel and the target of single-item
    // actions such as editing or deleting.
    void choisir(const QString& relatif);

    // Owns the stock folder; destroying it removes the tree, but not the "-cache" and "-suivi.ini"
    // siblings.
    std::unique_ptr<QTemporaryDir> dossier_;
    QString racine_;
    // Handed to the context by reference, so a test writes settings here and the view reads them
    // on its next construire.
    CPersistant persistant_;
    CHorloge horloge_;
    std::unique_ptr<CContexte> contexte_;
    // Declared last, so it is destroyed before the context it refers to.
    std::unique_ptr<CArbreView> vue_;
};

void TestExplorateur::preparer() {
    dossier_ = std::make_unique<QTemporaryDir>();
    racine_ = dossier_->path();
    QDir racine(racine_);
    // "Lézards.2003" has a dot in a folder name, and a bin exists both at the root and inside
    // Serpents, so tests can tell the two bins apart.
    for (const char* d :
         {"Serpents", "Lézards.2003", "VivadexCorbeille", "Serpents/VivadexCorbeille"}) {
        racine.mkpath(QString::fromUtf8(d));
    }
    ecrireFiche(chemin("Serpents/boa.vdx"), "Boa");
    ecrireFiche(chemin("Serpents/python.vdx"), "Python", true);
    ecrireFiche(chemin("Serpents/VivadexCorbeille/vieux.vdx"), "Vieux");
    // A .vdx that is not a fiche, so every batch operation must report it rather than fail or
    // overwrite it.
    QFile abimee(chemin("Serpents/abîmée.vdx"));
    abimee.open(QIODevice::WriteOnly);
    abimee.write("pas une fiche");
    abimee.close();
    persistant_ = CPersistant();
    persistant_.repertoireCheptel = racine_.toStdString();
    // All dates in the expected texts are counted from this fixed moment, 12/12/2026 at 10:00.
    horloge_.fixer(CMoment{2026, 12, 12, 10, 0, 0});
    contexte_ = std::make_unique<CContexte>(CContexte{plateforme(), persistant_, horloge_, "/D/"});
    // Cache and follow-up settings live beside the stock folder, not inside it, so they never show
    // up as tree entries.
    contexte_->emplacements = {racine_.toStdString() + "-cache",
                               racine_.toStdString() + "-suivi.ini"};
    vue_ = std::make_unique<CArbreView>(*contexte_);
}

void TestExplorateur::terminer() {
    // The view goes first so nothing watches or holds the files while they are deleted.
    vue_.reset();
    QDir(racine_ + "-cache").removeRecursively();
    QFile::remove(racine_ + "-suivi.ini");
}

void TestExplorateur::cocher(const QString& relatif) {
    QTreeWidgetItem* i = item(vue_->arbre(), relatif);
    QVERIFY2(i != nullptr, qPrintable(relatif));
    i->setCheckState(0, Qt::Checked);
}

void TestExplorateur::choisir(const QString& relatif) {
    QTreeWidgetItem* i = item(vue_->arbre(), relatif);
    QVERIFY2(i != nullptr, qPrintable(relatif));
    vue_->arbre()->setCurrentItem(i);
}

void TestExplorateur::treeInOrderWithTheBinHiddenAndAFolderAskedFirst() {
    // With the bin hidden, five lines are shown: the two top folders in alphabetical order, then
    // the three files in Serpents. Serpents' own bin and vieux.vdx are not listed.
    QCOMPARE(lignes(vue_->arbre()), QStringList({"Lézards.2003", "Serpents", "  abîmée.vdx",
                                                 "  boa.vdx", "  python.vdx"}));
    QCOMPARE(QString::fromStdString(vue_->cheminDe(item(vue_->arbre(), "Serpents/boa.vdx"))),
             chemin("Serpents/boa.vdx"));
    QCOMPARE(vue_->groupes()->currentText(), QStringLiteral("Sélectionnez un groupe"));
    QVERIFY(vue_->arbre()->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable);

    persistant_.corbeilleVisible = 1;
    vue_->construire();
    // Showing the bin adds three lines: the root bin, Serpents/VivadexCorbeille and vieux.vdx, so
    // 5 becomes 8.
    QCOMPARE(lignes(vue_->arbre()).size(), 8);

    // Without a stock folder the keeper is asked for one; none leaves the tree empty.
    persistant_.repertoireCheptel.clear();
    plateforme().prevoirChemin(QString());
    vue_->construire();
    QCOMPARE(vue_->arbre()->topLevelItemCount(), 0);
    QCOMPARE(vue_->groupes()->count(), 0);
    // The picked folder replaces the empty setting and becomes the root. It shows four entries:
    // the three files plus its own bin, which is still visible because corbeilleVisible was set
    // above.
    plateforme().prevoirChemin(racine_ + "/Serpents");
    vue_->construire();
    QCOMPARE(persistant_.repertoireCheptel, (racine_ + "/Serpents").toStdString());
    QCOMPARE(vue_->arbre()->topLevelItemCount(), 4);
}

void TestExplorateur::summaryOfTheSelectedFicheAndOfAFileThatIsNone() {
    choisir("Serpents/boa.vdx");
    // The summary is a fixed list of 20 display values, empty by default. Only the entries the
    // fiche fills, or marks "?", are set here.
    QStringList attendu(20, QString());
    attendu[0] = "Boa";
    attendu[3] = "Python";
    attendu[6] = "?";
    attendu[7] = "?";
    attendu[8] = ", ";
    for (int i : {11, 12, 13, 16, 17, 18, 19}) {
        attendu[i] = "?";
    }
    attendu[14] = "Rat";
    attendu[15] = "10";
    QCOMPARE(vue_->valeursResume(), attendu);
    // A folder leaves the panel as it was.
    choisir("Serpents");
    QCOMPARE(vue_->valeursResume()[0], QStringLiteral("Boa"));
    const QByteArray avant = octets(chemin("Serpents/abîmée.vdx"));
    choisir("Serpents/abîmée.vdx");
    // An unreadable file fills every field with "?", and the next check proves that reading it did
    // not touch its bytes.
    QCOMPARE(vue_->valeursResume(), QStringList(20, "?"));
    QCOMPARE(octets(chemin("Serpents/abîmée.vdx")), avant);
}

void TestExplorateur::aMealForEveryCheckedFicheReportsTheOthers() {
    persistant_.gardeManger = {entreeGardeManger("Souris", "10", "1")};
    const QByteArray protegee = octets(chemin("Serpents/python.vdx"));
    // A cancelled meal dialog must change nothing and must keep the checks for the next try.
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) { d.reject(); });
    cocher("Serpents/boa.vdx");
    vue_->ajouterRepas();
    QCOMPARE(item(vue_->arbre(), "Serpents/boa.vdx")->checkState(0), Qt::Checked);

    // Checking Serpents also checks its three files, so three fiche paths are collected: boa, the
    // protected python and the unreadable abîmée. Only boa is changed, hence "1 sur 3".
    cocher("Serpents");
    cocher("Serpents/python.vdx");
    cocher("Serpents/abîmée.vdx");
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) {
        // The dialog must be in detached mode when it serves a batch rather than one open fiche.
        QVERIFY(d.mode().estDetache());
        d.type()->definirTexte("Souris");
        d.quantite()->definirTexte("2");
        d.accept();
    });
    vue_->ajouterRepas();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Certaines fiches en lecture seules n'ont pu être modifiées.",
                          "Ces fichiers ne sont pas des fiches lisibles ; ils n'ont pas été "
                          "modifiés :\n- Serpents/abîmée.vdx",
                          "Fiches modifiées : 1 sur 3."}));
    const CFicheVivadex boa = relire(chemin("Serpents/boa.vdx"));
    QCOMPARE(boa.repas.size(), std::size_t{2});
    QCOMPARE(boa.repas.back().typeRepas, std::string("Souris"));
    QCOMPARE(boa.repas.back().quantite, std::string("2"));
    QCOMPARE(octets(chemin("Serpents/python.vdx")), protegee);
    // The pantry held 10 "Souris"; 2 were used for the single fiche that changed, leaving 8.
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("8"));
    // After the batch the tree is rebuilt, still five lines with the bin hidden, and all checks
    // are cleared.
    QCOMPARE(lignes(vue_->arbre()).size(), 5);
    for (const char* c : {"Serpents", "Serpents/boa.vdx", "Serpents/python.vdx"}) {
        QCOMPARE(item(vue_->arbre(), c)->checkState(0), Qt::Unchecked);
    }

    // A fiche open in a window is left alone: its next save would undo the entry.
    contexte_->ficheOuverte = [this](const std::string& c) {
        return c == chemin("Serpents/boa.vdx").toStdString();
    };
    cocher("Serpents/boa.vdx");
    plateforme().prevoirDialogue<CNouveauSoins>([](CNouveauSoins& d) { d.accept(); });
    vue_->ajouterSoin();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Ces fiches sont ouvertes dans Vivadex ; elles n'ont pas été modifiées. "
                          "Enregistrez-les et fermez-les, puis recommencez :\n- Serpents/boa.vdx",
                          "Fiches modifiées : 0 sur 1."}));
    QVERIFY(relire(chemin("Serpents/boa.vdx")).soins.empty());
}

void TestExplorateur::protectionByPassword() {
    cocher("Serpents/boa.vdx");
    cocher("Serpents/python.vdx");
    // The typed password protects each checked fiche that is not already protected. Python is
    // already read-only, so only boa changes, hence "1 sur 2".
    plateforme().prevoirSaisie(QStringLiteral("secret"));
    vue_->lectureSeule();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Certaines fiches en lecture seules n'ont pu être modifiées.",
                          "Fiches modifiées : 1 sur 2."}));
    QCOMPARE(relire(chemin("Serpents/boa.vdx")).motDePasse, std::string("secret"));
    cocher("Serpents/boa.vdx");
    // A password differing only in case must be refused; the exact wording is not checked, only
    // that two messages come back.
    plateforme().prevoirSaisie(QStringLiteral("Secret"));
    vue_->supprimerLectureSeule();
    QCOMPARE(plateforme().prendreTextes().size(), 2);
    cocher("Serpents/boa.vdx");
    plateforme().prevoirSaisie(QStringLiteral("secret"));
    vue_->supprimerLectureSeule();
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Fiches modifiées : 1 sur 1."});
    QCOMPARE(relire(chemin("Serpents/boa.vdx")).lectureSeule, 0);
    // A cancelled password prompt must simply return; no message is drained afterwards.
    plateforme().prevoirSaisie(std::nullopt);
    vue_->lectureSeule();
}

void TestExplorateur::manyFichesWithProgressAndEnterOpensAFiche() {
    // Two more fiches than the threshold, so the batch must go through the progress dialog. The "7
    // sur 7" below shows the threshold is 5 here.
    for (int i = 0; i < CArbreView::kFichesSansProgression + 2; ++i) {
        ecrireFiche(chemin(QStringLiteral("Lézards.2003/L%1.vdx").arg(i)), "L");
    }
    vue_->construire();
    for (int i = 0; i < CArbreView::kFichesSansProgression + 2; ++i) {
        cocher(QStringLiteral("Lézards.2003/L%1.vdx").arg(i));
    }
    plateforme().prevoirDialogue<CNouveauSoins>([](CNouveauSoins& d) { d.accept(); });
    vue_->ajouterSoin();
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Fiches modifiées : 7 sur 7."});
    QCOMPARE(relire(chemin("Lézards.2003/L6.vdx")).soins.size(), std::size_t{1});

    // "Arrêter" at once: the fiches not reached stay checked, to resume.
    for (int i = 0; i < CArbreView::kFichesSansProgression + 2; ++i) {
        cocher(QStringLiteral("Lézards.2003/L%1.vdx").arg(i));
    }
    // The zero-delay timer only fires once the event loop runs, which happens while the batch
    // processes events for its progress dialog. At that point it cancels the dialog, if one is
    // open.
    QTimer::singleShot(0, vue_.get(), [this] {
        if (auto* progression = vue_->findChild<QProgressDialog*>()) {
            progression->cancel();
        }
    });
    plateforme().prevoirDialogue<CNouveauSoins>([](CNouveauSoins& d) { d.accept(); });
    vue_->ajouterSoin();
    const QStringList bilan = plateforme().prendreTextes();
    QCOMPARE(bilan.size(), 1);
    QVERIFY2(bilan[0].startsWith("Opération arrêtée. Fiches modifiées : "), qPrintable(bilan[0]));
    int cochees = 0;
    for (int i = 0; i < CArbreView::kFichesSansProgression + 2; ++i) {
        const bool cochee =
            item(vue_->arbre(), QStringLiteral("Lézards.2003/L%1.vdx").arg(i))->checkState(0) ==
            Qt::Checked;
        // The rule under test: a fiche stays checked exactly when the stopped batch did not reach
        // it, that is when it still has one care entry.
        QCOMPARE(cochee,
                 relire(chemin(QStringLiteral("Lézards.2003/L%1.vdx").arg(i))).soins.size() == 1);
        cochees += cochee ? 1 : 0;
    }
    QVERIFY(cochees > 0);
    QVERIFY(bilan[0].endsWith(
        QStringLiteral("Les %1 fiches que l'opération n'a pas atteintes restent cochées.")
            .arg(cochees)));

    QStringList ouvertes;
    vue_->definirOuvertureFiche([&](const QString& c) { ouvertes << c; });
    // Return on a folder must open nothing; Return on a fiche passes its full path to the opener
    // once.
    choisir("Serpents");
    QTest::keyClick(vue_->arbre(), Qt::Key_Return);
    choisir("Serpents/boa.vdx");
    QTest::keyClick(vue_->arbre(), Qt::Key_Return);
    QCOMPARE(ouvertes, QStringList{chemin("Serpents/boa.vdx")});
}

void TestExplorateur::groupsKeepFullPathsAndShowTheirAnimals() {
    // With nothing checked, the keeper is told to check animals first and no group is made.
    vue_->creerGroupe();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Pour créer un groupe, commencez par cocher les animaux souhaités, puis "
                         "recliquez ici."});
    cocher("Serpents/python.vdx");
    cocher("Serpents/boa.vdx");
    plateforme().prevoirSaisie(QStringLiteral("Rack 1"));
    vue_->creerGroupe();
    QCOMPARE(persistant_.groupes.size(), std::size_t{1});
    // Members are stored as full paths with the group name as the last element; boa comes before
    // python even though python was checked first.
    QCOMPARE(persistant_.groupes[0].elements,
             (std::vector<std::string>{chemin("Serpents/boa.vdx").toStdString(),
                                       chemin("Serpents/python.vdx").toStdString(), "Rack 1"}));
    QCOMPARE(persistant_.infosGroupes.size(), std::size_t{1});
    // Once a group exists, the first entry of the combo changes from the prompt to a "no group"
    // choice.
    QCOMPARE(vue_->groupes()->itemText(0), QStringLiteral("Aucun groupe sélectionné"));
    QCOMPARE(vue_->groupes()->itemText(1), QStringLiteral("Rack 1"));
    QCOMPARE(item(vue_->arbre(), "Serpents/boa.vdx")->checkState(0), Qt::Unchecked);

    // Choosing a group replaces the checks with its members, so the Lézards folder checked just
    // before is cleared.
    cocher("Lézards.2003");
    vue_->groupes()->setCurrentIndex(1);
    vue_->choisirGroupe(1);
    QCOMPARE(item(vue_->arbre(), "Serpents/boa.vdx")->checkState(0), Qt::Checked);
    QCOMPARE(item(vue_->arbre(), "Serpents/python.vdx")->checkState(0), Qt::Checked);
    QCOMPARE(item(vue_->arbre(), "Lézards.2003")->checkState(0), Qt::Unchecked);

    // The table: a moved fiche is counted, not shown.
    QFile::rename(chemin("Serpents/python.vdx"), chemin("python.vdx"));
    persistant_.listeTerrarium = {CFTerrarium()};
    persistant_.listeTerrarium[0].nom = "Rack A";
    persistant_.infosGroupes[0].enclosCommun = "Ancien rack";
    plateforme().prevoirDialogue<CInfosGroupe>([](CInfosGroupe& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Informations sur le groupe"));
        QCOMPARE(d.nom()->text(), QStringLiteral("Rack 1"));
        QCOMPARE(d.nombre()->text(), QStringLiteral("2"));
        QCOMPARE(d.animaux()->topLevelItemCount(), 1);
        QCOMPARE(d.animaux()->topLevelItem(0)->text(4), QStringLiteral("10 jours"));
        QCOMPARE(d.animaux()->columnWidth(3), 140);
        QVERIFY(!d.terrarium()->isEnabled());
        QVERIFY(d.boutonValider()->isHidden());
        d.modifierInfos();
        // A terrarium gone from the library stays until another is chosen.
        QCOMPARE(d.terrarium()->currentText(), QStringLiteral("Ancien rack"));
        QCOMPARE(d.terrarium()->count(), 2);
        d.type()->setText("Reproducteurs");
        d.valider();
        QVERIFY(d.type()->isReadOnly());
        // Rejecting after valider keeps the saved type; valider is what writes it, as the check
        // after infosGroupe shows.
        d.reject();
    });
    vue_->infosGroupe();
    QCOMPARE(persistant_.infosGroupes[0].typeGroupe, std::string("Reproducteurs"));
    QCOMPARE(persistant_.infosGroupes[0].enclosCommun, std::string("Ancien rack"));
    vue_->choisirGroupe(1);
    QCOMPARE(item(vue_->arbre(), "Serpents/boa.vdx")->checkState(0), Qt::Checked);

    // A missing information entry is made again, and the group removed.
    persistant_.infosGroupes.clear();
    vue_->supprimerGroupe();
    QVERIFY(persistant_.groupes.empty());
    QVERIFY(persistant_.infosGroupes.empty());
    vue_->supprimerGroupe();
    vue_->infosGroupe();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Sélectionnez un groupe, svp", "Sélectionnez un groupe, svp"}));
}

void TestExplorateur::foldersFichesAndTheBin() {
    plateforme().prevoirSaisie(QStringLiteral("Tortues"));
    vue_->insererRepertoire();
    QVERIFY(QDir(chemin("Tortues")).exists());
    choisir("Serpents");
    // A name that climbs out of the stock folder is refused with a message box, and nothing is
    // created beside the root.
    plateforme().prevoirSaisie(QStringLiteral("../Ailleurs"));
    vue_->insererRepertoire();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{
                 {"Le répertoire n'a pu être créé.\nVérifiez la validité de l'emplacement de "
                  "travail ainsi que le répertoire saisi.",
                  "Vivadex"}}));
    QVERIFY(!QDir(chemin("Ailleurs")).exists());

    // Of these three attempts, only the empty Tortues folder is removed. The others each give one
    // message and leave their folder as it was.
    vue_->supprimerRepertoire();
    choisir("Lézards.2003");
    vue_->supprimerRepertoire();
    choisir("Tortues");
    vue_->supprimerRepertoire();
    QVERIFY(!QDir(chemin("Tortues")).exists());
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Vous devez d'abord vider le contenu du répertoire",
                          "La sélection n'est pas un répertoire."}));

    // A fiche comes in once; over a fiche instead of a folder it cannot.
    ecrireFiche(dossier_->filePath("../dehors-" + QFileInfo(racine_).fileName() + ".vdx"),
                "Dehors");
    const QString dehors =
        dossier_->filePath("../dehors-" + QFileInfo(racine_).fileName() + ".vdx");
    choisir("Serpents");
    plateforme().prevoirFichiers({dehors});
    vue_->insererFiche();
    const QString nom = QFileInfo(dehors).fileName();
    QVERIFY(QFile::exists(chemin("Serpents/" + nom)));
    choisir("Serpents");
    // The same file again: a fiche with that name is already in Serpents, so the copy is refused.
    plateforme().prevoirFichiers({dehors});
    vue_->insererFiche();
    choisir("Serpents/boa.vdx");
    // With a fiche selected instead of a folder, the copy fails with the path that is not a
    // folder.
    plateforme().prevoirFichiers({dehors});
    vue_->insererFiche();
    QFile::remove(dehors);
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Un animal portant un nom identique existe déjà.\nVous devez renommer "
                          "votre fichier avant de l'insérer.",
                          "erreur pendant la copie !\nVérifiez la sélection.\n« " +
                              chemin("Serpents/boa.vdx") + " » n'est pas un dossier."}));

    choisir("Serpents/boa.vdx");
    vue_->editerFiche();
    QCOMPARE(plateforme().adressesOuvertes(), QStringList{chemin("Serpents/boa.vdx")});
    // Deleting sends the fiche to the root bin. A second boa.vdx cannot follow, and the bin keeps
    // the first, whose name is "Boa".
    vue_->supprimerFiche();
    QVERIFY(QFile::exists(chemin("VivadexCorbeille/boa.vdx")));
    ecrireFiche(chemin("Serpents/boa.vdx"), "Autre boa");
    vue_->construire();
    choisir("Serpents/boa.vdx");
    vue_->supprimerFiche();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Fichier viré dans la vivadex-corbeille",
                          "Erreur à la suppression\nLa corbeille contient déjà « boa.vdx »."}));
    QCOMPARE(relire(chemin("VivadexCorbeille/boa.vdx")).general.petitNom, std::string("Boa"));

    // A folder goes to the bin once the keeper agrees, told what it holds;
    // with the bin shown, "Restaurer" puts it back.
    choisir("Serpents");
    plateforme().prevoirQuestion(false);
    vue_->supprimerFiche();
    // Serpents holds four .vdx files of its own (abîmée, python, boa and the inserted outside
    // fiche) plus vieux.vdx in its own bin, which makes 5.
    QCOMPARE(plateforme().questions().last().texte,
             QStringLiteral("Mettre le dossier « Serpents » et ses 5 fiche(s) dans la "
                            "vivadex-corbeille ?"));
    QVERIFY(QDir(chemin("Serpents")).exists());
    // "Restaurer" stays disabled while the bin is hidden.
    QVERIFY(!vue_->bouton("Restaurer")->isEnabled());
    choisir("Serpents");
    plateforme().prevoirQuestion(true);
    vue_->supprimerFiche();
    QVERIFY(QFile::exists(chemin("VivadexCorbeille/Serpents/python.vdx")));
    persistant_.corbeilleVisible = 1;
    vue_->construire();
    choisir("VivadexCorbeille/Serpents");
    vue_->restaurer();
    QVERIFY(QFile::exists(chemin("Serpents/python.vdx")));
    // Only the earlier delete reported; moving the folder to the bin and restoring it add no text.
    QCOMPARE(plateforme().prendreTextes(), QStringList({"Fichier viré dans la vivadex-corbeille"}));
    persistant_.corbeilleVisible = 0;
    vue_->construire();
    plateforme().prevoirQuestion(false);
    vue_->viderCorbeille();
    QVERIFY(QFile::exists(chemin("VivadexCorbeille/boa.vdx")));
    plateforme().prevoirQuestion(true);
    vue_->viderCorbeille();
    // Emptying removes the root bin folder itself, but Serpents' own bin came back with the
    // restore and is kept.
    QVERIFY(!QDir(chemin("VivadexCorbeille")).exists());
    QVERIFY(QFile::exists(chemin("Serpents/VivadexCorbeille/vieux.vdx")));
    // With the root selected there is no file, so deleting and editing each ask for a file to be
    // selected.
    vue_->selectionnerRacine();
    vue_->supprimerFiche();
    vue_->editerFiche();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList(2, "Sélectionnez un fichier dans l'explorateur du cheptel"));
}

void TestExplorateur::copiesOfAModel() {
    choisir("Serpents/boa.vdx");
    // A count that is not a number gives a bare "Erreur" and no copy.
    plateforme().prevoirSaisie(QStringLiteral("trois"));
    vue_->copierFiche();
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Erreur"});
    ecrireFiche(chemin("Serpents/boa_2.vdx"), "Déjà là");
    const QByteArray existante = octets(chemin("Serpents/boa_2.vdx"));
    choisir("Serpents/boa.vdx");
    // Three copies are numbered boa_1 to boa_3. boa_2 already exists and is left byte for byte,
    // while the other two are made with their own name, born on the clock's date and marked
    // captive-bred.
    plateforme().prevoirSaisie(QStringLiteral("3"));
    plateforme().prevoirQuestion(false);
    vue_->copierFiche();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Erreur pendant la copie de boa_2.vdx :\nImpossible d'enregistrer le "
                         "fichier « " +
                         chemin("Serpents/boa_2.vdx") + " » : un fichier de ce nom existe déjà."});
    QCOMPARE(plateforme().questions().last(),
             (CPlateformeScenario::CEchange{"Voulez vous saisir manuellement les noms des fiches ?",
                                            "?"}));
    QCOMPARE(octets(chemin("Serpents/boa_2.vdx")), existante);
    for (const char* nom : {"boa_1", "boa_3"}) {
        const CFGeneral g = relire(chemin(QStringLiteral("Serpents/%1.vdx").arg(nom))).general;
        QCOMPARE(g.petitNom, std::string(nom));
        QCOMPARE(g.dateNaissance, std::string("12/12/2026"));
        QCOMPARE(g.neCaptif, std::string("Oui"));
    }
    // Typed names; Cancel keeps those typed so far.
    choisir("Serpents/boa.vdx");
    plateforme().prevoirSaisie(QStringLiteral("3"));
    plateforme().prevoirQuestion(true);
    // The first typed name makes Nagini.vdx. The cancel that follows stops the loop and keeps it:
    // 3 original files plus boa_1, boa_2, boa_3 and Nagini make 7.
    plateforme().prevoirSaisie(QStringLiteral("Nagini"));
    plateforme().prevoirSaisie(std::nullopt);
    vue_->copierFiche();
    QCOMPARE(relire(chemin("Serpents/Nagini.vdx")).general.petitNom, std::string("Nagini"));
    QCOMPARE(item(vue_->arbre(), "Serpents")->childCount(), 7);

    // Above a hundred copies the keeper confirms; above ten thousand they
    // are refused before any name is made.
    choisir("Serpents/boa.vdx");
    plateforme().prevoirSaisie(QStringLiteral("150"));
    plateforme().prevoirQuestion(false);
    vue_->copierFiche();
    QCOMPARE(plateforme().questions().last(),
             (CPlateformeScenario::CEchange{
                 "Voulez-vous vraiment faire 150 copies de cette fiche ?", "!!!"}));
    choisir("Serpents/boa.vdx");
    // A count far above 10000 is refused before any confirmation or name; the child count stays at
    // 7.
    plateforme().prevoirSaisie(QStringLiteral("2000000000"));
    vue_->copierFiche();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Vous ne pouvez pas faire plus de 10000 copies à la fois."});
    QCOMPARE(item(vue_->arbre(), "Serpents")->childCount(), 7);
}

void TestExplorateur::optionsOfTheStock() {
    persistant_.repertoireCheptel.clear();
    COptionsCheptel d(*contexte_);
    QCOMPARE(d.windowTitle(), QStringLiteral("Options du cheptel"));
    // With no stock folder set, the field proposes a default under the home folder, and a
    // cancelled folder picker leaves it unchanged.
    QCOMPARE(d.racine()->text(), QDir::homePath() + "/Vivadex/MesFiches");
    QVERIFY(!d.corbeille()->isChecked());
    plateforme().prevoirChemin(QString());
    d.selectionner();
    QCOMPARE(d.racine()->text(), QDir::homePath() + "/Vivadex/MesFiches");
    plateforme().prevoirChemin(racine_);
    d.selectionner();
    QCOMPARE(d.racine()->text(), racine_);
    // An empty path is refused: the field goes back to the default and the dialog result is not
    // Accepted.
    d.racine()->clear();
    d.accept();
    QCOMPARE(d.racine()->text(), QDir::homePath() + "/Vivadex/MesFiches");
    QCOMPARE(d.result(), int(QDialog::Rejected));
    d.racine()->setText(racine_ + "/Serpents");
    d.corbeille()->setChecked(true);
    d.accept();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Entrez un meilleur chemin de travail",
                          "Redémarrez le logiciel Vivadex pour appliquer les changements."}));
    // A valid path and the bin option are saved into the shared settings, followed by a restart
    // notice.
    QCOMPARE(persistant_.repertoireCheptel, (racine_ + "/Serpents").toStdString());
    QCOMPARE(persistant_.corbeilleVisible, 1);

    // The weight loss that flags an animal, the defaults first.
    COptionsCheptel suivi(*contexte_);
    // The weight-loss defaults are 10 percent over 30 days, and the day count is capped at 365.
    QCOMPARE(suivi.pourcentPerte()->value(), 10);
    QCOMPARE(suivi.joursPerte()->value(), 30);
    QCOMPARE(suivi.joursPerte()->maximum(), 365);
    suivi.pourcentPerte()->setValue(15);
    suivi.joursPerte()->setValue(45);
    suivi.accept();
    plateforme().prendreTextes();
    // The threshold is stored in the follow-up file, and a new dialog reads it back from there.
    const CReglagePerte relu = chargerReglagePerte(contexte_->emplacements.suivi);
    QCOMPARE(relu.pourcent, 15);
    QCOMPARE(relu.jours, 45);
    QCOMPARE(COptionsCheptel(*contexte_).joursPerte()->value(), 45);
}

void TestExplorateur::aFicheLinkedFromOutsideShowsWhereItLives() {
    QTemporaryDir dehors;
    ecrireFiche(dehors.filePath("loin.vdx"), "Loin");
    // A symbolic link inside Serpents points at a fiche outside the stock.
    QVERIFY(QFile::link(dehors.filePath("loin.vdx"), chemin("Serpents/loin.vdx")));
    vue_->construire();
    choisir("Serpents/loin.vdx");
    QVERIFY(!vue_->lien()->isHidden());
    // The label shows the canonical target path, and the summary reads the fiche through the link.
    QCOMPARE(vue_->lien()->text(),
             "Lien vers : " + QFileInfo(dehors.filePath("loin.vdx")).canonicalFilePath());
    QCOMPARE(vue_->valeursResume().first(), QStringLiteral("Loin"));
    choisir("Serpents/boa.vdx");
    QVERIFY(vue_->lien()->isHidden());
}

void TestExplorateur::aFolderChecksAllItHolds() {
    cocher("Serpents");
    for (const char* c : {"Serpents/abîmée.vdx", "Serpents/boa.vdx", "Serpents/python.vdx"}) {
        QCOMPARE(item(vue_->arbre(), c)->checkState(0), Qt::Checked);
    }
    item(vue_->arbre(), "Serpents/boa.vdx")->setCheckState(0, Qt::Unchecked);
    // Unchecking one child leaves the folder partly checked.
    QCOMPARE(item(vue_->arbre(), "Serpents")->checkState(0), Qt::PartiallyChecked);
    // Only the checked fiches are returned, and collecting also clears every check, folder
    // included.
    QCOMPARE(vue_->collecterCoches(),
             (std::vector<std::string>{chemin("Serpents/abîmée.vdx").toStdString(),
                                       chemin("Serpents/python.vdx").toStdString()}));
    QCOMPARE(item(vue_->arbre(), "Serpents")->checkState(0), Qt::Unchecked);
    // A whole folder checked gives the folder and every fiche in it.
    cocher("Serpents");
    // A fully checked folder yields the folder plus its three files, so 4 paths.
    QCOMPARE(vue_->collecterCoches().size(), std::size_t{4});
    item(vue_->arbre(), "Serpents")->setCheckState(0, Qt::Checked);
    // Unchecking the folder clears its children.
    item(vue_->arbre(), "Serpents")->setCheckState(0, Qt::Unchecked);
    QCOMPARE(item(vue_->arbre(), "Serpents/python.vdx")->checkState(0), Qt::Unchecked);
}

void TestExplorateur::todayListsWhoIsDueAndFollowsTheMeals() {
    CFicheVivadex kaa;
    kaa.general.petitNom = "Kaa";
    kaa.general.genre = "Python";
    kaa.general.espece = "regius";
    // Weekly meals end on 29/11. The expected next meal is 6/12, and the clock's 12/12 makes it 6
    // days late.
    for (const char* date : {"1/11/2026", "8/11/2026", "15/11/2026", "22/11/2026", "29/11/2026"}) {
        kaa.repas.push_back(repas(date));
    }
    enregistrerFiche(chemin("Serpents/kaa.vdx").toStdString(), kaa);
    CFicheVivadex gecko;
    gecko.general.petitNom = "Gecko";
    // 1050 g down to 924 g is a loss of 126 g, or 12 percent, over the 24 days from 1/11 to 25/11.
    // That passes the default 10 percent over 30 days.
    gecko.mensurations = {mesure("1/11/2026", "1050"), mesure("25/11/2026", "924")};
    enregistrerFiche(chemin("Lézards.2003/gecko.vdx").toStdString(), gecko);
    vue_->actualiser();
    CListeFiches* liste = vue_->aujourdhui()->liste();
    const auto textes = [liste] {
        QStringList l;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = liste->topLevelItem(i);
            l << it->text(0) + " | " + it->text(1) + " | " + it->text(2);
        }
        return l;
    };
    // The list fills in the background, so QTRY waits for it. The unreadable file is listed too,
    // by its path within the stock.
    QTRY_COMPARE(textes(), QStringList({"Kaa | Python regius | Repas en retard de 6 jours",
                                        "Gecko |  | Perte de poids : -12 % en 24 jours",
                                        "Serpents/abîmée.vdx |  | Fiche illisible"}));
    QCOMPARE(vue_->aujourdhui()->etat()->text(),
             QStringLiteral("2 animaux à suivre. 1 fiche(s) illisible(s)."));

    // A line selects its fiche, whose summary says when and how much.
    liste->setCurrentItem(liste->topLevelItem(0));
    QCOMPARE(QString::fromStdString(vue_->cheminDe(vue_->arbre()->currentItem())),
             chemin("Serpents/kaa.vdx"));
    QCOMPARE(vue_->prochainRepas()->text(), QStringLiteral("6/12/2026 (en retard de 6 jours)"));
    QVERIFY(vue_->alertePoids()->isHidden());
    liste->setCurrentItem(liste->topLevelItem(1));
    QCOMPARE(vue_->valeursResume().first(), QStringLiteral("Gecko"));
    QVERIFY(!vue_->alertePoids()->isHidden());
    QCOMPARE(vue_->alertePoids()->text(), QStringLiteral("Perte de poids : -12 % en 24 jours"));

    // "Cocher la liste", then one meal for them all: Kaa leaves the list.
    QTest::mouseClick(vue_->aujourdhui()->cocherListe(), Qt::LeftButton);
    QCOMPARE(item(vue_->arbre(), "Serpents/kaa.vdx")->checkState(0), Qt::Checked);
    QCOMPARE(item(vue_->arbre(), "Lézards.2003/gecko.vdx")->checkState(0), Qt::Checked);
    QCOMPARE(item(vue_->arbre(), "Serpents/abîmée.vdx")->checkState(0), Qt::Unchecked);
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) { d.accept(); });
    vue_->ajouterRepas();
    plateforme().prendreTextes();
    // Kaa gets a sixth meal, dated today by default, and so leaves the list.
    QCOMPARE(relire(chemin("Serpents/kaa.vdx")).repas.size(), std::size_t{6});
    QTRY_COMPARE(textes(), QStringList({"Gecko |  | Perte de poids : -12 % en 24 jours",
                                        "Serpents/abîmée.vdx |  | Fiche illisible"}));

    // A fiche saved outside the explorer is seen through the folder's watch.
    CFicheVivadex boa = relire(chemin("Serpents/boa.vdx"));
    // Meals on 1/12 and 5/12 are four days apart, so the next is due on 9/12, 3 days before the
    // clock. The file watch may be slow, hence the ten-second wait.
    boa.repas = {repas("1/12/2026"), repas("5/12/2026")};
    enregistrerFiche(chemin("Serpents/boa.vdx").toStdString(), boa);
    QTRY_COMPARE_WITH_TIMEOUT(textes().first(),
                              QStringLiteral("Boa | Python | Repas en retard de 3 jours"), 10000);

    // The keeper's own threshold.
    enregistrerReglagePerte(contexte_->emplacements.suivi, {20, 30});
    vue_->indexeur()->recalculer();
    QTRY_COMPARE(textes().size(), 2);
    QVERIFY(!textes().join(' ').contains("Gecko"));
}

void TestExplorateur::searchFindsSelectsAndChecks() {
    CFicheVivadex kaa;
    kaa.general.petitNom = "Kaa";
    kaa.general.genre = "Python";
    kaa.general.espece = "regius";
    kaa.general.sexe = "Femelle";
    kaa.general.numeroCites = "FR-2024-0815";
    kaa.repas = {repas("1/11/2026"), repas("8/11/2026")};
    enregistrerFiche(chemin("Serpents/kaa.vdx").toStdString(), kaa);
    CFicheVivadex gecko;
    gecko.general.petitNom = "Gécko";
    gecko.general.sexe = "Femelle";
    gecko.observations.resize(1);
    gecko.observations[0].note = "Traité au Baytril";
    enregistrerFiche(chemin("Lézards.2003/gecko.vdx").toStdString(), gecko);
    creerGroupe(persistant_, {chemin("Serpents/boa.vdx").toStdString()}, "Élevage");
    vue_->construire();

    CPanneauRecherche* recherche = vue_->recherche();
    // The group filter lists a placeholder plus the one group "Élevage".
    QCOMPARE(recherche->groupe()->count(), 2);
    vue_->montrerRecherche();
    QCOMPARE(vue_->listes()->currentWidget(), recherche);
    const auto textes = [recherche] {
        QStringList l;
        for (int i = 0; i < recherche->liste()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = recherche->liste()->topLevelItem(i);
            l << it->text(0) + " | " + it->text(1) + " | " + it->text(2) + " | " + it->text(3);
        }
        return l;
    };
    // Text search ignores case and accents ("elevage" finds "Élevage"). The last column says where
    // the match was found.
    QTest::keyClicks(recherche->texte(), "BAYTRIL");
    QTRY_COMPARE(textes(), QStringList{"Gécko |  | Femelle | Notes"});
    recherche->texte()->setText("fr-2024");
    QTRY_COMPARE(textes(),
                 QStringList{"Kaa | Python regius | Femelle | N° de CITES : FR-2024-0815"});
    recherche->texte()->setText("elevage");
    QTRY_COMPARE(textes(), QStringList{"Boa | Python |  | Groupe : Élevage"});

    // Filters alone: the females not fed for a month, then those without a
    // meal since June.
    recherche->texte()->clear();
    QTest::mouseClick(recherche->filtres(), Qt::LeftButton);
    QVERIFY(recherche->sexe()->isVisibleTo(recherche));
    // Both Kaa and Gécko are female; Boa has no sex set.
    recherche->sexe()->setCurrentText("femelle");
    QTRY_COMPARE(textes().size(), 2);
    recherche->repasPlusDe()->setChecked(true);
    // Kaa's last meal, 8/11, is 34 days before the clock, more than 30. Gécko has no meal and is
    // not counted here.
    recherche->joursRepas()->setValue(30);
    QTRY_COMPARE(textes(), QStringList{"Kaa | Python regius | Femelle | "});
    QCOMPARE(recherche->etatRecherche()->text(), QStringLiteral("1 fiche trouvée."));
    recherche->repasPlusDe()->setChecked(false);
    recherche->periode()->setChecked(true);
    recherche->du()->setDate(QDate(2026, 6, 1));
    recherche->au()->setDate(QDate(2026, 12, 12));
    // Asking for no meal in June to December keeps only Gécko. Dropping that option below keeps
    // Kaa, whose meals fall in the range.
    recherche->aucune()->setChecked(true);
    QTRY_COMPARE(textes(), QStringList{"Gécko |  | Femelle | "});

    // A result selects its fiche; "Cocher les résultats" checks them.
    recherche->aucune()->setChecked(false);
    QTRY_COMPARE(textes(), QStringList{"Kaa | Python regius | Femelle | "});
    recherche->liste()->setCurrentItem(recherche->liste()->topLevelItem(0));
    QCOMPARE(QString::fromStdString(vue_->cheminDe(vue_->arbre()->currentItem())),
             chemin("Serpents/kaa.vdx"));
    // The results are checked in the tree, and non-results such as Boa stay unchecked.
    QTest::mouseClick(recherche->cocherResultats(), Qt::LeftButton);
    QCOMPARE(item(vue_->arbre(), "Serpents/kaa.vdx")->checkState(0), Qt::Checked);
    QCOMPARE(item(vue_->arbre(), "Serpents/boa.vdx")->checkState(0), Qt::Unchecked);

    recherche->sexe()->setCurrentText("mâle");
    QTRY_COMPARE(recherche->etatRecherche()->text(), QStringLiteral("Aucune fiche ne répond."));
    // With no result, the button that checks results is disabled.
    QVERIFY(!recherche->cocherResultats()->isEnabled());
}

void TestExplorateur::csvOfTheCheckedFiches() {
    cocher("Serpents/boa.vdx");
    cocher("Serpents/abîmée.vdx");
    plateforme().prevoirDialogue<CChoixHistoires>([](CChoixHistoires& d) {
        d.tout()->setChecked(false);
        d.histoire(CHistoireCsv::Repas)->setChecked(true);
        d.accept();
    });
    plateforme().prevoirChemin(racine_ + "-cache");
    QDir().mkpath(racine_ + "-cache");
    vue_->exporterCsv();
    const QStringList messages = plateforme().prendreTextes();
    // The unreadable file is named in the first of two messages.
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[0].contains("abîmée.vdx"));
    QFile fichier(racine_ + "-cache/repas.csv");
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // The file starts with a UTF-8 byte order mark, uses semicolons and CRLF lines, and repeats
    // each date in ISO form.
    QCOMPARE(fichier.readAll(),
             QByteArray("\xEF\xBB\xBF") +
                 QStringLiteral("Fiche;Date;Date ISO;Heure;Type;Quantité;Poids (g);Rapport Ca/P;"
                                "Note\r\nSerpents/boa.vdx;2/12/2026;2026-12-02;;Rat;;;;\r\n")
                     .toUtf8());
    // The checks stay for the next operation.
    QCOMPARE(item(vue_->arbre(), "Serpents/boa.vdx")->checkState(0), Qt::Checked);

    // The meals of a file, added to every checked fiche that is not protected.
    item(vue_->arbre(), "Serpents/abîmée.vdx")->setCheckState(0, Qt::Unchecked);
    cocher("Serpents/python.vdx");
    fichier.close();
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("Date;Type\n10/12/2026;Caille\n");
    fichier.close();
    plateforme().prevoirFichiers({fichier.fileName()});
    plateforme().prevoirDialogue<CDialogueImport>([](CDialogueImport& d) { d.accept(); });
    vue_->importerCsv();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Certaines fiches en lecture seules n'ont pu être modifiées.",
                          "Fiches modifiées : 1 sur 2."}));
    QCOMPARE(relire(chemin("Serpents/boa.vdx")).repas.back().typeRepas, std::string("Caille"));
    QCOMPARE(relire(chemin("Serpents/python.vdx")).repas.size(), std::size_t{1});
}

void TestExplorateur::labelsOfTheCheckedFichesOpenAsAPdf() {
    const QString programme = racine_ + "-cache/programme";
    QDir().mkpath(programme + "/FichesImprimees");
    // PDFs go to FichesImprimees two levels above the data path, which is where the expected file
    // is looked for below.
    contexte_->cheminDonnees = (programme + "/Data/D").toStdString();
    vue_->etiquettes();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Cochez d'abord les fiches dont il faut les étiquettes."});
    cocher("Serpents");
    plateforme().prevoirDialogue<CChoixSortie>([](CChoixSortie& d) {
        QCOMPARE(d.format()->count(), int(kGrilles.size()));
        QVERIFY(d.pdf()->isChecked());
        // The format list holds one entry per grid in kGrilles, and PDF is the default output; any
        // other format than the first is picked here.
        d.format()->setCurrentIndex(2);
        d.accept();
    });
    vue_->etiquettes();
    const QStringList messages = plateforme().prendreTextes();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains("abîmée.vdx"));
    QCOMPARE(plateforme().adressesOuvertes(),
             QStringList{programme + "/FichesImprimees/Etiquettes.pdf"});
    // The label sheet is more than a stub: it is opened once and weighs over 1000 bytes.
    QVERIFY(QFileInfo(programme + "/FichesImprimees/Etiquettes.pdf").size() > 1000);
}

QTEST_MAIN(TestExplorateur)
#include "explorateur_test.moc"
