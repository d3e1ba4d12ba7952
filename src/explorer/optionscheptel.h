#pragma once

#include "widgets/contexte.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Options du cheptel": the stock folder of the explorer, whether its bin
// is shown, and the weight loss that flags an animal.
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
    QSpinBox* pourcentPerte() const { return pourcentPerte_; }
    QSpinBox* joursPerte() const { return joursPerte_; }

private:
    const CContexte& contexte_;
    QLineEdit* racine_;
    QCheckBox* corbeille_;
    QSpinBox* pourcentPerte_;
    QSpinBox* joursPerte_;
};
