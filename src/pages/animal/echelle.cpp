/*
 * Draws the ruler's scale so that each tick and label sits exactly where the gauge's fill would
 * reach for that size. abscisse turns centimetres into an x in this widget, using the gauge's fill
 * rectangle as its style gives it and the ruler fraction from fractionRegle. definirRegle swaps
 * the ruler, refreshes the accessible description from the labels and asks for a repaint.
 * paintEvent first draws the ticks along the bottom edge, then the labels along the top.
 */
#include "pages/animal/echelle.h"

#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

// Height of a long tick, drawn at each label; short ticks are half as tall.
constexpr int kHauteurTrait = 6;
// A tick every `pas` tenth of the ruler, a long one at each label.
constexpr int kTraitsParEtiquette = 10;

} // namespace

CEchelle::CEchelle(const QProgressBar& jauge, QWidget* parent)
    : QWidget(parent), jauge_(jauge), regle_(regle(1)) {
    // Room for one line of text above a long tick, plus 2 pixels.
    setFixedHeight(fontMetrics().height() + kHauteurTrait + 2);
    setAccessibleName(QStringLiteral("Echelle de la règle"));
}

void CEchelle::definirRegle(const CRegle& regle) {
    regle_ = regle;
    setAccessibleDescription(etiquettes().join(QStringLiteral(", ")));
    update();
}

QStringList CEchelle::etiquettes() const {
    QStringList textes;
    for (const char* etiquette : regle_.etiquettes) {
        textes << QString::fromUtf8(etiquette);
    }
    return textes;
}

int CEchelle::abscisse(double centimetres) const {
    // The part of the gauge its fill runs over, in this widget.
    QStyleOptionProgressBar option;
    option.initFrom(&jauge_);
    const QRect remplissage =
        jauge_.style()->subElementRect(QStyle::SE_ProgressBarContents, &option, &jauge_);
    // Both left edges are mapped through the shared window, which puts the gauge's fill start into
    // this widget's coordinates; the two widgets must be in the same window.
    const int debut =
        jauge_.mapTo(window(), remplissage.topLeft()).x() - mapTo(window(), QPoint()).x();
    return debut + static_cast<int>(fractionRegle(regle_, centimetres) * remplissage.width());
}

void CEchelle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int bas = height() - 1;
    // One tick per tenth of `pas`. For example, with 3 labels, pas 10 and maximum 25: (3 - 1) * 10
    // + 25 % 10 * 10 / 10 = 25 ticks after the one at 0, each 1 cm apart, and the last one at 25
    // cm.
    const int traits = static_cast<int>(regle_.etiquettes.size() - 1) * kTraitsParEtiquette +
                       regle_.maximum % regle_.pas * kTraitsParEtiquette / regle_.pas;
    for (int i = 0; i <= traits; ++i) {
        const int x = abscisse(static_cast<double>(i) * regle_.pas / kTraitsParEtiquette);
        p.drawLine(x, i % kTraitsParEtiquette == 0 ? bas - kHauteurTrait : bas - kHauteurTrait / 2,
                   x, bas);
    }
    const QFontMetrics mesure = fontMetrics();
    for (std::size_t i = 0; i < regle_.etiquettes.size(); ++i) {
        const QString texte = QString::fromUtf8(regle_.etiquettes[i]);
        const int largeur = mesure.horizontalAdvance(texte);
        const int centre = abscisse(static_cast<double>(i) * regle_.pas);
        // Centred on its tick, but kept inside the widget; a label wider than the widget starts at
        // 0.
        const int gauche = std::clamp(centre - largeur / 2, 0, std::max(0, width() - largeur));
        // The baseline at the ascent puts the text at the top of the widget, clear of the ticks.
        p.drawText(gauche, mesure.ascent(), texte);
    }
}
