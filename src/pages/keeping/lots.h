#pragma once

#include "pages/keeping/nouvelevenementlot.h"
#include "pages/pageliste.h"

class QLabel;
class QPlainTextEdit;

// "Lots": the events of a lot of animals, in the order they were entered,
// the last first.
class CLots : public CPageListe<CFLots, CNouvelEvenementLot> {
    Q_OBJECT

public:
    CLots(CHoteOnglets& hote, QWidget* parent);

    // The date and type shown of the selected event.
    QStringList valeursAffichees() const;

protected:
    QString ligneDe(const CFLots& lot) const override;
    void montrer(const CFLots* lot) override;

private:
    QLabel* date_;
    QLabel* type_;
    QPlainTextEdit* note_;
};
