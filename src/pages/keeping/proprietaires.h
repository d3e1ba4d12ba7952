#pragma once

#include "pages/keeping/nouveauproprietaire.h"
#include "pages/pageliste.h"

#include <array>

class QLabel;

// "Propriétaires": the animal's successive owners, the latest first.
class CProprietaires : public CPageListe<CFProprietaires, CNouveauProprietaire> {
    Q_OBJECT

public:
    CProprietaires(CHoteOnglets& hote, QWidget* parent);

    // The nine values shown, in the order of the page.
    QStringList valeursAffichees() const;

protected:
    QString ligneDe(const CFProprietaires& proprietaire) const override;
    void montrer(const CFProprietaires* proprietaire) override;

private:
    std::array<QLabel*, 9> valeurs_{};
};
