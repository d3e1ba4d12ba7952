#include "app/mainframe.h"
#include "app/vivadexapp.h"
#include "widgets/plateformeqt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vivadex"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("vivadex"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Qt's own dialogs in French too, when the system has the translation.
    QTranslator traductionQt;
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&traductionQt);
    }

    CPlateformeQt plateforme;
    CHorloge horloge;
    CVivadexApp vivadex(plateforme, horloge, CEnvironnement::duProcessus());
    if (!vivadex.demarrer(QApplication::arguments())) {
        return 1;
    }
    plateforme.definirParent(vivadex.fenetre());
    return QApplication::exec();
}
