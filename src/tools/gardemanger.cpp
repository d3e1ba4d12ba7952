/*
 * Lists the pantry entries kept in contexte_.persistant.gardeManger and offers to add, take out or
 * delete them. The tree is a read-only mirror. actualiser rebuilds it after every change, and
 * changes happen either in a CGestionGardeManger dialog opened by gerer or through effacerA in
 * supprimer. Rows are added in the vector's order, so a row's position is its index in storage,
 * which supprimer depends on.
 */
#include "tools/gardemanger.h"

#include "pages/coeur/modesaisie.h"
#include "persistant.h"
#include "tools/coeur/gardemanger.h"
#include "tools/gestiongardemanger.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

CGardeManger::CGardeManger(const CContexte& contexte, QWidget* parent)
    : QDialog(parent), contexte_(contexte), liste_(new QTreeWidget(this)) {
    setWindowTitle(QStringLiteral("Le Garde Manger"));
    liste_->setRootIsDecorated(false);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setHeaderLabels(
        {QStringLiteral("Quantité"), QStringLiteral("Type"), QStringLiteral("Niveau d'alarme")});
    // The widths of the design, or what the titles need in the font used.
    const int largeurs[] = {80, 170, 90};
    int total = 0;
    // Each column gets the larger of its design width and its header hint plus 8; for example, a
    // hint of 100 for "Niveau d'alarme" gives max(90, 108) = 108.
    for (int colonne = 0; colonne < 3; ++colonne) {
        const int largeur =
            std::max(largeurs[colonne], liste_->header()->sectionSizeHint(colonne) + 8);
        liste_->setColumnWidth(colonne, largeur);
        total += largeur;
    }
    // Column widths plus the frame on both sides plus a vertical scroll bar, so all three columns
    // stay visible once the list is long enough to scroll.
    liste_->setMinimumWidth(total + 2 * liste_->frameWidth() +
                            liste_->verticalScrollBar()->sizeHint().width());
    liste_->setAccessibleName(QStringLiteral("Garde manger"));
    auto* ajouter = new QPushButton(QString::fromUtf8(texteModeStock(CModeStock::Ajout)), this);
    auto* retrancher =
        new QPushButton(QString::fromUtf8(texteModeStock(CModeStock::Retrait)), this);
    auto* supprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(ajouter);
    boutons->addWidget(retrancher);
    boutons->addWidget(supprimer);
    boutons->addStretch();
    auto* disposition = new QHBoxLayout(this);
    disposition->addWidget(liste_, 1);
    disposition->addLayout(boutons);
    resize(620, 340);
    reserverEntree(this, nullptr);
    connect(ajouter, &QPushButton::clicked, this, [this] { gerer(CModeStock::Ajout); });
    connect(retrancher, &QPushButton::clicked, this, [this] { gerer(CModeStock::Retrait); });
    connect(supprimer, &QPushButton::clicked, this, &CGardeManger::supprimer);
    // Fills the list at opening; later refreshes come after each action.
    actualiser();
}

void CGardeManger::actualiser() {
    liste_->clear();
    for (const CFEntreeGardeManger& entree : contexte_.persistant.gardeManger) {
        liste_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(entree.quantite),
                                                     QString::fromStdString(entree.type),
                                                     QString::fromStdString(entree.niveauAlarme)}));
    }
}

// The tree is rebuilt after the dialog closes, whether it was validated or cancelled.
void CGardeManger::gerer(CModeStock mode) {
    CGestionGardeManger dialogue(contexte_, mode, this);
    contexte_.plateforme.executer(dialogue);
    actualiser();
}

void CGardeManger::supprimer() {
    // The confirmation comes before the selection is checked, so answering yes with nothing
    // selected only redraws the list.
    if (!contexte_.plateforme.question(
            QStringLiteral("Voulez vous vraiment retirer cette nourriture du garde manger ?"),
            kTitreConfirmation)) {
        return;
    }
    const QList<QTreeWidgetItem*> choisies = liste_->selectedItems();
    if (!choisies.isEmpty()) {
        // The top-level index equals the vector index because actualiser adds rows in storage
        // order.
        const int ligne = liste_->indexOfTopLevelItem(choisies.first());
        effacerA(contexte_.persistant.gardeManger, static_cast<std::size_t>(ligne));
    }
    actualiser();
}
