/*
 * Shows the family tree around a current individual, reached from the fiche's own general record
 * by following chemin_, to which passer appends true for the father and false for the mother.
 * individuCourant resolves that path on every use and falls back to the root when the path no
 * longer resolves. The relative and offspring buttons open read-only views of the records. ajouter
 * links offspring fiches and is enabled only at the root. Each change to chemin_ is followed by
 * actualiser.
 */
#include "pages/keeping/genealogie.h"

#include "horloge.h"
#include "pages/animal/vuegeneral.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

CGenealogie::CGenealogie(CHoteOnglets& hote, QWidget* parent)
    : CPage(hote, parent), courant_(new QPushButton(this)), progeniture_(new QListWidget(this)),
      ajouter_(new QPushButton(QStringLiteral("Ajouter"), this)) {
    // The six buttons take their labels from kRoles. A click resolves the relatives at that
    // moment, so it follows the current path. voir ignores a missing relative.
    for (std::size_t i = 0; i < parents_.size(); ++i) {
        parents_[i] = new QPushButton(QString::fromUtf8(kRoles[i]), this);
        connect(parents_[i], &QPushButton::clicked, this,
                [this, i] { voir(parents(individuCourant())[i]); });
    }
    auto* arbre = new QGridLayout;
    arbre->addWidget(new QLabel(QStringLiteral("Grand parents :"), this), 0, 0);
    // Entries 0 to 3 are the grandparents on row 0. Entries 4 and 5, the parents, each span two
    // columns on row 1.
    for (int i = 0; i < 4; ++i) {
        arbre->addWidget(parents_[static_cast<std::size_t>(i)], 0, i + 1);
    }
    arbre->addWidget(new QLabel(QStringLiteral("Parents :"), this), 1, 0);
    arbre->addWidget(parents_[4], 1, 1, 1, 2);
    arbre->addWidget(parents_[5], 1, 3, 1, 2);
    arbre->addWidget(new QLabel(QStringLiteral("Individu courant :"), this), 2, 0);
    arbre->addWidget(courant_, 2, 1, 1, 4);

    progeniture_->setAccessibleName(QStringLiteral("Progéniture"));
    auto* groupeProgeniture = new QGroupBox(QStringLiteral("Progéniture"), this);
    auto* dansProgeniture = new QVBoxLayout(groupeProgeniture);
    dansProgeniture->addWidget(progeniture_, 1);
    dansProgeniture->addWidget(ajouter_, 0, Qt::AlignRight);
    auto* actions = new QGroupBox(QStringLiteral("Actions"), this);
    auto* dansActions = new QVBoxLayout(actions);
    const auto action = [&](const char* texte, void (CGenealogie::*methode)()) {
        auto* bouton = new QPushButton(QString::fromUtf8(texte), this);
        connect(bouton, &QPushButton::clicked, this, methode);
        dansActions->addWidget(bouton);
    };
    action("Passer le père comme individu courant", &CGenealogie::passerAuPere);
    action("Passer la mère comme individu courant", &CGenealogie::passerALaMere);
    action("Recentrer sur l'individu de la fiche", &CGenealogie::recentrer);
    dansActions->addStretch(1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(groupeProgeniture, 1);
    bas->addWidget(actions);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(arbre);
    disposition->addLayout(bas, 1);

    connect(courant_, &QPushButton::clicked, this, [this] { voir(&individuCourant()); });
    connect(progeniture_, &QListWidget::itemDoubleClicked, this, [this] {
        const auto& descendants = individuCourant().descendants;
        // Rows match descendant indices because actualiser adds them in order. The bounds test
        // covers a list that has no current row.
        const int rang = progeniture_->currentRow();
        if (rang >= 0 && static_cast<std::size_t>(rang) < descendants.size()) {
            voir(&descendants[static_cast<std::size_t>(rang)]);
        }
    });
    connect(ajouter_, &QPushButton::clicked, this, &CGenealogie::ajouter);
}

// A path the tree no longer has leads back to the fiche's own record.
const CFGeneral& CGenealogie::individuCourant() {
    const CFGeneral& racine = document().fiche().general;
    // A null result means the path no longer leads anywhere, so it is cleared and the root record
    // is shown.
    const CFGeneral* courant = individu(racine, chemin_);
    if (courant == nullptr) {
        chemin_.clear();
        return racine;
    }
    return *courant;
}

void CGenealogie::actualiser() {
    const CFGeneral& courant = individuCourant();
    courant_->setText(QString::fromStdString(courant.petitNom));
    // relatifs is indexed like parents_; a missing relative keeps its role label.
    const auto relatifs = parents(courant);
    for (std::size_t i = 0; i < parents_.size(); ++i) {
        parents_[i]->setText(relatifs[i] != nullptr ? QString::fromStdString(relatifs[i]->petitNom)
                                                    : QString::fromUtf8(kRoles[i]));
    }
    progeniture_->clear();
    for (std::size_t i = 0; i < courant.descendants.size(); ++i) {
        // Descendant lines are numbered from 1.
        progeniture_->addItem(
            QString::fromStdString(ligneDescendant(i + 1, courant.descendants[i])));
    }
    // Linking offspring applies only to the fiche's own individual, so the button is enabled only
    // when the path is empty.
    ajouter_->setEnabled(chemin_.empty());
}

void CGenealogie::voir(const CFGeneral* general) {
    if (general == nullptr) {
        return;
    }
    CVueGeneral dialogue(*general, this);
    plateforme().executer(dialogue);
}

void CGenealogie::passer(bool pere) {
    const CFGeneral& courant = individuCourant();
    // With pere true, the father is tested. A missing parent leaves the path unchanged. The page
    // is refreshed in both cases.
    if (pere ? !courant.pere : !courant.mere) {
        plateforme().message(pere ? QStringLiteral("Il n'y a pas de père")
                                  : QStringLiteral("Il n'y a pas de mère"),
                             kTitreApplication);
    } else {
        chemin_.push_back(pere);
    }
    actualiser();
}

void CGenealogie::passerAuPere() {
    passer(true);
}

void CGenealogie::passerALaMere() {
    passer(false);
}

void CGenealogie::recentrer() {
    chemin_.clear();
    actualiser();
}

void CGenealogie::ajouter() {
    // The sex check comes before the read-only check, so its message appears even in a read-only
    // document.
    if (!peutEtreParent(document().fiche().general)) {
        plateforme().message(QString::fromUtf8(kSexeARenseigner), kTitreApplication);
        return;
    }
    if (refuserSiLectureSeule()) {
        return;
    }
    const QStringList choisis = plateforme().fichierAOuvrir(
        QStringLiteral("Sélection :"), QStringLiteral("Vivadex (*.vdx)"), true);
    // A cancelled file choice still refreshes the page and then leaves.
    if (choisis.isEmpty()) {
        actualiser();
        return;
    }
    std::vector<std::filesystem::path> fichiers;
    for (const QString& chemin : choisis) {
        fichiers.emplace_back(chemin.toStdString());
    }
    // The link is stamped with the context clock's current time.
    const CLiaison liaison =
        lierDescendants(document().fiche(), fichiers, contexte().horloge.maintenant());
    // The document is marked modified only when at least one descendant was added.
    if (liaison.ajoutes > 0) {
        marquerModifie();
    }
    for (const std::string& message : messagesLiaison(liaison)) {
        plateforme().message(QString::fromStdString(message), kTitreApplication);
    }
    // Each fiche written to that is also open in another window gets a warning, since saving that
    // window would erase the new link.
    for (const std::string& ecrit : liaison.ecrits) {
        if (contexte().ficheOuverte(ecrit)) {
            plateforme().message(
                QStringLiteral("La fiche %1 est aussi ouverte dans une fenêtre, qui ne montre pas "
                               "le lien qui vient d'y être écrit.\nFermez cette fenêtre sans "
                               "l'enregistrer, puis rouvrez la fiche : l'enregistrer effacerait "
                               "le lien.")
                    .arg(QString::fromStdString(ecrit)),
                kTitreApplication);
        }
    }
    // Refreshes so the new offspring appear in the list.
    actualiser();
}
