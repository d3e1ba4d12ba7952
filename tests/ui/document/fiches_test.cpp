#include "app/commandes.h"
#include "app/fichiersrecents.h"
#include "app/mainframe.h"
#include "app/vivadexapp.h"
#include "document/assistant.h"
#include "document/gestionfiches.h"
#include "document/modeaffichage.h"
#include "document/optionsfiche.h"
#include "document/vivadexdoc.h"
#include "document/vivadexview.h"
#include "environnementtest.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pages/animal/editiongeneral.h"
#include "pages/animal/general.h"
#include "plateformescenario.h"
#include "repondeur.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QStringList titresOnglets(QTabWidget* onglets) {
    QStringList t;
    for (int i = 0; i < onglets->count(); ++i) {
        t << onglets->tabText(i);
    }
    return t;
}

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TestFiches : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void assistantAsksBothQuestionsInTurn();
    void assistantBuildsThePathAndKeepsTheGeneralInformation();
    void assistantCancelled();
    void openedFicheSavesBackTheSameBytes();
    void unreadableFicheOpensNothing();
    void closingAModifiedFicheAsks();
    void closingTheWindowAsksForEveryModifiedFiche();
    void displayModeAppliesAtTheNextOpening();
    void fichePasswordRules();
    void generalPageRefusesAReadOnlyFiche();
    void commandLineAndRecentFilesOpenFiches();

private:
    QString ecrireFiche(const QString& nom, int masque = 0x7FFF, int terrariums = 0);

    std::unique_ptr<CInstallationTest> installation_;
    std::unique_ptr<CPlateformeScenario> plateforme_;
    std::unique_ptr<CFichiersRecents> recents_;
    std::unique_ptr<CMainFrame> fenetre_;
    CHorloge horloge_;
};

void TestFiches::init() {
    installation_ = std::make_unique<CInstallationTest>();
    installation_->installer();
    plateforme_ = std::make_unique<CPlateformeScenario>();
    recents_ = std::make_unique<CFichiersRecents>(installation_->fichierRecents());
    horloge_.fixer(CMoment{2026, 12, 12, 10, 0, 0});
    fenetre_ = std::make_unique<CMainFrame>(*plateforme_, horloge_, installation_->cheminDonnees(),
                                            *recents_);
}

void TestFiches::cleanup() {
    fenetre_.reset();
    recents_.reset();
    plateforme_.reset();
    installation_.reset();
}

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
    fiche.terrariums.resize(static_cast<std::size_t>(terrariums));
    const QString chemin = installation_->dossier() + "/" + nom;
    enregistrerFiche(chemin.toStdString(), fiche);
    return chemin;
}

void TestFiches::assistantAsksBothQuestionsInTurn() {
    CVivadexDoc document;
    CAssistant assistant(document, fenetre_->contexte());
    QCOMPARE(document.fiche().tailleRegle, 1);
    assistant.creer();
    QCOMPARE(plateforme_->textes(),
             QStringList{"Veuillez tout d'abord saisir le 'Nom ou identifiant' de la fiche."});
    assistant.nom()->setText("Boa");
    plateforme_->prevoirQuestion(false);
    assistant.creer();
    QCOMPARE(assistant.result(), 0);
    plateforme_->prevoirQuestion(true);
    plateforme_->prevoirQuestion(false);
    assistant.creer();
    QCOMPARE(assistant.result(), 0);
    plateforme_->prevoirQuestion(true);
    plateforme_->prevoirQuestion(true);
    assistant.creer();
    QCOMPARE(assistant.result(), int(QDialog::Accepted));
    QCOMPARE(plateforme_->textes().mid(1),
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

void TestFiches::assistantBuildsThePathAndKeepsTheGeneralInformation() {
    const QString dossier = installation_->dossier() + "/Fiches";
    CRepondeur repondeur([&](QWidget* dialogue) {
        if (auto* assistant = qobject_cast<CAssistant*>(dialogue)) {
            assistant->nom()->setText("Boa");
            plateforme_->prevoirChemin(dossier);
            assistant->selectionner();
            assistant->informationsGenerales();
            plateforme_->prevoirQuestion(true);
            assistant->creer();
        } else if (auto* general = qobject_cast<CEditionGeneral*>(dialogue)) {
            qobject_cast<QComboBox*>(general->controle(&CFGeneral::genre))->setEditText("Boa");
            general->accept();
        }
    });
    fenetre_->commandes().action(CCommande::Nouveau)->trigger();
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    QVERIFY(document != nullptr);
    QCOMPARE(document->chemin(), dossier + "/Boa.vdx");
    QCOMPARE(document->fiche().general.genre, std::string("Boa"));
    QCOMPARE(document->fiche().tailleRegle, 1);
    QVERIFY(document->estModifie());
    QVERIFY(recents_->chemins().isEmpty());
    QVERIFY(fenetre_->commandes().action(CCommande::Enregistrer)->isEnabled());
    QCOMPARE(fenetre_->windowTitle(), QStringLiteral("Vivadex - Boa.vdx"));
    QCOMPARE(fenetre_->menuBar()->actions().size(), 8);
    QCOMPARE(fenetre_->persistant().genres, std::vector<std::string>{"Boa"});
}

void TestFiches::assistantCancelled() {
    CRepondeur repondeur([](QWidget* dialogue) { qobject_cast<QDialog*>(dialogue)->reject(); });
    fenetre_->commandes().action(CCommande::Nouveau)->trigger();
    QVERIFY(fenetre_->fiches().documentActif() == nullptr);
    QVERIFY(fenetre_->zone()->subWindowList().isEmpty());
    QCOMPARE(fenetre_->menuBar()->actions().size(), 7);
}

void TestFiches::openedFicheSavesBackTheSameBytes() {
    const QString chemin = ecrireFiche("kaa.vdx", 0x7FFF, 2);
    const QByteArray avant = contenu(chemin);
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    QCOMPARE(document->selectionTerrarium, 0);
    QVERIFY(!document->estModifie());
    QVERIFY(!fenetre_->commandes().action(CCommande::Enregistrer)->isEnabled());
    CVivadexView* vue = fenetre_->fiches().vueActive();
    QCOMPARE(vue->titre()->text(), QStringLiteral("Kaa"));
    QCOMPARE(vue->sousTitre()->text(), QStringLiteral("Python  regius  (  )  Femelle"));
    QCOMPARE(
        titresOnglets(vue->onglets()),
        QStringList({"Informations générales", "Quotidien", "Repas", "Mensuration",
                     "Soins et santé", "Reproduction", "Propriétaires", "Observations, ethologie",
                     "Terrarium", "Venimeux", "Album photo", "Lots", "Généalogie"}));
    document->marquerModifie();
    QVERIFY(fenetre_->commandes().action(CCommande::Enregistrer)->isEnabled());
    fenetre_->commandes().action(CCommande::Enregistrer)->trigger();
    QVERIFY(!document->estModifie());
    QCOMPARE(contenu(chemin), avant);
    QCOMPARE(recents_->chemins(), QStringList{chemin});

    // Opening it again shows its window rather than a second copy.
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    QCOMPARE(fenetre_->zone()->subWindowList().size(), 1);

    const QString copie = installation_->dossier() + "/copie";
    plateforme_->prevoirChemin(copie);
    fenetre_->commandes().action(CCommande::CopieSauvegarde)->trigger();
    QCOMPARE(document->chemin(), copie + ".vdx");
    QCOMPARE(contenu(copie + ".vdx"), avant);
    QCOMPARE(fenetre_->windowTitle(), QStringLiteral("Vivadex - copie.vdx"));
}

void TestFiches::unreadableFicheOpensNothing() {
    const QString chemin = installation_->dossier() + "/abimee.vdx";
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\x21\x00\x00\x00\x00", 5);
    f.close();
    QVERIFY(!fenetre_->fiches().ouvrirFiche(chemin));
    QVERIFY(!fenetre_->fiches().ouvrirFiche(installation_->dossier() + "/absente.vdx"));
    QCOMPARE(plateforme_->textes().first(), QStringLiteral("Format de fichier inattendu."));
    QVERIFY(plateforme_->textes().last().endsWith(
        "absente.vdx\nImpossible de trouver ce fichier. Vérifiez que le chemin et le nom du "
        "fichier sont corrects."));
    QVERIFY(fenetre_->zone()->subWindowList().isEmpty());
    QCOMPARE(contenu(chemin).size(), 5);
}

void TestFiches::closingAModifiedFicheAsks() {
    const QString chemin = ecrireFiche("kaa.vdx");
    QVERIFY(fenetre_->fiches().ouvrirFiche(chemin));
    CVivadexDoc* document = fenetre_->fiches().documentActif();
    document->fiche().general.petitNom = "Nagini";
    document->marquerModifie();

    plateforme_->prevoirReponse(CPlateforme::Reponse::Annuler);
    fenetre_->commandes().action(CCommande::Fermer)->trigger();
    QCOMPARE(fenetre_->zone()->subWindowList().size(), 1);
    QCOMPARE(plateforme_->echanges().last().texte,
             QStringLiteral("Enregistrer les modifications apportées à kaa.vdx?"));

    plateforme_->prevoirReponse(CPlateforme::Reponse::Oui);
    fenetre_->commandes().action(CCommande::Fermer)->trigger();
    QTRY_VERIFY(fenetre_->zone()->subWindowList().isEmpty());
    QCOMPARE(chargerFiche(chemin.toStdString(), CMoment{}).fiche.general.petitNom,
             std::string("Nagini"));
    QCOMPARE(fenetre_->menuBar()->actions().size(), 7);
    QCOMPARE(fenetre_->windowTitle(), QStringLiteral("Vivadex"));
}

void TestFiches::closingTheWindowAsksForEveryModifiedFiche() {
    fenetre_->demarrer();
    for (const QString& nom :
         {QStringLiteral("a.vdx"), QStringLiteral("b.vdx"), QStringLiteral("c.vdx")}) {
        QVERIFY(fenetre_->fiches().ouvrirFiche(ecrireFiche(nom)));
        if (nom != "b.vdx") {
            fenetre_->fiches().documentActif()->marquerModifie();
        }
    }
    plateforme_->prevoirReponse(CPlateforme::Reponse::Non);
    plateforme_->prevoirReponse(CPlateforme::Reponse::Annuler);
    QVERIFY(!fenetre_->close());
    QCOMPARE(fenetre_->zone()->subWindowList().size(), 3);
    plateforme_->prevoirReponse(CPlateforme::Reponse::Non);
    plateforme_->prevoirReponse(CPlateforme::Reponse::Non);
    QVERIFY(fenetre_->close());
    QCOMPARE(plateforme_->textes().size(), 4);
}

void TestFiches::displayModeAppliesAtTheNextOpening() {
    const QString vide = ecrireFiche("vide.vdx", 0);
    QVERIFY(fenetre_->fiches().ouvrirFiche(vide));
    QCOMPARE(fenetre_->fiches().vueActive()->onglets()->count(), 0);
    const QString terrarium = ecrireFiche("terrarium.vdx", 0x0100);
    QVERIFY(fenetre_->fiches().ouvrirFiche(terrarium));
    CVivadexView* vue = fenetre_->fiches().vueActive();
    QCOMPARE(titresOnglets(vue->onglets()), QStringList{"Terrarium"});

    CRepondeur repondeur([&](QWidget* dialogue) {
        auto* mode = qobject_cast<CModeAffichage*>(dialogue);
        for (QPushButton* bouton : mode->findChildren<QPushButton*>()) {
            if (bouton->text() == "Fiche type Chélonien" ||
                bouton->text() == "Fiche type Ophidien simple") {
                bouton->click();
            }
        }
        mode->accept();
    });
    fenetre_->commandes().action(CCommande::ModeAffichage)->trigger();
    QCOMPARE(plateforme_->textes(),
             QStringList({"Prévu pour une prochaine version",
                          "Vous avez modifié le mode d'affichage.\nLe changement sera appliqué à "
                          "la prochaine ouverture de cette fiche."}));
    QCOMPARE(vue->document().fiche().modeAffichage, 0x101F);
    QVERIFY(vue->document().estModifie());
    QCOMPARE(vue->onglets()->count(), 1);
}

void TestFiches::fichePasswordRules() {
    CFicheVivadex fiche;
    fiche.tailleRegle = 2;
    COptionsFiche options(fiche, *plateforme_);
    QCOMPARE(options.regle()->checkedId(), 2);
    QVERIFY(!options.motDePasse()->isEnabled());
    options.lectureSeule()->click();
    QVERIFY(options.motDePasse()->isEnabled());
    options.accept();
    QCOMPARE(fiche.lectureSeule, 1);
    QCOMPARE(plateforme_->textes(),
             QStringList({"Veuillez saisir votre mot de passe puis presser OK, pour enclencher la "
                          "lecture seule",
                          "Cette fiche est maintenant en lecture seule avec le mot de passe : "}));
    plateforme_->oublier();

    fiche.motDePasse = "secret";
    COptionsFiche retrait(fiche, *plateforme_);
    retrait.lectureSeule()->click();
    retrait.motDePasse()->setText("faux");
    retrait.accept();
    QCOMPARE(retrait.result(), 0);
    QCOMPARE(fiche.lectureSeule, 1);
    QCOMPARE(plateforme_->textes().last(), QStringLiteral("Mauvais mot de passe."));
    retrait.motDePasse()->setText("secret");
    retrait.accept();
    QCOMPARE(retrait.result(), int(QDialog::Accepted));
    QCOMPARE(fiche.lectureSeule, 0);
    QCOMPARE(plateforme_->textes().last(),
             QStringLiteral("Cette fiche n'est plus en lecture seule"));
}

void TestFiches::generalPageRefusesAReadOnlyFiche() {
    QVERIFY(fenetre_->fiches().ouvrirFiche(ecrireFiche("kaa.vdx")));
    CVivadexView* vue = fenetre_->fiches().vueActive();
    auto* general = qobject_cast<CGeneral*>(vue->onglets()->widget(0));
    QVERIFY(general != nullptr);
    QVERIFY(general->textes().contains("Python"));
    QCOMPARE(general->petitNom()->text(), QStringLiteral("Kaa"));
    vue->document().fiche().lectureSeule = 1;
    general->modifier();
    QCOMPARE(plateforme_->echanges().last().texte,
             QStringLiteral("Cette fiche est en lecture seule"));
    QCOMPARE(plateforme_->echanges().last().titre, QStringLiteral("!!!!"));

    // Editing a fiche refreshes its page and its heading.
    vue->document().fiche().lectureSeule = 0;
    CRepondeur repondeur([](QWidget* dialogue) {
        auto* edition = qobject_cast<CEditionGeneral*>(dialogue);
        qobject_cast<QLineEdit*>(edition->controle(&CFGeneral::petitNom))->setText("Nagini");
        edition->accept();
    });
    general->modifier();
    QCOMPARE(general->petitNom()->text(), QStringLiteral("Nagini"));
    QCOMPARE(vue->titre()->text(), QStringLiteral("Nagini"));
    QVERIFY(vue->document().estModifie());

    // The buttons show pages by position.
    for (QPushButton* bouton : general->findChildren<QPushButton*>()) {
        if (bouton->text() == "Dangers") {
            bouton->click();
        }
    }
    QCOMPARE(vue->onglets()->currentIndex(), 11);
}

void TestFiches::commandLineAndRecentFilesOpenFiches() {
    const QString chemin = ecrireFiche("kaa.vdx");
    CVivadexApp vivadex(*plateforme_, horloge_, installation_->environnement());
    CRepondeur repondeur([](QWidget* dialogue) { qobject_cast<QDialog*>(dialogue)->reject(); });
    QVERIFY(vivadex.demarrer({"vivadex", chemin}));
    QCOMPARE(vivadex.fenetre()->fiches().documentActif()->chemin(), chemin);
    vivadex.fenetre()->fiches().fermer();
    QTRY_VERIFY(vivadex.fenetre()->fiches().documentActif() == nullptr);

    QAction* recent = nullptr;
    for (QAction* a : vivadex.fenetre()->menuBar()->actions().first()->menu()->actions()) {
        if (a->text() == "&1 kaa.vdx") {
            recent = a;
        }
    }
    QVERIFY(recent != nullptr);
    recent->trigger();
    QCOMPARE(vivadex.fenetre()->fiches().documentActif()->chemin(), chemin);
}

QTEST_MAIN(TestFiches)
#include "fiches_test.moc"
