#pragma once

#include "widgets/contexte.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Options du cheptel": the stock folder of the explorer and whether its bin
// is shown.
class COptionsCheptel : public QDialog {
    Q_OBJECT

public:
    explicit COptionsCheptel(const CContexte& contexte, QWidget* parent = nullptr);

    // "~/Vivadex/MesFiches", in the keeper's home.
    static QString racineParDefaut();

    void accept() override;
    void selectionner();

    QLineEdit* racine() const { return racine_; }
    QCheckBox* corbeille() const { return corbeille_; }

private:
    const CContexte& contexte_;
    QLineEdit* racine_;
    QCheckBox* corbeille_;
};
