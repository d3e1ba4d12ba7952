#include "widgets/selecteurs.h"
#include "environnementtest.h"
#include "fichier.h"
#include "horloge.h"
#include "pages/animal/editiongeneral.h"
#include "persistant.h"
#include "plateformescenario.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

template <class T> T* en(QWidget* w) {
    return qobject_cast<T*>(w);
}

} // namespace

class TestGeneral : public QObject {
    Q_OBJECT

private slots:
    void init();
    void unusualAnswersComeBackNormalised();
    void arrivalWithoutDateBecomesToday();
    void newGenusGoesFirstOnce();
    void removingForgetsTheSelectedEntry();
    void speciesChoiceFillsTheNineteenFields();
    void lotRule();
    void viewOnlyWritesNothing();
    void damagedDatabaseIsReported();

private:
    std::unique_ptr<CEditionGeneral> ouvrir(CFGeneral& general);

    std::unique_ptr<CInstallationTest> installation_;
    std::unique_ptr<CPlateformeScenario> plateforme_;
    std::unique_ptr<CContexte> contexte_;
    CPersistant persistant_;
    CHorloge horloge_;
};

void TestGeneral::init() {
    installation_ = std::make_unique<CInstallationTest>();
    installation_->installer();
    QFile::copy(QStringLiteral(VIVADEX_DONNEES "/BaseDeDonneeEspeces.dat"),
                installation_->programme() + "/Data/BaseDeDonneeEspeces.dat");
    plateforme_ = std::make_unique<CPlateformeScenario>();
    persistant_ = CPersistant();
    horloge_.fixer(CMoment{2026, 12, 12, 10, 0, 0});
    contexte_ = std::make_unique<CContexte>(
        CContexte{*plateforme_, persistant_, horloge_, installation_->cheminDonnees()});
}

std::unique_ptr<CEditionGeneral> TestGeneral::ouvrir(CFGeneral& general) {
    return std::make_unique<CEditionGeneral>(*contexte_, general, &general);
}

void TestGeneral::unusualAnswersComeBackNormalised() {
    CFGeneral general;
    general.sexe = "male";
    general.neCaptif = "Peut-être";
    general.autotomie = "Oui";
    auto d = ouvrir(general);
    QCOMPARE(d->sexe()->checkedId(), 2);
    QCOMPARE(en<QComboBox>(d->controle(&CFGeneral::neCaptif))->currentText(), QStringLiteral("?"));
    d->accept();
    QCOMPARE(general.sexe, std::string("Juvénile ou indéterminé"));
    QCOMPARE(general.neCaptif, std::string("?"));
    QCOMPARE(general.autotomie, std::string("Oui"));
    QCOMPARE(general.estUnLot, std::string("Non"));
    d->sexe()->button(0)->click();
    d->accept();
    QCOMPARE(general.sexe, std::string("Mâle"));
}

void TestGeneral::arrivalWithoutDateBecomesToday() {
    CFGeneral general;
    general.dateArrivee = "?";
    general.dateDepart = "?";
    general.dateDeces = "";
    general.dateNaissance = "?/?/2018";
    auto d = ouvrir(general);
    QVERIFY(!en<CSelecteurDate>(d->controle(&CFGeneral::dateDepart))->date().has_value());
    d->accept();
    QCOMPARE(general.dateArrivee, std::string("12/12/2026"));
    QCOMPARE(general.dateDepart, std::string("?"));
    QCOMPARE(general.dateDeces, std::string("?"));
    QCOMPARE(general.dateNaissance, std::string("?/?/2018"));

    en<CSelecteurDate>(d->controle(&CFGeneral::dateDepart))->definirDate(QDate(2025, 3, 5));
    d->accept();
    QCOMPARE(general.dateDepart, std::string("5/3/2025"));
}

void TestGeneral::newGenusGoesFirstOnce() {
    persistant_.genres = {"Boa", "Python"};
    CFGeneral general;
    auto d = ouvrir(general);
    auto* genre = en<QComboBox>(d->controle(&CFGeneral::genre));
    QCOMPARE(genre->count(), 2);
    genre->setEditText("Morelia");
    d->accept();
    QCOMPARE(persistant_.genres, (std::vector<std::string>{"Morelia", "Boa", "Python"}));
    QCOMPARE(general.genre, std::string("Morelia"));

    // Now an entry (case ignored): nothing more is added, and the entry's
    // own spelling is shown.
    general.genre = "MORELIA";
    auto encore = ouvrir(general);
    QCOMPARE(en<QComboBox>(encore->controle(&CFGeneral::genre))->currentText(),
             QStringLiteral("Morelia"));
    encore->accept();
    QCOMPARE(persistant_.genres.size(), std::size_t{3});
}

void TestGeneral::removingForgetsTheSelectedEntry() {
    persistant_.genres = {"Boa", "Python"};
    persistant_.especes = {"regius"};
    CFGeneral general;
    general.genre = "Python";
    general.espece = "regius";
    auto d = ouvrir(general);
    QVERIFY(d->enlever(&CFGeneral::etat) == nullptr);
    d->enlever(&CFGeneral::genre)->click();
    QCOMPARE(persistant_.genres, std::vector<std::string>{"Boa"});
    // Every drop-down is filled again, and loses its text.
    QCOMPARE(en<QComboBox>(d->controle(&CFGeneral::espece))->currentText(), QString());
    d->reject();
    QCOMPARE(persistant_.genres, std::vector<std::string>{"Boa"});
}

void TestGeneral::speciesChoiceFillsTheNineteenFields() {
    CFGeneral general;
    general.genre = "Autre";
    general.petitNom = "Kaa";
    auto d = ouvrir(general);
    QVERIFY(
        d->nombreEspeces()->text().startsWith("Choix d'une espèce dans la base de donnée des "));
    QVERIFY(d->filtre()->findText("Serpent") >= 0);
    d->filtre()->setCurrentIndex(d->filtre()->findText("Serpent"));
    const int royal = d->choixEspece()->findText("Python regius");
    QVERIFY(royal >= 0);
    d->choixEspece()->setCurrentIndex(royal);
    emit d->choixEspece()->activated(royal);
    d->accept();
    QCOMPARE(general.genre, std::string("Python"));
    QCOMPARE(general.espece, std::string("regius"));
    QCOMPARE(general.nomVernaculaire, std::string("Python royal"));
    QCOMPARE(general.famille, std::string("Pythonidae"));
    QCOMPARE(general.ordre, std::string("Serpent"));
    QCOMPARE(general.ageAdulte, std::string("3 ans"));
    QCOMPARE(general.chuteTemperature, std::string("4"));
    QCOMPARE(general.petitNom, std::string("Kaa"));

    d->vider();
    d->accept();
    QCOMPARE(general.genre, std::string());
    QCOMPARE(general.tempsIncubation, std::string());
    QCOMPARE(general.petitNom, std::string("Kaa"));
}

void TestGeneral::lotRule() {
    CFGeneral general;
    general.estUnLot = "Oui";
    general.nombreIndividus = "12";
    auto d = ouvrir(general);
    auto* nombre = en<QLineEdit>(d->controle(&CFGeneral::nombreIndividus));
    QVERIFY(nombre->isEnabled());
    QCOMPARE(nombre->text(), QStringLiteral("12"));
    en<QCheckBox>(d->controle(&CFGeneral::estUnLot))->click();
    QVERIFY(!nombre->isEnabled());
    QVERIFY(nombre->text().isEmpty());
    d->accept();
    QCOMPARE(general.estUnLot, std::string("Non"));
    QCOMPARE(general.nombreIndividus, std::string());
}

void TestGeneral::viewOnlyWritesNothing() {
    CFGeneral parent;
    parent.genre = "Python";
    persistant_.genres = {};
    CEditionGeneral d(*contexte_, parent, nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Informations générales"));
    QVERIFY(d.findChildren<QPushButton*>(QString()).size() > 0);
    for (QPushButton* bouton : d.findChildren<QPushButton*>()) {
        if (bouton->text() == "Valider" || bouton->text() == "Enlever" ||
            bouton->text() == "Vider") {
            QVERIFY(bouton->isHidden());
        }
    }
    en<QComboBox>(d.controle(&CFGeneral::genre))->setEditText("Boa");
    d.accept();
    QCOMPARE(parent.genre, std::string("Python"));
    QVERIFY(persistant_.genres.empty());
    QVERIFY(plateforme_->echanges().isEmpty());
}

void TestGeneral::damagedDatabaseIsReported() {
    QFile base(installation_->programme() + "/Data/BaseDeDonneeEspeces.dat");
    QVERIFY(base.open(QIODevice::WriteOnly | QIODevice::Truncate));
    base.write("pas de marque\n");
    base.close();
    CFGeneral general;
    auto d = ouvrir(general);
    QCOMPARE(plateforme_->textes(),
             QStringList{"Le fichier de la base de donnée n'est pas correct.\nIl a sans doute "
                         "été modifié."});
    QCOMPARE(d->nombreEspeces()->text(),
             QStringLiteral("Choix d'une espèce dans la base de donnée des 0 espèces :"));
    QCOMPARE(d->filtre()->count(), 0);
}

QTEST_MAIN(TestGeneral)
#include "general_test.moc"
