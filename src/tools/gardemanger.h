#pragma once

#include "tools/coeur/gardemanger.h"
#include "widgets/contexte.h"

#include <QDialog>

class QTreeWidget;

// "Le Garde Manger": the food in stock, with the buttons to add, take out
// and remove entries.
class CGardeManger : public QDialog {
    Q_OBJECT

public:
    explicit CGardeManger(const CContexte& contexte, QWidget* parent = nullptr);

    QTreeWidget* liste() const { return liste_; }
    void supprimer();

private:
    void actualiser();
    void gerer(CModeStock mode);

    const CContexte& contexte_;
    QTreeWidget* liste_;
};
