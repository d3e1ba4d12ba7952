/*
 * Tests the value pickers and small input widgets. The date and time pickers pair an editor with a
 * check box for "has a value", disabling the editor when the box is unticked. Their texts
 * round-trip unchanged, and "?" clears the value. The test also covers the text of a CSaisie input
 * dialog, and the digits-only CChampQuantite, whose arrows step its value between 0 and 30000.
 */
#include "testinterface.h"
#include "widgets/champquantite.h"
#include "widgets/saisie.h"
#include "widgets/selecteurs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

class TestSelecteurs : public CTestInterface {
    Q_OBJECT

private slots:
    void dateWithAndWithoutValue();
    void timeWithAndWithoutValue();
    void storedTextsComeBackAsStored();
    void inputDialogHandsBackTheText();
    void quantityArrowsCountWithinTheirRange();
};

void TestSelecteurs::dateWithAndWithoutValue() {
    CSelecteurDate selecteur;
    // The change signal is declared on CSelecteurTemps, which CSelecteurDate shares with the time
    // picker.
    QSignalSpy changements(&selecteur, &CSelecteurTemps::change);
    selecteur.definirDate(QDate(2004, 2, 28));
    QCOMPARE(selecteur.date(), std::optional(QDate(2004, 2, 28)));
    selecteur.definirDate(std::nullopt);
    QCOMPARE(selecteur.date(), std::nullopt);
    // Clearing the date unticks the value box and disables the editor.
    QVERIFY(!selecteur.editeur()->isEnabled());
    // Ticking the box again brings back the date last shown.
    selecteur.caseValeur()->setChecked(true);
    QCOMPARE(selecteur.date(), std::optional(QDate(2004, 2, 28)));
    // The set, the clear and the re-tick each produce at least one change, so the count is three
    // or more.
    QVERIFY(changements.count() >= 3);
}

void TestSelecteurs::timeWithAndWithoutValue() {
    CSelecteurHeure selecteur;
    selecteur.definirHeure(QTime(20, 15, 5));
    QCOMPARE(selecteur.heure(), std::optional(QTime(20, 15, 5)));
    // Clicking the ticked box clears the time, just as definirHeure(std::nullopt) would.
    selecteur.caseValeur()->click();
    QCOMPARE(selecteur.heure(), std::nullopt);
    QVERIFY(!selecteur.editeur()->isEnabled());
}

// Whatever a picker was given before, a stored text comes back unchanged,
// and "?" always leaves the picker without a value.
void TestSelecteurs::storedTextsComeBackAsStored() {
    CSelecteurDate date;
    CSelecteurHeure heure;
    // Each text is set after a different one, and texts repeat after "?" and "". This shows that
    // no earlier text, value or cleared state leaks into the next one.
    for (const char* texte : {"3/4/2005", "vers 2010", "", "?", "vers 2010", "3/4/2005", "?"}) {
        date.definirTexte(texte);
        QCOMPARE(date.texte(), std::string(texte));
    }
    // The last text set is "?", so the picker ends with no value.
    QVERIFY(!date.aUneValeur());
    for (const char* texte : {"20 : 5 : 0", "le soir", "", "?", "le soir", "?"}) {
        heure.definirTexte(texte);
        QCOMPARE(heure.texte(), std::string(texte));
    }
    QVERIFY(!heure.aUneValeur());
}

void TestSelecteurs::inputDialogHandsBackTheText() {
    CSaisie saisie(QStringLiteral("Nom du groupe :"));
    // The dialog takes only the prompt; the title is fixed, and the field starts empty.
    QCOMPARE(saisie.windowTitle(), QStringLiteral("Saisie de ..."));
    QVERIFY(saisie.champ()->text().isEmpty());
    QTest::keyClicks(saisie.champ(), QStringLiteral("Boas"));
    QCOMPARE(saisie.texte(), QStringLiteral("Boas"));
}

void TestSelecteurs::quantityArrowsCountWithinTheirRange() {
    CChampQuantite quantite;
    // Text that is not a number is kept as shown, but it counts as 0.
    quantite.definirTexte("abc");
    QCOMPARE(quantite.texte(), QStringLiteral("abc"));
    QCOMPARE(quantite.valeur(), 0);
    // Stepping down from 0 stays at 0 and rewrites the text as "0".
    quantite.descendre();
    QCOMPARE(quantite.texte(), QStringLiteral("0"));
    quantite.definirTexte("29999");
    quantite.monter();
    quantite.monter();
    // 29999 plus two steps would be 30001, but the value stops at the upper bound of 30000.
    QCOMPARE(quantite.texte(), QStringLiteral("30000"));
    // The Down key in the box steps the value like descendre: 30000 becomes 29999.
    QTest::keyClick(quantite.boite(), Qt::Key_Down);
    QCOMPARE(quantite.valeur(), 29999);
    // The box takes digits only.
    quantite.boite()->clear();
    // The 'a' is refused while it is typed, so "1a2" gives "12".
    QTest::keyClicks(quantite.boite(), "1a2");
    QCOMPARE(quantite.texte(), QStringLiteral("12"));
}

QTEST_MAIN(TestSelecteurs)
#include "selecteurs_test.moc"
