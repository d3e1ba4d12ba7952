/*
 * Creates the six group boxes of the general information in a grid of two rows and three columns.
 * Classification sits over Description, Captivité over Spécimen, and Acquisition over Lots. Each
 * frame's form layout is returned keyed by its CCadreGeneral, so callers can add their rows to it.
 */
#include "pages/animal/cadresgeneral.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

std::map<CCadreGeneral, QFormLayout*> creerCadresGeneral(QWidget* parent, QGridLayout* grille) {
    struct CPlace {
        CCadreGeneral cadre;
        int ligne;
        int colonne;
    };
    const CPlace places[] = {
        {CCadreGeneral::Classification, 0, 0}, {CCadreGeneral::Description, 1, 0},
        {CCadreGeneral::Captivite, 0, 1},      {CCadreGeneral::Specimen, 1, 1},
        {CCadreGeneral::Acquisition, 0, 2},    {CCadreGeneral::Lots, 1, 2}};
    std::map<CCadreGeneral, QFormLayout*> cadres;
    for (const CPlace& p : places) {
        auto* boite = new QGroupBox(QString::fromUtf8(titreCadre(p.cadre)), parent);
        // The form has no parent here and becomes owned by the column layout it is added to; the
        // box itself is parented to parent and placed in grille.
        auto* formulaire = new QFormLayout;
        formulaire->setVerticalSpacing(2);
        // The rows keep their height at the top of the frame: each value
        // stays on its label's line.
        auto* colonne = new QVBoxLayout(boite);
        colonne->addLayout(formulaire);
        colonne->addStretch(1);
        cadres[p.cadre] = formulaire;
        grille->addWidget(boite, p.ligne, p.colonne);
    }
    return cadres;
}
