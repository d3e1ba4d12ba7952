#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <string>
#include <vector>

// A list of fiches of the stock beside the explorer's tree ("Aujourd'hui",
// the search results): a line per fiche, which carries its path within
// the stock; choosing a line selects the fiche in the tree, opening it
// (double click or Enter) opens the fiche.
class CListeFiches : public QTreeWidget {
    Q_OBJECT

public:
    CListeFiches(const QStringList& colonnes, const QString& nom, QWidget* parent);

    // Replaces the lines, keeping the current one when its fiche is still
    // listed. `lignes` hold the texts of each line and its fiche's path; a
    // fiche that cannot be read is listed but never checked.
    struct CLigne {
        QStringList textes;
        QString chemin;
        bool illisible = false;
        QColor couleur = QColor(); // of the last column; none keeps the default
        QString bulle;             // the last column's tooltip
    };
    void remplir(const std::vector<CLigne>& lignes);
    // The paths of the readable fiches listed, in order.
    std::vector<std::string> chemins() const;

signals:
    void ficheChoisie(const QString& chemin);
    void ficheOuverte(const QString& chemin);
};
