/*
 * Keeps at most kNombre (6) absolute paths in an INI file under FichiersRecents/chemins. Each
 * addition, and each removal that finds the path, rewrites the key and emits change. Adding
 * removes the path wherever it was, puts it first, and drops the oldest past six.
 */
#include "app/fichiersrecents.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kCle = QStringLiteral("FichiersRecents/chemins");

} // namespace

CFichiersRecents::CFichiersRecents(QString fichierReglages, QObject* parent)
    : QObject(parent), fichierReglages_(std::move(fichierReglages)) {
    const QSettings reglages(fichierReglages_, QSettings::IniFormat);
    // A longer stored list is cut to six on reading.
    chemins_ = reglages.value(kCle).toStringList().mid(0, kNombre);
}

void CFichiersRecents::ajouter(const QString& chemin) {
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    chemins_.removeAll(absolu);
    chemins_.prepend(absolu);
    chemins_ = chemins_.mid(0, kNombre);
    enregistrer();
}

void CFichiersRecents::retirer(const QString& chemin) {
    if (chemins_.removeAll(QFileInfo(chemin).absoluteFilePath()) > 0) {
        enregistrer();
    }
}

void CFichiersRecents::enregistrer() {
    QSettings reglages(fichierReglages_, QSettings::IniFormat);
    reglages.setValue(kCle, chemins_);
    emit change();
}
