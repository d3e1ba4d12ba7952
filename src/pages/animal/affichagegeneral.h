#pragma once

#include "fgeneral.h"

#include <QWidget>
#include <vector>

class QLabel;

// The general information of an animal shown as read-only text, in the
// frames of the page: the page "Informations générales" and the view of a
// relative use it.
class CAffichageGeneral : public QWidget {
    Q_OBJECT

public:
    explicit CAffichageGeneral(QWidget* parent = nullptr);

    void afficher(const CFGeneral& general);
    // The text shown for each field, in the order of the page.
    QStringList textes() const;
    QLabel* petitNom() const { return petitNom_; }

private:
    std::vector<QWidget*> valeurs_;
    QLabel* petitNom_;
};
