/*
 * The general-information page shows the fiche's general record through CAffichageGeneral, with
 * buttons that jump to the owners and dangers tabs. modifier opens CEditionGeneral on the record
 * itself, so an accepted dialog has already written it, and the page only marks the document
 * modified. actualiser redraws the display from the record.
 */
#include "pages/animal/general.h"

#include "pages/animal/affichagegeneral.h"
#include "pages/animal/editiongeneral.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CGeneral::CGeneral(CHoteOnglets& hote, QWidget* parent)
    : CPage(hote, parent), affichage_(new CAffichageGeneral(this)) {
    auto* proprietaires = new QPushButton(QStringLiteral("Propriétaires"), this);
    auto* modifier = new QPushButton(QStringLiteral("Modifier l'individu"), this);
    auto* dangers = new QPushButton(QStringLiteral("Dangers"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(proprietaires);
    boutons->addWidget(modifier);
    boutons->addWidget(dangers);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(affichage_, 1);
    disposition->addLayout(boutons);

    // By identity: on a fiche that hides some tabs, a position would show
    // another page.
    connect(proprietaires, &QPushButton::clicked, this,
            [this] { this->hote().afficherOnglet(COnglet::Proprietaires); });
    connect(dangers, &QPushButton::clicked, this,
            [this] { this->hote().afficherOnglet(COnglet::Dangers); });
    connect(modifier, &QPushButton::clicked, this, &CGeneral::modifier);
}

void CGeneral::actualiser() {
    affichage_->afficher(document().fiche().general);
}

void CGeneral::modifier() {
    // A read-only fiche stops here, before the dialog can write anything.
    if (refuserSiLectureSeule()) {
        return;
    }
    CFGeneral& general = document().fiche().general;
    CEditionGeneral dialogue(contexte(), general, this);
    // On rejection the record is untouched, since only the dialog's accept writes it.
    if (plateforme().executer(dialogue) == QDialog::Accepted) {
        marquerModifie();
    }
}

QStringList CGeneral::textes() const {
    return affichage_->textes();
}

QLabel* CGeneral::petitNom() const {
    return affichage_->petitNom();
}
