/*
 * Checks, file by file, whether the shared data may be changed, and tells the keeper through the
 * platform about a file that cannot.
 */
#include "widgets/donnees.h"

#include "widgets/contexte.h"
#include "widgets/plateforme.h"

bool exigerModifiable(const CContexte& contexte,
                      std::initializer_list<CPersistant::Fichier> fichiers) {
    // The loop returns at the first file that cannot be changed, so at most one message is shown;
    // an empty list passes.
    for (CPersistant::Fichier f : fichiers) {
        if (!contexte.persistant.modifiable(f)) {
            contexte.plateforme.message(
                QStringLiteral("Le fichier %1 n'a pas pu être lu : ce qu'il contient ne peut pas "
                               "être modifié tant que Vivadex est ouvert.")
                    .arg(QString::fromStdString(contexte.cheminDonnees) +
                         QString::fromLatin1(CPersistant::kNomsFichiers[f])),
                kTitreInformation);
            return false;
        }
    }
    return true;
}
