/*
 * Shows the chosen terrarium's dates, dimensions, description and base climate in eighteen labels,
 * and its climate variations split over four lists, one per variation type. Two index maps tie the
 * widgets to the fiche: terrariums_ turns a selector entry into a position in the fiche's
 * terrarium list, and lignes_ turns a list row into a position in that terrarium's variations.
 * actualiser rebuilds the first map and afficher the second, so both must run again after the
 * fiche changes before any entry or row is used. The chosen entry is kept in
 * document().selectionTerrarium. The add, edit and delete actions open dialogs or erase entries
 * and call marquerModifie.
 */
#include "pages/keeping/description.h"

#include "pages/animal/graphiques.h"
#include "pages/coeur/listedatee.h"
#include "pages/fiche/vivadexdoc.h"
#include "pages/keeping/coeur/terrarium.h"
#include "pages/keeping/nouveauterrarium.h"
#include "pages/keeping/nouvellevariation.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"
#include "widgets/valeur.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Placeholder shown in every value label while no terrarium is chosen.
const QString kVide = QStringLiteral("....");
const QString kConfirmation = QStringLiteral("Etes vous sûr de vouloir supprimer la sélection ?");

// The fields of a terrarium in the order of the page: the dates and the
// dimensions, the description, then the type.
QStringList textesDe(const CFTerrarium& t) {
    // The order must match the labels the constructor creates: 3 fixed fields, then 7 description
    // fields, then 8 type fields, 18 in all, so text i goes to valeursAffichees_[i].
    QStringList textes{QString::fromStdString(t.dateCreation),
                       QString::fromStdString(t.dateArrivee), QString::fromStdString(t.dimensions)};
    for (const CChampTerrarium& c : kChampsDescription) {
        textes << QString::fromStdString(t.*c.membre);
    }
    for (const CChampTerrarium& c : kChampsType) {
        textes << QString::fromStdString(t.*c.membre);
    }
    return textes;
}

} // namespace

CDescription::CDescription(CHoteOnglets& hote, QWidget* parent)
    : CPage(hote, parent), selecteur_(new QComboBox(this)) {
    // Each call appends its labels to valeursAffichees_, so the information group's ten labels
    // come first and the type group's eight follow.
    const auto ajouterValeurs = [this](QGroupBox* groupe, const QStringList& etiquettes) {
        auto* formulaire = new QFormLayout(groupe);
        for (const QString& etiquette : etiquettes) {
            QLabel* valeur = creerValeur(this, kVide);
            valeur->setWordWrap(true);
            valeursAffichees_.push_back(valeur);
            formulaire->addRow(etiquette, valeur);
        }
    };
    auto* informations =
        new QGroupBox(QStringLiteral("Informations générales sur le terrarium sélectionné"), this);
    // These three labels match the three fields textesDe puts before the description table.
    QStringList etiquettes{QStringLiteral("Date de creation/achat :"),
                           QStringLiteral("Date d'arrivée de l'animal :"),
                           QStringLiteral("Dimensions :")};
    for (const CChampTerrarium& c : kChampsDescription) {
        etiquettes << QString::fromUtf8(c.etiquettePage);
    }
    ajouterValeurs(informations, etiquettes);
    auto* type = new QGroupBox(QStringLiteral("Type de terrarium"), this);
    etiquettes.clear();
    for (const CChampTerrarium& c : kChampsType) {
        etiquettes << QString::fromUtf8(c.etiquettePage);
    }
    ajouterValeurs(type, etiquettes);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(informations);
    gauche->addWidget(type);
    gauche->addStretch(1);

    // Creates a button wired to one of the page's actions.
    const auto bouton = [this](const QString& texte, void (CDescription::*action)()) {
        auto* b = new QPushButton(texte, this);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    auto* terrarium = new QGroupBox(QStringLiteral("Terrarium"), this);
    auto* grilleTerrarium = new QGridLayout(terrarium);
    grilleTerrarium->addWidget(new QLabel(QStringLiteral("Sélection du terrarium :"), this), 0, 0);
    grilleTerrarium->addWidget(selecteur_, 0, 1);
    grilleTerrarium->addWidget(
        bouton(QStringLiteral("Ajouter un terrarium"), &CDescription::ajouterTerrarium), 1, 0);
    grilleTerrarium->addWidget(
        bouton(QStringLiteral("Modifier le terrarium"), &CDescription::modifierTerrarium), 1, 1);
    grilleTerrarium->addWidget(
        bouton(QStringLiteral("Supprimer le terrarium"), &CDescription::supprimerTerrarium), 2, 0);
    grilleTerrarium->addWidget(bouton(QStringLiteral("Graphiques"), &CDescription::graphiques), 2,
                               1);

    auto* variations = new QGroupBox(QStringLiteral("Variations"), this);
    auto* colonneVariations = new QVBoxLayout(variations);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(
        bouton(QStringLiteral("Ajouter une variation"), &CDescription::ajouterVariation));
    boutons->addWidget(
        bouton(QStringLiteral("Modifier la variation"), &CDescription::modifierVariation));
    boutons->addWidget(
        bouton(QStringLiteral("Supprimer la variation"), &CDescription::supprimerVariation));
    colonneVariations->addLayout(boutons);
    auto* grilleListes = new QGridLayout;
    // Types are placed in a 2×2 grid at row t / 2 and column t % 2. Type 0 sits at (0,0), 1 at
    // (0,1), 2 at (1,0) and 3 at (1,1).
    for (std::size_t t = 0; t < kTypesVariation.size(); ++t) {
        listes_[t] = new QListWidget(this);
        valeurs_[t] = creerCaseValeur(this);
        auto* titre = new QLabel(QString::fromUtf8(kTypesVariation[t].titre), this);
        titre->setBuddy(listes_[t]);
        auto* ligneValeur = new QHBoxLayout;
        ligneValeur->addWidget(new QLabel(QStringLiteral("Variation :"), this));
        ligneValeur->addWidget(valeurs_[t], 1);
        // Units of one width: the four boxes line up.
        auto* unite = new QLabel(QString::fromUtf8(kTypesVariation[t].unite), this);
        // Every unit label, including the empty one, takes the width of the text "min.".
        unite->setFixedWidth(unite->fontMetrics().horizontalAdvance(QStringLiteral("min.")));
        ligneValeur->addWidget(unite);
        auto* case_ = new QVBoxLayout;
        case_->addWidget(titre);
        case_->addWidget(listes_[t], 1);
        case_->addLayout(ligneValeur);
        grilleListes->addLayout(case_, static_cast<int>(t / 2), static_cast<int>(t % 2));
        // t is captured by value, so each list reports its own type to choisirVariation.
        connect(listes_[t], &QListWidget::itemSelectionChanged, this,
                [this, t] { choisirVariation(t); });
    }
    colonneVariations->addLayout(grilleListes, 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(terrarium);
    droite->addWidget(variations, 1);

    auto* disposition = new QHBoxLayout(this);
    disposition->addLayout(gauche, 1);
    disposition->addLayout(droite, 1);
    // Connected after construction. actualiser blocks this signal while it refills the selector.
    connect(selecteur_, &QComboBox::currentIndexChanged, this, &CDescription::choisirTerrarium);
}

void CDescription::actualiser() {
    const std::vector<CFTerrarium>& terrariums = document().fiche().terrariums;
    // The predicate accepts every position, so each terrarium gets one selector entry, mapped by
    // lignesDeListe.
    terrariums_ = lignesDeListe(terrariums.size(), [](std::size_t) { return true; });
    // Without the blocker, the first addItem would make entry 0 current and choisirTerrarium would
    // store 0 before the stored entry is read below, overwriting the saved choice.
    const QSignalBlocker silence(selecteur_);
    selecteur_->clear();
    for (std::size_t position : terrariums_) {
        selecteur_->addItem(QString::fromStdString(entreeSelecteur(terrariums[position])));
    }
    const int entree = document().selectionTerrarium;
    // A stored entry of -1, for example after a deletion, or one past the end selects nothing and
    // shows the placeholders.
    if (entree >= 0 && static_cast<std::size_t>(entree) < terrariums_.size()) {
        selecteur_->setCurrentIndex(entree);
        afficher(&terrariums[terrariums_[static_cast<std::size_t>(entree)]]);
    } else {
        selecteur_->setCurrentIndex(-1);
        afficher(nullptr);
    }
}

std::optional<std::size_t> CDescription::terrariumChoisi() const {
    // The result is a position in the fiche's list, not the selector entry.
    const int entree = selecteur_->currentIndex();
    if (entree < 0 || static_cast<std::size_t>(entree) >= terrariums_.size()) {
        return std::nullopt;
    }
    return terrariums_[static_cast<std::size_t>(entree)];
}

// entree is the selector index, stored so the choice survives a tab change; the display itself
// uses the mapped position.
void CDescription::choisirTerrarium(int entree) {
    const std::optional<std::size_t> position = terrariumChoisi();
    if (!position) {
        return;
    }
    afficher(&document().fiche().terrariums[*position]);
    document().selectionTerrarium = entree;
}

void CDescription::afficher(const CFTerrarium* terrarium) {
    // textes is empty for a null terrarium, and the same null test guards each index into it.
    const QStringList textes = terrarium != nullptr ? textesDe(*terrarium) : QStringList();
    for (std::size_t i = 0; i < valeursAffichees_.size(); ++i) {
        valeursAffichees_[i]->setText(terrarium != nullptr ? textes[static_cast<int>(i)] : kVide);
    }
    for (std::size_t t = 0; t < listes_.size(); ++t) {
        // The blocker keeps clear() from firing choisirVariation while the list is rebuilt.
        const QSignalBlocker silence(listes_[t]);
        listes_[t]->clear();
        valeurs_[t]->clear();
        // Row r of list t then shows variations[lignes_[t][r]].date, so lignes_ must be rebuilt
        // together with the list.
        lignes_[t] = terrarium != nullptr ? variationsDuType(*terrarium, static_cast<int>(t))
                                          : std::vector<std::size_t>();
        for (std::size_t position : lignes_[t]) {
            listes_[t]->addItem(QString::fromStdString(terrarium->variations[position].date));
        }
    }
}

void CDescription::choisirVariation(std::size_t type) {
    const std::optional<std::size_t> terrarium = terrariumChoisi();
    const QList<QListWidgetItem*> choix = listes_[type]->selectedItems();
    if (!terrarium || choix.isEmpty()) {
        return;
    }
    // The row goes through lignes_ to reach the position in the terrarium's variations.
    const std::size_t ligne = static_cast<std::size_t>(listes_[type]->row(choix.front()));
    const CFTerrarium& t = document().fiche().terrariums[*terrarium];
    valeurs_[type]->setText(QString::fromStdString(t.variations[lignes_[type][ligne]].valeur));
    // One variation is chosen at a time, and only its value is shown.
    for (std::size_t autre = 0; autre < listes_.size(); ++autre) {
        if (autre != type) {
            const QSignalBlocker silence(listes_[autre]);
            listes_[autre]->clearSelection();
            valeurs_[autre]->clear();
        }
    }
}

// The first list with a selection wins. choisirVariation leaves at most one list selected.
std::optional<CDescription::CVariationChoisie> CDescription::variationChoisie() const {
    const std::optional<std::size_t> terrarium = terrariumChoisi();
    if (!terrarium) {
        return std::nullopt;
    }
    for (std::size_t t = 0; t < listes_.size(); ++t) {
        const QList<QListWidgetItem*> choix = listes_[t]->selectedItems();
        if (!choix.isEmpty()) {
            const auto ligne = static_cast<std::size_t>(listes_[t]->row(choix.front()));
            return CVariationChoisie{*terrarium, lignes_[t][ligne]};
        }
    }
    return std::nullopt;
}

void CDescription::deselectionnerVariations() {
    // No blocker here: each clear emits itemSelectionChanged, and choisirVariation returns early
    // because nothing is selected.
    for (QListWidget* liste : listes_) {
        liste->clearSelection();
    }
}

void CDescription::ouvrirTerrarium(CModeSaisie mode) {
    // The dialog receives the selector's entry count plus one; with two terrariums, that is 3.
    CNouveauTerrarium1 dialogue(contexte(), &document(), mode,
                                static_cast<std::int32_t>(selecteur_->count()) + 1, this);
    // Only an added terrarium resets the stored choice here.
    if (plateforme().executer(dialogue) == QDialog::Accepted && mode.estNouveau()) {
        // The terrarium added is at the top of the selector: it is shown.
        document().selectionTerrarium = 0;
        actualiser();
    }
}

void CDescription::ajouterTerrarium() {
    if (refuserSiLectureSeule()) {
        return;
    }
    ouvrirTerrarium(CModeSaisie::nouveau());
}

void CDescription::modifierTerrarium() {
    if (refuserSiLectureSeule()) {
        return;
    }
    // The fiche position, not the selector entry, is passed to the edit mode.
    const std::optional<std::size_t> position = terrariumChoisi();
    if (!position) {
        plateforme().message(QStringLiteral("Sélectionner d'abord le terrarium à modifier !"),
                             kTitreInformation);
        return;
    }
    ouvrirTerrarium(CModeSaisie::edition(*position));
}

void CDescription::supprimerTerrarium() {
    // The confirmation is asked before checking the choice, so with no terrarium chosen a
    // confirmed delete does nothing.
    if (refuserSiLectureSeule() || !plateforme().question(kConfirmation, kTitreConfirmation)) {
        return;
    }
    if (const std::optional<std::size_t> position = terrariumChoisi()) {
        // After the erase, the stored entry would point at a different terrarium, so the choice is
        // reset and the next actualiser shows none.
        effacerA(document().fiche().terrariums, *position);
        document().selectionTerrarium = -1;
        marquerModifie();
    }
}

void CDescription::ajouterVariation() {
    if (refuserSiLectureSeule()) {
        return;
    }
    const std::optional<std::size_t> terrarium = terrariumChoisi();
    if (!terrarium) {
        plateforme().message(QStringLiteral("Ajouter ou sélectionner d'abords un terrarium"),
                             kTitreInformation);
        return;
    }
    // The dialog gets the fiche position of the terrarium. Its result is not checked here.
    CNouvelleVariation dialogue(contexte(), document(), *terrarium, CModeSaisie::nouveau(), this);
    plateforme().executer(dialogue);
}

void CDescription::modifierVariation() {
    // With no terrarium chosen, nothing is reported. The selection check comes before the
    // read-only check, unlike the other actions.
    if (terrariumChoisi()) {
        const std::optional<CVariationChoisie> choisie = variationChoisie();
        if (!choisie) {
            plateforme().message(QStringLiteral("Sélectionnez d'abord ce qui doit être modifié !"),
                                 kTitreInformation);
            return;
        }
        if (refuserSiLectureSeule()) {
            return;
        }
        CNouvelleVariation dialogue(contexte(), document(), choisie->terrarium,
                                    CModeSaisie::edition(choisie->position), this);
        plateforme().executer(dialogue);
    }
    // Reached on every path that does not return early, so a finished edit leaves no variation
    // selected.
    deselectionnerVariations();
}

void CDescription::supprimerVariation() {
    if (refuserSiLectureSeule() || !plateforme().question(kConfirmation, kTitreConfirmation)) {
        return;
    }
    if (terrariumChoisi()) {
        const std::optional<CVariationChoisie> choisie = variationChoisie();
        if (!choisie) {
            plateforme().message(QStringLiteral("Selectionnez d'abord ce qui doit supprimé"),
                                 kTitreInformation);
            return;
        }
        // choisie->position comes from lignes_, so it indexes the terrarium's full variation list.
        effacerA(document().fiche().terrariums[choisie->terrarium].variations, choisie->position);
        marquerModifie();
    }
    deselectionnerVariations();
}

void CDescription::graphiques() {
    ouvrirGraphiques(contexte(), document(), this);
}

// Eighteen texts in page order, each the placeholder when no terrarium is chosen.
QStringList CDescription::valeursAffichees() const {
    QStringList textes;
    for (const QLabel* valeur : valeursAffichees_) {
        textes << valeur->text();
    }
    return textes;
}
