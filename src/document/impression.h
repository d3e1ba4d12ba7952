#pragma once

#include "document/coeur/impression.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <array>

class CVivadexDoc;
class QCheckBox;
class QDateTimeEdit;

// "Choix des informations à imprimer": the themes of the print-out and the
// date before which dated entries are left out.
class CChoixImpressionDialogue : public QDialog {
    Q_OBJECT

public:
    CChoixImpressionDialogue(const CContexte& contexte, QWidget* parent = nullptr);

    QCheckBox* theme(CTheme theme) const { return themes_[static_cast<std::size_t>(theme)]; }
    QCheckBox* pasAvant() const { return pasAvant_; }
    QDateTimeEdit* date() const { return date_; }
    // What the keeper chose.
    CChoixImpression choix() const;

private:
    std::array<QCheckBox*, 11> themes_{};
    QCheckBox* pasAvant_;
    QDateTimeEdit* date_;
};

// The "Impression" command: the dialog, then the report written to
// FichesImprimees/ of the program folder and opened with the system.
void imprimerFiche(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent);
// Opens a file of the print folder in the system's program for it, or tells
// the keeper `introuvable` with where the file is.
void ouvrirImprime(const CContexte& contexte, const std::filesystem::path& fichier,
                   const QString& introuvable);
