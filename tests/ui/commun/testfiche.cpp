/*
 * Prepares what a fiche's view needs: fresh shared data, a fixed clock, a context over the
 * scripted platform and an empty document. `preparerFiche` must come before `ouvrirVue`.
 */
#include "testfiche.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

void CTestFiche::preparerFiche(CMoment maintenant) {
    // The old view is dropped before the document and context it was built on are replaced.
    vue_.reset();
    persistant_ = CPersistant();
    horloge_.fixer(maintenant);
    contexte_ = std::make_unique<CContexte>(CContexte{plateforme(), persistant_, horloge_, "/D"});
    document_ = std::make_unique<CVivadexDoc>();
}

void CTestFiche::rendreDonneesIllisibles() {
    QTemporaryDir dossier;
    // The three data files are created empty first, so that loading finds all of them.
    for (const char* nom : {"DPersistant.dat", "DInfosGroupes.dat", "DMemos.dat"}) {
        QFile fichier(dossier.filePath(QString::fromLatin1(nom)));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    QFile abime(dossier.filePath(QStringLiteral("DPersistant.dat")));
    QVERIFY(abime.open(QIODevice::WriteOnly));
    // The settings file is then overwritten with a few bytes, so loading treats it as damaged.
    abime.write("\x18\x00\x00\x00\x05\x00", 6);
    abime.close();
    // The load uses the prefix `<dossier>/D`, matching the file names above; the temporary folder
    // disappears when this method returns, after the load.
    persistant_.charger(dossier.filePath(QStringLiteral("D")).toStdString());
    QVERIFY(!persistant_.modifiable(CPersistant::kReglages));
}

void CTestFiche::ouvrirVue() {
    vue_ = std::make_unique<CVivadexView>(*document_, *contexte_);
}

void CTestFiche::terminer() {
    vue_.reset();
}
