#include "app/commandes.h"
#include "app/fichiersrecents.h"
#include "app/gestionfiches.h"
#include "app/mainframe.h"
#include "document/impression.h"
#include "document/vivadexdoc.h"
#include "environnementtest.h"
#include "fichierfiche.h"
#include "testinterface.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

class TestImpression : public CTestInterface {
    Q_OBJECT

private slots:
    void theDialogStartsWithTheGeneralInformation();
    void cancellingWritesNothing();
    void theReportGoesToThePrintFolderAndOpens();
    void aReportThatCannotBeWrittenIsReported();

private:
    void preparer() override;
    void terminer() override;
    QString rapport() const;

    std::unique_ptr<CInstallationTest> installation_;
    std::unique_ptr<CFichiersRecents> recents_;
    std::unique_ptr<CMainFrame> fenetre_;
    CHorloge horloge_;
};

void TestImpression::preparer() {
    installation_ = std::make_unique<CInstallationTest>();
    installation_->installer();
    QDir().mkpath(installation_->programme() + "/FichesImprimees");
    recents_ = std::make_unique<CFichiersRecents>(installation_->fichierRecents());
    horloge_.fixer(CMoment{2026, 12, 12, 10, 0, 0});
    fenetre_ = std::make_unique<CMainFrame>(plateforme(), horloge_, installation_->cheminDonnees(),
                                            *recents_);
    CFicheVivadex fiche;
    fiche.general.petitNom = "../Kaa";
    fiche.repas.emplace_back().typeRepas = "Souris";
    const QString chemin = installation_->dossier() + "/kaa.vdx";
    enregistrerFiche(chemin.toStdString(), fiche);
    fenetre_->fiches().ouvrirFiche(chemin);
}

void TestImpression::terminer() {
    fenetre_.reset();
    recents_.reset();
    installation_.reset();
}

QString TestImpression::rapport() const {
    return installation_->programme() + "/FichesImprimees/_Kaa.txt";
}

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

void TestImpression::cancellingWritesNothing() {
    plateforme().prevoirDialogue<CChoixImpressionDialogue>(
        [](CChoixImpressionDialogue& d) { d.reject(); });
    fenetre_->commandes().action(CCommande::Impression)->trigger();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{{"Impression annulée", "!!!"}}));
    QVERIFY(QDir(installation_->programme() + "/FichesImprimees").isEmpty());
    QVERIFY(plateforme().adressesOuvertes().isEmpty());
}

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
}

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
}

QTEST_MAIN(TestImpression)
#include "impression_test.moc"
