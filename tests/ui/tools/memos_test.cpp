/*
 * Tests the memo dialog and the reminder box. preparer clears the persistent state and fixes the
 * clock at 12/12/2026 10:00, so a new memo's default date is known. Each test opens a
 * CDialogueMemos on that state, the scenario platform and the clock. It drives the buttons by
 * their text and reads back the stored memos and the remembered titles and messages. Deletions and
 * long repetitions ask questions, whose answers are planned with prevoirQuestion before the click.
 */
#include "horloge.h"
#include "lignes.h"
#include "persistant.h"
#include "testinterface.h"
#include "tools/dialoguememos.h"
#include "tools/rappelmemo.h"
#include "widgets/listesouvenirs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a memo with only its date, title and message set. Dates are d/m/yyyy strings, and "?"
// stands for no date.
CFMemos memo(const std::string& date, const std::string& titre, const std::string& message) {
    CFMemos m;
    m.date = date;
    m.titre = titre;
    m.message = message;
    return m;
}

} // namespace

class TestMemos : public CTestInterface {
    Q_OBJECT

private slots:
    void newMemoRepeatedWeekly();
    void chosenTitleFillsItsMessage();
    void modifyKeepsThePosition();
    void aClickedMemoIsTheOneShownAndModified();
    void deleteAsksFirst();
    void forgettingATitleLeavesTheMemos();
    void aTypedTitleNeverReplacesTheMessage();
    void aNewMemoStartsUnrepeatedAndAlwaysDated();
    void longRepetitionsAskFirst();
    void reminderBoxAnswers();

private:
    void preparer() override;
    std::unique_ptr<CDialogueMemos> ouvrir();

    CPersistant persistant_;
    CHorloge horloge_;
};

void TestMemos::preparer() {
    persistant_ = CPersistant();
    horloge_.fixer(CMoment{2026, 12, 12, 10, 0, 0});
}

std::unique_ptr<CDialogueMemos> TestMemos::ouvrir() {
    // A fresh dialog on the shared state, so every memo it writes shows up in persistant_.
    return std::make_unique<CDialogueMemos>(persistant_, plateforme(), horloge_);
}

void TestMemos::newMemoRepeatedWeekly() {
    auto d = ouvrir();
    // The date picker stays disabled until a mode such as "Ajouter un mémo" is chosen.
    QVERIFY(!d->date()->isEnabled());
    d->bouton("Ajouter un mémo")->click();
    QCOMPARE(d->mode(), CDialogueMemos::Mode::Nouveau);
    QCOMPARE(d->date()->date(), QDate(2026, 12, 12));
    // While a memo is being written the list is locked. The months field is enabled only once a
    // repetition is chosen.
    QVERIFY(!d->liste()->isEnabled());
    QVERIFY(!d->mois()->isEnabled());
    d->date()->setDate(QDate(2004, 1, 28));
    // The test name marks repetition button 1 as weekly.
    d->repetitions()->button(1)->click();
    QVERIFY(d->mois()->isEnabled());
    d->mois()->setText("1");
    d->titre()->deroulant()->setEditText("Vermifuge");
    d->message()->setPlainText("Donner le vermifuge");
    d->bouton("VALIDER")->click();

    // Button 1 produces 4 memos per month. One month from 28/1/2004 gives 28/1, 4/2, 11/2 and
    // 18/2, and the list shows the newest first.
    QCOMPARE(persistant_.memos.size(), std::size_t{4});
    QCOMPARE(lignesDe(d->liste()), QStringList({"18/2/2004 : Vermifuge", "11/2/2004 : Vermifuge",
                                                "4/2/2004 : Vermifuge", "28/1/2004 : Vermifuge"}));
    QCOMPARE(persistant_.memos[3].message, std::string("Donner le vermifuge"));
    // The new title and its message are remembered in paired lists for later choices.
    QCOMPARE(persistant_.titresMemos, std::vector<std::string>{"Vermifuge"});
    QCOMPARE(persistant_.messagesMemos, std::vector<std::string>{"Donner le vermifuge"});
    // After validation the dialog returns to browsing: VALIDER is disabled and the list is
    // unlocked again.
    QVERIFY(!d->bouton("VALIDER")->isEnabled());
    QVERIFY(d->liste()->isEnabled());
}

void TestMemos::chosenTitleFillsItsMessage() {
    persistant_.titresMemos = {"Nourrir", "Vermifuge"};
    persistant_.messagesMemos = {"Deux souris", "Donner le vermifuge"};
    auto d = ouvrir();
    d->bouton("Ajouter un mémo")->click();
    d->titre()->deroulant()->setCurrentIndex(1);
    // activated is emitted by hand because setCurrentIndex does not emit it, and only that signal
    // copies the title's message.
    emit d->titre()->deroulant()->activated(1);
    QCOMPARE(d->message()->toPlainText(), QStringLiteral("Donner le vermifuge"));
    d->titre()->deroulant()->setEditText("Pesée");
    d->bouton("VALIDER")->click();
    // The typed title goes to the front of the remembered titles. It is paired with the message in
    // the editor, which is the one filled in from Vermifuge.
    QCOMPARE(persistant_.titresMemos, (std::vector<std::string>{"Pesée", "Nourrir", "Vermifuge"}));
    QCOMPARE(persistant_.messagesMemos[0], std::string("Donner le vermifuge"));
    QCOMPARE(d->titre()->deroulant()->itemText(0), QStringLiteral("Pesée"));
    QCOMPARE(persistant_.memos.size(), std::size_t{1});
    // The date was never touched, so the memo takes the clock's day.
    QCOMPARE(persistant_.memos[0].date, std::string("12/12/2026"));
}

void TestMemos::modifyKeepsThePosition() {
    persistant_.memos = {memo("1/1/2026", "A", "a"), memo("2/1/2026", "B", "b"),
                         memo("?", "C", "c")};
    auto d = ouvrir();
    // The undated memo is listed first, then the dated ones from newest to oldest, so row 1 is B.
    QCOMPARE(lignesDe(d->liste()), QStringList({"? : C", "2/1/2026 : B", "1/1/2026 : A"}));
    d->liste()->setCurrentRow(1);
    QCOMPARE(d->titre()->deroulant()->currentText(), QStringLiteral("B"));
    QCOMPARE(d->message()->toPlainText(), QStringLiteral("b"));
    QCOMPARE(d->date()->date(), QDate(2026, 1, 2));
    d->bouton("Modifier la sel")->click();
    QCOMPARE(d->mode(), CDialogueMemos::Mode::Modification);
    // Repetition is disabled when modifying, so a modification never creates more memos.
    QVERIFY(!d->repetitions()->button(1)->isEnabled());
    d->message()->setPlainText("b modifié");
    d->date()->setDate(QDate(2026, 1, 5));
    d->bouton("VALIDER")->click();
    QCOMPARE(persistant_.memos.size(), std::size_t{3});
    // B is modified in place at index 1 instead of being removed and added again.
    QCOMPARE(persistant_.memos[1].date, std::string("5/1/2026"));
    QCOMPARE(persistant_.memos[1].message, std::string("b modifié"));
    QCOMPARE(lignesDe(d->liste()), QStringList({"? : C", "5/1/2026 : B", "1/1/2026 : A"}));

    // A memo without a date keeps it when modified.
    d->liste()->setCurrentRow(0);
    d->bouton("Modifier la sel")->click();
    d->bouton("VALIDER")->click();
    // Validating without touching the date keeps "?" rather than a date taken from the picker.
    QCOMPARE(persistant_.memos[2].date, std::string("?"));
}

// With the mouse, as a keeper works: the memo clicked is shown at once, and
// "VALIDER" without a change leaves every memo as it was.
void TestMemos::aClickedMemoIsTheOneShownAndModified() {
    persistant_.memos = {memo("1/1/2026", "A", "a"), memo("2/1/2026", "B", "b"),
                         memo("3/1/2026", "C", "c")};
    const std::vector<CFMemos> avant = persistant_.memos;
    auto d = ouvrir();
    // The dialog must be shown and exposed so that mouse clicks reach the list's viewport.
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    const auto cliquer = [&d](int ligne) {
        QListWidget* liste = d->liste();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(ligne)).center());
    };
    cliquer(1);
    QCOMPARE(d->titre()->deroulant()->currentText(), QStringLiteral("B"));
    QCOMPARE(d->message()->toPlainText(), QStringLiteral("b"));
    // The list is newest first, so row 2 is A.
    cliquer(2);
    QCOMPARE(d->titre()->deroulant()->currentText(), QStringLiteral("A"));
    QTest::mouseClick(d->bouton("Modifier la sel"), Qt::LeftButton);
    QTest::mouseClick(d->bouton("VALIDER"), Qt::LeftButton);
    // Compares every field of every memo with the copy taken before the dialog opened.
    QVERIFY(persistant_.memos == avant);
}

void TestMemos::deleteAsksFirst() {
    persistant_.memos = {memo("1/1/2026", "A", ""), memo("2/1/2026", "B", "")};
    auto d = ouvrir();
    // Enter never leads to a deletion: only "VALIDER" takes it.
    QVERIFY(!d->bouton("Supprimer la sel.")->autoDefault());
    // With only VALIDER as the default, Enter never presses the delete button.
    QVERIFY(d->bouton("VALIDER")->isDefault());
    d->liste()->setCurrentRow(0);
    plateforme().prevoirQuestion(false);
    d->bouton("Supprimer la sel.")->click();
    QCOMPARE(persistant_.memos.size(), std::size_t{2});
    d->liste()->setCurrentRow(0);
    plateforme().prevoirQuestion(true);
    d->bouton("Supprimer la sel.")->click();
    // Row 0 holds B, the newer memo, so A remains.
    QCOMPARE(persistant_.memos.size(), std::size_t{1});
    QCOMPARE(persistant_.memos[0].titre, std::string("A"));
    QCOMPARE(plateforme().questions().last().texte,
             QStringLiteral("Etes vous sûr de vouloir supprimer la sélection ?"));
    QCOMPARE(plateforme().questions().last().titre, QStringLiteral("!!!"));
    // A current line that is not selected is no selection.
    d->liste()->setCurrentRow(0);
    d->liste()->clearSelection();
    plateforme().prevoirQuestion(true);
    // A yes is planned, yet nothing is deleted because no line is selected.
    d->bouton("Supprimer la sel.")->click();
    QCOMPARE(persistant_.memos.size(), std::size_t{1});
}

void TestMemos::forgettingATitleLeavesTheMemos() {
    persistant_.titresMemos = {"Nourrir", "Vermifuge"};
    persistant_.messagesMemos = {"Deux souris", "Donner le vermifuge"};
    persistant_.memos = {memo("1/1/2026", "Nourrir", "Deux souris")};
    auto d = ouvrir();
    d->bouton("Ajouter un mémo")->click();
    d->titre()->deroulant()->setCurrentIndex(0);
    // "Suppr" forgets the chosen title together with the message at the same index in the paired
    // list.
    d->bouton("Suppr")->click();
    QCOMPARE(persistant_.titresMemos, std::vector<std::string>{"Vermifuge"});
    QCOMPARE(persistant_.messagesMemos, std::vector<std::string>{"Donner le vermifuge"});
    // Forgetting a title leaves the memo that uses it untouched.
    QCOMPARE(persistant_.memos.size(), std::size_t{1});
    // The title list is refreshed on the spot, so only Vermifuge remains to choose.
    QCOMPARE(d->titre()->deroulant()->count(), 1);
}

void TestMemos::aTypedTitleNeverReplacesTheMessage() {
    persistant_.titresMemos = {"Nourrir les serpents"};
    persistant_.messagesMemos = {"Deux souris"};
    auto d = ouvrir();
    d->bouton("Ajouter un mémo")->click();
    d->message()->setPlainText("Mon message");
    QLineEdit* titre = d->titre()->deroulant()->lineEdit();
    QTest::keyClicks(titre, "Nourrir les serpents");
    // keyClicks does not end the editing, so the test emits editingFinished to act as leaving the
    // field.
    emit titre->editingFinished();
    QCOMPARE(d->message()->toPlainText(), QStringLiteral("Mon message"));
    d->bouton("VALIDER")->click();
    QCOMPARE(persistant_.memos[0].titre, std::string("Nourrir les serpents"));
    QCOMPARE(persistant_.memos[0].message, std::string("Mon message"));
    // Already an entry: not remembered again, and its message stays.
    QCOMPARE(persistant_.titresMemos.size(), std::size_t{1});
    QCOMPARE(persistant_.messagesMemos[0], std::string("Deux souris"));
}

void TestMemos::aNewMemoStartsUnrepeatedAndAlwaysDated() {
    auto d = ouvrir();
    d->bouton("Ajouter un mémo")->click();
    // Button 2 gives 2 memos per month, so 3 months give 6 memos.
    d->repetitions()->button(2)->click();
    d->mois()->setText("3");
    d->bouton("VALIDER")->click();
    QCOMPARE(persistant_.memos.size(), std::size_t{6});
    d->bouton("Ajouter un mémo")->click();
    // After a repeated memo, the next new memo starts with no repetition and an empty, disabled
    // months field.
    QCOMPARE(d->repetitions()->checkedId(), 0);
    QVERIFY(d->mois()->text().isEmpty());
    QVERIFY(!d->mois()->isEnabled());
    // The earliest date the picker reaches is a date, never "?".
    d->date()->setDate(d->date()->minimumDate());
    QVERIFY(d->date()->text() != QStringLiteral("?"));
    d->bouton("VALIDER")->click();
    QVERIFY(persistant_.memos.back().date != "?");
}

void TestMemos::longRepetitionsAskFirst() {
    auto d = ouvrir();
    d->bouton("Ajouter un mémo")->click();
    d->repetitions()->button(1)->click();
    d->mois()->setText("26");
    d->titre()->deroulant()->setEditText("Brumiser");
    plateforme().prevoirQuestion(false);
    d->bouton("VALIDER")->click();
    QCOMPARE(plateforme().questions().last().texte,
             QStringLiteral("Cette répétition va créer 104 mémos. Voulez-vous continuer ?"));
    QVERIFY(persistant_.memos.empty());
    // Declining saves nothing, not even the title, and VALIDER stays enabled so the user can
    // change the count and try again.
    QVERIFY(persistant_.titresMemos.empty());
    QVERIFY(d->bouton("VALIDER")->isEnabled());
    plateforme().prevoirQuestion(true);
    d->bouton("VALIDER")->click();
    QCOMPARE(persistant_.memos.size(), std::size_t{104});
    // 25 months give 100 memos, without a question.
    d->bouton("Ajouter un mémo")->click();
    d->repetitions()->button(1)->click();
    d->mois()->setText("25");
    d->bouton("VALIDER")->click();
    // 25 months give exactly 100, which is asked for only above 100, so the total becomes 104 +
    // 100 = 204.
    QCOMPARE(persistant_.memos.size(), std::size_t{204});
}

void TestMemos::reminderBoxAnswers() {
    const CFMemos due = memo("1/12/2026", "Vermifuge", "Donner le vermifuge");
    CRappelMemo boite(due);
    QCOMPARE(boite.windowTitle(), QStringLiteral("Mémo !"));
    // The text is the due date, a blank line, then the message.
    QCOMPARE(boite.texte(), QStringLiteral("Pour le : 1/12/2026\n\nDonner le vermifuge"));
    boite.accept();
    QCOMPARE(boite.reponse(), CReponseRappel::Lu);
    boite.plusTard()->setChecked(true);
    boite.accept();
    // Accepting with "plus tard" ticked asks to be reminded again later.
    QCOMPARE(boite.reponse(), CReponseRappel::PlusTard);
    boite.reject();
    // Rejecting gives Ferme even though "plus tard" is still ticked.
    QCOMPARE(boite.reponse(), CReponseRappel::Ferme);
}

QTEST_MAIN(TestMemos)
#include "memos_test.moc"
