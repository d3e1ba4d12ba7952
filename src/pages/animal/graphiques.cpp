/*
 * The graphs dialog: the user picks a curve, first from the fixed kCourbes and then from each
 * persisted measurement type, and picks a terrarium for variation curves. CGraphiques turns those
 * choices into a CGraphique and hands it to CZoneGraphique. The zone paints axes, title, date and
 * value labels, optional event marks, and the red line built by tracer(pointsGraphique(...)). The
 * zone has a fixed size, and its coordinates are set in pixels: the plot runs from x 50 to 550 and
 * from y 320 up to 20. The events checkbox toggles the marks directly on the zone.
 */
#include "pages/animal/graphiques.h"

#include "pages/animal/coeur/evenements.h"
#include "pages/fiche/vivadexdoc.h"
#include "persistant.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kNoir(1, 1, 1);

// Each kind of event its own colour and mark, as the legend shows them.
QColor couleurEvenement(CGenreEvenement genre) {
    switch (genre) {
    case CGenreEvenement::Mue:
        return QColor(0, 140, 0);
    case CGenreEvenement::Substrat:
        return QColor(150, 90, 20);
    case CGenreEvenement::Soins:
        return QColor(0, 0, 220);
    case CGenreEvenement::Reproduction:
        return QColor(200, 0, 200);
    }
    // Fallback for a value outside the four kinds.
    return kNoir;
}

void dessinerMarque(QPainter& p, CGenreEvenement genre, QPoint centre) {
    const QColor couleur = couleurEvenement(genre);
    p.setPen(QPen(couleur, 2));
    p.setBrush(couleur);
    const int x = centre.x();
    const int y = centre.y();
    switch (genre) {
    case CGenreEvenement::Mue:
        p.drawPolygon(QPolygon({QPoint(x - 4, y + 4), QPoint(x + 4, y + 4), QPoint(x, y - 4)}));
        break;
    case CGenreEvenement::Substrat:
        // A 7 by 7 square centred on the point.
        p.drawRect(x - 3, y - 3, 7, 7);
        break;
    case CGenreEvenement::Soins:
        p.drawLine(x - 4, y, x + 4, y);
        p.drawLine(x, y - 4, x, y + 4);
        break;
    case CGenreEvenement::Reproduction:
        p.drawEllipse(QPoint(x, y), 4, 4);
        break;
    }
    // The brush is reset so that later shapes, such as the curve's point circles, are drawn
    // hollow.
    p.setBrush(Qt::NoBrush);
}

} // namespace

CZoneGraphique::CZoneGraphique(const CVivadexDoc& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setFixedSize(kLargeur, kHauteur);
    setAccessibleName(QStringLiteral("Graphique"));
}

void CZoneGraphique::definirGraphique(const std::optional<CGraphique>& graphique) {
    graphique_ = graphique;
    update();
}

void CZoneGraphique::afficherEvenements(bool afficher) {
    evenements_ = afficher;
    update();
}

// A dotted line at each event's date, its mark on top, and the legend
// between the dates of the x axis.
void CZoneGraphique::dessinerEvenements(QPainter& p, const CTrace& trace) const {
    for (const CMarqueEvenement& m : marquesEvenements(document_.fiche(), trace)) {
        p.setPen(QPen(couleurEvenement(m.genre), 1, Qt::DotLine));
        // The dotted line spans from just under the mark at y 26 down to just above the x axis at
        // y 320.
        p.drawLine(m.x, 30, m.x, 318);
        dessinerMarque(p, m.genre, QPoint(m.x, 26));
    }
    int x = 110;
    for (std::size_t i = 0; i < kLegendesEvenements.size(); ++i) {
        // The legend's position gives the kind, so kLegendesEvenements must follow the order of
        // CGenreEvenement.
        const auto genre = static_cast<CGenreEvenement>(i);
        dessinerMarque(p, genre, QPoint(x, 341));
        const QString legende = QString::fromUtf8(kLegendesEvenements[i]);
        p.setPen(kNoir);
        p.drawText(QRect(x + 8, 333, 100, 16), Qt::AlignLeft | Qt::AlignVCenter, legende);
        // The next legend starts after the mark's 8 pixels, the text and a 14-pixel gap; for
        // example, 60-pixel text at x 110 puts the next one at 192.
        x += 22 + p.fontMetrics().horizontalAdvance(legende);
    }
}

void CZoneGraphique::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(0, 0, kLargeur, kHauteur, Qt::white);
    p.setPen(QPen(kNoir, 3));
    // The y axis at x 50 and the x axis at y 320, giving a 500 by 300 plot.
    p.drawLine(50, 320, 50, 20);
    p.drawLine(50, 320, 550, 320);
    p.setPen(QPen(kNoir, 2));
    // Quarter ticks on each axis: y at 20, 95, 170 and 245; x at 175, 300, 425 and 550.
    for (const int y : {170, 20, 95, 245}) {
        p.drawLine(50, y, 55, y);
    }
    for (const int x : {550, 300, 175, 425}) {
        p.drawLine(x, 315, x, 320);
    }
    // With no curve chosen, only the empty axes show.
    if (!graphique_) {
        return;
    }
    // Texts are placed by their top left corner, as the design gives them.
    const auto ecrire = [&p](int x, int y, const std::string& texte) {
        p.drawText(QRect(x, y, 600, 40), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(texte));
    };
    p.setPen(kNoir);
    ecrire(150, 10, titreGraphique(*graphique_));
    // A variation curve needs a terrarium, so a prompt replaces the plot until one is picked.
    if (estVariation(graphique_->courbe) && !graphique_->terrarium) {
        ecrire(150, 210, "Choisissez un terrarium ...");
        return;
    }
    const CTrace trace = tracer(pointsGraphique(document_.fiche(), *graphique_));
    ecrire(30, 325, trace.datePremiere);
    ecrire(530, 325, trace.dateDerniere);
    ecrire(5, 300, trace.valeurMinimum);
    ecrire(5, 25, trace.valeurMaximum);
    if (evenements_) {
        dessinerEvenements(p, trace);
    }
    p.setPen(QPen(Qt::red, 1));
    // The line starts at the axes' corner, so the first segment runs from (50, 320) to the first
    // point.
    QPoint courant(50, 320);
    for (const auto& [x, y] : trace.points) {
        const QPoint point(x, y);
        p.drawLine(courant, point);
        // A 5 by 5 circle centred on each point.
        p.drawEllipse(QRect(x - 2, y - 2, 5, 5));
        courant = point;
    }
}

CGraphiques::CGraphiques(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent)
    : QDialog(parent), courbes_(new QComboBox(this)), terrariums_(new QComboBox(this)),
      evenements_(new QCheckBox(QStringLiteral("Afficher les évènements"), this)),
      zone_(new CZoneGraphique(document, this)) {
    setWindowTitle(QStringLiteral("Graphiques"));
    for (const char* courbe : kCourbes) {
        courbes_->addItem(QString::fromUtf8(courbe));
    }
    for (const std::string& type : contexte.persistant.typesMensuration) {
        courbes_->addItem(QString::fromStdString(type));
    }
    courbes_->setCurrentIndex(-1);
    const std::vector<CFTerrarium>& liste = document.fiche().terrariums;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // The data holds the terrarium's index in the fiche, because sorting reorders the items;
        // redessiner reads the data, not the row.
        terrariums_->addItem(QStringLiteral("Terrarium n° : %1").arg(liste[i].numero),
                             QVariant::fromValue(i));
    }
    terrariums_->model()->sort(0);
    terrariums_->setCurrentIndex(-1);
    // Disabled until a variation curve is chosen.
    terrariums_->setEnabled(false);

    auto* choixCourbe = new QGroupBox(QStringLiteral("Choix du graphique à observer"), this);
    (new QVBoxLayout(choixCourbe))->addWidget(courbes_);
    auto* choixTerrarium = new QGroupBox(QStringLiteral("Choix du terrarium"), this);
    (new QVBoxLayout(choixTerrarium))->addWidget(terrariums_);
    auto* fin = new QPushButton(QStringLiteral("Fin"), this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(choixCourbe, 1);
    haut->addWidget(choixTerrarium, 1);
    haut->addWidget(fin, 0, Qt::AlignBottom);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addWidget(evenements_);
    disposition->addWidget(zone_);
    reserverEntree(this, fin);
    connect(fin, &QPushButton::clicked, this, &QDialog::accept);
    connect(courbes_, &QComboBox::currentIndexChanged, this, &CGraphiques::choisirCourbe);
    connect(terrariums_, &QComboBox::currentIndexChanged, this, &CGraphiques::redessiner);
    connect(evenements_, &QCheckBox::toggled, zone_, &CZoneGraphique::afficherEvenements);
}

void CGraphiques::choisirCourbe() {
    const int index = courbes_->currentIndex();
    // Measurement types lie past kCourbes and are never variation curves.
    const bool variation =
        index >= 0 && index < static_cast<int>(kCourbes.size()) && estVariation(CCourbe(index));
    // Blocked so that resetting the terrarium does not redraw before the enable state is set;
    // redessiner runs once afterwards.
    const QSignalBlocker silence(terrariums_);
    terrariums_->setCurrentIndex(-1);
    terrariums_->setEnabled(variation);
    redessiner();
}

void CGraphiques::redessiner() {
    const int index = courbes_->currentIndex();
    // With no curve selected, the zone is cleared to its empty axes.
    if (index < 0) {
        zone_->definirGraphique(std::nullopt);
        return;
    }
    CGraphique graphique;
    if (index < static_cast<int>(kCourbes.size())) {
        graphique.courbe = CCourbe(index);
    } else {
        graphique.courbe = CCourbe::Type;
        graphique.type = courbes_->currentText().toStdString();
    }
    if (terrariums_->currentIndex() >= 0) {
        graphique.terrarium = terrariums_->currentData().value<std::size_t>();
    }
    zone_->definirGraphique(graphique);
}

void ouvrirGraphiques(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent) {
    CGraphiques graphiques(contexte, document, parent);
    // Modal: returns once the user closes the dialog with "Fin" or otherwise.
    contexte.plateforme.executer(graphiques);
}
