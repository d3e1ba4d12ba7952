#pragma once

#include "pages/hoteonglets.h"

#include <QWidget>

class CPlateforme;

// A tab of the fiche view. It reads the records of its document when shown,
// and writes to them when the keeper confirms a change.
class CPage : public QWidget {
    Q_OBJECT

public:
    CPage(CHoteOnglets& hote, QWidget* parent);
    // Shows the records again.
    virtual void actualiser() = 0;

protected:
    CHoteOnglets& hote() const { return hote_; }
    CVivadexDoc& document() const { return hote_.document(); }
    const CContexte& contexte() const { return hote_.contexte(); }
    CPlateforme& plateforme() const;
    // True, after telling the keeper, when the fiche is protected: every
    // change is refused then.
    bool refuserSiLectureSeule() const;
    void marquerModifie() const;

private:
    CHoteOnglets& hote_;
};
