/*
 * Fills a tree widget with one flat row per fiche, stores each row's path and readability as item
 * data on column 0, and turns selection and activation into signals carrying that path. remplir
 * rebuilds every row with signals blocked, then restores the current row by its path.
 */
#include "explorer/listefiches.h"

#include <QHeaderView>

namespace {

// Roles from Qt::UserRole on, so they never clash with the item's display data.
constexpr int kRoleChemin = Qt::UserRole;
constexpr int kRoleIllisible = Qt::UserRole + 1;

} // namespace

CListeFiches::CListeFiches(const QStringList& colonnes, const QString& nom, QWidget* parent)
    : QTreeWidget(parent) {
    setHeaderLabels(colonnes);
    setAccessibleName(nom);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr) {
            emit ficheChoisie(item->data(0, kRoleChemin).toString());
        }
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        emit ficheOuverte(item->data(0, kRoleChemin).toString());
    });
}

void CListeFiches::remplir(const std::vector<CLigne>& lignes) {
    const QString courant =
        currentItem() != nullptr ? currentItem()->data(0, kRoleChemin).toString() : QString();
    // Blocked for the whole refill, so clearing, refilling and restoring the current row emit no
    // ficheChoisie.
    const QSignalBlocker silence(this);
    clear();
    QList<QTreeWidgetItem*> items;
    const int derniere = columnCount() - 1;
    for (const CLigne& l : lignes) {
        auto* item = new QTreeWidgetItem(l.textes);
        item->setData(0, kRoleChemin, l.chemin);
        item->setData(0, kRoleIllisible, l.illisible);
        item->setToolTip(0, l.chemin);
        // The last column is narrow beside the tree: the whole text on hover.
        item->setToolTip(derniere, l.bulle.isEmpty() ? item->text(derniere) : l.bulle);
        if (l.couleur.isValid()) {
            item->setForeground(derniere, l.couleur);
        }
        items << item;
    }
    addTopLevelItems(items);
    // If several rows share the path, the last of them ends up current.
    for (QTreeWidgetItem* item : items) {
        if (item->data(0, kRoleChemin).toString() == courant) {
            setCurrentItem(item);
        }
    }
}

std::vector<std::string> CListeFiches::chemins() const {
    std::vector<std::string> liste;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        // Rows of unreadable fiches are left out.
        if (!item->data(0, kRoleIllisible).toBool()) {
            liste.push_back(item->data(0, kRoleChemin).toString().toStdString());
        }
    }
    return liste;
}
