/*
 * A subwindow deleted when closed and maximized at each activation; closeEvent asks the callback,
 * when one is set, and ignores the close when it returns false.
 */
#include "app/childframe.h"

#include "app/icones.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(iconeVivadex());
    connect(this, &QMdiSubWindow::aboutToActivate, this, &QWidget::showMaximized);
}

void CChildFrame::closeEvent(QCloseEvent* evenement) {
    if (avantFermeture_ && !avantFermeture_()) {
        evenement->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(evenement);
}
