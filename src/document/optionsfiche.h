#pragma once

#include <QDialog>

class CFicheVivadex;
class CPlateforme;
class QButtonGroup;
class QCheckBox;
class QLineEdit;

// "Options sur la fiche": the read-only protection with its password, and
// the ruler of the measurement graphs.
class COptionsFiche : public QDialog {
    Q_OBJECT

public:
    COptionsFiche(CFicheVivadex& fiche, CPlateforme& plateforme, QWidget* parent = nullptr);

    QCheckBox* lectureSeule() const { return lectureSeule_; }
    QLineEdit* motDePasse() const { return motDePasse_; }
    QButtonGroup* regle() const { return regle_; }
    void accept() override;

private:
    void basculerProtection();

    CFicheVivadex& fiche_;
    CPlateforme& plateforme_;
    bool protectionChangee_ = false;
    QCheckBox* lectureSeule_;
    QLineEdit* motDePasse_;
    QButtonGroup* regle_;
};
