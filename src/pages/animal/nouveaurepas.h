/*
 * Declares the meal dialog: accessors expose each field widget, construire builds the record and
 * stocker stores it through the pantry.
 */
#pragma once

#include "frepas.h"
#include "pages/dialogueentree.h"

class CChampQuantite;
class CListeSouvenirs;
class CSelecteurDate;
class CSelecteurHeure;
class QLineEdit;
class QPlainTextEdit;

// "Nouveau REPAS": a meal, new, edited or detached. A new meal stored in the
// fiche is taken out of the pantry.
class CNouveauRepas : public CDialogueEnregistrement<CFRepas> {
    Q_OBJECT

public:
    CNouveauRepas(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                  QWidget* parent = nullptr);

    CSelecteurDate* date() const { return date_; }
    CSelecteurHeure* heure() const { return heure_; }
    CListeSouvenirs* type() const { return type_; }
    CChampQuantite* quantite() const { return quantite_; }
    QLineEdit* poids() const { return poids_; }
    QLineEdit* rapportCaP() const { return rapportCaP_; }
    QPlainTextEdit* note() const { return note_; }

protected:
    CFRepas construire() override;
    void stocker(CFicheVivadex& fiche, const CFRepas& repas) override;

private:
    // Refills the type list from the pantry and loads an edited meal; it runs at construction and
    // after each type removal.
    void initialiser();
    // Asks before taking a removed type out of the pantry, then calls initialiser.
    void typeEnleve(const QString& type);

    CSelecteurDate* date_;
    CSelecteurHeure* heure_;
    CListeSouvenirs* type_;
    CChampQuantite* quantite_;
    QLineEdit* poids_;
    QLineEdit* rapportCaP_;
    QPlainTextEdit* note_;
};
