#pragma once

#include "pages/page.h"

class CAffichageGeneral;
class QLabel;

// "Informations générales": the identity of the animal and the data of its
// species, edited in their dialog.
class CGeneral : public CPage {
    Q_OBJECT

public:
    CGeneral(CHoteOnglets& hote, QWidget* parent);
    void actualiser() override;
    void modifier();

    // The text shown for each field, in the order of the page.
    QStringList textes() const;
    QLabel* petitNom() const;

private:
    CAffichageGeneral* affichage_;
};
