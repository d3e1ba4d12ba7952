/*
 * Lists the food stock held in contexte_.persistant.gardeManger, with one row per entry, in stored
 * order, showing quantity, type and alarm level. The add and remove buttons open
 * CGestionGardeManger with the matching mode text, then rebuild the list. "Supprimer" erases the
 * current row's entry after the user confirms. Every change goes through actualiser, which
 * rebuilds all rows from the vector, so row i always shows entry i.
 */
#include "pages/animal/gardemanger.h"

#include "app/plateforme.h"
#include "pages/animal/coeur/gardemanger.h"
#include "pages/animal/gestiongardemanger.h"
#include "persistant.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CGardeManger::CGardeManger(const CContexte& contexte, QWidget* parent)
    : QDialog(parent), contexte_(contexte), liste_(new QTreeWidget(this)) {
    setWindowTitle(QStringLiteral("Le Garde Manger"));
    liste_->setRootIsDecorated(false);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setHeaderLabels(
        {QStringLiteral("Quantité"), QStringLiteral("Type"), QStringLiteral("Niveau d'alarme")});
    liste_->setColumnWidth(0, 80);
    liste_->setColumnWidth(1, 170);
    liste_->setColumnWidth(2, 90);
    liste_->setAccessibleName(QStringLiteral("Garde manger"));
    auto* ajouter = new QPushButton(QString::fromUtf8(CGestionGardeManger::kAjout), this);
    auto* retrancher = new QPushButton(QString::fromUtf8(CGestionGardeManger::kRetrait), this);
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
    connect(ajouter, &QPushButton::clicked, this, [this] { gerer(CGestionGardeManger::kAjout); });
    connect(retrancher, &QPushButton::clicked, this,
            [this] { gerer(CGestionGardeManger::kRetrait); });
    connect(supprimer, &QPushButton::clicked, this, &CGardeManger::supprimer);
    actualiser();
}

void CGardeManger::actualiser() {
    // Rebuilt from scratch, which keeps row indexes equal to vector indexes for supprimer.
    liste_->clear();
    for (const CFEntreeGardeManger& entree : contexte_.persistant.gardeManger) {
        liste_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(entree.quantite),
                                                     QString::fromStdString(entree.type),
                                                     QString::fromStdString(entree.niveauAlarme)}));
    }
}

void CGardeManger::gerer(const char* mode) {
    // The mode text becomes the dialog's frame title and selects add or remove there.
    CGestionGardeManger dialogue(contexte_, QString::fromUtf8(mode), this);
    dialogue.exec();
    // Refreshed whatever the dialog's result; the dialog only changes the stock on "Valider".
    actualiser();
}

void CGardeManger::supprimer() {
    if (!contexte_.plateforme.question(
            QStringLiteral("Voulez vous vraiment retirer cette nourriture du garde manger ?"),
            kTitreConfirmation)) {
        return;
    }
    // With no current row this gives -1, and the range check below skips the erase.
    const int ligne = liste_->indexOfTopLevelItem(liste_->currentItem());
    auto& gardeManger = contexte_.persistant.gardeManger;
    if (ligne >= 0 && static_cast<std::size_t>(ligne) < gardeManger.size()) {
        gardeManger.erase(gardeManger.begin() + ligne);
    }
    actualiser();
}
