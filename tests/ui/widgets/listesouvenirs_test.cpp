/*
 * Tests CListeSouvenirs, which edits a std::vector<std::string> in place and shows it in an
 * editable combo box. remplir fills the box from the list, then from extra values that no list
 * entry already matches regardless of case, sorting them in French order when asked. Typed text is
 * kept as typed, and only a pick from the drop-down emits choisi. retenir stores a new edit text
 * at the front of the list and of any parallel list. The remove button exists only when given a
 * label; it drops the selected entry from both lists and emits enleve.
 */
#include "lignes.h"
#include "testinterface.h"
#include "widgets/listesouvenirs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestListeSouvenirs : public CTestInterface {
    Q_OBJECT

private slots:
    void sortedListsReadInFrenchOrder();
    void unsortedListsKeepTheListOrderThenTheOthers();
    void typingIsNeverReplaced();
    void onlyAPickFromTheListCountsAsAChoice();
    void aNewValueIsRememberedOnceAtTheFront();
    void removingForgetsTheSelectedEntryOnly();
    void aParallelListFollows();
};

void TestListeSouvenirs::sortedListsReadInFrenchOrder() {
    std::vector<std::string> liste{"python", "Élaphe", "boa", "Eryx", "Zamenis", "éryx"};
    CListeSouvenirs souvenirs(liste, QString(), true);
    // The extra value "Anaconda" is merged with the list before sorting, so it takes its place in
    // the alphabetical order instead of staying first or last.
    souvenirs.remplir({"Anaconda"});
    // The order ignores case and accents before using them to break ties, so "Élaphe" comes before
    // "Eryx", and "Eryx" comes before "éryx".
    QCOMPARE(entreesDe(souvenirs.deroulant()),
             QStringList({"Anaconda", "boa", "Élaphe", "Eryx", "éryx", "python", "Zamenis"}));
    QCOMPARE(souvenirs.texte(), QString());
    // An empty label asks for no remove button at all, so the accessor returns null.
    QVERIFY(souvenirs.boutonEnlever() == nullptr);
}

void TestListeSouvenirs::unsortedListsKeepTheListOrderThenTheOthers() {
    std::vector<std::string> liste{"Souris", "Rats"};
    CListeSouvenirs souvenirs(liste, QStringLiteral("Suppr"), false);
    // "rats" matches the list's "Rats" regardless of case and so is dropped, and "Souris" is
    // already listed. The list keeps its order, followed by "Poussins" and "Grillons" in the order
    // they were given.
    souvenirs.remplir({"rats", "Poussins", "Souris", "Grillons"});
    QCOMPARE(entreesDe(souvenirs.deroulant()),
             QStringList({"Souris", "Rats", "Poussins", "Grillons"}));
}

void TestListeSouvenirs::typingIsNeverReplaced() {
    std::vector<std::string> liste{"Nourrir les serpents", "souris"};
    CListeSouvenirs souvenirs(liste, QString(), false);
    souvenirs.remplir();
    QSignalSpy choix(&souvenirs, &CListeSouvenirs::choisi);
    // With no completer, a typed prefix such as "Nour" is not completed to "Nourrir les serpents".
    QVERIFY(souvenirs.deroulant()->completer() == nullptr);
    QLineEdit* edition = souvenirs.deroulant()->lineEdit();
    QTest::keyClicks(edition, "Nour");
    QCOMPARE(souvenirs.texte(), QStringLiteral("Nour"));
    // Typing an entry's text is not picking it, neither when the box is
    // left nor on Enter: nothing else is filled.
    for (const char* tape : {"souris", "SOURIS"}) {
        edition->clear();
        QTest::keyClicks(edition, tape);
        // The signal is emitted by hand to act as if the focus had left the box, then Return is
        // pressed as a second way of ending the edit.
        emit edition->editingFinished();
        QTest::keyClick(edition, Qt::Key_Return);
        QCOMPARE(souvenirs.texte(), QString::fromUtf8(tape));
        // Even an exact or differently cased match leaves no item selected, so nothing bound to
        // the selection is filled.
        QCOMPARE(souvenirs.deroulant()->currentIndex(), -1);
        QCOMPARE(choix.count(), 0);
    }
}

void TestListeSouvenirs::onlyAPickFromTheListCountsAsAChoice() {
    std::vector<std::string> liste{"A", "B"};
    CListeSouvenirs souvenirs(liste, QString(), false);
    souvenirs.remplir();
    QSignalSpy choix(&souvenirs, &CListeSouvenirs::choisi);
    // A stored value is shown as stored; an entry is chosen in its own
    // spelling.
    souvenirs.definirTexte("b");
    QCOMPARE(souvenirs.texte(), QStringLiteral("b"));
    QCOMPARE(souvenirs.deroulant()->currentIndex(), -1);
    souvenirs.definirTexte("B");
    QCOMPARE(souvenirs.deroulant()->currentIndex(), 1);
    // definirEntree matches regardless of case and shows the entry in the list's spelling, still
    // without emitting choisi.
    souvenirs.definirEntree("b");
    QCOMPARE(souvenirs.texte(), QStringLiteral("B"));
    QCOMPARE(choix.count(), 0);
    // Key Up on the box moves the selection from "B" (index 1) to "A" (index 0). It is the only
    // step here that counts as a choice, and it carries the new index.
    QTest::keyClick(souvenirs.deroulant(), Qt::Key_Up);
    QCOMPARE(choix.count(), 1);
    QCOMPARE(choix.first().first().toInt(), 0);
    QCOMPARE(souvenirs.texte(), QStringLiteral("A"));
}

void TestListeSouvenirs::aNewValueIsRememberedOnceAtTheFront() {
    std::vector<std::string> liste{"Boa"};
    CListeSouvenirs souvenirs(liste, QString(), true);
    souvenirs.remplir({"Python"});
    // An empty text, "python" (matching the extra value "Python") and "BOA" (matching "Boa") are
    // all known already. retenir refuses each one and leaves the list untouched.
    for (const char* deja : {"", "python", "BOA"}) {
        souvenirs.deroulant()->setEditText(QString::fromUtf8(deja));
        QVERIFY2(!souvenirs.retenir(), deja);
    }
    QCOMPARE(liste, std::vector<std::string>{"Boa"});
    souvenirs.deroulant()->setEditText("Morelia");
    QVERIFY(souvenirs.retenir());
    // A new value goes in front of the existing entries. It also becomes item 0 of the box and the
    // current item.
    QCOMPARE(liste, (std::vector<std::string>{"Morelia", "Boa"}));
    QCOMPARE(souvenirs.deroulant()->itemText(0), QStringLiteral("Morelia"));
    QCOMPARE(souvenirs.deroulant()->currentIndex(), 0);
    // A second call finds "Morelia" already listed and stores nothing.
    QVERIFY(!souvenirs.retenir());
}

void TestListeSouvenirs::removingForgetsTheSelectedEntryOnly() {
    std::vector<std::string> liste{"Boa", "Python", "Boa"};
    CListeSouvenirs souvenirs(liste, QStringLiteral("Enlever"), false);
    souvenirs.remplir();
    QSignalSpy enleves(&souvenirs, &CListeSouvenirs::enleve);
    // Text typed without picking an entry selects nothing, so the remove click below it does
    // nothing and emits nothing.
    souvenirs.deroulant()->setEditText("Boa");
    souvenirs.boutonEnlever()->click();
    QCOMPARE(enleves.count(), 0);
    souvenirs.definirEntree("boa");
    souvenirs.boutonEnlever()->click();
    // The list held "Boa" twice; removing the selected "Boa" drops both copies and emits enleve
    // only once, with the list's spelling.
    QCOMPARE(liste, std::vector<std::string>{"Python"});
    QCOMPARE(enleves.count(), 1);
    QCOMPARE(enleves.first().first().toString(), QStringLiteral("Boa"));
}

void TestListeSouvenirs::aParallelListFollows() {
    std::vector<std::string> titres{"Nourrir"};
    std::vector<std::string> messages{"Deux souris"};
    CListeSouvenirs souvenirs(titres, QStringLiteral("Suppr"), false);
    // The parallel list is attached before remplir, and from then on it gets the same insertions
    // and removals by position.
    souvenirs.definirParallele(&messages);
    souvenirs.remplir();
    souvenirs.deroulant()->setEditText("Bain");
    // The argument of retenir is the value for the parallel list: "Eau tiède" goes in at index 0,
    // beside "Bain".
    QVERIFY(souvenirs.retenir("Eau tiède"));
    QCOMPARE(titres, (std::vector<std::string>{"Bain", "Nourrir"}));
    QCOMPARE(messages, (std::vector<std::string>{"Eau tiède", "Deux souris"}));
    // An exact match selects "Nourrir" at index 1, so the removal takes index 1 from both lists.
    souvenirs.definirTexte("Nourrir");
    souvenirs.boutonEnlever()->click();
    QCOMPARE(titres, std::vector<std::string>{"Bain"});
    QCOMPARE(messages, std::vector<std::string>{"Eau tiède"});
}

QTEST_MAIN(TestListeSouvenirs)
#include "listesouvenirs_test.moc"
