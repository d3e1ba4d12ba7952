#pragma once

#include "document/coeur/historiquescsv.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <span>
#include <vector>

class QCheckBox;
class QPushButton;

// "Exporter en CSV": the histories the keeper wants, each checked.
class CChoixHistoires : public QDialog {
    Q_OBJECT

public:
    explicit CChoixHistoires(QWidget* parent = nullptr);

    QCheckBox* tout() const { return tout_; }
    QPushButton* ok() const { return ok_; }
    QCheckBox* histoire(CHistoireCsv h) const { return cases_[static_cast<std::size_t>(h)]; }
    std::vector<CHistoireCsv> choisies() const;
    // OK needs a history.
    void accept() override;

private:
    void suivreCases();

    QCheckBox* tout_;
    QPushButton* ok_ = nullptr;
    std::vector<QCheckBox*> cases_;
};

// Asks for the histories and a folder, then writes one file per history
// there (a first column naming the fiche with `nommer`), each whole or not
// at all, and tells the keeper what was written.
void exporterCsv(const CContexte& contexte, std::span<const CFicheNommee> fiches, bool nommer,
                 QWidget* parent);
