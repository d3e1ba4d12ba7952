/*
 * Starts the program. It sets the application's names and the French locale, and loads Qt's French
 * translation when the system has it. When a configuration folder exists, only one instance may
 * run for it, and file arguments are handed to the running instance. It then starts CVivadexApp
 * with those files and gives the platform the main window and the active fiche's folder. Last, it
 * routes stop signals and the end of the desktop session to the window's emergency stop before
 * entering the event loop.
 */
#include "app/applicationprotegee.h"
#include "app/gestionfiches.h"
#include "app/instanceunique.h"
#include "app/mainframe.h"
#include "app/signauxarret.h"
#include "app/vivadexapp.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/plateformeqt.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

namespace {

// Every argument after the program name that does not start with '-' is a file to open. For
// example, "vivadex -x fiche1" gives just "fiche1".
QStringList fichiersDemandes(const QStringList& arguments) {
    QStringList fichiers;
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-'))) {
            fichiers << argument;
        }
    }
    return fichiers;
}

} // namespace

int main(int argc, char* argv[]) {
    CApplicationProtegee application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vivadex"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("vivadex"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Qt's own dialogs in French too, when the system has the translation.
    QTranslator traductionQt;
    // If loading fails, Qt's dialogs keep their built-in texts. The translator lives as a local of
    // main, so it stays installed for the whole event loop.
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traductionQt);
    }

    CPlateformeQt plateforme;
    application.definirPlateforme(&plateforme);
    const CEnvironnement environnement = CEnvironnement::duProcessus();
    const QStringList fichiers = fichiersDemandes(QApplication::arguments());
    std::unique_ptr<CInstanceUnique> instance;
    // Without a configuration folder no single-instance check is made and the program simply
    // starts. devenirPrincipale returns false when another instance holds the folder. transmis
    // then tells whether that instance took the files: if it did, this one exits with 0; if not,
    // it shows a message and exits with 1.
    if (const auto configuration = dossierConfiguration(environnement)) {
        instance =
            std::make_unique<CInstanceUnique>(QString::fromStdString(configuration->string()));
        bool transmis = false;
        if (!instance->devenirPrincipale(fichiers, transmis)) {
            if (!transmis) {
                plateforme.message(QStringLiteral("Vivadex est déjà ouvert, mais ne répond pas."),
                                   kTitreApplication);
            }
            return transmis ? 0 : 1;
        }
    }

    CHorloge horloge;
    CVivadexApp vivadex(plateforme, horloge, environnement);
    // If the application fails to start, the program ends with status 1 before any window is used.
    if (!vivadex.demarrer(fichiers)) {
        return 1;
    }
    CMainFrame* fenetre = vivadex.fenetre();
    plateforme.definirParent(fenetre);
    // The platform receives the folder of the active fiche's file, or an empty string when no
    // fiche is active or the active one has no path yet.
    plateforme.definirDossierActif([fenetre] {
        const CVivadexDoc* document = fenetre->fiches().documentActif();
        return document != nullptr && !document->chemin().isEmpty()
                   ? QFileInfo(document->chemin()).absolutePath()
                   : QString();
    });
    if (instance) {
        // When a later launch hands over files, each one is opened here, and the window is then
        // restored and brought to the front.
        QObject::connect(instance.get(), &CInstanceUnique::fichiersDemandes, fenetre,
                         [fenetre](const QStringList& demandes) {
                             for (const QString& fichier : demandes) {
                                 fenetre->fiches().ouvrirFiche(fichier);
                             }
                             fenetre->showNormal();
                             fenetre->raise();
                             fenetre->activateWindow();
                         });
    }
    // A signal ends the program in order whatever dialog is open: unsaved
    // changes go to recovery files, shared data to their files. The end of
    // the desktop session does the same, and lets the session end.
    CSignauxArret signaux;
    QObject::connect(&signaux, &CSignauxArret::arretDemande, fenetre,
                     [fenetre] { fenetre->arretUrgence(true); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, fenetre,
                     [fenetre](QSessionManager&) { fenetre->arretUrgence(false); });
    return QApplication::exec();
}
