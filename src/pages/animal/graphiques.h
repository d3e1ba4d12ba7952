#pragma once

#include "pages/animal/coeur/mensuration.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <optional>

class CVivadexDoc;
class QCheckBox;
class QComboBox;
class QPainter;

// The drawing area of the graphs: 613×350 pixels, drawn from the fiche at
// each paint.
class CZoneGraphique : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLargeur = 613;
    static constexpr int kHauteur = 350;

    CZoneGraphique(const CVivadexDoc& document, QWidget* parent);
    // The chart drawn; none draws the axes alone.
    void definirGraphique(const std::optional<CGraphique>& graphique);
    // Whether the fiche's events are marked along the curve.
    void afficherEvenements(bool afficher);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    void dessinerEvenements(QPainter& p, const CTrace& trace) const;

    const CVivadexDoc& document_;
    std::optional<CGraphique> graphique_;
    bool evenements_ = false;
};

// "Graphiques": the evolution of the weight, of a measure type, or of a
// terrarium's temperature, hygrometry or day/night cycle.
class CGraphiques : public QDialog {
    Q_OBJECT

public:
    CGraphiques(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent = nullptr);

    QComboBox* courbes() const { return courbes_; }
    QComboBox* terrariums() const { return terrariums_; }
    QCheckBox* evenements() const { return evenements_; }
    CZoneGraphique* zone() const { return zone_; }

private:
    void choisirCourbe();
    void redessiner();

    QComboBox* courbes_;
    QComboBox* terrariums_;
    QCheckBox* evenements_;
    CZoneGraphique* zone_;
};

// Opens the graphs of a fiche: from the measurements page, the terrarium
// page and the fiche view.
void ouvrirGraphiques(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent);
