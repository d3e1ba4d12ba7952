#pragma once

#include "fdanger.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <array>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Modifier infos sur venimeux": the venomous safety sheet of a fiche. A
// stored value that is no item of its list selects nothing, and becomes
// empty only when the keeper confirms.
class CModifDangers : public QDialog {
    Q_OBJECT

public:
    CModifDangers(CFDanger& danger, QWidget* parent = nullptr);

    QComboBox* dentition() const { return dentition_; }
    QComboBox* effetVenin() const { return effetVenin_; }
    // The line edit of a text field of the sheet.
    QLineEdit* champ(std::string CFDanger::*membre) const;
    QPlainTextEdit* adresse() const { return adresse_; }

    void accept() override;

private:
    CFDanger& danger_;
    QComboBox* dentition_;
    QComboBox* effetVenin_;
    QPlainTextEdit* adresse_;
    std::vector<std::pair<std::string CFDanger::*, QLineEdit*>> champs_;
};
