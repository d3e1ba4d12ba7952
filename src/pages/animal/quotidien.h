#pragma once

#include "pages/animal/nouveauquotidien.h"
#include "pages/pageliste.h"

#include <array>

class QCheckBox;

// "Quotidien": the sheds, droppings and changes of the animal's keeping,
// newest first, shown by kind with five check boxes. Each line says it all:
// no details.
class CQuotidien : public CPageListe<CFQuotidien, CNouveauQuotidien> {
    Q_OBJECT

public:
    CQuotidien(CHoteOnglets& hote, QWidget* parent);

    // The check box of each kind, in the order of the events.
    const std::array<QCheckBox*, 5>& filtres() const { return filtres_; }

protected:
    QString ligneDe(const CFQuotidien& quotidien) const override;
    bool filtre(const CFQuotidien& quotidien) const override;

private:
    std::array<QCheckBox*, 5> filtres_{};
};
