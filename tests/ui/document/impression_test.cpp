/*
 * Tests of the printed report. preparer writes and opens a fiche whose petit nom contains "../"
 * and which holds one meal. rapport() gives the expected report path, _Kaa.txt, inside
 * FichesImprimees. The cases check the choice dialog's defaults and buttons, that cancelling
 * writes nothing, that the report is written and then opened (or its location shown when no
 * program opens it), and that write failures are reported without leaving partial files.
 */
#include "app/commandes.h"
#include "app/gestionfiches.h"
#include "document/impression.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pages/fiche/vivadexdoc.h"
#include "testfenetre.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

// Test fixture over CTestFenetre; each private slot is one QTest case.
class TestImpression : public CTestFenetre {
    Q_OBJECT

private slots:
    void theDialogStartsWithTheGeneralInformation();
    void cancellingWritesNothing();
    void theReportGoesToThePrintFolderAndOpens();
    void aReportThatCannotBeWrittenIsReported();

private:
    void preparer() override;
    QString rapport() const;
};

// The print folder is created up front, because aReportThatCannotBeWrittenIsReported shows that a
// missing folder makes printing fail.
void TestImpression::preparer() {
    preparerInstallation();
    QDir().mkpath(installation_->programme() + "/FichesImprimees");
    fenetre_ = nouvelleFenetre();
    CFicheVivadex fiche;
    // A petit nom with "../" checks that the report still lands inside the print folder: rapport
    // expects _Kaa.txt there.
    fiche.general.petitNom = "../Kaa";
    fiche.repas.emplace_back().typeRepas = "Souris";
    const QString chemin = installation_->dossier() + "/kaa.vdx";
    enregistrerFiche(chemin.toStdString(), fiche);
    fenetre_->fiches().ouvrirFiche(chemin);
}

QString TestImpression::rapport() const {
    return installation_->programme() + "/FichesImprimees/_Kaa.txt";
}

// The dialog opens with General ticked and Lots not. The date field stays hidden until pasAvant is
// ticked, which also sets choix().pasAvant. The select-all and select-none buttons are found by
// their labels.
void TestImpression::theDialogStartsWithTheGeneralInformation() {
    CChoixImpressionDialogue d(fenetre_->contexte());
    QVERIFY(d.theme(CTheme::General)->isChecked());
    QVERIFY(!d.theme(CTheme::Lots)->isChecked());
    QVERIFY(d.date()->isHidden());
    d.pasAvant()->click();
    QVERIFY(!d.date()->isHidden());
    QCOMPARE(d.date()->date(), QDate(2026, 12, 12));
    QVERIFY(d.choix().pasAvant.has_value());
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->text() == "Sélectionner tout") {
            b->click();
        }
    }
    QVERIFY(d.choix().choisi(CTheme::Dangers));
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->text() == "Selectionner aucun") {
            b->click();
        }
    }
    QVERIFY(!d.choix().choisi(CTheme::General));
}

// Rejecting the dialog only records the cancel message. Nothing is written to the print folder and
// nothing is opened.
void TestImpression::cancellingWritesNothing() {
    plateforme().prevoirDialogue<CChoixImpressionDialogue>(
        [](CChoixImpressionDialogue& d) { d.reject(); });
    fenetre_->commandes().action(CCommande::Impression)->trigger();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{{"Impression annulée", "!!!"}}));
    QVERIFY(QDir(installation_->programme() + "/FichesImprimees").isEmpty());
    QVERIFY(plateforme().adressesOuvertes().isEmpty());
}

// The accepted report starts with "Vivadex", names the fiche, lists the ticked meal, and is handed
// to the platform to open.
void TestImpression::theReportGoesToThePrintFolderAndOpens() {
    QVERIFY(fenetre_->commandes().action(CCommande::Impression)->isEnabled());
    plateforme().prevoirDialogue<CChoixImpressionDialogue>([](CChoixImpressionDialogue& d) {
        d.theme(CTheme::Repas)->setChecked(true);
        d.accept();
    });
    fenetre_->commandes().action(CCommande::Impression)->trigger();
    QFile fichier(rapport());
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(fichier.readAll());
    QVERIFY(texte.startsWith("Vivadex\n"));
    QVERIFY(texte.contains("Compte rendu de la fiche de ../Kaa\n"));
    QVERIFY(texte.contains("Repas de type : Souris\n"));
    QCOMPARE(plateforme().adressesOuvertes(), QStringList{rapport()});

    // Without a program to open it, the keeper is told where it is.
    plateforme().sansProgrammeOuvrant();
    plateforme().prevoirDialogue<CChoixImpressionDialogue>(
        [](CChoixImpressionDialogue& d) { d.accept(); });
    fenetre_->commandes().action(CCommande::Impression)->trigger();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{
                 {"Aucun programme n'a pu ouvrir la fiche imprimée.\nElle est enregistrée "
                  "dans :\n" +
                      rapport(),
                  "!!!!"}}));
}

// A missing print folder gives exactly one message, which names the report path and says that it
// does not exist.
void TestImpression::aReportThatCannotBeWrittenIsReported() {
    QDir(installation_->programme() + "/FichesImprimees").removeRecursively();
    plateforme().prevoirDialogue<CChoixImpressionDialogue>(
        [](CChoixImpressionDialogue& d) { d.accept(); });
    fenetre_->commandes().action(CCommande::Impression)->trigger();
    const QStringList messages = plateforme().prendreTextes();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(rapport()));
    QVERIFY(messages[0].contains("n'existe pas"));
    QVERIFY(plateforme().adressesOuvertes().isEmpty());

    // Each write step made to fail in turn: the failure names the file, and
    // the folder holds nothing but the last report written whole.
    QDir().mkpath(installation_->programme() + "/FichesImprimees");
    // Each of six write steps is made to fail in turn, with ENOSPC. The inner block ends the
    // simulated fault before the results are checked. Only step 6 leaves a file, so that step
    // fails after the whole report is in place. Hidden files are counted too, so no partial or
    // temporary file may be left behind.
    for (std::size_t etape = 1; etape <= 6; ++etape) {
        QFile::remove(rapport());
        plateforme().prevoirDialogue<CChoixImpressionDialogue>(
            [](CChoixImpressionDialogue& d) { d.accept(); });
        {
            const CSimulationPanne panne(etape, ENOSPC);
            fenetre_->commandes().action(CCommande::Impression)->trigger();
        }
        const QStringList echec = plateforme().prendreTextes();
        QCOMPARE(echec.size(), 1);
        QVERIFY2(echec[0].contains(rapport()), qPrintable(echec[0]));
        const QStringList restes = QDir(installation_->programme() + "/FichesImprimees")
                                       .entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(restes.size() <= 1, qPrintable(restes.join(',')));
        QCOMPARE(restes.isEmpty(), etape < 6);
    }
    QVERIFY(plateforme().adressesOuvertes().isEmpty());
}

QTEST_MAIN(TestImpression)
#include "impression_test.moc"
