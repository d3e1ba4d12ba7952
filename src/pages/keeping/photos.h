#pragma once

#include "pages/page.h"

#include <QImage>
#include <QString>

class QLabel;
class QPlainTextEdit;

// The drawing area of the album: the current picture, decoded at the size
// it is shown, drawn at each paint on the near-black background.
class CZonePhoto : public QWidget {
    Q_OBJECT

public:
    explicit CZonePhoto(QWidget* parent);
    // Loads a picture; the reason, when the file cannot be read, else an
    // empty text (a file that is no picture shows the background alone).
    QString charger(const QString& chemin);
    const QImage& image() const { return image_; }
    QPoint position() const { return position_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QImage image_;
    QPoint position_;
};

// "Album photo": pictures of the animal, kept as paths to the files, which
// the fiche never copies, moves or deletes.
class CPhotos : public CPage {
    Q_OBJECT

public:
    CPhotos(CHoteOnglets& hote, QWidget* parent);

    void actualiser() override;
    void ajouter();
    void enlever();
    void gauche();
    void droite();
    void voirEnGrand();

    QLabel* compteur() const { return compteur_; }
    QPlainTextEdit* chemin() const { return chemin_; }
    CZonePhoto* zone() const { return zone_; }

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    QString cheminCourant() const;

    std::size_t courante_ = 0;
    QLabel* compteur_;
    QPlainTextEdit* chemin_;
    CZonePhoto* zone_;
};
