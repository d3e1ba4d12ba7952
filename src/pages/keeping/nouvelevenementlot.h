#pragma once

#include "flots.h"
#include "pages/dialogueentree.h"

class CListeSouvenirs;
class CSelecteurDate;
class QPlainTextEdit;

// "Nouvel évènement du lot": a dated event of a lot, with the remembered
// event types.
class CNouvelEvenementLot : public CDialogueEnregistrement<CFLots> {
    Q_OBJECT

public:
    CNouvelEvenementLot(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                        QWidget* parent = nullptr);

    CSelecteurDate* date() const { return date_; }
    CListeSouvenirs* type() const { return type_; }
    QPlainTextEdit* note() const { return note_; }

protected:
    CFLots construire() override;

private:
    void initialiser();

    CSelecteurDate* date_;
    CListeSouvenirs* type_;
    QPlainTextEdit* note_;
};
