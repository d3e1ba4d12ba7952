#pragma once

#include "fterrarium.h"
#include "pages/dialogueentree.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CNomBibliotheque;
class CSelecteurDate;
class QLineEdit;
class QPushButton;

// "Nouveau Terrarium (1ère partie) - Description": a terrarium, new, edited
// or for the library alone (detached: the stock explorer gives it to many
// fiches). OK goes on to the second part; the terrarium is stored only when
// that one is confirmed.
class CNouveauTerrarium1 : public CDialogueEntree {
    Q_OBJECT

public:
    CNouveauTerrarium1(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                       std::int32_t numeroPropose, QWidget* parent = nullptr);

    // The terrarium confirmed by both parts.
    const CFTerrarium& enregistrement() const { return enregistrement_; }
    void accept() override;

    QLineEdit* numero() const { return numero_; }
    CNomBibliotheque* nom() const { return nom_; }
    CSelecteurDate* dateCreation() const { return dateCreation_; }
    CSelecteurDate* dateArrivee() const { return dateArrivee_; }
    QLineEdit* dimension(std::size_t i) const { return dimensions_[i]; }
    QLineEdit* champ(std::string CFTerrarium::*membre) const;

private:
    // The dates, the dimensions and the seven texts; the number and the name
    // stay as they are.
    void afficher(const CFTerrarium& terrarium);
    void choisirNom(std::optional<std::size_t> entree);
    CFTerrarium construire() const;

    QLineEdit* numero_;
    CNomBibliotheque* nom_;
    CSelecteurDate* dateCreation_;
    CSelecteurDate* dateArrivee_;
    std::array<QLineEdit*, 3> dimensions_{};
    std::vector<std::pair<std::string CFTerrarium::*, QLineEdit*>> champs_;
    CFTerrarium enregistrement_;
};

// "Nouveau Terrarium (2ème partie) - Type": the base climate of the
// terrarium described in part 1. OK keeps a copy in the library under its
// name and stores the terrarium by the mode.
class CNouveauTerrarium2 : public CDialogueEnregistrement<CFTerrarium> {
    Q_OBJECT

public:
    CNouveauTerrarium2(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                       CFTerrarium description, QWidget* parent = nullptr);

    QLineEdit* champ(std::string CFTerrarium::*membre) const;

protected:
    CFTerrarium construire() override;
    void stocker(CFicheVivadex& fiche, const CFTerrarium& terrarium) override;

private:
    CFTerrarium description_;
    std::vector<std::pair<std::string CFTerrarium::*, QLineEdit*>> champs_;
};
