#pragma once

#include "explorer/coeur/recherche.h"

#include <QWidget>
#include <string>
#include <vector>

class CListeFiches;
class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

// "Recherche", beside the explorer's tree: a box for words and filters
// that combine with them; the fiches that answer, each with the field the
// words were found in. The search runs over the stock index a moment after
// the keeper stops typing.
class CPanneauRecherche : public QWidget {
    Q_OBJECT

public:
    // `aujourdhui`: where the span of dates starts, the year before it.
    explicit CPanneauRecherche(const QDate& aujourdhui, QWidget* parent = nullptr);

    // The search as the controls give it.
    CRecherche recherche() const;
    // The names offered by the group filter.
    void definirGroupes(const QStringList& noms);
    void afficher(const std::vector<CResultatRecherche>& resultats);

    QLineEdit* texte() const { return texte_; }
    QToolButton* filtres() const { return filtres_; }
    QComboBox* sexe() const { return sexe_; }
    QLineEdit* etat() const { return etat_; }
    QLineEdit* espece() const { return espece_; }
    QComboBox* groupe() const { return groupe_; }
    QLineEdit* dossier() const { return dossier_; }
    QCheckBox* repasPlusDe() const { return repasPlusDe_; }
    QSpinBox* joursRepas() const { return joursRepas_; }
    QCheckBox* retard() const { return retard_; }
    QCheckBox* perte() const { return perte_; }
    QCheckBox* mueMoinsDe() const { return mueMoinsDe_; }
    QSpinBox* joursMue() const { return joursMue_; }
    QCheckBox* periode() const { return periode_; }
    QComboBox* histoire() const { return histoire_; }
    QDateEdit* du() const { return du_; }
    QDateEdit* au() const { return au_; }
    QCheckBox* aucune() const { return aucune_; }
    CListeFiches* liste() const { return liste_; }
    QLabel* etatRecherche() const { return etatRecherche_; }
    QPushButton* cocherResultats() const { return cocher_; }
    // The fiches found, paths within the stock.
    std::vector<std::string> chemins() const;

signals:
    // The search changed and should run again (empty: nothing to show).
    void rechercheDemandee(const CRecherche& recherche);
    void cocherDemande();

private:
    void changer();
    void lancer();

    QLineEdit* texte_;
    QToolButton* filtres_;
    QWidget* zoneFiltres_;
    QComboBox* sexe_;
    QLineEdit* etat_;
    QLineEdit* espece_;
    QComboBox* groupe_;
    QLineEdit* dossier_;
    QCheckBox* repasPlusDe_;
    QSpinBox* joursRepas_;
    QCheckBox* retard_;
    QCheckBox* perte_;
    QCheckBox* mueMoinsDe_;
    QSpinBox* joursMue_;
    QCheckBox* periode_;
    QComboBox* histoire_;
    QDateEdit* du_;
    QDateEdit* au_;
    QCheckBox* aucune_;
    CListeFiches* liste_;
    QLabel* etatRecherche_;
    QPushButton* cocher_;
    QTimer* attente_;
};
