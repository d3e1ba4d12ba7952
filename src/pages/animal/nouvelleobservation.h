/*
 * Declares the journal dialog: accessors expose the title, date, time and text widgets, and
 * construire, the only override, builds the record from them.
 */
#pragma once

#include "fobservations.h"
#include "pages/dialogueentree.h"

class CSelecteurDate;
class CSelecteurHeure;
class QLineEdit;
class QPlainTextEdit;

// "Nouvelle OBSERVATION": an entry of the keeper's journal, new, edited or
// detached.
class CNouvelleObservation : public CDialogueEnregistrement<CFObservations> {
    Q_OBJECT

public:
    CNouvelleObservation(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                         QWidget* parent = nullptr);

    QLineEdit* titre() const { return titre_; }
    CSelecteurDate* date() const { return date_; }
    CSelecteurHeure* heure() const { return heure_; }
    QPlainTextEdit* texte() const { return texte_; }

protected:
    CFObservations construire() override;

private:
    QLineEdit* titre_;
    CSelecteurDate* date_;
    CSelecteurHeure* heure_;
    QPlainTextEdit* texte_;
};
