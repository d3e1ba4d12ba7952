#pragma once

#include "fgeneral.h"

#include <QDialog>

class CAffichageGeneral;

// "Informations générales": a relative's general information, shown as
// the page shows a fiche's, read-only; the genealogy page opens it.
class CVueGeneral : public QDialog {
    Q_OBJECT

public:
    explicit CVueGeneral(const CFGeneral& general, QWidget* parent = nullptr);

    CAffichageGeneral* affichage() const { return affichage_; }

private:
    CAffichageGeneral* affichage_;
};
