#pragma once

#include "pages/animal/nouveausoins.h"
#include "pages/pageliste.h"

class QLabel;
class QPlainTextEdit;

// "Soins et santé": the care given to the animal, newest first.
class CSoins : public CPageListe<CFSoins, CNouveauSoins> {
    Q_OBJECT

public:
    CSoins(CHoteOnglets& hote, QWidget* parent);

protected:
    QString ligneDe(const CFSoins& soins) const override;
    void montrer(const CFSoins* soins) override;

private:
    QLabel* probleme_;
    QLabel* medicament_;
    QLabel* dosage_;
    QPlainTextEdit* note_;
};
