#pragma once

#include <QDialog>

class CHorloge;
class CPersistant;
class CPlateforme;
class QComboBox;
class QLabel;
class QListWidget;

// "La mesure de l'expérience": the animal-years of one group of animals,
// from the fiches the keeper added to its tally.
class CExperience : public QDialog {
    Q_OBJECT

public:
    CExperience(CPersistant& persistant, CPlateforme& plateforme, const CHorloge& horloge,
                QWidget* parent = nullptr);

    QComboBox* groupe() const { return groupe_; }
    QLabel* resultat() const { return resultat_; }
    QListWidget* fiches() const { return fiches_; }

    void ajouter();
    void supprimer();

private:
    void recalculer();
    bool groupeChoisi();

    CPersistant& persistant_;
    CPlateforme& plateforme_;
    const CHorloge& horloge_;
    QComboBox* groupe_;
    QLabel* resultat_;
    QListWidget* fiches_;
};
