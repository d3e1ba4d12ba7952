/*
 * Builds the view of one open fiche: a heading with the pet name, a subtitle and a weight alert,
 * then one tab per section whose bit is set in the fiche's display mask. The constructor creates
 * the pages once, keeps the real ones in pages_, and connects the document's change signal to
 * actualiser, which refreshes the heading and then every page. modeAffichage and optionsFiche run
 * their dialogs over the same fiche and mark the document modified when accepted. A new display
 * mode shows only when the fiche is opened again, because masque_ is read once.
 */
#include "document/vivadexview.h"

#include "document/coeur/entete.h"
#include "document/modeaffichage.h"
#include "document/optionsfiche.h"
#include "pages/animal/coeur/poids.h"
#include "pages/animal/general.h"
#include "pages/animal/nmensuration.h"
#include "pages/animal/observations.h"
#include "pages/animal/quotidien.h"
#include "pages/animal/repas.h"
#include "pages/animal/reproduction.h"
#include "pages/animal/soins.h"
#include "pages/fiche/vivadexdoc.h"
#include "pages/keeping/dangers.h"
#include "pages/keeping/description.h"
#include "pages/keeping/genealogie.h"
#include "pages/keeping/lots.h"
#include "pages/keeping/photos.h"
#include "pages/keeping/proprietaires.h"
#include "widgets/barreonglets.h"
#include "widgets/plateforme.h"
#include "widgets/valeur.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

CVivadexView::CVivadexView(CVivadexDoc& document, const CContexte& contexte, QWidget* parent)
    : QWidget(parent), document_(document), contexte_(contexte), titre_(creerValeur(this)),
      sousTitre_(creerValeur(this)), alertePoids_(creerAlerte(this)),
      onglets_(new QTabWidget(this)), masque_(document.fiche().modeAffichage) {
    QFont police(QStringLiteral("Comic Sans MS"));
    police.setWeight(QFont::Bold);
    police.setUnderline(true);
    police.setPointSize(police.pointSize() + 4);
    titre_->setFont(police);
    auto* entete = new QHBoxLayout;
    entete->addWidget(titre_);
    entete->addSpacing(12);
    // Stretch factor 1 gives the subtitle the spare width, and bottom alignment sets it level with
    // the foot of the larger title.
    entete->addWidget(sousTitre_, 1, Qt::AlignBottom);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(entete);
    disposition->addWidget(alertePoids_);
    disposition->addWidget(onglets_, 1);

    // kOnglets is walked in order, so the tabs follow its order among the bits set in masque_; a
    // section whose bit is clear gets no tab at all.
    for (const CDefinitionOnglet& o : kOnglets) {
        if ((masque_ & o.bit) == 0) {
            continue;
        }
        // creerPage returns null for a section with no page yet; that tab is still added, holding
        // an empty placeholder widget, so the tab count matches the bits set in masque_.
        CPage* page = creerPage(o.onglet);
        if (page != nullptr) {
            pages_.append(page);
        }
        const int position =
            onglets_->addTab(page != nullptr ? static_cast<QWidget*>(page) : new QWidget(this),
                             QString::fromUtf8(o.titre));
        // A page still to come shows its tab greyed.
        onglets_->setTabEnabled(position, page != nullptr);
    }
    // Seven tabs a row: two rows hold a full fiche.
    disposition->insertWidget(disposition->indexOf(onglets_),
                              new CBarreOnglets(*onglets_, 7, this));
    // Connected before the first actualiser call, so every later document change redraws the
    // heading and all pages.
    connect(&document_, &CVivadexDoc::change, this, &CVivadexView::actualiser);
    actualiser();
}

// Maps each tab to its page class, passing the view both as the page's host and as its Qt parent;
// any onglet not listed yields null and a greyed tab.
CPage* CVivadexView::creerPage(COnglet onglet) {
    switch (onglet) {
    case COnglet::General:
        return new CGeneral(*this, this);
    case COnglet::Quotidien:
        return new CQuotidien(*this, this);
    case COnglet::Repas:
        return new CRepas(*this, this);
    case COnglet::Mensuration:
        return new CNMensuration(*this, this);
    case COnglet::Soins:
        return new CSoins(*this, this);
    case COnglet::Reproduction:
        return new CReproduction(*this, this);
    case COnglet::Proprietaires:
        return new CProprietaires(*this, this);
    case COnglet::Dangers:
        return new CDangers(*this, this);
    case COnglet::Terrarium:
        return new CDescription(*this, this);
    case COnglet::Photos:
        return new CPhotos(*this, this);
    case COnglet::Lots:
        return new CLots(*this, this);
    case COnglet::Genealogie:
        return new CGenealogie(*this, this);
    case COnglet::Observations:
        return new CObservations(*this, this);
    default:
        return nullptr;
    }
}

// Refreshes the heading from the general section, recomputes the weight alert from the
// measurements with the loss setting loaded from the suivi location on each call, then refreshes
// each page in tab order.
void CVivadexView::actualiser() {
    const CFGeneral& g = document_.fiche().general;
    titre_->setText(QString::fromStdString(g.petitNom));
    sousTitre_->setText(QString::fromStdString(sousTitreFiche(g)));
    montrerAlerte(alertePoids_, QString::fromStdString(::alertePoids(
                                    document_.fiche().mensurations,
                                    chargerReglagePerte(contexte_.emplacements.suivi))));
    for (CPage* page : pages_) {
        page->actualiser();
    }
}

// When positionOnglet gives no position, the current tab is left as it is.
void CVivadexView::afficherOnglet(COnglet onglet) {
    if (const auto position = positionOnglet(masque_, onglet)) {
        onglets_->setCurrentIndex(*position);
    }
}

// The dialog edits the fiche in place; on accept the document is only marked modified, and this
// view keeps its tabs because masque_ was read at construction.
void CVivadexView::modeAffichage() {
    CModeAffichage dialogue(document_.fiche(), contexte_.plateforme, this);
    if (contexte_.plateforme.executer(dialogue) == QDialog::Accepted) {
        document_.marquerModifie();
        contexte_.plateforme.message(
            QStringLiteral(
                "Vous avez modifié le mode d'affichage.\nLe changement sera appliqué à la "
                "prochaine ouverture de cette fiche."),
            kTitreInformation);
    }
}

// Accepting marks the document modified for every outcome, Inchangee included, since COptionsFiche
// closes with Accepted in that case too.
void CVivadexView::optionsFiche() {
    COptionsFiche dialogue(document_.fiche(), contexte_.plateforme, this);
    if (contexte_.plateforme.executer(dialogue) == QDialog::Accepted) {
        document_.marquerModifie();
    }
}
