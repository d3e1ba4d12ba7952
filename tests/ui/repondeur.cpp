#include "repondeur.h"

#include <QApplication>
#include <QWidget>

CRepondeur::CRepondeur(std::function<void(QWidget*)> reponse) : reponse_(std::move(reponse)) {
    connect(&minuterie_, &QTimer::timeout, this, &CRepondeur::examiner);
    minuterie_.start(10);
}

void CRepondeur::examiner() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    titres_ << modal->windowTitle();
    reponse_(modal);
}
