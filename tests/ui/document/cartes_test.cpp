/*
 * Writes printed cards and label sheets as PDF files and reads them back with command-line tools:
 * text through pdftotext, images through pdfimages, page counts through pdfinfo, and the QR code
 * through pdftoppm and zbarimg. A card must show the fiche's details in both formats. A venomous
 * card must put its warning before everything else, even with a very long name, and still fit on
 * one page. Twenty-five fiches must fill two label sheets.
 */
#include "document/coeur/carte.h"
#include "enregistrements.h"
#include "pdf/cartes.h"
#include "testinterface.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed moment keeps the derived dates stable: with the last meal on 8/12/2026, the card is
// expected to show the next meal on 15/12/2026.
const CMoment kMaintenant{2026, 12, 13, 10, 0, 0};

// A tool of poppler-utils or zbar-tools (installed with the project's
// packages): its standard output; the test fails when it cannot run.
QString executer(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    // A timeout, a failed start or a crash gives a text in angle brackets, which matches no
    // expected text, so the checks that follow fail.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("<%1 n'a pas pu tourner>").arg(programme);
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Texts of the PDF, the phone numbers' unbreakable spaces made plain.
QString textes(const QString& pdf) {
    // `-layout` keeps the card's columns on their lines, and `-` sends the text to standard
    // output.
    return executer("pdftotext", {"-layout", pdf, "-"}).replace(QChar(0x00A0), QLatin1Char(' '));
}

CFicheVivadex fiche(const std::string& nom) {
    CFicheVivadex f;
    f.general.petitNom = nom;
    f.general.genre = "Python";
    f.general.espece = "regius";
    f.general.sexe = "Mâle";
    f.general.dateNaissance = "5/6/2020";
    f.general.numeroCites = "FR-2020-12";
    f.repas = {repas("1/12/2026", "1", "Souris"), repas("8/12/2026", "1", "Rat")};
    f.mensurations = {mesure("2/12/2026", "950")};
    return f;
}

} // namespace

// The printed card and labels, read back from their PDF files.
class TestCartes : public CTestInterface {
    Q_OBJECT

private slots:
    void cardSaysWhatTheFicheHoldsAndItsQrReadsBack();
    void aVenomousCardPutsTheWarningFirstWhatEverTheNameIsLong();
    void labelsFillTwoSheetsForTwentyFiveFiches();

private:
    // One temporary folder serves all the test functions; each one overwrites its own files.
    QTemporaryDir dossier_;
};

void TestCartes::cardSaysWhatTheFicheHoldsAndItsQrReadsBack() {
    // A photo taken sideways: a card with the picture, then one without.
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(dossier_.filePath("kaa.png")));
    CFicheVivadex f = fiche("Kaa");
    f.photos = {"kaa.png"};
    // The photo name is relative and is found in the folder given here.
    const CContenuCarte carte =
        contenuCarte(f, "kaa.vdx", dossier_.path().toStdString(), kMaintenant);
    for (const CFormatCarte format : {CFormatCarte::A4, CFormatCarte::A6}) {
        const QString pdf = dossier_.filePath("kaa.pdf");
        ecrireCarte(pdf.toStdString(), carte, format);
        const QString t = textes(pdf);
        for (const char* attendu :
             {"Kaa", "Python regius", "Sexe : Mâle", "Naissance : 5/6/2020",
              "N° CITES : FR-2020-12", "Poids : 950 g le 2/12/2026", "Prochain repas : 15/12/2026",
              "8/12/2026 : 1 Rat", "1/12/2026 : 1 Souris"}) {
            QVERIFY2(t.contains(QString::fromUtf8(attendu)), qPrintable(t));
        }
        QVERIFY(!t.contains("VENIMEUX"));
        // The card with a photo must list an image in the PDF; the card without one, checked
        // later, must not.
        QVERIFY(executer("pdfimages", {"-list", pdf}).contains("image"));
        // The QR code, as a phone reads it from the printed page.
        QVERIFY(!executer("pdftoppm",
                          {"-r", "150", "-png", "-singlefile", pdf, dossier_.filePath("kaa")})
                     .contains("<"));
        // `-q --raw` prints only the decoded text; `trimmed()` removes the newline at its end.
        QCOMPARE(executer("zbarimg", {"-q", "--raw", dossier_.filePath("kaa.png")}).trimmed(),
                 QString::fromStdString(carte.qr));
        // The photo is saved again because pdftoppm replaced it, so the next format uses the real
        // picture.
        QVERIFY(photo.save(dossier_.filePath("kaa.png")));
    }
    CContenuCarte sansPhoto = carte;
    sansPhoto.photo.clear();
    ecrireCarte(dossier_.filePath("sans.pdf").toStdString(), sansPhoto, CFormatCarte::A4);
    QVERIFY(textes(dossier_.filePath("sans.pdf")).contains("Kaa"));
    QVERIFY(!executer("pdfimages", {"-list", dossier_.filePath("sans.pdf")}).contains("image "));
}

void TestCartes::aVenomousCardPutsTheWarningFirstWhatEverTheNameIsLong() {
    // A 300-letter name, with danger details and 40 meals, tests whether the card still keeps to
    // one page.
    CFicheVivadex f = fiche(std::string(300, 'N'));
    f.danger.effetVenin = "Neurotoxique : paralysie respiratoire en quelques heures.";
    f.danger.typeSerum = "Antivenin polyvalent";
    f.danger.nombreFioles = "10";
    f.danger.adresseCentre = "Centre antipoison de Marseille";
    f.danger.nomTelephone1 = "Centre antipoison";
    f.danger.numeroTelephone1 = "04 91 75 25 25";
    f.repas.resize(40, repas("1/1/2020"));
    const CContenuCarte carte = contenuCarte(f, "naja.vdx", "", kMaintenant);
    for (const CFormatCarte format : {CFormatCarte::A4, CFormatCarte::A6}) {
        const QString pdf = dossier_.filePath("naja.pdf");
        ecrireCarte(pdf.toStdString(), carte, format);
        const QString t = textes(pdf);
        // Every danger detail must appear after the warning banner in the extracted text.
        const qsizetype bandeau = t.indexOf("ANIMAL VENIMEUX");
        QVERIFY2(bandeau >= 0, qPrintable(t));
        for (const char* attendu : {"Neurotoxique", "Antivenin : Antivenin polyvalent",
                                    "Centre antipoison de", "04 91 75 25 25"}) {
            QVERIFY2(t.indexOf(QString::fromUtf8(attendu)) > bandeau, qPrintable(t));
        }
        // The long name is cut short on one line, after the warning.
        QVERIFY(t.indexOf("NNNN") > t.indexOf("04 91 75 25 25"));
        // The name is cut, so the full 300 letters never appear in one piece.
        QVERIFY(!t.contains(QString(300, 'N')));
        QCOMPARE(executer("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")), true);
    }
}

void TestCartes::labelsFillTwoSheetsForTwentyFiveFiches() {
    std::vector<CContenuCarte> cartes;
    for (int i = 1; i <= 25; ++i) {
        cartes.push_back(contenuCarte(fiche("Animal " + std::to_string(i)),
                                      "a" + std::to_string(i) + ".vdx", "", kMaintenant));
    }
    // Only the last card is venomous, so the warning must appear on the second sheet only.
    cartes[24].venin = CVenin{"Cytotoxique", "", "", {}};
    const QString pdf = dossier_.filePath("etiquettes.pdf");
    // The first label grid is expected to hold 24 labels per sheet: 25 cards give 24 on page 1 and
    // 1 on page 2.
    ecrireEtiquettes(pdf.toStdString(), cartes, kGrilles.front());
    QVERIFY(executer("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")));
    const QString premiere = executer("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    const QString seconde = executer("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    // Each label shows the genus and species once, so counting them counts the labels on each
    // page.
    QCOMPARE(premiere.count("Python regius"), 24);
    QVERIFY(premiere.contains("Animal 24"));
    QCOMPARE(seconde.count("Python regius"), 1);
    QVERIFY(seconde.contains("Animal 25"));
    QVERIFY(seconde.contains("ANIMAL VENIMEUX"));
    QVERIFY(!premiere.contains("VENIMEUX"));
}

QTEST_MAIN(TestCartes)
#include "cartes_test.moc"
