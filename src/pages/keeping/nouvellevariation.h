#pragma once

#include "fvariations.h"
#include "pages/dialogueentree.h"

class CSelecteurDate;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Nouvelle VARIATION": a change of a terrarium's climate, new or edited,
// as a signed difference from the terrarium's base value.
class CNouvelleVariation : public CDialogueEnregistrement<CFVariations> {
    Q_OBJECT

public:
    static const QString kAide;

    // `terrarium` is the position of the terrarium in the fiche's list.
    CNouvelleVariation(const CContexte& contexte, CVivadexDoc& document, std::size_t terrarium,
                       CModeSaisie mode, QWidget* parent = nullptr);

    QComboBox* type() const { return type_; }
    CSelecteurDate* date() const { return date_; }
    QLineEdit* valeur() const { return valeur_; }
    QPushButton* boutonAide() const { return aide_; }

protected:
    CFVariations construire() override;

private:
    QComboBox* type_;
    CSelecteurDate* date_;
    QLineEdit* valeur_;
    QPushButton* aide_;
};
