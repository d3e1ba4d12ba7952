#pragma once

#include "app/contexte.h"
#include "pages/animal/coeur/gardemanger.h"

#include <QDialog>

class CChampQuantite;
class CPlateforme;
class QComboBox;

// "Gestion du garde manger": food added to the stock, or taken out of it
// by hand.
class CGestionGardeManger : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kAjout = "Ajouter une entrée au garde manger";
    static constexpr const char* kRetrait = "Retrancher manuellement au garde manger";

    // `mode` is kAjout or kRetrait, shown on the frame of the fields.
    CGestionGardeManger(const CContexte& contexte, const QString& mode, QWidget* parent = nullptr);

    QComboBox* type() const { return type_; }
    CChampQuantite* quantite() const { return quantite_; }
    CChampQuantite* alarme() const { return alarme_; }
    void accept() override;

private:
    void choisirType();

    const CContexte& contexte_;
    QString mode_;
    QComboBox* type_;
    CChampQuantite* quantite_;
    CChampQuantite* alarme_;
};

// Tells the keeper that a food type reached its alarm level, when it did.
void avertirStock(CPlateforme& plateforme, const std::optional<CAlerteStock>& alerte);
