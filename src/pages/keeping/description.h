#pragma once

#include "pages/coeur/modesaisie.h"
#include "pages/page.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class CFTerrarium;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// "Terrarium": the animal's terrariums, the last first in the selector, with
// the description, the base climate and the four lists of climate
// variations of the one chosen. The choice survives tab changes in the
// document.
class CDescription : public CPage {
    Q_OBJECT

public:
    CDescription(CHoteOnglets& hote, QWidget* parent);
    void actualiser() override;

    void ajouterTerrarium();
    void modifierTerrarium();
    void supprimerTerrarium();
    void ajouterVariation();
    void modifierVariation();
    void supprimerVariation();
    void graphiques();

    QComboBox* selecteur() const { return selecteur_; }
    // The list and the value box of a type of variation.
    QListWidget* variations(std::size_t type) const { return listes_[type]; }
    QLineEdit* valeurVariation(std::size_t type) const { return valeurs_[type]; }
    // The eighteen values, in the order of the page.
    QStringList valeursAffichees() const;

private:
    struct CVariationChoisie {
        std::size_t terrarium;
        std::size_t position; // in the terrarium's variations
    };

    // The position in the fiche's list of the terrarium chosen.
    std::optional<std::size_t> terrariumChoisi() const;
    std::optional<CVariationChoisie> variationChoisie() const;
    void choisirTerrarium(int entree);
    void afficher(const CFTerrarium* terrarium);
    void choisirVariation(std::size_t type);
    void deselectionnerVariations();
    void ouvrirTerrarium(CModeSaisie mode);

    QComboBox* selecteur_;
    // Selector entry → position in the fiche's list.
    std::vector<std::size_t> terrariums_;
    std::vector<QLabel*> valeursAffichees_;
    std::array<QListWidget*, 4> listes_{};
    std::array<QLineEdit*, 4> valeurs_{};
    // Row of each list → position in the terrarium's variations.
    std::array<std::vector<std::size_t>, 4> lignes_;
};
