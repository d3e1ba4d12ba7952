#pragma once

#include "explorer/coeur/aujourdhui.h"

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class CListeFiches;

// "Aujourd'hui", beside the explorer's tree: the animals due a meal today or
// late and those losing weight, then the fiches that cannot be read; the
// progress of the index read in the background.
class CPanneauAujourdhui : public QWidget {
    Q_OBJECT

public:
    explicit CPanneauAujourdhui(QWidget* parent = nullptr);

    void afficher(const std::vector<CLigneAujourdhui>& lignes,
                  const std::vector<CFicheIndexee>& illisibles);
    void progresser(int faites, int total);
    void signalerIndisponible(const QString& raison);

    CListeFiches* liste() const { return liste_; }
    QLabel* etat() const { return etat_; }
    QProgressBar* progression() const { return progression_; }
    QPushButton* cocherListe() const { return cocher_; }
    QPushButton* actualiser() const { return actualiser_; }
    // The fiches of the animals listed, paths within the stock.
    std::vector<std::string> chemins() const;

signals:
    void cocherDemande();
    void actualiserDemande();

private:
    CListeFiches* liste_;
    QLabel* etat_;
    QProgressBar* progression_;
    QPushButton* cocher_;
    QPushButton* actualiser_;
};
