#pragma once

#include "fquotidien.h"
#include "pages/dialogueentree.h"

class CSelecteurDate;
class QComboBox;
class QPlainTextEdit;

// "Nouvel évènement quotidien": a shed, a dropping or a change of substrate,
// water or tube, new, edited or detached.
class CNouveauQuotidien : public CDialogueEnregistrement<CFQuotidien> {
    Q_OBJECT

public:
    CNouveauQuotidien(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                      QWidget* parent = nullptr);

    CSelecteurDate* date() const { return date_; }
    QComboBox* evenement() const { return evenement_; }
    QPlainTextEdit* note() const { return note_; }

protected:
    bool valable() override;
    CFQuotidien construire() override;

private:
    CSelecteurDate* date_;
    QComboBox* evenement_;
    QPlainTextEdit* note_;
};
