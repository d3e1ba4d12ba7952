#pragma once

#include "tools/coeur/gardemanger.h"
#include "widgets/contexte.h"

#include <QDialog>

class CChampQuantite;
class CListeSouvenirs;
class CPlateforme;

// "Gestion du garde manger": food added to the stock, or taken out of it
// by hand.
class CGestionGardeManger : public QDialog {
    Q_OBJECT

public:
    CGestionGardeManger(const CContexte& contexte, CModeStock mode, QWidget* parent = nullptr);

    CListeSouvenirs* type() const { return type_; }
    CChampQuantite* quantite() const { return quantite_; }
    CChampQuantite* alarme() const { return alarme_; }
    void accept() override;

private:
    void choisirType();

    const CContexte& contexte_;
    CModeStock mode_;
    CListeSouvenirs* type_;
    CChampQuantite* quantite_;
    CChampQuantite* alarme_;
};

// Tells the keeper that a food type reached its alarm level, when it did.
void avertirStock(CPlateforme& plateforme, const std::optional<CAlerteStock>& alerte);
