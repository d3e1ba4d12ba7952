#include "repondeur.h"

#include <QApplication>
#include <QWidget>

CRepondeur::CRepondeur(std::function<void(QWidget*)> reponse) : reponse_(std::move(reponse)) {
    connect(&minuterie_, &QTimer::timeout, this, &CRepondeur::examiner);
    minuterie_.start(10);
}

void CRepondeur::examiner() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == traite_) {
        return;
    }
    traite_ = modal;
    titres_ << modal->windowTitle();
    // Answered outside this timer's event, which does not come again while
    // it runs: the answer may open dialogs of its own.
    QTimer::singleShot(0, this, [this, dialogue = QPointer<QWidget>(modal)] {
        if (dialogue) {
            reponse_(dialogue);
        }
    });
}
