/*
 * The entry dialog for one breeding event of the fiche, used to add one, edit one at a position,
 * or build one detached. The base's accept() calls construire() and stores the result according to
 * the mode. The accessors expose the controls that construire() reads.
 */
#pragma once

#include "freproduction.h"
#include "pages/dialogueentree.h"

class CListeSouvenirs;
class CSelecteurDate;
class CSelecteurHeure;
class QPlainTextEdit;
class QPushButton;

// "Nouvel évènement reproduction": a breeding event, new, edited or
// detached, with the remembered event names.
class CNouvelleReproduction : public CDialogueEnregistrement<CFReproduction> {
    Q_OBJECT

public:
    CNouvelleReproduction(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                          QWidget* parent = nullptr);

    CSelecteurDate* date() const { return date_; }
    CSelecteurHeure* heure() const { return heure_; }
    CListeSouvenirs* evenement() const { return evenement_; }
    QPushButton* supprimerEvenement() const { return supprimer_; }
    QPlainTextEdit* note() const { return note_; }

protected:
    // Called by accept() only once valable() has let OK through. Unless the mode is detached or
    // there is no document, the record it returns is then stored in the fiche's list.
    CFReproduction construire() override;

private:
    void initialiser();

    CSelecteurDate* date_;
    CSelecteurHeure* heure_;
    CListeSouvenirs* evenement_;
    QPushButton* supprimer_;
    QPlainTextEdit* note_;
};
