/*
 * Shows the fiche's photo paths one at a time. A fixed-size zone draws the current picture on a
 * dark background, scaled and placed by placerPhoto, and a side column holds the buttons, a
 * counter and the path. The current photo is a 1-based position in courante_, where 0 means none,
 * and gauche and droite move it. Adding and removing change only the fiche's list of paths and
 * mark the document modified. The picture file is read in actualiser, only while the page is
 * visible, and each showing of the page refreshes it.
 */
#include "pages/keeping/photos.h"

#include "fichier.h"
#include "pages/fiche/vivadexdoc.h"
#include "pages/keeping/coeur/album.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kFond(1, 1, 1);

// A button whose long text goes on several lines: the column beside the
// 590-pixel area is narrow.
QPushButton* boutonSurLignes(QWidget* parent, const QString& texte) {
    auto* bouton = new QPushButton(parent);
    bouton->setAccessibleName(texte);
    // The label inside the button wraps the text. It lets mouse events through, so a click on the
    // text still presses the button.
    auto* etiquette = new QLabel(texte, bouton);
    etiquette->setWordWrap(true);
    etiquette->setAlignment(Qt::AlignCenter);
    etiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* disposition = new QVBoxLayout(bouton);
    disposition->setContentsMargins(6, 4, 6, 4);
    disposition->addWidget(etiquette);
    // The minimum height comes from the layout's hint, so the wrapped lines are not cut off.
    bouton->setMinimumHeight(disposition->sizeHint().height());
    return bouton;
}

} // namespace

CZonePhoto::CZonePhoto(QWidget* parent) : QWidget(parent) {
    setFixedSize(kLargeurAlbum, kHauteurAlbum);
    setAccessibleName(QStringLiteral("Photo"));
}

QString CZonePhoto::charger(const QString& chemin) {
    // Clearing first means that any failure below leaves only the background drawn.
    image_ = QImage();
    if (chemin.isEmpty()) {
        update();
        return QString();
    }
    // A pipe or a device would hang the page; a huge file would stall it.
    if (const auto refus = refusLecture(chemin.toStdString(), kTailleMaxPhoto)) {
        update();
        return QString::fromStdString(*refus);
    }
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        update();
        return fichier.errorString();
    }
    QImageReader lecteur(&fichier);
    // As the camera held it, and decoded at the size shown: a large photo
    // never costs its full size in memory.
    lecteur.setAutoTransform(true);
    // size() gives the stored size, before the automatic rotation. A photo turned a quarter is
    // swapped to its shown size: 4000x3000 stored becomes 3000x4000.
    QSize taille = lecteur.size();
    const bool tournee = lecteur.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (tournee) {
        taille.transpose();
    }
    const CPlacementPhoto place = placerPhoto(taille.width(), taille.height());
    // A placement without width or height keeps no image, and the zone shows only the background.
    if (place.largeur > 0 && place.hauteur > 0) {
        // placerPhoto works in the shown orientation, but the scaled size applies before rotation,
        // so it is swapped back for a turned photo.
        QSize lue(place.largeur, place.hauteur);
        if (tournee) {
            lue.transpose();
        }
        lecteur.setScaledSize(lue);
        image_ = lecteur.read();
        position_ = QPoint(place.x, place.y);
    }
    update();
    return QString();
}

void CZonePhoto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kFond);
    if (!image_.isNull()) {
        p.drawImage(position_, image_);
    }
}

CPhotos::CPhotos(CHoteOnglets& hote, QWidget* parent)
    : CPage(hote, parent), compteur_(new QLabel(QStringLiteral("0/0"), this)),
      chemin_(new QPlainTextEdit(this)), zone_(new CZonePhoto(this)) {
    chemin_->setReadOnly(true);
    chemin_->setAccessibleName(QStringLiteral("Chemin de la photo"));
    chemin_->setMaximumHeight(70);
    const auto bouton = [this](const char* texte, void (CPhotos::*action)()) {
        QPushButton* b = boutonSurLignes(this, QString::fromUtf8(texte));
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    auto* colonne = new QVBoxLayout;
    colonne->addWidget(bouton("Raffraichir", &CPhotos::actualiser));
    colonne->addWidget(bouton("Voir en grand la photo courante", &CPhotos::voirEnGrand));
    colonne->addWidget(
        bouton("Ajouter une image à l'onglet photos de cette fiche", &CPhotos::ajouter));
    colonne->addWidget(
        bouton("Enlever la photo courante de l'onglet photo de cette fiche", &CPhotos::enlever));
    auto* ligneCompteur = new QHBoxLayout;
    auto* legende = new QLabel(QStringLiteral("Photo courante :"), this);
    legende->setBuddy(chemin_);
    ligneCompteur->addWidget(legende);
    ligneCompteur->addWidget(compteur_, 1);
    colonne->addLayout(ligneCompteur);
    colonne->addWidget(chemin_);
    colonne->addWidget(new QLabel(QStringLiteral("Changer de photo :"), this));
    auto* fleches = new QHBoxLayout;
    fleches->addWidget(bouton("Gauche", &CPhotos::gauche));
    fleches->addWidget(bouton("Droite", &CPhotos::droite));
    colonne->addLayout(fleches);
    colonne->addStretch(1);
    auto* gauche = new QWidget(this);
    gauche->setLayout(colonne);
    gauche->setFixedWidth(230);
    auto* disposition = new QHBoxLayout(this);
    disposition->addWidget(gauche);
    disposition->addWidget(zone_, 0, Qt::AlignTop);
}

QString CPhotos::cheminCourant() const {
    const std::vector<std::string>& photos = document().fiche().photos;
    // Position 3 reads photos[2]; 0 or a position past the end gives an empty path.
    return courante_ > 0 && courante_ <= photos.size()
               ? QString::fromStdString(photos[courante_ - 1])
               : QString();
}

void CPhotos::actualiser() {
    const std::size_t nombre = document().fiche().photos.size();
    courante_ = photoCourante(courante_, nombre);
    // The counter reads position over count, such as 2/5.
    compteur_->setText(QStringLiteral("%1/%2").arg(courante_).arg(nombre));
    const QString chemin = cheminCourant();
    chemin_->setPlainText(chemin);
    // The picture is read when the page shows: a change made on another
    // page neither decodes it again nor reports its file there.
    if (!isVisible()) {
        return;
    }
    const QString erreur = zone_->charger(chemin);
    if (!erreur.isEmpty()) {
        // A read error is reported in a message box, and the zone is left showing its background.
        plateforme().message(erreur, QStringLiteral("CPicture Error"));
    }
}

void CPhotos::showEvent(QShowEvent* evenement) {
    // The base handler runs first, so isVisible is already true when actualiser checks it.
    CPage::showEvent(evenement);
    actualiser();
}

void CPhotos::ajouter() {
    if (refuserSiLectureSeule()) {
        return;
    }
    const QStringList choisis = plateforme().fichierAOuvrir(
        QStringLiteral("Sélection du fichier"),
        QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.tif *.tiff);;Tous (*)"),
        false);
    if (choisis.isEmpty()) {
        return;
    }
    // Only the first file chosen is added, as a path.
    document().fiche().photos.push_back(choisis.first().toStdString());
    marquerModifie();
}

void CPhotos::enlever() {
    if (refuserSiLectureSeule()) {
        return;
    }
    std::vector<std::string>& photos = document().fiche().photos;
    // With no current photo, nothing is removed.
    if (courante_ == 0 || courante_ > photos.size()) {
        return;
    }
    // The file itself stays where it is.
    photos.erase(photos.begin() + static_cast<std::ptrdiff_t>(courante_ - 1));
    marquerModifie();
}

void CPhotos::gauche() {
    // photoPrecedente and photoSuivante take the position and the count, and actualiser then shows
    // the new current photo.
    courante_ = photoPrecedente(courante_, document().fiche().photos.size());
    actualiser();
}

void CPhotos::droite() {
    courante_ = photoSuivante(courante_, document().fiche().photos.size());
    actualiser();
}

void CPhotos::voirEnGrand() {
    const QString chemin = cheminCourant();
    // With no current photo, nothing is opened.
    if (!chemin.isEmpty()) {
        plateforme().ouvrirAvecLeSysteme(chemin);
    }
}
