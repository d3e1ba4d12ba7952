#pragma once

#include "pages/animal/nouveaurepas.h"
#include "pages/pageliste.h"

class QLabel;
class QPlainTextEdit;

// "Repas": the meals of the animal, newest first.
class CRepas : public CPageListe<CFRepas, CNouveauRepas> {
    Q_OBJECT

public:
    CRepas(CHoteOnglets& hote, QWidget* parent);

    // The detail values shown: "Heure", "Type", "Quantité", "Poids",
    // "Rapport Ca/P", "Note".
    QStringList valeursAffichees() const;
    // When the next meal is due, from the meals listed.
    QLabel* prochainRepas() const { return prochain_; }

    void actualiser() override;

protected:
    QString ligneDe(const CFRepas& repas) const override;
    void montrer(const CFRepas* repas) override;

private:
    QLabel* heure_;
    QLabel* type_;
    QLabel* quantite_;
    QLabel* poids_;
    QLabel* rapportCaP_;
    QPlainTextEdit* note_;
    QLabel* prochain_;
};
