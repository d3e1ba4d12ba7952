/*
 * Builds the common layout of the dated-list pages and runs their add, modify and delete buttons,
 * leaving record access to a subclass's pure virtuals. actualiser asks the subclass how many
 * records exist and which are listed, keeps in lignes_ the fiche position behind each row, and
 * fills the list; positionSelectionnee maps the selected row back through lignes_. Each change
 * checks the read-only protection first, then hands over to editer or effacer; a deletion also
 * marks the document modified.
 */
#include "pages/pagedatee.h"

#include "pages/coeur/listedatee.h"
#include "widgets/plateforme.h"
#include "widgets/valeur.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown when modify or delete finds no selected row.
const QString kSansSelection = QStringLiteral("Sélectionnez d'abord ce qui doit être modifié !");

} // namespace

CPageDatee::CPageDatee(CHoteOnglets& hote, QWidget* parent, const CDispositionPage& disposition)
    : CPage(hote, parent), ordre_(disposition.ordre),
      premiereSelectionnee_(disposition.premiereSelectionnee), liste_(new QListWidget(this)),
      colonneListe_(new QVBoxLayout), entete_(new QVBoxLayout), boutons_(new QHBoxLayout),
      ajouter_(new QPushButton(disposition.ajouter, this)) {
    liste_->setUniformItemSizes(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without a details title there is no frame and champsDetails_ stays null, so ajouterValeur
    // and ajouterNote need a title; the buttons then go under the list instead of under the
    // details.
    if (!disposition.titreDetails.isEmpty()) {
        details_ = new QGroupBox(disposition.titreDetails, this);
        champsDetails_ = new QFormLayout(details_);
        auto* titreListe = new QLabel(disposition.legendeListe, this);
        titreListe->setBuddy(liste_);
        colonneListe_->addWidget(titreListe);
    }
    liste_->setAccessibleName(QStringLiteral("Liste"));
    colonneListe_->addWidget(liste_, 1);

    auto* supprimer = new QPushButton(disposition.supprimer, this);
    auto* modifier = new QPushButton(disposition.modifier, this);
    ajouter_->setDefault(true);
    boutons_->addWidget(supprimer);
    boutons_->addWidget(ajouter_);
    boutons_->addWidget(modifier);

    auto* page = new QVBoxLayout(this);
    page->addLayout(entete_);
    auto* disposer = new QHBoxLayout;
    page->addLayout(disposer, 1);
    if (details_ != nullptr) {
        auto* droite = new QVBoxLayout;
        droite->addWidget(details_, 1);
        droite->addLayout(boutons_);
        disposer->addLayout(colonneListe_, 1);
        disposer->addLayout(droite, 2);
    } else {
        colonneListe_->addLayout(boutons_);
        disposer->addLayout(colonneListe_, 1);
    }

    // Each change of selection refreshes the subclass's details; actualiser blocks this signal
    // while rebuilding and calls afficherDetails once itself.
    connect(liste_, &QListWidget::itemSelectionChanged, this,
            [this] { afficherDetails(positionSelectionnee()); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, &CPageDatee::modifier);
    connect(ajouter_, &QPushButton::clicked, this, &CPageDatee::ajouter);
    connect(modifier, &QPushButton::clicked, this, &CPageDatee::modifier);
    connect(supprimer, &QPushButton::clicked, this, &CPageDatee::supprimer);
}

QPushButton* CPageDatee::ajouterBouton(const QString& texte) {
    auto* bouton = new QPushButton(texte, this);
    boutons_->addWidget(bouton);
    return bouton;
}

QLabel* CPageDatee::ajouterValeur(const QString& etiquette, const QString& unite) {
    QLabel* valeur = creerValeur(this);
    if (unite.isEmpty()) {
        champsDetails_->addRow(etiquette, valeur);
        return valeur;
    }
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(valeur);
    rangee->addWidget(new QLabel(unite, this));
    rangee->addStretch(1);
    champsDetails_->addRow(etiquette, rangee);
    return valeur;
}

QPlainTextEdit* CPageDatee::ajouterNote(const QString& etiquette) {
    auto* note = new QPlainTextEdit(this);
    note->setReadOnly(true);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (etiquette.isEmpty()) {
        champsDetails_->addRow(note);
    } else {
        champsDetails_->addRow(etiquette, note);
    }
    return note;
}

// The lines are gathered first and put in the list in one go, which keeps
// long histories quick to show.
void CPageDatee::actualiser() {
    // lignes_ holds, row by row, the fiche position each row shows, only for the positions listee
    // accepts.
    lignes_ = lignesDeListe(nombre(), [this](std::size_t p) { return listee(p); });
    QStringList textes;
    textes.reserve(static_cast<qsizetype>(lignes_.size()));
    for (const std::size_t position : lignes_) {
        textes.append(ligne(position));
    }
    // Blocked so clearing and refilling emit no selection change per step; the afficherDetails
    // call after it covers the result, with nullopt when no row is selected.
    const QSignalBlocker silence(liste_);
    liste_->clear();
    liste_->addItems(textes);
    if (premiereSelectionnee_ && !lignes_.empty()) {
        liste_->setCurrentRow(0);
    }
    afficherDetails(positionSelectionnee());
}

std::optional<std::size_t> CPageDatee::positionSelectionnee() const {
    const QList<QListWidgetItem*> choisies = liste_->selectedItems();
    if (choisies.isEmpty()) {
        return std::nullopt;
    }
    const int rang = liste_->row(choisies.first());
    // A row beyond lignes_ counts as no selection instead of indexing past its end.
    if (rang < 0 || static_cast<std::size_t>(rang) >= lignes_.size()) {
        return std::nullopt;
    }
    return lignes_[static_cast<std::size_t>(rang)];
}

// Return and Enter click the add button, so the read-only check and the dialog run as for a mouse
// click; other keys go to the base class.
void CPageDatee::keyPressEvent(QKeyEvent* evenement) {
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        ajouter_->click();
        return;
    }
    CPage::keyPressEvent(evenement);
}

void CPageDatee::ajouter() {
    if (refuserSiLectureSeule()) {
        return;
    }
    editer(CModeSaisie::nouveau());
}

void CPageDatee::modifier() {
    if (refuserSiLectureSeule()) {
        return;
    }
    const std::optional<std::size_t> position = positionSelectionnee();
    if (!position) {
        plateforme().message(kSansSelection, kTitreInformation);
        return;
    }
    editer(CModeSaisie::edition(*position));
}

// With LectureSeuleDAbord a protected fiche is refused before the question; with QuestionDAbord
// the keeper answers first, then protection and selection are checked. In the first order an empty
// selection is asked about and then nothing happens.
void CPageDatee::supprimer() {
    if (ordre_ == COrdreSuppression::LectureSeuleDAbord && refuserSiLectureSeule()) {
        return;
    }
    if (!plateforme().question(QStringLiteral("Etes vous sûr de vouloir supprimer la sélection ?"),
                               kTitreConfirmation)) {
        return;
    }
    if (ordre_ == COrdreSuppression::QuestionDAbord) {
        if (refuserSiLectureSeule()) {
            return;
        }
        if (!positionSelectionnee()) {
            plateforme().message(kSansSelection, kTitreInformation);
            return;
        }
    }
    effacerSelection();
}

// The document is marked modified only when a record was erased.
void CPageDatee::effacerSelection() {
    if (const std::optional<std::size_t> position = positionSelectionnee()) {
        effacer(*position);
        marquerModifie();
    }
}
