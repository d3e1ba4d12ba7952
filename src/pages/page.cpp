/*
 * Gives every tab its shared services through the host: the platform's messages, and the read-only
 * check and modified mark of the host's document.
 */
#include "pages/page.h"

#include "pages/fiche/vivadexdoc.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"

CPage::CPage(CHoteOnglets& hote, QWidget* parent) : QWidget(parent), hote_(hote) {}

CPlateforme& CPage::plateforme() const {
    return contexte().plateforme;
}

// Callers test this before any change and stop on true; each refused attempt shows the message
// once.
bool CPage::refuserSiLectureSeule() const {
    if (!document().lectureSeule()) {
        return false;
    }
    plateforme().message(QString::fromUtf8(kFicheEnLectureSeule), kTitreInformation);
    return true;
}

void CPage::marquerModifie() const {
    document().marquerModifie();
}
