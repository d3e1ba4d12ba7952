#pragma once

#include "configuration.h"

#include <QTemporaryDir>
#include <string>

// A home folder of its own for one test: the configuration folder, and an
// installed program folder whose shared data files are empty.
class CInstallationTest {
public:
    CInstallationTest();

    CEnvironnement environnement() const;
    QString dossier() const { return dossier_.path(); }
    QString programme() const;
    // The data-file prefix of the installed program.
    std::string cheminDonnees() const;
    QString fichierDonnees(const QString& nom) const;
    QString fichierRecents() const;
    // Writes the configuration file, the three empty data files and the
    // delivered species database.
    void installer() const;

private:
    QTemporaryDir dossier_;
};
