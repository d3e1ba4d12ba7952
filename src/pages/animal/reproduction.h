/*
 * Declares the breeding page, a dated list of CFReproduction entered through
 * CNouvelleReproduction, with three detail fields.
 */
#pragma once

#include "pages/animal/nouvellereproduction.h"
#include "pages/pageliste.h"

class QLabel;
class QPlainTextEdit;

// "Reproduction": the breeding events of the animal, newest first.
class CReproduction : public CPageListe<CFReproduction, CNouvelleReproduction> {
    Q_OBJECT

public:
    CReproduction(CHoteOnglets& hote, QWidget* parent);

protected:
    QString ligneDe(const CFReproduction& repro) const override;
    // Receives null when no row is selected.
    void montrer(const CFReproduction* repro) override;

private:
    QLabel* heure_;
    QLabel* evenement_;
    QPlainTextEdit* note_;
};
