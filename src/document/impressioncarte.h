#pragma once

#include "document/coeur/carte.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <vector>

class CVivadexDoc;
class QComboBox;
class QRadioButton;

// "Imprimer la carte" and "Imprimer des étiquettes": the size (A4 or A6;
// a grid of labels) and where it goes, a PDF file opened in the system's
// viewer or a printer through the print dialog.
class CChoixSortie : public QDialog {
    Q_OBJECT

public:
    CChoixSortie(bool etiquettes, QWidget* parent = nullptr);

    QComboBox* format() const { return format_; }
    QRadioButton* pdf() const { return pdf_; }
    QRadioButton* imprimante() const { return imprimante_; }

private:
    QComboBox* format_;
    QRadioButton* pdf_;
    QRadioButton* imprimante_;
};

// The card of the fiche of a window (the menu "Imprimer la carte...").
void imprimerCarte(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent);
// The labels of some fiches (the explorer's checked fiches).
void imprimerEtiquettes(const CContexte& contexte, const std::vector<CContenuCarte>& cartes,
                        QWidget* parent);
