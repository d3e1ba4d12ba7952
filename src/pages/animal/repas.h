#pragma once

#include "pages/animal/pagedatee.h"

class QLabel;
class QPlainTextEdit;

// "Repas": the meals of the animal, newest first.
class CRepas : public CPageDatee {
    Q_OBJECT

public:
    explicit CRepas(CVivadexView& vue);

    // The detail values shown: "Heure", "Type", "Quantité", "Poids",
    // "Rapport Ca/P", "Note".
    QStringList valeursAffichees() const;

protected:
    std::size_t nombre() const override;
    QString ligne(std::size_t position) const override;
    void afficherDetails(std::optional<std::size_t> position) override;
    void editer(int position) override;
    void effacer(std::size_t position) override;

private:
    QLabel* heure_;
    QLabel* type_;
    QLabel* quantite_;
    QLabel* poids_;
    QLabel* rapportCaP_;
    QPlainTextEdit* note_;
};
