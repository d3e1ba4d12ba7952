/*
 * Checks how CBarreOnglets presents the tabs of a QTabWidget to accessibility. The bar is built
 * over a three-tab widget and yields one QToolButton per tab. The bar reads as a page tab list,
 * and each button reads as a page tab named after its tab. A button is selected only while its tab
 * is current. The widget's own tab bar stops presenting itself or its children as tabs, so a
 * screen reader lists each tab once.
 */
#include "widgets/barreonglets.h"

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// The rows of tab buttons, as a screen reader sees them.
class TestBarreOnglets : public QObject {
    Q_OBJECT

private slots:
    void readAsPageTabsAndOnlyOnce();
};

void TestBarreOnglets::readAsPageTabsAndOnlyOnce() {
    QTabWidget onglets;
    for (const char* titre : {"Repas", "Soins et santé", "Généalogie"}) {
        onglets.addTab(new QWidget, QString::fromUtf8(titre));
    }
    CBarreOnglets barre(onglets, 2);
    const QList<QToolButton*> boutons = barre.findChildren<QToolButton*>();
    // One button per tab, found among the bar's children, so the loop below can match button i
    // with tab i by position.
    QCOMPARE(boutons.size(), 3);
    QAccessibleInterface* rangees = QAccessible::queryAccessibleInterface(&barre);
    QCOMPARE(rangees->role(), QAccessible::PageTabList);
    // The current tab changes after the bar is built, so the selected states checked below must
    // follow the tab widget rather than reflect the state at construction.
    onglets.setCurrentIndex(1);
    for (int i = 0; i < boutons.size(); ++i) {
        QAccessibleInterface* onglet = QAccessible::queryAccessibleInterface(boutons[i]);
        QCOMPARE(onglet->role(), QAccessible::PageTab);
        QCOMPARE(onglet->text(QAccessible::Name), onglets.tabText(i));
        // Only the button of tab 1 may report selected; the other two must not.
        QCOMPARE(bool(onglet->state().selected), i == 1);
    }
    // The hidden bar of the tab widget lists no tab of its own.
    QAccessibleInterface* cachee = QAccessible::queryAccessibleInterface(onglets.tabBar());
    QVERIFY(cachee->role() != QAccessible::PageTabList);
    for (int i = 0; i < cachee->childCount(); ++i) {
        QVERIFY(cachee->child(i)->role() != QAccessible::PageTab);
    }
}

QTEST_MAIN(TestBarreOnglets)
#include "barreonglets_test.moc"
