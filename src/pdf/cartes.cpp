/*
 * Draws animal cards and sheets of labels with QPainter on a paged device, and writes them to PDF
 * files. Lengths are given in millimetres and turned into device pixels by CEchelle from the
 * device's logical horizontal resolution. A card is laid out top down: the venomous band, an
 * optional photo at the right, the names and the non-empty fields, with the QR code kept at the
 * bottom right and lines that would reach it dropped. Labels put the QR code at the left with a
 * few lines beside it.
 */
#include "pdf/cartes.h"

#include "fichier.h"
#include "pages/keeping/coeur/album.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

const QColor kRouge(200, 0, 0);

QString texte(const std::string& t) {
    return QString::fromStdString(t);
}

// Millimetres to the device's pixels.
class CEchelle {
public:
    // Example: at 300 dpi one millimetre is 300 / 25.4, about 11.81 pixels, so mm(10) is about
    // 118.1.
    explicit CEchelle(const QPaintDevice& support) : pxParMm_(support.logicalDpiX() / 25.4) {}
    double operator()(double mm) const { return mm * pxParMm_; }
    QRectF rect(double x, double y, double l, double h) const {
        return {(*this)(x), (*this)(y), (*this)(l), (*this)(h)};
    }

private:
    double pxParMm_;
};

QFont police(double points, bool gras = false, bool italique = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    // No ligature: the words copied from the PDF are the words typed.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// One line, cut short with "…" when it does not fit; returns its height.
double ligne(QPainter& p, const QRectF& zone, const QString& t, const QFont& f,
             Qt::Alignment alignement = Qt::AlignLeft) {
    p.setFont(f);
    const QFontMetricsF mesure(f, p.device());
    // The text is cut to the zone's width with an ellipsis; the height returned is the font's line
    // height whether or not it was cut.
    p.drawText(zone, alignement | Qt::AlignTop, mesure.elidedText(t, Qt::ElideRight, zone.width()));
    return mesure.height();
}

// Wrapped text within `zone`; returns the height it took.
double paragraphe(QPainter& p, const QRectF& zone, const QString& t, const QFont& f) {
    p.setFont(f);
    // Measured with the same flags as the drawing; the height returned never exceeds the zone's,
    // so the caller's y moves by at most the zone height.
    const QRectF pris = p.boundingRect(zone, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    return std::min(pris.height(), zone.height());
}

void dessinerQr(QPainter& p, const QRectF& cadre, const std::string& texteQr) {
    const CMatriceQr qr = matriceQr(texteQr);
    // Four modules of quiet zone around the code, as readers want.
    const double module = std::min(cadre.width(), cadre.height()) / (qr.cote + 8);
    // The whole frame is whitened first, so the quiet zone and light modules need no drawing.
    p.fillRect(cadre, Qt::white);
    for (int y = 0; y < qr.cote; ++y) {
        for (int x = 0; x < qr.cote; ++x) {
            if (qr.sombre(x, y)) {
                p.fillRect(QRectF(cadre.x() + (x + 4) * module, cadre.y() + (y + 4) * module,
                                  module, module),
                           Qt::black);
            }
        }
    }
}

// The album's photo at the printed size, turned as the camera held it; a
// null image when there is none or it cannot be read.
QImage photoA(const std::string& chemin, QSize taille) {
    // An empty path, or one refusLecture rejects against kTailleMaxPhoto, gives a null image,
    // which the card takes as no photo.
    if (chemin.empty() || refusLecture(chemin, kTailleMaxPhoto)) {
        return {};
    }
    QImageReader lecteur(texte(chemin));
    lecteur.setAutoTransform(true);
    const QSize origine = lecteur.size();
    // Large files are decoded at no more than twice the printed size, then smoothed down: a 4000
    // by 3000 photo for a 400 pixel square is read at 800 by 600, then scaled to 400 by 300.
    if (origine.isValid() && origine.width() > 2 * taille.width()) {
        lecteur.setScaledSize(origine.scaled(2 * taille, Qt::KeepAspectRatio));
    }
    const QImage image = lecteur.read();
    return image.isNull() ? image
                          : image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The red band and what a stranger must do; returns the height it took.
double dessinerVenin(QPainter& p, const CEchelle& mm, double x, double y, double largeur,
                     const CVenin& venin, double grand) {
    const QFont bandeau = police(grand * 30, true);
    // The band is one line of the bold banner font plus 4 mm, its text dropped 2 mm from the top.
    const double hauteurBande = QFontMetricsF(bandeau, p.device()).height() + mm(4);
    const QRectF bande(x, y, largeur, hauteurBande);
    p.fillRect(bande, kRouge);
    p.setPen(Qt::white);
    ligne(p, bande.adjusted(0, mm(2), 0, 0), QStringLiteral("ANIMAL VENIMEUX"), bandeau,
          Qt::AlignHCenter);
    p.setPen(Qt::black);
    double bas = y + hauteurBande + mm(2);
    const QFont corps = police(grand * 18, true);
    // Each non-empty block is drawn at the current bottom in a box at most 60 mm high and pushes
    // bas down by the height it took; empty values leave no gap.
    const auto bloc = [&](const QString& libelle, const std::string& valeur) {
        if (!valeur.empty()) {
            bas += paragraphe(p, QRectF(x, bas, largeur, mm(60)), libelle + texte(valeur), corps);
        }
    };
    bloc(QStringLiteral("Effets du venin : "), venin.effets);
    bloc(QStringLiteral("Antivenin : "), venin.antivenin);
    bloc(QStringLiteral("Centre antipoison : "), venin.centre);
    const QFont numero = police(grand * 24, true);
    p.setPen(kRouge);
    // A number is never cut: it goes whole to the next line when the line is short.
    for (const auto& [nom, tel] : venin.numeros) {
        const QString entier = texte(tel).replace(QLatin1Char(' '), QChar(0x00A0));
        bas += paragraphe(p, QRectF(x, bas, largeur, mm(40)),
                          (nom.empty() ? QString() : texte(nom) + QStringLiteral(" : ")) + entier,
                          numero);
    }
    p.setPen(Qt::black);
    // The height returned includes the 3 mm gap under the last block.
    return bas + mm(3) - y;
}

void dessinerCartePage(QPainter& p, const CEchelle& mm, const QRectF& page, const CContenuCarte& c,
                       CFormatCarte format) {
    const bool a4 = format == CFormatCarte::A4;
    // A6 cards use a 7 mm margin and fonts at 0.6 of the A4 size: a name of 28 points on A4 is
    // 16.8 on A6.
    const double marge = mm(a4 ? 12 : 7);
    const double grand = a4 ? 1.0 : 0.6;
    const QRectF zone = page.adjusted(marge, marge, -marge, -marge);
    double y = zone.top();
    // The venomous warning first: nothing else may push it off the page.
    if (c.venin) {
        y += dessinerVenin(p, mm, zone.left(), y, zone.width(), *c.venin, grand);
    }
    // The QR code and its file name keep the foot of the page.
    const double coteQr = mm(a4 ? 40 : 26);
    const QRectF qr(zone.right() - coteQr, zone.bottom() - coteQr, coteQr, coteQr);
    const double pied = zone.bottom() - coteQr - mm(2);

    const double cotePhoto = mm(a4 ? 70 : 38);
    // The photo is read only when its square fits between the current y and the QR area; otherwise
    // the card goes without it.
    const QImage photo =
        y + cotePhoto < pied
            ? photoA(c.photo, QSize(static_cast<int>(cotePhoto), static_cast<int>(cotePhoto)))
            : QImage();
    double largeurTexte = zone.width();
    if (!photo.isNull()) {
        p.drawImage(QPointF(zone.right() - photo.width(), y), photo);
        largeurTexte -= cotePhoto + mm(4);
    }
    const double haut = y;
    const auto ajouter = [&](const QString& t, const QFont& f) {
        const double hauteur = QFontMetricsF(f, p.device()).height();
        // A line that would reach the QR code is left out, never drawn over it.
        if (y + hauteur > pied) {
            return;
        }
        // Lines beside the photo are narrowed by its side plus 4 mm; once y passes the photo's
        // bottom they take the full width again.
        const double largeur =
            photo.isNull() || y >= haut + cotePhoto ? zone.width() : largeurTexte;
        y += ligne(p, QRectF(zone.left(), y, largeur, hauteur), t, f);
    };
    ajouter(texte(c.nom), police(grand * 28, true));
    if (!c.nomCommun.empty()) {
        ajouter(texte(c.nomCommun), police(grand * 16));
    }
    if (!c.nomLatin.empty()) {
        ajouter(texte(c.nomLatin), police(grand * 16, false, true));
    }
    y += mm(3);
    const QFont corps = police(grand * 12);
    for (const auto& [libelle, valeur] :
         {std::pair<const char*, const std::string*>{"Sexe", &c.sexe},
          {"Naissance", &c.naissance},
          {"Origine", &c.origine},
          {"N° CITES", &c.cites},
          {"Propriétaire", &c.proprietaire},
          {"Terrarium", &c.terrarium},
          {"Poids", &c.poids},
          {"Taille", &c.taille},
          {"Prochain repas", &c.prochainRepas}}) {
        if (!valeur->empty()) {
            ajouter(QString::fromUtf8(libelle) + QStringLiteral(" : ") + texte(*valeur), corps);
        }
    }
    if (!c.derniersRepas.empty()) {
        y += mm(2);
        ajouter(QStringLiteral("Derniers repas :"), police(grand * 12, true));
        for (const std::string& repas : c.derniersRepas) {
            ajouter(QStringLiteral("  ") + texte(repas), corps);
        }
    }
    // A long venomous sheet keeps its place: the code goes when it would cover it.
    if (haut <= qr.top()) {
        dessinerQr(p, qr, c.qr);
    }
}

void dessinerEtiquette(QPainter& p, const CEchelle& mm, const QRectF& cadre,
                       const CContenuCarte& c) {
    const QRectF zone = cadre.adjusted(mm(3), mm(2), -mm(3), -mm(2));
    double y = zone.top();
    // Fonts shrink with labels under 37 mm high and never grow above their base size: a 28 mm
    // label gives about 0.76, so the name is drawn at about 9.1 points.
    const double echelle = std::min(1.0, cadre.height() / mm(37));
    if (c.venin) {
        const QFont bandeau = police(9 * echelle, true);
        const double hauteur = QFontMetricsF(bandeau, p.device()).height() + mm(1);
        p.fillRect(QRectF(zone.left(), y, zone.width(), hauteur), kRouge);
        p.setPen(Qt::white);
        ligne(p, QRectF(zone.left(), y + mm(0.5), zone.width(), hauteur),
              QStringLiteral("ANIMAL VENIMEUX"), bandeau, Qt::AlignHCenter);
        p.setPen(Qt::black);
        y += hauteur + mm(1);
    }
    // The code is square, as tall as the room left under the band but no wider than 40 % of the
    // zone, and the text column starts 2 mm to its right.
    const double cote = std::min(zone.bottom() - y, zone.width() / 2.5);
    dessinerQr(p, QRectF(zone.left(), y, cote, cote), c.qr);
    const double x = zone.left() + cote + mm(2);
    const double largeur = zone.right() - x;
    const auto ajouter = [&](const QString& t, const QFont& f) {
        const double hauteur = QFontMetricsF(f, p.device()).height();
        // Lines that would pass the label's bottom are skipped; a later, smaller line may still
        // fit.
        if (y + hauteur <= zone.bottom()) {
            y += ligne(p, QRectF(x, y, largeur, hauteur), t, f);
        }
    };
    ajouter(texte(c.nom), police(12 * echelle, true));
    if (!c.nomLatin.empty()) {
        ajouter(texte(c.nomLatin), police(9 * echelle, false, true));
    }
    if (!c.sexe.empty()) {
        ajouter(texte(c.sexe), police(9 * echelle));
    }
    if (!c.dateNaissance.empty()) {
        ajouter(QStringLiteral("Né le ") + texte(c.dateNaissance), police(9 * echelle));
    }
}

void preparer(QPagedPaintDevice& support, QPageSize::PageSizeId taille) {
    // Zero margins, so the painter's coordinates start at the paper's corner and the whole sheet
    // is drawable.
    support.setPageLayout(QPageLayout(QPageSize(taille), QPageLayout::Portrait, QMarginsF()));
}

template <class Dessin> void ecrirePdf(const std::string& chemin, Dessin dessin) {
    QSaveFile fichier(texte(chemin));
    if (!fichier.open(QIODevice::WriteOnly)) {
        throw CErreurFichier("Le fichier « " + chemin +
                             " » n'a pas pu être écrit : " + fichier.errorString().toStdString());
    }
    {
        // The writer lives in its own block so it finishes the PDF into the save file before
        // commit; the file on disk is replaced only by a successful commit, and an exception
        // thrown while drawing leaves it as it was.
        QPdfWriter pdf(&fichier);
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Vivadex"));
        dessin(pdf);
    }
    if (!fichier.commit()) {
        throw CErreurFichier("Le fichier « " + chemin +
                             " » n'a pas pu être écrit : " + fichier.errorString().toStdString());
    }
}

} // namespace

void dessinerCarte(QPagedPaintDevice& support, const CContenuCarte& carte, CFormatCarte format) {
    // Any format other than A4 prints on A6.
    preparer(support, format == CFormatCarte::A4 ? QPageSize::A4 : QPageSize::A6);
    QPainter p(&support);
    const CEchelle mm(support);
    dessinerCartePage(p, mm, QRectF(0, 0, support.width(), support.height()), carte, format);
}

void dessinerEtiquettes(QPagedPaintDevice& support, const std::vector<CContenuCarte>& cartes,
                        const CGrilleEtiquettes& grille) {
    preparer(support, QPageSize::A4);
    QPainter p(&support);
    const CEchelle mm(support);
    const std::vector<CPlaceEtiquette> places = placerEtiquettes(cartes.size(), grille);
    for (std::size_t i = 0; i < cartes.size(); ++i) {
        // A new page starts each time the placement moves to another sheet; the places are in
        // millimetres and become pixels with the label's size.
        if (i > 0 && places[i].feuille != places[i - 1].feuille) {
            support.newPage();
        }
        dessinerEtiquette(p, mm, mm.rect(places[i].x, places[i].y, grille.largeur, grille.hauteur),
                          cartes[i]);
    }
}

void ecrireCarte(const std::string& chemin, const CContenuCarte& carte, CFormatCarte format) {
    ecrirePdf(chemin, [&](QPdfWriter& pdf) { dessinerCarte(pdf, carte, format); });
}

void ecrireEtiquettes(const std::string& chemin, const std::vector<CContenuCarte>& cartes,
                      const CGrilleEtiquettes& grille) {
    ecrirePdf(chemin, [&](QPdfWriter& pdf) { dessinerEtiquettes(pdf, cartes, grille); });
}
