/*
 * Builds the shared dated-list page, with the list on the left and the details frame and buttons
 * on the right. It also turns list rows into positions in the fiche's list. Subclasses supply the
 * count, the line texts, the details, the editing and the removal. The list shows the newest
 * record on row 0, so every row is converted back to a position before a subclass is called.
 */
#include "pages/animal/pagedatee.h"

#include "app/plateforme.h"
#include "document/vivadexview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CPageDatee::CPageDatee(CVivadexView& vue, const QString& titreDetails, const CBoutons& boutons)
    : CPage(vue), liste_(new QListWidget(this)), details_(new QGroupBox(titreDetails, this)) {
    // With one row height for all items, the list does not measure every row, which keeps long
    // histories quick.
    liste_->setUniformItemSizes(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* titreListe = new QLabel(QStringLiteral("Date"), this);
    titreListe->setBuddy(liste_);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(titreListe);
    gauche->addWidget(liste_, 1);

    auto* supprimer = new QPushButton(boutons.supprimer, this);
    auto* ajouter = new QPushButton(boutons.ajouter, this);
    auto* modifier = new QPushButton(boutons.modifier, this);
    // Enter on the page presses Ajouter.
    ajouter->setDefault(true);
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(supprimer);
    rangee->addWidget(ajouter);
    rangee->addWidget(modifier);
    auto* droite = new QVBoxLayout;
    droite->addWidget(details_, 1);
    droite->addLayout(rangee);

    auto* disposition = new QHBoxLayout(this);
    // The list takes one third of the width and the details two thirds.
    disposition->addLayout(gauche, 1);
    disposition->addLayout(droite, 2);

    // Each change of row refreshes the details. When the row is cleared, the details are cleared
    // too.
    connect(liste_, &QListWidget::currentRowChanged, this,
            [this] { afficherDetails(positionSelectionnee()); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, &CPageDatee::modifier);
    connect(ajouter, &QPushButton::clicked, this, &CPageDatee::ajouter);
    connect(modifier, &QPushButton::clicked, this, &CPageDatee::modifier);
    connect(supprimer, &QPushButton::clicked, this, &CPageDatee::supprimer);
}

// The newest record on the first row: the lines are gathered from the tail
// and put in the list in one go, which keeps long histories quick to show.
void CPageDatee::actualiser() {
    const std::size_t n = nombre();
    QStringList lignes;
    lignes.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = n; i-- > 0;) {
        lignes.append(ligne(i));
    }
    // The blocker stops clear() and setCurrentRow() from emitting currentRowChanged for each step.
    // The details are therefore shown once, explicitly, below.
    const QSignalBlocker silence(liste_);
    liste_->clear();
    liste_->addItems(lignes);
    // An empty list keeps no current row, so afficherDetails receives nullopt and clears the
    // frame.
    if (n > 0) {
        liste_->setCurrentRow(0);
    }
    afficherDetails(positionSelectionnee());
}

// Row r maps to position n - 1 - r. With 5 records, row 0 is position 4 (the newest) and row 4 is
// position 0. Row -1, meaning no selection, or a row at or past n gives nullopt.
std::optional<std::size_t> CPageDatee::positionSelectionnee() const {
    const int ligne = liste_->currentRow();
    const std::size_t n = nombre();
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= n) {
        return std::nullopt;
    }
    return n - 1 - static_cast<std::size_t>(ligne);
}

void CPageDatee::ajouter() {
    if (vue().refuserSiLectureSeule()) {
        return;
    }
    // -1 is the signal for a new record in editer.
    editer(-1);
}

// Refuses in read-only mode and needs a selection. The keeper is told when nothing is selected
// instead of a dialog opening empty.
void CPageDatee::modifier() {
    if (vue().refuserSiLectureSeule()) {
        return;
    }
    const std::optional<std::size_t> position = positionSelectionnee();
    if (!position) {
        vue().contexte().plateforme.message(
            QStringLiteral("Sélectionnez d'abord ce qui doit être modifié !"), kTitreInformation);
        return;
    }
    editer(static_cast<int>(*position));
}

// The confirmation comes before the selection is looked at. Marking the document modified
// afterwards makes every page of the fiche show itself again.
void CPageDatee::supprimer() {
    if (!vue().contexte().plateforme.question(
            QStringLiteral("Etes vous sûr de vouloir supprimer la sélection ?"),
            kTitreConfirmation)) {
        return;
    }
    if (const std::optional<std::size_t> position = positionSelectionnee()) {
        effacer(*position);
    }
    vue().marquerModifie();
}
