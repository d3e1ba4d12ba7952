/*
 * Builds a home folder of its own for each test inside a temporary directory that is deleted with
 * the object. It derives the program folder, the data files, the configuration file and the
 * recent-files settings from that home. `installer()` lays down what an earlier installation would
 * leave there.
 */
#include "environnementtest.h"

#include <QDir>
#include <QFile>

CInstallationTest::CInstallationTest() {
    dossier_.setAutoRemove(true);
}

CEnvironnement CInstallationTest::environnement() const {
    // Only the home folder is given; the other three optional parts of the environment stay empty.
    return {dossier_.path().toStdString(), std::nullopt, std::nullopt, std::nullopt};
}

QString CInstallationTest::programme() const {
    return dossier_.filePath(QStringLiteral(".local/share/vivadex"));
}

std::string CInstallationTest::cheminDonnees() const {
    return prefixeDonnees(programme().toStdString());
}

QString CInstallationTest::fichierDonnees(const QString& nom) const {
    // Data files carry a `D` prefix, e.g. `fichierDonnees("Memos.dat")` gives
    // `<programme>/Data/DMemos.dat`.
    return programme() + QStringLiteral("/Data/D") + nom;
}

QString CInstallationTest::fichierRecents() const {
    return dossier_.filePath(QStringLiteral(".config/vivadex/reglages.ini"));
}

void CInstallationTest::installer() const {
    QDir().mkpath(programme() + QStringLiteral("/Data"));
    QDir().mkpath(dossier_.filePath(QStringLiteral(".config")));
    QFile ini(dossier_.filePath(QStringLiteral(".config/Vivadex.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write(("CheminVivadex=" + programme() + "\n").toUtf8());
    // Opening for writing creates each file empty; the `QFile` closes it when it goes out of scope
    // at the end of the loop body.
    for (const char* nom : {"Persistant.dat", "InfosGroupes.dat", "Memos.dat"}) {
        QFile vide(fichierDonnees(QString::fromLatin1(nom)));
        vide.open(QIODevice::WriteOnly);
    }
    // `VIVADEX_DONNEES` is a folder given to the build; the real species database is copied so the
    // program finds usable species data.
    QFile::copy(QStringLiteral(VIVADEX_DONNEES "/BaseDeDonneeEspeces.dat"),
                programme() + QStringLiteral("/Data/BaseDeDonneeEspeces.dat"));
}
