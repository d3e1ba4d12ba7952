#include "app/childframe.h"

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &QWidget::showMaximized);
}
