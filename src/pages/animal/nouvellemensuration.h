#pragma once

#include "fmensuration.h"
#include "pages/dialogueentree.h"

#include <array>

class CListeSouvenirs;
class CSelecteurDate;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Nouvelle MENSURATION": up to three sizes of remembered types, a weight
// and a note, new, edited or detached. The top row is the record's third
// measure.
class CNouvelleMensuration : public CDialogueEnregistrement<CFMensuration> {
    Q_OBJECT

public:
    CNouvelleMensuration(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                         QWidget* parent = nullptr);

    CSelecteurDate* date() const { return date_; }
    QLineEdit* poids() const { return poids_; }
    // Row 0 is the top row.
    CListeSouvenirs* type(int rang) const { return types_[static_cast<std::size_t>(rang)]; }
    QLineEdit* taille(int rang) const { return tailles_[static_cast<std::size_t>(rang)]; }
    QPushButton* supprimerType() const { return supprimer_; }
    QPlainTextEdit* note() const { return note_; }
    QCheckBox* surMue() const { return surMue_; }

protected:
    // A weight far from the previous weighing is kept only when confirmed.
    bool valable() override;
    CFMensuration construire() override;

private:
    void initialiser();

    CSelecteurDate* date_;
    QLineEdit* poids_;
    std::array<CListeSouvenirs*, 3> types_{};
    std::array<QLineEdit*, 3> tailles_{};
    QPushButton* supprimer_;
    QPlainTextEdit* note_;
    QCheckBox* surMue_;
};
