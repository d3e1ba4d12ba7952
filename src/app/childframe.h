#pragma once

#include <QMdiSubWindow>

// The window of a fiche or of the explorer in the main window's work area,
// shown maximized whenever it is activated.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* parent = nullptr);
};
