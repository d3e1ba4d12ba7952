#include "app/mainframe.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Vivadex"));
    resize(910, 720);
}
