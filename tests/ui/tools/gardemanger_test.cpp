/*
 * Tests the pantry window and its management dialog on a scenario platform. preparer rebuilds the
 * persistent state with two pantry entries (Souris 3 with alarm 5, Grillons 40 with no alarm) and
 * one meal type, then builds the context the windows receive. Dialogs opened by a button are
 * answered by lambdas given to prevoirDialogue, and yes/no questions are answered by
 * prevoirQuestion. Each test then reads persistant_ back to check what the code wrote.
 */
#include "enregistrements.h"
#include "horloge.h"
#include "persistant.h"
#include "testinterface.h"
#include "tools/gardemanger.h"
#include "tools/gestiongardemanger.h"
#include "widgets/champquantite.h"
#include "widgets/listesouvenirs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Matches the exact button text and returns nullptr when no button matches.
QPushButton* bouton(QWidget* dialogue, const QString& texte) {
    for (QPushButton* b : dialogue->findChildren<QPushButton*>()) {
        if (b->text() == texte) {
            return b;
        }
    }
    return nullptr;
}

} // namespace

class TestGardeManger : public CTestInterface {
    Q_OBJECT

private slots:
    void listShowsTheStockInPantryOrder();
    void managementDialogByMode();
    void managementDialogByMode_data();
    void choosingATypeFromTheListFillsItsAlarmLevel();
    void deletingActsOnTheSelectedRowOnly();

private:
    void preparer() override;

    std::unique_ptr<CContexte> contexte_;
    CPersistant persistant_;
    CHorloge horloge_;
};

void TestGardeManger::preparer() {
    persistant_ = CPersistant();
    persistant_.gardeManger = {entreeGardeManger("Souris", "3", "5"),
                               entreeGardeManger("Grillons", "40", "")};
    persistant_.typesNourriture = {"Rats"};
    contexte_ = std::make_unique<CContexte>(CContexte{plateforme(), persistant_, horloge_, "/D"});
}

void TestGardeManger::listShowsTheStockInPantryOrder() {
    CGardeManger gardeManger(*contexte_);
    QTreeWidget* liste = gardeManger.liste();
    QCOMPARE(liste->headerItem()->text(0), QStringLiteral("Quantité"));
    QCOMPARE(liste->headerItem()->text(2), QStringLiteral("Niveau d'alarme"));
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Souris"));
    QCOMPARE(liste->topLevelItem(1)->text(0), QStringLiteral("40"));

    // Each button opens the management dialog in its mode, then the list
    // shows the stock again.
    plateforme().prevoirDialogue<CGestionGardeManger>([](CGestionGardeManger& d) {
        QCOMPARE(d.findChild<QGroupBox*>()->title(),
                 QStringLiteral("Ajouter une entrée au garde manger"));
        d.type()->definirTexte("Grillons");
        d.quantite()->definirTexte("10");
        d.accept();
    });
    bouton(&gardeManger, "Ajouter une entrée au garde manger")->click();
    // Adding 10 Grillons to the 40 already stocked shows 50 in the same second row, so an addition
    // merges into the existing entry instead of adding a row.
    QCOMPARE(liste->topLevelItem(1)->text(0), QStringLiteral("50"));
    plateforme().prevoirDialogue<CGestionGardeManger>([](CGestionGardeManger& d) {
        QCOMPARE(d.findChild<QGroupBox*>()->title(),
                 QStringLiteral("Retrancher manuellement au garde manger"));
        // A rejected dialog changes no stock. Only its title is checked, to prove that this button
        // opens the removal mode.
        d.reject();
    });
    bouton(&gardeManger, "Retrancher manuellement au garde manger")->click();
    QCOMPARE(plateforme().dialogues(),
             QStringList({"Gestion du garde manger", "Gestion du garde manger"}));
}

void TestGardeManger::managementDialogByMode() {
    QFETCH(CModeStock, mode);
    QFETCH(bool, alarmeModifiable);
    QFETCH(QString, stock);
    CGestionGardeManger d(*contexte_, mode);
    QCOMPARE(d.alarme()->isEnabled(), alarmeModifiable);
    // The pantry's types and the meal types, in French order.
    QCOMPARE(d.type()->deroulant()->itemText(0), QStringLiteral("Grillons"));
    // Three choices: Grillons and Souris from the pantry plus Rats from the meal types, with
    // Grillons first.
    QCOMPARE(d.type()->deroulant()->count(), 3);
    QCOMPARE(d.quantite()->texte(), QStringLiteral("1"));
    QCOMPARE(d.alarme()->texte(), QStringLiteral("0"));
    d.type()->definirTexte("Grillons");
    d.quantite()->definirTexte("4");
    d.accept();
    // Grillons starts at 40, so adding 4 gives 44 and removing 4 gives 36, as the data rows
    // expect.
    QCOMPARE(QString::fromStdString(persistant_.gardeManger[1].quantite), stock);
    // Accepting a pantry type that is not a meal type leaves the meal types unchanged.
    QVERIFY(persistant_.typesNourriture == std::vector<std::string>{"Rats"});
}

void TestGardeManger::managementDialogByMode_data() {
    QTest::addColumn<CModeStock>("mode");
    QTest::addColumn<bool>("alarmeModifiable");
    QTest::addColumn<QString>("stock");
    QTest::newRow("ajout") << CModeStock::Ajout << true << "44";
    QTest::newRow("retrait") << CModeStock::Retrait << false << "36";
}

void TestGardeManger::choosingATypeFromTheListFillsItsAlarmLevel() {
    CGestionGardeManger ajout(*contexte_, CModeStock::Ajout);
    QComboBox* type = ajout.type()->deroulant();
    const int souris = type->findText("Souris");
    type->setCurrentIndex(souris);
    // setCurrentIndex alone does not emit activated, so the test emits it to act as a user's
    // choice.
    emit type->activated(souris);
    QCOMPARE(ajout.alarme()->texte(), QStringLiteral("5"));
    ajout.accept();
    // Souris had 3, and the default quantity of 1 gives 4. That is at or below its alarm of 5, so
    // the warning message follows.
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("4"));
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{
                 {"Attention les Souris de votre garde manger ont atteint leur niveau d'alerte "
                  "!\nIl en reste 4",
                  "Vivadex"}}));
}

void TestGardeManger::deletingActsOnTheSelectedRowOnly() {
    CGardeManger gardeManger(*contexte_);
    QTreeWidget* liste = gardeManger.liste();
    liste->setCurrentItem(liste->topLevelItem(1));
    // A current row without a selection deletes nothing, even with a yes planned.
    liste->clearSelection();
    plateforme().prevoirQuestion(true);
    gardeManger.supprimer();
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{2});
    liste->setCurrentItem(liste->topLevelItem(1));
    plateforme().prevoirQuestion(false);
    // Declining the question keeps both entries.
    gardeManger.supprimer();
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{2});
    plateforme().prevoirQuestion(true);
    gardeManger.supprimer();
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{1});
    // The selected second row was Grillons, so only Souris remains, in the data and in the list.
    QCOMPARE(persistant_.gardeManger[0].type, std::string("Souris"));
    QCOMPARE(liste->topLevelItemCount(), 1);
    QCOMPARE(plateforme().questions().first().titre, QStringLiteral("!!!"));
}

QTEST_MAIN(TestGardeManger)
#include "gardemanger_test.moc"
