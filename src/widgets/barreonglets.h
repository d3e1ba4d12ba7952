#pragma once

#include <QWidget>

class QButtonGroup;
class QTabWidget;

// The tabs of a QTabWidget on several rows, in the place of its own bar:
// the thirteen tabs of a full fiche are all seen at once, with their whole
// titles and without scroll arrows.
class CBarreOnglets : public QWidget {
    Q_OBJECT

public:
    // Call once the tabs are added; `parRangee` tabs make a row.
    CBarreOnglets(QTabWidget& onglets, int parRangee, QWidget* parent = nullptr);

private:
    QButtonGroup* boutons_;
};
