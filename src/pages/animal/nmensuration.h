#pragma once

#include "pages/animal/nouvellemensuration.h"
#include "pages/pageliste.h"

#include <array>

class CEchelle;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

// "Mensuration": the animal's measurements, newest first, the selected one
// shown on a ruler gauge, and the graphs of its growth.
class CNMensuration : public CPageListe<CFMensuration, CNouvelleMensuration> {
    Q_OBJECT

public:
    CNMensuration(CHoteOnglets& hote, QWidget* parent);

    void actualiser() override;
    // The radio button of a row (0, the top row, to 2).
    void choisirRang(int rang);

    CEchelle* echelle() const { return echelle_; }
    QProgressBar* jauge() const { return jauge_; }
    QButtonGroup* rangs() const { return rangs_; }
    // The detail values shown: the three rows' types and sizes, the weight,
    // "Oui" or "Non", the note.
    QStringList valeursAffichees() const;

protected:
    QString ligneDe(const CFMensuration& mesure) const override;
    void montrer(const CFMensuration* mesure) override;

private:
    void placerJauge(const std::string& taille);

    QProgressBar* jauge_;
    CEchelle* echelle_;
    QButtonGroup* rangs_;
    std::array<QLabel*, 3> types_{};
    std::array<QLabel*, 3> tailles_{};
    QLabel* poids_;
    QLabel* surMue_;
    QPlainTextEdit* note_;
};
