#pragma once

#include "widgets/contexte.h"

#include <QDialog>

class CVivadexDoc;
class QLineEdit;

// "Aide à la création d'une nouvelle fiche Vivadex": names the new fiche,
// chooses its folder, and lets the keeper choose its tabs and fill in its
// general information before it exists on disk.
class CAssistant : public QDialog {
    Q_OBJECT

public:
    CAssistant(CVivadexDoc& document, const CContexte& contexte, QWidget* parent = nullptr);

    QLineEdit* nom() const { return nom_; }
    QLineEdit* dossier() const { return dossier_; }
    // The file of the new fiche; empty until the general information step.
    const QString& chemin() const { return chemin_; }
    // The file the first save proposes: the folder and name typed.
    QString proposition() const;

    void selectionner();
    void modeAffichage();
    void informationsGenerales();
    void creer();

private:
    // False, after telling the keeper, when the folder typed is not one.
    bool dossierValable();

    CVivadexDoc& document_;
    const CContexte& contexte_;
    QLineEdit* nom_;
    QLineEdit* dossier_;
    QString chemin_;
    bool modeChoisi_ = false;
    bool generalSaisi_ = false;
};
