#pragma once

#include <QMdiSubWindow>
#include <functional>

// The window of a fiche or of the explorer in the main window's work area,
// shown maximized whenever it is activated.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit CChildFrame(QWidget* parent = nullptr);

    // Asked before the window closes; false keeps it open.
    void definirAvantFermeture(std::function<bool()> avantFermeture) {
        avantFermeture_ = std::move(avantFermeture);
    }

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    std::function<bool()> avantFermeture_;
};
