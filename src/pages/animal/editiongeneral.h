#pragma once

#include "fgeneral.h"
#include "pages/animal/coeur/general.h"
#include "pages/keeping/coeur/baseespeces.h"
#include "persistant.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class CListeSouvenirs;
class CSelecteurDate;

// "Edition des informations générales de la fiche": every field of the
// general record, the species database and the remembered lists.
class CEditionGeneral : public QDialog {
    Q_OBJECT

public:
    // `general` is shown, and written by "Valider".
    CEditionGeneral(const CContexte& contexte, CFGeneral& general, QWidget* parent = nullptr);

    // The control of a field of the record.
    QWidget* controle(std::string CFGeneral::*champ) const;
    QComboBox* filtre() const { return filtre_; }
    QComboBox* choixEspece() const { return choixEspece_; }
    QLabel* nombreEspeces() const { return nombreEspeces_; }
    QButtonGroup* sexe() const { return sexe_; }
    CListeSouvenirs* souvenir(std::string CFGeneral::*champ) const;

    void accept() override;
    void vider();

private:
    QWidget* creerControle(std::size_t index);
    void remplirSouvenirs();
    void afficher(const CFGeneral& general);
    void chargerBase();
    void filtrer();
    void choisirEspece();
    void appliquerRegleLot();
    void ecrireTexte(std::string CFGeneral::*champ, const QString& texte);
    QString texteDe(std::string CFGeneral::*champ) const;
    CChoixGeneral choix() const;

    const CContexte& contexte_;
    CFGeneral& general_;
    // The fixed suggestions of "Dentition", never added to.
    std::vector<std::string> dentitions_;
    std::vector<QWidget*> controles_;
    CBaseEspeces base_;
    QComboBox* filtre_;
    QComboBox* choixEspece_;
    QLabel* nombreEspeces_;
    QButtonGroup* sexe_;
};
