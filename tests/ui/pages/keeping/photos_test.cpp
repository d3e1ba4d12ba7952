/*
 * Qt Test cases drive the photo album tab: its position counter, navigation that wraps round,
 * adding and removing paths, fitting pictures into the drawing area, and refusing unreadable
 * files. preparer() opens the view, makes the photo tab current and shows the window, so the area
 * has its real size for scaling and grab(). image() writes a solid green picture of a chosen size
 * into the temporary folder, optionally tagged with a camera orientation, and returns its path.
 * Tests put such paths in the fiche's photo list and call marquerModifie so the page reloads them.
 */
#include "pages/keeping/photos.h"
#include "testfiche.h"

#include <QImageWriter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestPhotos : public CTestFiche {
    Q_OBJECT

private slots:
    void theCounterAddsAndGoesRound();
    void removingInTheMiddleAndAtTheEnd();
    void picturesAreScaledIntoTheArea();
    void theCameraOrientationIsFollowed();
    void unreadableAndNonPictureFiles();
    void aReadOnlyFicheKeepsItsAlbum();

private:
    void preparer() override;
    QString image(const QString& nom, QSize taille,
                  QImageIOHandler::Transformations sens = QImageIOHandler::TransformationNone);

    QTemporaryDir dossier_;
    CPhotos* page_ = nullptr;
};

void TestPhotos::preparer() {
    preparerFiche();
    ouvrirVue();
    page_ = page<CPhotos>(10);
    vue_->onglets()->setCurrentWidget(page_);
    vue_->show();
}

// QImageWriter picks the format from the suffix and stores the orientation as a tag, leaving the
// pixels unrotated; the write result is not checked.
QString TestPhotos::image(const QString& nom, QSize taille, QImageIOHandler::Transformations sens) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString chemin = dossier_.filePath(nom);
    QImageWriter ecrivain(chemin);
    ecrivain.setTransformation(sens);
    ecrivain.write(image);
    return chemin;
}

void TestPhotos::theCounterAddsAndGoesRound() {
    QVERIFY(page_ != nullptr);
    // The album and its column fit the 910-pixel window with every tab.
    QVERIFY(vue_->minimumSizeHint().width() <= 890);
    QCOMPARE(page_->compteur()->text(), QStringLiteral("0/0"));
    // Moving right in an empty album leaves the counter at 0/0.
    page_->droite();
    QCOMPARE(page_->compteur()->text(), QStringLiteral("0/0"));
    for (const char* nom : {"a.png", "b.png", "c.png"}) {
        // Each add takes the one file queued for the chooser just before it.
        plateforme().prevoirFichiers({image(nom, QSize(10, 10))});
        page_->ajouter();
    }
    QCOMPARE(plateforme().choixFichiers().first().titre, QStringLiteral("Sélection du fichier"));
    QCOMPARE(
        plateforme().choixFichiers().first().filtre,
        QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.tif *.tiff);;Tous (*)"));
    // After three adds the first picture stays current, so the counter reads 1/3.
    QCOMPARE(page_->compteur()->text(), QStringLiteral("1/3"));
    QVERIFY(page_->chemin()->toPlainText().endsWith("a.png"));
    // Left from the first wraps round to the last (3/3), and right from the last wraps back to
    // 1/3.
    page_->gauche();
    QCOMPARE(page_->compteur()->text(), QStringLiteral("3/3"));
    page_->droite();
    QCOMPARE(page_->compteur()->text(), QStringLiteral("1/3"));
    // Viewing full size hands the current file's path to the platform to open.
    page_->voirEnGrand();
    QCOMPARE(plateforme().adressesOuvertes(), QStringList{dossier_.filePath("a.png")});
    QVERIFY(document_->estModifie());
}

void TestPhotos::removingInTheMiddleAndAtTheEnd() {
    document_->fiche().photos = {"/a.png", "/b.png", "/c.png"};
    document_->marquerModifie();
    // From 1/3, right makes b current; removing it leaves two photos, with c, which followed it,
    // now current at 2/2.
    page_->droite();
    page_->enlever();
    QCOMPARE(page_->compteur()->text(), QStringLiteral("2/2"));
    QCOMPARE(page_->chemin()->toPlainText(), QStringLiteral("/c.png"));
    // The last removed while current: the new last becomes current.
    page_->enlever();
    QCOMPARE(page_->compteur()->text(), QStringLiteral("1/1"));
    page_->enlever();
    QCOMPARE(page_->compteur()->text(), QStringLiteral("0/0"));
    QVERIFY(document_->fiche().photos.empty());
    // Each missing file told its reason once, when it became current.
    QCOMPARE(plateforme().prendreMessages().size(), 4);
}

void TestPhotos::picturesAreScaledIntoTheArea() {
    document_->fiche().photos = {image("large.png", QSize(1180, 375)).toStdString(),
                                 image("haute.png", QSize(295, 375)).toStdString()};
    document_->marquerModifie();
    // The expected numbers fit an area 590 by 375: the wide picture is halved to 590 by 187 and
    // centred vertically at (375 - 187) / 2 = 94.
    QCOMPARE(page_->zone()->image().size(), QSize(590, 187));
    QCOMPARE(page_->zone()->position(), QPoint(0, 94));
    page_->droite();
    // The tall picture already fits at full size and is centred horizontally at (590 - 295) / 2 =
    // 147.
    QCOMPARE(page_->zone()->image().size(), QSize(295, 375));
    QCOMPARE(page_->zone()->position(), QPoint(147, 0));
    // Drawn at each paint, on the near-black background.
    const QImage rendu = page_->zone()->grab().toImage();
    // The point (10, 10) lies outside the picture and shows the background; (300, 200) lies inside
    // it.
    QCOMPARE(rendu.pixelColor(10, 10), QColor(1, 1, 1));
    QCOMPARE(rendu.pixelColor(300, 200), QColor(Qt::green));
}

void TestPhotos::theCameraOrientationIsFollowed() {
    document_->fiche().photos = {
        image("tournee.jpg", QSize(40, 20), QImageIOHandler::TransformationRotate90).toStdString()};
    document_->marquerModifie();
    // The 90-degree tag turns the 40 by 20 picture into 20 by 40; fitted to the height of 375 it
    // becomes 187 wide, centred at (590 - 187) / 2 = 201.
    QCOMPARE(page_->zone()->image().size(), QSize(187, 375));
    QCOMPARE(page_->zone()->position(), QPoint(201, 0));
}

void TestPhotos::unreadableAndNonPictureFiles() {
    QFile texte(dossier_.filePath("note.txt"));
    QVERIFY(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image");
    texte.close();
    document_->fiche().photos = {dossier_.filePath("absente.jpg").toStdString(),
                                 texte.fileName().toStdString()};
    document_->marquerModifie();
    // A missing file and a text file: the one message comes from the first photo, which is current
    // after the reload, titled "CPicture Error".
    const QList<CPlateformeScenario::CEchange> messages = plateforme().prendreMessages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].titre, QStringLiteral("CPicture Error"));
    QVERIFY(page_->zone()->image().isNull());
    page_->droite();
    QVERIFY(page_->zone()->image().isNull());
    // With no picture, the area paints only its near-black background.
    QCOMPARE(page_->zone()->grab().toImage().pixelColor(300, 200), QColor(1, 1, 1));

    // A photo path naming a pipe is refused at once: nothing waits on it.
    const QString tube = dossier_.filePath("tube.jpg");
    // mkfifo returns 0 on success, so the named pipe exists before it is listed.
    QCOMPARE(::mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
    document_->fiche().photos = {tube.toStdString()};
    document_->marquerModifie();
    // The pipe is reported as a text, not through the message list used for missing files.
    const QStringList refus = plateforme().prendreTextes();
    QCOMPARE(refus.size(), 1);
    QVERIFY(refus[0].contains("n'est pas un fichier ordinaire"));
    QVERIFY(page_->zone()->image().isNull());
}

void TestPhotos::aReadOnlyFicheKeepsItsAlbum() {
    document_->fiche().photos = {"/a.png"};
    document_->fiche().lectureSeule = 1;
    document_->marquerModifie();
    // Drains the missing-file message for /a.png, so only the refusals are left to compare.
    plateforme().prendreMessages();
    page_->enlever();
    page_->ajouter();
    // Removing and adding are each refused with the same text, and the album keeps its single
    // entry.
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Cette fiche est en lecture seule", "Cette fiche est en lecture seule"}));
    QCOMPARE(document_->fiche().photos.size(), std::size_t{1});
}

QTEST_MAIN(TestPhotos)
#include "photos_test.moc"
