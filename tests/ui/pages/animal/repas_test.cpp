/*
 * Tests the meals tab and its meal dialog against a fiche fixed at 12/12/2026 20:15:30 that holds
 * three meals. Each test drives the page through its add, modify and delete actions, or builds the
 * dialog directly in one of its three modes: new, edition of a stored index, and detached. Dialogs
 * opened by the page are answered by callbacks queued on the scenario platform, and confirmations
 * by queued yes or no answers. The tests then check the fiche, the shared remembered types and
 * pantry, and the messages the platform recorded, each given as text and title.
 */
#include "enregistrements.h"
#include "lignes.h"
#include "pages/animal/nouveaurepas.h"
#include "pages/animal/repas.h"
#include "testfiche.h"
#include "widgets/champquantite.h"
#include "widgets/listesouvenirs.h"
#include "widgets/selecteurs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using CEchanges = QList<CPlateformeScenario::CEchange>;

// Expected exchanges, as text then title, for a refusal on a read-only fiche and for an action
// that needs a selection.
const CPlateformeScenario::CEchange kLectureSeule{"Cette fiche est en lecture seule", "!!!!"};
const CPlateformeScenario::CEchange kSansSelection{
    "Sélectionnez d'abord ce qui doit être modifié !", "!!!!"};

} // namespace

// Each private slot is one test; the base fixture runs preparer before it, so every test starts
// from the same three meals.
class TestRepas : public CTestFiche {
    Q_OBJECT

private slots:
    void pageListsNewestAddedFirst();
    void rowMappingFollowsAddModifyAndDelete();
    void readOnlyFicheRefusesEveryChange();
    void aCurrentRowThatIsNotSelectedIsNoSelection();
    void cancelledDialogChangesNothing();
    void editModeLoadsTheMealAndNeverTouchesThePantry();
    void newMealDrawsThePantryAndRemembersItsType();
    void removingATypeAsksAboutThePantry();
    void detachedModeTouchesNoFiche();
    void enterAddsAndNeverDeletes();
    void unreadableSharedDataKeepTheirLists();
    void theNextMealDueFollowsTheMeals();

private:
    void preparer() override;
    CRepas* page();
};

// Fixes the clock, stores three meals and opens the view, in that order, so the page is built from
// the prepared meals.
void TestRepas::preparer() {
    // New meals take this moment as their date and time, which is why an added meal reads
    // "12/12/2026" and "20 : 15 : 30".
    preparerFiche(CMoment{2026, 12, 12, 20, 15, 30});
    // Storage order; the list shows it reversed, so storage index i is row size-1-i.
    document_->fiche().repas = {repas("1/1/2026", "1", "Souris"), repas("?", "2", "Rats"),
                                repas("3/1/2020", "1", "Souris")};
    ouvrirVue();
}

CRepas* TestRepas::page() {
    // The meals page is the third tab; the cast yields null if another widget sits there.
    return qobject_cast<CRepas*>(vue_->onglets()->widget(2));
}

void TestRepas::pageListsNewestAddedFirst() {
    CRepas* p = page();
    QVERIFY(p != nullptr);
    QCOMPARE(lignesDe(p->liste()),
             QStringList({"3/1/2020 : 1 Souris", "? : 2 Rats", "1/1/2026 : 1 Souris"}));
    // On opening, a selection already exists at position 2, the last of the three rows.
    QCOMPARE(p->positionSelectionnee(), std::optional<std::size_t>(2));
    QVERIFY(p->boutonAjouter()->isDefault());
    p->liste()->setCurrentRow(1);
    // Row 1 maps to storage index 3-1-1 = 1, so the second displayed value is that meal's type,
    // "Rats".
    QCOMPARE(p->valeursAffichees()[1], QStringLiteral("Rats"));
}

void TestRepas::rowMappingFollowsAddModifyAndDelete() {
    CRepas* p = page();
    // The queued callback runs when the page opens the dialog and fills it in for the test.
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) {
        QVERIFY(d.mode().estNouveau());
        d.type()->definirTexte("Poussin");
        d.accept();
    });
    p->ajouter();
    QCOMPARE(document_->fiche().repas.size(), std::size_t{4});
    // The new meal is appended to storage and therefore shown in the top row.
    QCOMPARE(lignesDe(p->liste()).first(), QStringLiteral("12/12/2026 : 1 Poussin"));
    QCOMPARE(document_->fiche().repas.back().heure, std::string("20 : 15 : 30"));

    // With four meals, row 2 maps to storage index 4-1-2 = 1, which the dialog must receive as
    // edition(1).
    p->liste()->setCurrentRow(2);
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) {
        QCOMPARE(d.mode(), CModeSaisie::edition(1));
        d.type()->definirTexte("Poussin");
        d.accept();
    });
    // A double-click opens the same edit dialog as modify, on the clicked row.
    emit p->liste()->itemDoubleClicked(p->liste()->item(2));
    QCOMPARE(document_->fiche().repas[1].typeRepas, std::string("Poussin"));
    // Editing changes only the type; the undated "?" stays as stored.
    QCOMPARE(document_->fiche().repas[1].date, std::string("?"));
    QCOMPARE(lignesDe(p->liste())[2], QStringLiteral("? : 2 Poussin"));

    // Row 3 of four is storage index 0, the 1/1/2026 meal, so "?" becomes the first stored meal.
    p->liste()->setCurrentRow(3);
    plateforme().prevoirQuestion(true);
    p->supprimer();
    QCOMPARE(plateforme().questions().last().texte,
             QStringLiteral("Etes vous sûr de vouloir supprimer la sélection ?"));
    QCOMPARE(plateforme().questions().last().titre, QStringLiteral("!!!"));
    QCOMPARE(document_->fiche().repas.front().date, std::string("?"));
    QCOMPARE(lignesDe(p->liste()),
             QStringList({"12/12/2026 : 1 Poussin", "3/1/2020 : 1 Souris", "? : 2 Poussin"}));
    p->liste()->setCurrentRow(0);
    // Answering no to the confirmation keeps all three meals; the document stays modified from the
    // earlier steps.
    plateforme().prevoirQuestion(false);
    p->supprimer();
    QCOMPARE(document_->fiche().repas.size(), std::size_t{3});
    QVERIFY(document_->estModifie());
}

void TestRepas::readOnlyFicheRefusesEveryChange() {
    document_->fiche().lectureSeule = 1;
    CRepas* p = page();
    // Add, modify and delete each post the read-only message once and change nothing, so three
    // messages are expected.
    p->ajouter();
    p->modifier();
    // Deleting is refused as well, before any question.
    p->supprimer();
    QCOMPARE(plateforme().prendreMessages(),
             CEchanges({kLectureSeule, kLectureSeule, kLectureSeule}));
    QCOMPARE(document_->fiche().repas.size(), std::size_t{3});
    QVERIFY(!document_->estModifie());
}

void TestRepas::aCurrentRowThatIsNotSelectedIsNoSelection() {
    CRepas* p = page();
    // The current row stays 1 after clearing the selection, yet both modify and delete treat it as
    // nothing selected.
    p->liste()->setCurrentRow(1);
    p->liste()->clearSelection();
    QCOMPARE(p->liste()->currentRow(), 1);
    p->modifier();
    QCOMPARE(plateforme().prendreMessages(), CEchanges{kSansSelection});
    // Even with a yes queued, delete asks nothing and removes nothing, because there is no
    // selection.
    plateforme().prevoirQuestion(true);
    p->supprimer();
    QCOMPARE(document_->fiche().repas.size(), std::size_t{3});
    QVERIFY(!document_->estModifie());
    // Nothing selected shows no details.
    QCOMPARE(p->valeursAffichees()[1], QString());
}

void TestRepas::cancelledDialogChangesNothing() {
    // Rejecting the dialog must discard the typed type, so neither the meal nor the shared lists
    // gain anything.
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) {
        d.type()->definirTexte("Grillons");
        d.reject();
    });
    page()->ajouter();
    QCOMPARE(document_->fiche().repas.size(), std::size_t{3});
    QVERIFY(persistant_.typesNourriture.empty());
    QVERIFY(persistant_.gardeManger.empty());
    QVERIFY(!document_->estModifie());
}

// Built directly in edition(0), the dialog must load every field of the stored meal and must leave
// the pantry untouched on OK.
void TestRepas::editModeLoadsTheMealAndNeverTouchesThePantry() {
    document_->fiche().repas[0].heure = "8 : 5 : 0";
    document_->fiche().repas[0].poids = "25";
    document_->fiche().repas[0].quantite = "7";
    persistant_.gardeManger = {entreeGardeManger("Souris", "10", "")};
    CNouveauRepas d(*contexte_, document_.get(), CModeSaisie::edition(0));
    QCOMPARE(d.quantite()->texte(), QStringLiteral("7"));
    QCOMPARE(d.quantite()->valeur(), 7);
    // Up on the quantity box steps 7 to 8, and OK writes "8" back to the meal.
    QTest::keyClick(d.quantite()->boite(), Qt::Key_Up);
    QCOMPARE(d.quantite()->texte(), QStringLiteral("8"));
    QCOMPARE(d.poids()->text(), QStringLiteral("25"));
    QCOMPARE(d.date()->texte(), std::string("1/1/2026"));
    QCOMPARE(d.heure()->texte(), std::string("8 : 5 : 0"));
    QCOMPARE(d.type()->texte(), QStringLiteral("Souris"));
    d.accept();
    QCOMPARE(document_->fiche().repas[0].quantite, std::string("8"));
    // The pantry's Souris stays at 10 even though the edited meal has that type.
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("10"));

    // Index 1 holds the "?" date, which loads as no date at all.
    CNouveauRepas sansDate(*contexte_, document_.get(), CModeSaisie::edition(1));
    QVERIFY(!sansDate.date()->date().has_value());

    // A time the program cannot read, and a type in another case than the
    // remembered one, are kept as stored.
    persistant_.typesNourriture = {"Souris"};
    document_->fiche().repas[2].heure = "le soir";
    document_->fiche().repas[2].typeRepas = "souris";
    CNouveauRepas soir(*contexte_, document_.get(), CModeSaisie::edition(2));
    soir.accept();
    QCOMPARE(document_->fiche().repas[2].heure, std::string("le soir"));
    QCOMPARE(document_->fiche().repas[2].typeRepas, std::string("souris"));
}

// A new meal starts at quantity 1 and offers the remembered types plus pantry types, here two
// entries.
void TestRepas::newMealDrawsThePantryAndRemembersItsType() {
    persistant_.typesNourriture = {"Souris"};
    persistant_.gardeManger = {entreeGardeManger("Rats", "3", "2")};
    CNouveauRepas d(*contexte_, document_.get(), CModeSaisie::nouveau());
    QCOMPARE(d.quantite()->texte(), QStringLiteral("1"));
    QCOMPARE(d.type()->deroulant()->count(), 2);
    d.type()->deroulant()->setEditText("Rats");
    d.accept();
    // Rats drops from 3 to 2 after one meal, which reaches its alert level of 2 and posts the
    // warning below.
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("2"));
    QCOMPARE(plateforme().prendreMessages(),
             CEchanges({{"Attention les Rats de votre garde manger ont atteint leur niveau "
                         "d'alerte !\nIl en reste 2",
                         "Vivadex"}}));
    // Rats was already an entry (from the pantry): the remembered list keeps it.
    QCOMPARE(persistant_.typesNourriture, std::vector<std::string>{"Souris"});

    // "Grillons" is a new type and goes to the front of the remembered list; "grillons" differs
    // only in case and adds nothing.
    CNouveauRepas nouveau(*contexte_, document_.get(), CModeSaisie::nouveau());
    nouveau.type()->deroulant()->setEditText("Grillons");
    nouveau.accept();
    CNouveauRepas encore(*contexte_, document_.get(), CModeSaisie::nouveau());
    encore.type()->deroulant()->setEditText("grillons");
    encore.quantite()->definirTexte("");
    encore.accept();
    QCOMPARE(persistant_.typesNourriture, (std::vector<std::string>{"Grillons", "Souris"}));
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{2});
    QCOMPARE(persistant_.gardeManger[1].type, std::string("Grillons"));
    // After both Grillons meals, a second pantry entry holds Grillons at quantity "0".
    QCOMPARE(persistant_.gardeManger[1].quantite, std::string("0"));

    CNouveauRepas sansType(*contexte_, document_.get(), CModeSaisie::nouveau());
    // The placeholder text is never remembered as a type, yet the meal is still stored: 3 + 4
    // added = 7 meals.
    sansType.type()->deroulant()->setEditText("<Type nourriture>");
    sansType.accept();
    QCOMPARE(persistant_.typesNourriture.size(), std::size_t{2});
    QCOMPARE(document_->fiche().repas.size(), std::size_t{7});
}

// Removing a type always drops it from the remembered list; the question only decides whether the
// pantry entry goes too.
void TestRepas::removingATypeAsksAboutThePantry() {
    persistant_.typesNourriture = {"Souris", "Rats"};
    persistant_.gardeManger = {entreeGardeManger("Souris", "3", "")};
    CNouveauRepas d(*contexte_, document_.get(), CModeSaisie::nouveau());
    d.type()->definirTexte("Souris");
    plateforme().prevoirQuestion(false);
    d.type()->boutonEnlever()->click();
    QCOMPARE(persistant_.typesNourriture, std::vector<std::string>{"Rats"});
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{1});
    // Declining keeps the pantry entry, so Souris stays offered in the drop-down.
    QVERIFY(d.type()->deroulant()->findText("Souris") >= 0);

    d.type()->definirTexte("Souris");
    // Accepting removes the pantry entry, and with it the last source of Souris in the drop-down.
    plateforme().prevoirQuestion(true);
    d.type()->boutonEnlever()->click();
    QVERIFY(persistant_.gardeManger.empty());
    QCOMPARE(d.type()->deroulant()->findText("Souris"), -1);
    QCOMPARE(plateforme().questions().last().texte,
             QStringLiteral("Voulez vous vraiment supprimer ce type de repas du garde manger ?"));
}

// Detached mode gets no document: the entered meal is only handed back through enregistrement, and
// the pantry is not drawn from.
void TestRepas::detachedModeTouchesNoFiche() {
    persistant_.gardeManger = {entreeGardeManger("Souris", "3", "")};
    CNouveauRepas d(*contexte_, nullptr, CModeSaisie::detache());
    d.type()->definirTexte("Souris");
    d.quantite()->definirTexte("2");
    d.note()->setPlainText("Repas du groupe");
    d.accept();
    QCOMPARE(d.enregistrement().typeRepas, std::string("Souris"));
    QCOMPARE(d.enregistrement().quantite, std::string("2"));
    QCOMPARE(d.enregistrement().note, std::string("Repas du groupe"));
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("3"));
    QVERIFY(!document_->estModifie());
}

// Return on the list must open the add dialog, never start a delete, and inside the dialog only OK
// is auto-default.
void TestRepas::enterAddsAndNeverDeletes() {
    CRepas* p = page();
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) {
        // In the dialog, Enter is OK's whatever button has the focus.
        for (QPushButton* bouton : d.findChildren<QPushButton*>()) {
            QCOMPARE(bouton->autoDefault(), bouton->text() == QStringLiteral("OK"));
        }
        d.reject();
    });
    QTest::keyClick(p->liste(), Qt::Key_Return);
    QCOMPARE(plateforme().dialogues(), QStringList{"Nouveau REPAS"});
    QCOMPARE(document_->fiche().repas.size(), std::size_t{3});
}

// With a settings file that could not be read, the meal is stored but its
// new type is not remembered, nor an old one forgotten: the keeper is told.
void TestRepas::unreadableSharedDataKeepTheirLists() {
    // From here the shared data count as unreadable; each refused change posts a message ending
    // with the refusal text.
    rendreDonneesIllisibles();
    persistant_.typesNourriture = {"Souris"};
    const QString refus = QStringLiteral("/DPersistant.dat n'a pas pu être lu : ce qu'il contient "
                                         "ne peut pas être modifié tant que Vivadex est ouvert.");
    CNouveauRepas d(*contexte_, document_.get(), CModeSaisie::nouveau());
    d.type()->deroulant()->setEditText("Criquet");
    d.accept();
    // The meal itself is still stored with its new type.
    QCOMPARE(document_->fiche().repas.back().typeRepas, std::string("Criquet"));
    CNouveauRepas encore(*contexte_, document_.get(), CModeSaisie::nouveau());
    encore.type()->definirTexte("Souris");
    encore.type()->boutonEnlever()->click();
    // Removing Souris is refused too, so the remembered list is unchanged; two refusals give two
    // messages.
    QCOMPARE(persistant_.typesNourriture, std::vector<std::string>{"Souris"});
    const QStringList messages = plateforme().prendreTextes();
    QCOMPARE(messages.size(), 2);
    for (const QString& m : messages) {
        QVERIFY2(m.endsWith(refus), qPrintable(m));
    }
}

// The next meal is forecast from the mean interval between dated meals and compared with the fixed
// clock.
void TestRepas::theNextMealDueFollowsTheMeals() {
    CRepas* p = page();
    // A single undated meal gives fewer than two dated meals, so no date can be forecast.
    document_->fiche().repas = {repas("?", "1", "Souris")};
    p->actualiser();
    QCOMPARE(
        p->prochainRepas()->text(),
        QStringLiteral("Prochain repas : deux repas datés au moins permettent de le prévoir."));
    // Intervals of 7 and 7 days average 7, so 6/12 + 7 = 13/12; the meal of quantity "0" still
    // counts.
    document_->fiche().repas = {repas("22/11/2026", "1", "Souris"), repas("29/11/2026", "0", "Rat"),
                                repas("6/12/2026", "1", "Souris")};
    p->actualiser();
    QCOMPARE(p->prochainRepas()->text(), QStringLiteral("Prochain repas prévu vers le 13/12/2026"));
    // Only 22/11 and 29/11 remain: 29/11 + 7 = 6/12, which is 6 days before the clock's 12/12.
    document_->fiche().repas.pop_back();
    p->actualiser();
    QCOMPARE(p->prochainRepas()->text(),
             QStringLiteral("Prochain repas prévu vers le 6/12/2026 (en retard de 6 jours)"));
    // A meal given today moves it on at once: intervals of 7 and 13 days give 10.
    plateforme().prevoirDialogue<CNouveauRepas>([](CNouveauRepas& d) { d.accept(); });
    // The new meal is dated 12/12; 29/11 to 12/12 is 13 days, the mean with 7 is 10, and 12/12 +
    // 10 = 22/12.
    p->ajouter();
    QCOMPARE(p->prochainRepas()->text(), QStringLiteral("Prochain repas prévu vers le 22/12/2026"));
}

QTEST_MAIN(TestRepas)
#include "repas_test.moc"
