#include "document/vivadexview.h"

#include "app/plateforme.h"
#include "document/modeaffichage.h"
#include "document/optionsfiche.h"
#include "document/vivadexdoc.h"
#include "pages/animal/general.h"
#include "pages/animal/repas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

CVivadexView::CVivadexView(CVivadexDoc& document, const CContexte& contexte, QWidget* parent)
    : QWidget(parent), document_(document), contexte_(contexte), titre_(new QLabel(this)),
      sousTitre_(new QLabel(this)), onglets_(new QTabWidget(this)) {
    QFont police(QStringLiteral("Comic Sans MS"));
    police.setWeight(QFont::Bold);
    police.setUnderline(true);
    police.setPointSize(police.pointSize() + 4);
    titre_->setFont(police);
    auto* entete = new QHBoxLayout;
    entete->addWidget(titre_);
    entete->addSpacing(12);
    entete->addWidget(sousTitre_, 1, Qt::AlignBottom);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(entete);
    disposition->addWidget(onglets_, 1);

    // The tabs are chosen once, when the view opens.
    for (const CDefinitionOnglet& o : kOnglets) {
        if ((document_.fiche().modeAffichage & o.bit) == 0) {
            continue;
        }
        CPage* page = creerPage(o.onglet);
        if (page != nullptr) {
            pages_.append(page);
        }
        onglets_->addTab(page != nullptr ? static_cast<QWidget*>(page) : new QWidget(this),
                         QString::fromUtf8(o.titre));
    }
    connect(&document_, &CVivadexDoc::change, this, &CVivadexView::actualiser);
    actualiser();
}

CPage* CVivadexView::creerPage(COnglet onglet) {
    switch (onglet) {
    case COnglet::General:
        return new CGeneral(*this);
    case COnglet::Repas:
        return new CRepas(*this);
    default:
        return nullptr;
    }
}

void CVivadexView::actualiser() {
    const CFGeneral& g = document_.fiche().general;
    const auto qt = [](const std::string& s) { return QString::fromStdString(s); };
    titre_->setText(qt(g.petitNom));
    sousTitre_->setText(qt(g.genre) + QStringLiteral("  ") + qt(g.espece) + QStringLiteral("  ( ") +
                        qt(g.nomVernaculaire) + QStringLiteral(" )  ") + qt(g.sexe));
    for (CPage* page : pages_) {
        page->actualiser();
    }
}

bool CVivadexView::refuserSiLectureSeule() const {
    if (!document_.lectureSeule()) {
        return false;
    }
    contexte_.plateforme.message(QStringLiteral("Cette fiche est en lecture seule"),
                                 kTitreInformation);
    return true;
}

void CVivadexView::marquerModifie() {
    document_.marquerModifie();
}

void CVivadexView::activerOnglet(int position) {
    if (position < onglets_->count()) {
        onglets_->setCurrentIndex(position);
    }
}

void CVivadexView::modeAffichage() {
    CModeAffichage dialogue(document_.fiche(), contexte_.plateforme, this);
    if (dialogue.exec() == QDialog::Accepted) {
        marquerModifie();
        contexte_.plateforme.message(
            QStringLiteral(
                "Vous avez modifié le mode d'affichage.\nLe changement sera appliqué à la "
                "prochaine ouverture de cette fiche."),
            kTitreInformation);
    }
}

void CVivadexView::optionsFiche() {
    COptionsFiche dialogue(document_.fiche(), contexte_.plateforme, this);
    if (dialogue.exec() == QDialog::Accepted) {
        marquerModifie();
    }
}
