#pragma once

#include "app/contexte.h"
#include "frepas.h"

#include <QDialog>

class CChampQuantite;
class CSelecteurDate;
class CSelecteurHeure;
class CVivadexDoc;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Nouveau REPAS": a meal, new (position -1), edited (its position) or
// detached (-2: built for a caller that keeps it, no fiche touched).
class CNouveauRepas : public QDialog {
    Q_OBJECT

public:
    static constexpr int kNouveau = -1;
    static constexpr int kDetache = -2;

    // `document` may be null in the detached mode.
    CNouveauRepas(const CContexte& contexte, CVivadexDoc* document, int position,
                  QWidget* parent = nullptr);

    // The meal built by OK.
    const CFRepas& repas() const { return repas_; }

    CSelecteurDate* date() const { return date_; }
    CSelecteurHeure* heure() const { return heure_; }
    QComboBox* type() const { return type_; }
    CChampQuantite* quantite() const { return quantite_; }
    QLineEdit* poids() const { return poids_; }
    QLineEdit* rapportCaP() const { return rapportCaP_; }
    QPlainTextEdit* note() const { return note_; }

    void supprimerType();
    void accept() override;

private:
    void initialiser();

    const CContexte& contexte_;
    CVivadexDoc* document_;
    int position_;
    CFRepas repas_;
    CSelecteurDate* date_;
    CSelecteurHeure* heure_;
    QComboBox* type_;
    CChampQuantite* quantite_;
    QLineEdit* poids_;
    QLineEdit* rapportCaP_;
    QPlainTextEdit* note_;
};
