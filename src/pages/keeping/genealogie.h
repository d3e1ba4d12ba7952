#pragma once

#include "pages/keeping/coeur/genealogie.h"
#include "pages/page.h"

#include <array>

class QListWidget;
class QPushButton;

// "Généalogie": the family tree around one individual, its parents, its
// grandparents and its offspring, and the link to offspring fiches.
class CGenealogie : public CPage {
    Q_OBJECT

public:
    CGenealogie(CHoteOnglets& hote, QWidget* parent);

    void actualiser() override;
    void passerAuPere();
    void passerALaMere();
    void recentrer();
    void ajouter();

    // The six relatives, in the order of kRoles.
    const std::array<QPushButton*, 6>& parentsAffiches() const { return parents_; }
    QPushButton* courant() const { return courant_; }
    QListWidget* progeniture() const { return progeniture_; }
    QPushButton* boutonAjouter() const { return ajouter_; }

private:
    const CFGeneral& individuCourant();
    void voir(const CFGeneral* general);
    void passer(bool pere);

    CChemin chemin_;
    std::array<QPushButton*, 6> parents_{};
    QPushButton* courant_;
    QListWidget* progeniture_;
    QPushButton* ajouter_;
};
