/*
 * Declares the care dialog; accessors expose the date, the two remembered lists, the dosage and
 * the note, and construire is its only override.
 */
#pragma once

#include "fsoins.h"
#include "pages/dialogueentree.h"

class CListeSouvenirs;
class CSelecteurDate;
class QLineEdit;
class QPlainTextEdit;

// "Nouveau SOINS": a care, new, edited or detached, with the remembered
// problems and medicines.
class CNouveauSoins : public CDialogueEnregistrement<CFSoins> {
    Q_OBJECT

public:
    CNouveauSoins(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                  QWidget* parent = nullptr);

    CSelecteurDate* date() const { return date_; }
    CListeSouvenirs* probleme() const { return probleme_; }
    CListeSouvenirs* medicament() const { return medicament_; }
    QLineEdit* dosage() const { return dosage_; }
    QPlainTextEdit* note() const { return note_; }

protected:
    CFSoins construire() override;

private:
    // Refills both lists and reloads an edited care; runs at construction and after any removal
    // from either list.
    void initialiser();

    CSelecteurDate* date_;
    CListeSouvenirs* probleme_;
    CListeSouvenirs* medicament_;
    QLineEdit* dosage_;
    QPlainTextEdit* note_;
};
