#include "widgets/barreonglets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

CBarreOnglets::CBarreOnglets(QTabWidget& onglets, int parRangee, QWidget* parent)
    : QWidget(parent), boutons_(new QButtonGroup(this)) {
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 0, 0);
    grille->setSpacing(2);
    for (int i = 0; i < onglets.count(); ++i) {
        auto* bouton = new QToolButton(this);
        bouton->setText(onglets.tabText(i));
        bouton->setCheckable(true);
        bouton->setEnabled(onglets.isTabEnabled(i));
        bouton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        boutons_->addButton(bouton, i);
        grille->addWidget(bouton, i / parRangee, i % parRangee);
    }
    onglets.tabBar()->hide();
    if (QAbstractButton* courant = boutons_->button(onglets.currentIndex())) {
        courant->setChecked(true);
    }
    connect(boutons_, &QButtonGroup::idClicked, &onglets, &QTabWidget::setCurrentIndex);
    connect(&onglets, &QTabWidget::currentChanged, this, [this](int index) {
        if (QAbstractButton* bouton = boutons_->button(index)) {
            bouton->setChecked(true);
        }
    });
}
