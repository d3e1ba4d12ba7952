/*
 * Runs the program's start in order: preparation from the environment and the delivered data
 * files, the recent files list, then the main window, whose own start may still end the program.
 * Only once the window is shown are recoveries offered and the command-line files opened.
 */
#include "app/vivadexapp.h"

#include "app/fichiersrecents.h"
#include "app/gestionfiches.h"
#include "app/mainframe.h"
#include "widgets/plateforme.h"

#include <QDirIterator>
#include <QFile>

// The resources live in a static library: they must be registered by hand,
// from outside any namespace.
static void enregistrerRessources() {
    Q_INIT_RESOURCE(vivadex);
}

CVivadexApp::CVivadexApp(CPlateforme& plateforme, const CHorloge& horloge,
                         CEnvironnement environnement)
    : plateforme_(plateforme), horloge_(horloge), environnement_(std::move(environnement)) {}

CVivadexApp::~CVivadexApp() = default;

// Reads every file under the resource directory :/donnees, keeping the last part of its path as
// its name together with its bytes; a file that cannot be opened is skipped.
std::vector<CFichierLivre> CVivadexApp::fichiersLivres() {
    // Registration comes before the iteration, since this static method can run without an
    // instance.
    enregistrerRessources();
    std::vector<CFichierLivre> livres;
    QDirIterator fichiers(QStringLiteral(":/donnees"), QDir::Files);
    while (fichiers.hasNext()) {
        QFile fichier(fichiers.next());
        if (fichier.open(QIODevice::ReadOnly)) {
            const QByteArray octets = fichier.readAll();
            livres.emplace_back(fichier.fileName().section(QLatin1Char('/'), -1).toStdString(),
                                std::vector<std::uint8_t>(octets.begin(), octets.end()));
        }
    }
    return livres;
}

bool CVivadexApp::demarrer(const QStringList& fichiers) {
    CDemarrage demarrage;
    try {
        demarrage = preparerDemarrage(environnement_, fichiersLivres());
    } catch (const CErreurDemarrage& e) {
        plateforme_.message(QString::fromStdString(e.what()), kTitreInformation);
        return false;
    }
    recents_ = std::make_unique<CFichiersRecents>(
        QString::fromStdString(fichierReglages(environnement_)->string()));
    CEmplacements emplacements;
    if (const auto cache = dossierCache(environnement_)) {
        emplacements.cache = *cache;
    }
    // Without a tracking file the path is left empty.
    emplacements.suivi = fichierSuivi(environnement_).value_or(std::filesystem::path());
    fenetre_ = std::make_unique<CMainFrame>(plateforme_, horloge_, demarrage.cheminDonnees,
                                            *recents_, emplacements);
    if (!fenetre_->demarrer()) {
        // Destroyed before it is ever shown, so nothing of a failed start remains.
        fenetre_.reset();
        return false;
    }
    fenetre_->show();
    // Recoveries are offered before the command-line fiches are opened.
    fenetre_->fiches().offrirRecuperation();
    // Files are opened one by one, in the order given.
    for (const QString& fichier : fichiers) {
        fenetre_->fiches().ouvrirFiche(fichier);
    }
    return true;
}
