/*
 * Replaces a QTabWidget's own tab bar with a grid of checkable buttons and keeps the two in step
 * both ways. Button ids equal tab indexes, so a click sets the current page directly, and a page
 * change checks the matching button and sends an accessibility selection event. An accessibility
 * factory, installed once for the whole program, presents the buttons as page tabs and this widget
 * as their tab list. The hidden bar is given no role there.
 */
#include "widgets/barreonglets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Marks the tab bar that the rows of buttons stand for.
constexpr const char* kBarreRemplacee = "vivadexBarreRemplacee";

// A button of the rows, as screen readers must see it: a page tab, selected
// when its page is shown.
class CBoutonOnglet : public QToolButton {
public:
    using QToolButton::QToolButton;
};

class CAccessibleOnglet : public QAccessibleWidget {
public:
    explicit CAccessibleOnglet(CBoutonOnglet* bouton)
        : QAccessibleWidget(bouton, QAccessible::PageTab) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? bouton()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.selectable = true;
        etat.selected = bouton()->isChecked();
        return etat;
    }

private:
    QAbstractButton* bouton() const { return static_cast<QAbstractButton*>(widget()); }
};

// CBoutonOnglet lacks Q_OBJECT, so it is recognised with dynamic_cast rather than qobject_cast.
// Returning nullptr for any other object leaves it to Qt's other factories.
QAccessibleInterface* fabriqueAccessible(const QString&, QObject* objet) {
    if (auto* bouton = dynamic_cast<CBoutonOnglet*>(objet)) {
        return new CAccessibleOnglet(bouton);
    }
    if (auto* barre = qobject_cast<CBarreOnglets*>(objet)) {
        return new QAccessibleWidget(barre, QAccessible::PageTabList);
    }
    // The hidden bar offers its tabs no more: the rows of buttons do.
    if (auto* barre = qobject_cast<QTabBar*>(objet);
        barre && barre->property(kBarreRemplacee).toBool()) {
        return new QAccessibleWidget(barre, QAccessible::NoRole);
    }
    return nullptr;
}

} // namespace

CBarreOnglets::CBarreOnglets(QTabWidget& onglets, int parRangee, QWidget* parent)
    : QWidget(parent), boutons_(new QButtonGroup(this)) {
    // The function-local static runs the lambda only on the first construction, so later bars
    // never install the factory again.
    static const bool fabriqueInstallee = [] {
        QAccessible::installFactory(fabriqueAccessible);
        return true;
    }();
    Q_UNUSED(fabriqueInstallee);
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setSpacing(2);
    for (int i = 0; i < onglets.count(); ++i) {
        auto* bouton = new CBoutonOnglet(this);
        bouton->setText(onglets.tabText(i));
        bouton->setCheckable(true);
        bouton->setEnabled(onglets.isTabEnabled(i));
        bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The id equals the tab index, which lets idClicked feed QTabWidget::setCurrentIndex
        // unchanged.
        boutons_->addButton(bouton, i);
        // parRangee must be positive. With 5 per row, tab 7 lands on row 1, column 2.
        grille->addWidget(bouton, i / parRangee, i % parRangee);
    }
    // The property lets the factory tell this hidden bar apart from other tab bars.
    onglets.tabBar()->setProperty(kBarreRemplacee, true);
    onglets.tabBar()->hide();
    setAccessibleName(QStringLiteral("Onglets de la fiche"));
    // With no current tab, currentIndex is -1, no button matches, and none is checked.
    if (QAbstractButton* courant = boutons_->button(onglets.currentIndex())) {
        courant->setChecked(true);
    }
    connect(boutons_, &QButtonGroup::idClicked, &onglets, &QTabWidget::setCurrentIndex);
    // setChecked does not emit idClicked, so this update never loops back into setCurrentIndex.
    // The button group's exclusivity unchecks the previous button.
    connect(&onglets, &QTabWidget::currentChanged, this, [this](int index) {
        if (QAbstractButton* bouton = boutons_->button(index)) {
            bouton->setChecked(true);
            QAccessibleEvent evenement(bouton, QAccessible::Selection);
            QAccessible::updateAccessibility(&evenement);
        }
    });
}
