#include "app/mainframe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vivadex"));
    CMainFrame fenetre;
    fenetre.show();
    return QApplication::exec();
}
