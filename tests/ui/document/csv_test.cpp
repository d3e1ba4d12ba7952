/*
 * Checks, through the dialogs that the platform conducts, how a fiche's histories go to CSV files
 * and back. Export asks which histories to write and which folder to use, and it asks again before
 * replacing files that already exist. Import asks for a file, then a column-mapping dialog, then,
 * when some entries are already in the fiche, a question on those duplicates. Each test plans its
 * answers in the order the program asks for them, so a change in that order fails the test.
 * `preparer()` gives each test a fiche with one meal and one weight.
 */
#include "document/exportcsv.h"
#include "document/importcsv.h"
#include "enregistrements.h"
#include "testfiche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A file that cannot be opened reads as an empty array, which fails the comparisons that follow.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(octets);
}

} // namespace

// A fiche's histories to CSV files and back, from the fiche window.
class TestCsv : public CTestFiche {
    Q_OBJECT

private slots:
    void exportWritesTheChosenHistoriesAndAsksBeforeReplacing();
    void importMapsForeignColumnsAndShowsRefusals();
    void importAsksBeforeDuplicatesAndCancelChangesNothing();

private:
    void preparer() override;
    QTemporaryDir dossier_;
};

void TestCsv::preparer() {
    preparerFiche();
    // The note holds a semicolon, which the export must quote.
    document_->fiche().repas = {repas("1/12/2026", "1", "Souris", "vite; bien")};
    document_->fiche().mensurations = {mesure("2/12/2026", "950")};
}

void TestCsv::exportWritesTheChosenHistoriesAndAsksBeforeReplacing() {
    // One named fiche; the same array serves both the export and the expected file contents.
    const CFicheNommee fiche[] = {{"kaa.vdx", &document_->fiche()}};
    plateforme().prevoirDialogue<CChoixHistoires>([](CChoixHistoires& d) {
        QVERIFY(d.tout()->isChecked());
        d.tout()->setChecked(false);
        QVERIFY(!d.histoire(CHistoireCsv::Soins)->isChecked());
        QVERIFY(!d.ok()->isEnabled());
        // Nothing chosen keeps the dialog open.
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        d.histoire(CHistoireCsv::Repas)->setChecked(true);
        QVERIFY(d.ok()->isEnabled());
        d.histoire(CHistoireCsv::Mensurations)->setChecked(true);
        d.accept();
    });
    plateforme().prevoirChemin(dossier_.path());
    exporterCsv(*contexte_, fiche, false, nullptr);
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{QStringLiteral("Fichiers écrits dans %1 :\nrepas.csv, mensurations.csv")
                             .arg(dossier_.path())});
    // The file on disk must equal what `fichierCsv` builds for the same fiche and options.
    QCOMPARE(contenu(dossier_.filePath("repas.csv")),
             QByteArray::fromStdString(fichierCsv(CHistoireCsv::Repas, fiche, false)));
    QVERIFY(contenu(dossier_.filePath("repas.csv")).contains("\"vite; bien\""));
    QVERIFY(!QFile::exists(dossier_.filePath("soins.csv")));

    // Again into the same folder: "No" keeps the files as they were.
    document_->fiche().repas.clear();
    plateforme().prevoirDialogue<CChoixHistoires>([](CChoixHistoires& d) { d.accept(); });
    plateforme().prevoirChemin(dossier_.path());
    plateforme().prevoirQuestion(false);
    exporterCsv(*contexte_, fiche, false, nullptr);
    // The replace question names both files that already exist.
    QVERIFY(plateforme().questions().back().texte.contains("repas.csv, mensurations.csv"));
    QVERIFY(contenu(dossier_.filePath("repas.csv")).contains("Souris"));
    QVERIFY(!QFile::exists(dossier_.filePath("soins.csv")));
}

void TestCsv::importMapsForeignColumnsAndShowsRefusals() {
    const QString fichier = dossier_.filePath("autre.csv");
    // Four rows: two valid rows with ISO dates, one with an unreadable date and one with an
    // unreadable quantity.
    ecrire(fichier, "Jour,Proie,Nb\n2026-12-08,Rat,1\n2026-12-05,Souris,2\nhier,Rat,1\n"
                    "2026-12-09,Rat,un\n");
    plateforme().prevoirFichiers({fichier});
    plateforme().prevoirDialogue<CDialogueImport>([](CDialogueImport& d) {
        QCOMPARE(d.histoire()->currentText(), QStringLiteral("Repas"));
        // No column is known: every line lacks its date.
        QCOMPARE(d.lues()->topLevelItemCount(), 0);
        QVERIFY(!d.importer()->isEnabled());
        d.colonne(0)->setCurrentIndex(1); // Date <- 1 : Jour
        d.colonne(3)->setCurrentIndex(2); // Type <- 2 : Proie
        d.colonne(4)->setCurrentIndex(3); // Quantité <- 3 : Nb
        QCOMPARE(d.lues()->topLevelItemCount(), 2);
        // The ISO date 2026-12-08 is shown as 8/12/2026.
        QCOMPARE(d.lues()->topLevelItem(0)->text(1), QStringLiteral("8/12/2026"));
        QCOMPARE(d.refusees()->topLevelItemCount(), 2);
        QCOMPARE(d.refusees()->topLevelItem(0)->text(1),
                 QStringLiteral("date non comprise : hier"));
        QCOMPARE(d.refusees()->topLevelItem(1)->text(1),
                 QStringLiteral("nombre non compris (Quantité) : un"));
        QCOMPARE(d.resume()->text(),
                 QStringLiteral("2 ligne(s) lue(s), 2 refusée(s). Seules les lignes lues seront "
                                "importées."));
        QVERIFY(d.importer()->isEnabled());
        d.accept();
    });
    importerDansFiche(*contexte_, *document_, nullptr);
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Entrées importées : 2."});
    QVERIFY(document_->estModifie());
    const std::vector<CFRepas>& r = document_->fiche().repas;
    // One meal was there and two were imported, giving three. They end sorted by date: 1/12
    // Souris, 5/12 Souris ×2, 8/12 Rat, although the file listed 8/12 first.
    QCOMPARE(r.size(), std::size_t{3});
    QCOMPARE(r[1].date, std::string("5/12/2026"));
    QCOMPARE(r[1].quantite, std::string("2"));
    QCOMPARE(r[2].typeRepas, std::string("Rat"));

    // A file that is not CSV is refused with its reason.
    ecrire(fichier, "Date;Note\n1/12/2026;\"jamais fermé\n");
    plateforme().prevoirFichiers({fichier});
    importerDansFiche(*contexte_, *document_, nullptr);
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Le fichier " + fichier +
                         " n'est pas un CSV lisible :\nLigne 2 : guillemet ouvert jamais fermé"});
}

void TestCsv::importAsksBeforeDuplicatesAndCancelChangesNothing() {
    const QString fichier = dossier_.filePath("mesures.csv");
    const CFicheNommee fiche[] = {{"kaa.vdx", &document_->fiche()}};
    // The file is written from the fiche's own weights, so its one entry duplicates the fiche's.
    ecrire(fichier,
           QByteArray::fromStdString(fichierCsv(CHistoireCsv::Mensurations, fiche, false)));
    // The file, the dialog, then the question on duplicates when there is one.
    const auto importer = [&](std::function<void(CDialogueImport&)> conduite,
                              std::optional<CPlateforme::Reponse> doublons = std::nullopt) {
        plateforme().prevoirFichiers({fichier});
        plateforme().prevoirDialogue<CDialogueImport>(conduite);
        if (doublons) {
            plateforme().prevoirReponse(*doublons);
        }
        importerDansFiche(*contexte_, *document_, nullptr);
    };
    // Recognised by its header; Cancel leaves the fiche alone.
    importer([](CDialogueImport& d) {
        QCOMPARE(d.histoire()->currentText(), QStringLiteral("Mensurations"));
        d.reject();
    });
    QVERIFY(!document_->estModifie());
    QCOMPARE(document_->fiche().mensurations.size(), std::size_t{1});

    const auto accepter = [](CDialogueImport& d) { d.accept(); };
    // Cancel on the duplicate question leaves the fiche unchanged.
    importer(accepter, CPlateforme::Reponse::Annuler);
    QVERIFY(plateforme().questions().back().texte.startsWith(
        "1 entrée(s) du fichier sont déjà dans la fiche."));
    QVERIFY(!document_->estModifie());
    // "No" skips duplicates; the only entry is one, so nothing is imported.
    importer(accepter, CPlateforme::Reponse::Non);
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Entrées importées : 0."});
    // "Yes" imports the duplicate as well, so the fiche then holds two weights.
    importer(accepter, CPlateforme::Reponse::Oui);
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Entrées importées : 1."});
    QCOMPARE(document_->fiche().mensurations.size(), std::size_t{2});

    // On a read-only fiche no file is planned; the only effect expected is the message.
    document_->fiche().lectureSeule = 1;
    importerDansFiche(*contexte_, *document_, nullptr);
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Cette fiche est en lecture seule"});
}

QTEST_MAIN(TestCsv)
#include "csv_test.moc"
