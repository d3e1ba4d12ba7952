/*
 * Draws each command's picture at run time on a 48-pixel transparent square. iconeDe picks a
 * drawing lambda per command, and dessiner prepares an antialiased painter with a dark 2.5-wide
 * pen, runs the lambda and wraps the pixmap in a QIcon. The helpers page and lignes draw the
 * folded sheet and ruled lines that several pictures share, all in the same 48-unit grid. A
 * command with no case of its own gets a null QIcon.
 */
#include "app/icones.h"

#include "app/commandes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Every coordinate below is written for this 48-unit grid, so changing it alone would leave the
// drawings cut off or crowded into a corner.
constexpr int kTaille = 48;

// The pen is set before the lambda runs, so each picture starts from the same outline pen and may
// change it only for its own later strokes.
QIcon dessiner(const std::function<void(QPainter&)>& dessin) {
    QPixmap image(kTaille, kTaille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2.5));
    dessin(p);
    return QIcon(image);
}

// A sheet from x 10 to 40 and y 4 to 44 whose top-right corner is cut back by 10 units; the
// polyline then draws the fold of that corner. The brush set here stays on the painter for
// whatever the caller draws next.
void page(QPainter& p, const QColor& fond) {
    QPainterPath contour;
    contour.moveTo(10, 4);
    contour.lineTo(30, 4);
    contour.lineTo(40, 14);
    contour.lineTo(40, 44);
    contour.lineTo(10, 44);
    contour.closeSubpath();
    p.setBrush(fond);
    p.drawPath(contour);
    p.drawPolyline(QPolygonF({{30, 4}, {30, 14}, {40, 14}}));
}

// Horizontal rules 7 units apart from premiere up to derniere inclusive: 20 to 38 gives y 20, 27
// and 34, since 41 passes the last.
void lignes(QPainter& p, int premiere, int derniere) {
    for (int y = premiere; y <= derniere; y += 7) {
        p.drawLine(15, y, 35, y);
    }
}

} // namespace

QIcon iconeDe(CCommande commande) {
    switch (commande) {
    case CCommande::AfficherExplorateur:
        return dessiner([](QPainter& p) {
            p.drawLine(12, 12, 12, 38);
            p.drawLine(12, 24, 30, 24);
            p.drawLine(12, 38, 30, 38);
            p.setBrush(QColor(222, 184, 92));
            p.drawRect(4, 4, 16, 12);
            p.drawRect(28, 18, 16, 12);
            p.drawRect(28, 32, 16, 12);
        });
    case CCommande::Nouveau:
        return dessiner([](QPainter& p) {
            page(p, Qt::white);
            p.setPen(QPen(QColor(30, 130, 60), 4));
            p.drawLine(25, 20, 25, 38);
            p.drawLine(16, 29, 34, 29);
        });
    case CCommande::Ouvrir:
        return dessiner([](QPainter& p) {
            p.setBrush(QColor(222, 184, 92));
            p.drawPolygon(QPolygonF({{4, 12}, {18, 12}, {22, 16}, {42, 16}, {42, 40}, {4, 40}}));
            p.setBrush(QColor(245, 215, 130));
            p.drawPolygon(QPolygonF({{4, 40}, {12, 22}, {46, 22}, {42, 40}}));
        });
    case CCommande::Enregistrer:
        return dessiner([](QPainter& p) {
            p.setBrush(QColor(60, 110, 200));
            p.drawPolygon(QPolygonF({{6, 6}, {36, 6}, {42, 12}, {42, 42}, {6, 42}}));
            p.setBrush(Qt::white);
            p.drawRect(13, 6, 20, 12);
            p.drawRect(12, 26, 24, 16);
        });
    case CCommande::Impression:
        return dessiner([](QPainter& p) {
            page(p, Qt::white);
            lignes(p, 20, 38);
        });
    case CCommande::Memos:
        return dessiner([](QPainter& p) {
            p.setBrush(QColor(255, 232, 110));
            p.drawRect(6, 6, 36, 36);
            lignes(p, 16, 34);
            p.setBrush(QColor(200, 40, 40));
            p.drawEllipse(QPointF(24, 6), 4, 4);
        });
    case CCommande::GardeManger:
        return dessiner([](QPainter& p) {
            p.setBrush(QColor(190, 220, 235));
            p.drawRoundedRect(8, 12, 32, 32, 6, 6);
            p.setBrush(QColor(160, 90, 50));
            p.drawRect(12, 4, 24, 8);
        });
    case CCommande::Experience:
        return dessiner([](QPainter& p) {
            QPolygonF etoile;
            // Ten points alternate between radius 21 at even i and 9 at odd i, 36 degrees apart,
            // starting at -90 degrees so the first outer point stands straight up from the centre
            // (24, 25).
            for (int i = 0; i < 10; ++i) {
                const double rayon = i % 2 == 0 ? 21 : 9;
                const double angle = -M_PI / 2 + i * M_PI / 5;
                etoile << QPointF(24 + rayon * std::cos(angle), 25 + rayon * std::sin(angle));
            }
            p.setBrush(QColor(240, 190, 40));
            p.drawPolygon(etoile);
        });
    case CCommande::APropos:
        return dessiner([](QPainter& p) {
            p.setBrush(QColor(60, 110, 200));
            p.drawEllipse(4, 4, 40, 40);
            // The pen turns white for the question mark only; the disc has already been drawn with
            // the dark outline.
            p.setPen(Qt::white);
            QFont police = p.font();
            police.setPixelSize(30);
            police.setBold(true);
            p.setFont(police);
            p.drawText(QRect(4, 4, 40, 40), Qt::AlignCenter, QStringLiteral("?"));
        });
    default:
        return {};
    }
}

// The program's own icon: a green disc crossed by a thick pale curve from (12, 14) to (36, 34).
// NoBrush keeps the curve's path from being filled.
QIcon iconeVivadex() {
    return dessiner([](QPainter& p) {
        p.setBrush(QColor(46, 125, 50));
        p.drawEllipse(2, 2, 44, 44);
        QPainterPath serpent;
        serpent.moveTo(12, 14);
        serpent.cubicTo(40, 10, 8, 38, 36, 34);
        p.setPen(QPen(QColor(240, 230, 140), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(serpent);
    });
}
