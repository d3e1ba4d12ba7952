#pragma once

#include <QWidget>

class CVivadexView;

// A tab of the fiche view. It reads the records of the view's document when
// shown, and writes to them when the keeper confirms a change.
class CPage : public QWidget {
    Q_OBJECT

public:
    explicit CPage(CVivadexView& vue);
    // Shows the records again.
    virtual void actualiser() = 0;

protected:
    CVivadexView& vue() const { return vue_; }

private:
    CVivadexView& vue_;
};
