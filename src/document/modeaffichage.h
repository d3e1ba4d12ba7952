#pragma once

#include <QDialog>
#include <QList>
#include <cstdint>

class CFicheVivadex;
class CPlateforme;
class QCheckBox;

// "Mode d'affichage de la fiche": the tabs the fiche shows, with presets.
class CModeAffichage : public QDialog {
    Q_OBJECT

public:
    CModeAffichage(CFicheVivadex& fiche, CPlateforme& plateforme, QWidget* parent = nullptr);

    const QList<QCheckBox*>& cases() const { return cases_; }
    void appliquerMasque(std::int32_t masque);
    std::int32_t masque() const;
    void accept() override;

private:
    CFicheVivadex& fiche_;
    CPlateforme& plateforme_;
    QList<QCheckBox*> cases_;
};
