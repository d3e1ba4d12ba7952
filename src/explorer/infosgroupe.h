#pragma once

#include "explorer/coeur/groupes.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <cstddef>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Informations sur le groupe": a group of the explorer, its type and its
// common terrarium, and its animals with their last meal and moult, sorted
// by either on a click of its heading.
class CInfosGroupe : public QDialog {
    Q_OBJECT

public:
    static constexpr int kColonneRepas = 4;
    static constexpr int kColonneMue = 5;

    CInfosGroupe(const CContexte& contexte, std::size_t groupe, QWidget* parent = nullptr);

    void modifierInfos();
    void valider();
    void trier(int colonne);

    QLineEdit* nom() const { return nom_; }
    QLineEdit* nombre() const { return nombre_; }
    QLineEdit* type() const { return type_; }
    QComboBox* terrarium() const { return terrarium_; }
    QTreeWidget* animaux() const { return animaux_; }
    QPushButton* boutonModifier() const { return modifier_; }
    QPushButton* boutonValider() const { return valider_; }

private:
    void remplirTable();
    void afficherInfos();

    const CContexte& contexte_;
    std::size_t groupe_;
    std::vector<CLigneGroupe> lignes_;
    QLineEdit* nom_;
    QLineEdit* nombre_;
    QLineEdit* type_;
    QComboBox* terrarium_;
    QTreeWidget* animaux_;
    QPushButton* modifier_;
    QPushButton* valider_;
};
