/*
 * Declares the observations page, a dated list of CFObservations edited through
 * CNouvelleObservation, showing a title, an hour and a note.
 */
#pragma once

#include "pages/animal/nouvelleobservation.h"
#include "pages/pageliste.h"

class QLabel;
class QPlainTextEdit;

// "Observations, ethologie": the keeper's journal of the animal, newest
// first.
class CObservations : public CPageListe<CFObservations, CNouvelleObservation> {
    Q_OBJECT

public:
    CObservations(CHoteOnglets& hote, QWidget* parent);

protected:
    QString ligneDe(const CFObservations& obs) const override;
    // Receives null when no row is selected and then shows empty fields.
    void montrer(const CFObservations* obs) override;

private:
    QLabel* titre_;
    QLabel* heure_;
    QPlainTextEdit* texte_;
};
