#pragma once

#include "pages/animal/coeur/mensuration.h"

#include <QWidget>

class QProgressBar;

// The scale of the measurement ruler, drawn above its gauge: each label and
// its long tick stand where the gauge puts that size.
class CEchelle : public QWidget {
    Q_OBJECT

public:
    CEchelle(const QProgressBar& jauge, QWidget* parent);

    void definirRegle(const CRegle& regle);
    // The labels, left to right.
    QStringList etiquettes() const;
    // The x of a size in this widget, as the gauge fills up to it.
    int abscisse(double centimetres) const;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    const QProgressBar& jauge_;
    CRegle regle_;
};
