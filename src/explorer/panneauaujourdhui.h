#pragma once

#include "explorer/coeur/aujourdhui.h"

#include <QGroupBox>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Aujourd'hui", beside the explorer's tree: the animals due a meal today or
// late and those losing weight, then the fiches that cannot be read; the
// progress of the index read in the background.
class CPanneauAujourdhui : public QGroupBox {
    Q_OBJECT

public:
    explicit CPanneauAujourdhui(QWidget* parent = nullptr);

    void afficher(const std::vector<CLigneAujourdhui>& lignes,
                  const std::vector<CFicheIndexee>& illisibles);
    void progresser(int faites, int total);
    void signalerIndisponible(const QString& raison);

    QTreeWidget* liste() const { return liste_; }
    QLabel* etat() const { return etat_; }
    QProgressBar* progression() const { return progression_; }
    QPushButton* cocherListe() const { return cocher_; }
    QPushButton* actualiser() const { return actualiser_; }
    // The fiches of the animals listed, paths within the stock.
    std::vector<std::string> chemins() const;

signals:
    // A line chosen, a line opened (double click or Enter): its fiche's
    // path within the stock.
    void ficheChoisie(const QString& chemin);
    void ficheOuverte(const QString& chemin);
    void cocherDemande();
    void actualiserDemande();

private:
    QTreeWidget* liste_;
    QLabel* etat_;
    QProgressBar* progression_;
    QPushButton* cocher_;
    QPushButton* actualiser_;
};
