/*
 * Shows one group of the stock in a dialog: its name and number of animals, its type and common
 * terrarium, and a table of its animals. The constructor reads the group's members from the
 * persistent data once into lignes_, and the table is rebuilt from that vector after each sort.
 * Type and terrarium start locked; modifierInfos unlocks them and offers the terrarium library,
 * and valider writes them back into the group's info and locks them again. A group index past the
 * stored groups leaves the name, the count and the table empty.
 */
#include "explorer/infosgroupe.h"

#include "horloge.h"
#include "persistant.h"
#include "widgets/donnees.h"
#include "widgets/valeur.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Title and least width in pixels of each column; the order must match the fields given in
// remplirTable and the sort columns kColonneRepas (4, "Il y a") and kColonneMue (5, "Dernière
// mue").
constexpr std::array<std::pair<const char*, int>, 6> kColonnes{{
    {"Nom", 90},
    {"Genre", 90},
    {"Espèce", 90},
    {"Dernier repas", 140},
    {"Il y a", 50},
    {"Dernière mue", 80},
}};

} // namespace

CInfosGroupe::CInfosGroupe(const CContexte& contexte, std::size_t groupe, QWidget* parent)
    : QDialog(parent), contexte_(contexte), groupe_(groupe), nom_(creerCaseValeur(this)),
      nombre_(creerCaseValeur(this)), type_(creerCaseValeur(this)), terrarium_(new QComboBox(this)),
      animaux_(new QTreeWidget(this)),
      modifier_(new QPushButton(QStringLiteral("Modifier infos"), this)),
      valider_(new QPushButton(QStringLiteral("Valider"), this)) {
    setWindowTitle(QStringLiteral("Informations sur le groupe"));
    auto* entete = new QFormLayout;
    entete->addRow(QStringLiteral("Nom du groupe :"), nom_);
    entete->addRow(QStringLiteral("Nombre d'animaux :"), nombre_);
    auto* infos = new QGroupBox(QStringLiteral("Infos"), this);
    auto* champs = new QFormLayout(infos);
    champs->addRow(QStringLiteral("Type de groupe :"), type_);
    champs->addRow(QStringLiteral("Terrarium commun :"), terrarium_);
    auto* liste = new QGroupBox(QStringLiteral("Liste des animaux du groupe"), this);
    auto* colonneListe = new QVBoxLayout(liste);
    colonneListe->addWidget(animaux_);
    animaux_->setRootIsDecorated(false);
    animaux_->setColumnCount(static_cast<int>(kColonnes.size()));
    QStringList titres;
    for (std::size_t i = 0; i < kColonnes.size(); ++i) {
        titres << QString::fromUtf8(kColonnes[i].first);
    }
    animaux_->setHeaderLabels(titres);
    animaux_->header()->setSectionsClickable(true);
    animaux_->setMinimumWidth(560);
    auto* sortir = new QPushButton(QStringLiteral("Sortir"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(modifier_);
    boutons->addWidget(valider_);
    boutons->addWidget(sortir);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(entete);
    disposition->addWidget(infos);
    disposition->addWidget(liste, 1);
    disposition->addLayout(boutons);
    // Hidden until modifierInfos, so only one of the two edit buttons shows at a time.
    valider_->hide();
    for (QPushButton* b : {modifier_, valider_, sortir}) {
        // With auto-default off, none of the buttons becomes the dialog's default and fires on
        // Enter.
        b->setAutoDefault(false);
    }
    connect(modifier_, &QPushButton::clicked, this, &CInfosGroupe::modifierInfos);
    connect(valider_, &QPushButton::clicked, this, &CInfosGroupe::valider);
    connect(sortir, &QPushButton::clicked, this, &QDialog::reject);
    connect(animaux_->header(), &QHeaderView::sectionClicked, this, &CInfosGroupe::trier);

    CPersistant& persistant = contexte_.persistant;
    // An index beyond the stored groups is tolerated: lignes_ stays empty and the count is not
    // written.
    if (groupe_ < persistant.groupes.size()) {
        const CTableauChaines& membres = persistant.groupes[groupe_];
        const std::vector<std::string> chemins = membresGroupe(membres);
        nombre_->setText(QString::number(chemins.size()));
        nom_->setText(QString::fromStdString(nomGroupe(membres)));
        // The rows are computed once, with the time of opening; later sorts reorder this same
        // vector.
        lignes_ = lignesGroupe(chemins, contexte_.horloge.maintenant());
    }
    remplirTable();
    afficherInfos();
}

void CInfosGroupe::remplirTable() {
    animaux_->clear();
    for (const CLigneGroupe& l : lignes_) {
        animaux_->addTopLevelItem(new QTreeWidgetItem(
            QStringList{QString::fromStdString(l.nom), QString::fromStdString(l.genre),
                        QString::fromStdString(l.espece), QString::fromStdString(l.dernierRepas),
                        QString::fromStdString(l.ilYa), QString::fromStdString(l.derniereMue)}));
    }
    // The widths of the form, or what the values need in the keeper's font.
    for (std::size_t i = 0; i < kColonnes.size(); ++i) {
        const int colonne = static_cast<int>(i);
        animaux_->resizeColumnToContents(colonne);
        // Fitting the contents first, then keeping the larger width: a 90-pixel column whose text
        // needs 120 pixels stays at 120, one whose text needs 60 goes back to 90.
        animaux_->setColumnWidth(colonne,
                                 std::max(kColonnes[i].second, animaux_->columnWidth(colonne)));
    }
}

void CInfosGroupe::afficherInfos() {
    const CFInfoGroupe& info = infoGroupe(contexte_.persistant, groupe_);
    type_->setText(QString::fromStdString(info.typeGroupe));
    type_->setReadOnly(true);
    terrarium_->clear();
    // Display mode holds only the current terrarium, so its name shows even when the library no
    // longer has it.
    terrarium_->addItem(QString::fromStdString(info.enclosCommun));
    terrarium_->setCurrentIndex(0);
    terrarium_->setEnabled(false);
}

void CInfosGroupe::modifierInfos() {
    modifier_->hide();
    valider_->show();
    type_->setReadOnly(false);
    const std::string commun = infoGroupe(contexte_.persistant, groupe_).enclosCommun;
    terrarium_->clear();
    // Edit mode offers every terrarium of the library by name.
    for (const CFTerrarium& t : contexte_.persistant.listeTerrarium) {
        terrarium_->addItem(QString::fromStdString(t.nom));
    }
    int choix = terrarium_->findText(QString::fromStdString(commun), Qt::MatchExactly);
    // A terrarium gone from the library stays the group's until another is chosen.
    if (choix < 0 && !commun.empty()) {
        terrarium_->insertItem(0, QString::fromStdString(commun));
        choix = 0;
    }
    // An empty common terrarium that no entry matches leaves choix at -1, so the combo shows no
    // selection.
    terrarium_->setCurrentIndex(choix);
    terrarium_->setEnabled(true);
}

void CInfosGroupe::valider() {
    // When the groups cannot be changed, nothing happens: the fields stay editable and the buttons
    // stay as they are.
    if (!exigerModifiable(contexte_, {CPersistant::kGroupes})) {
        return;
    }
    CFInfoGroupe& info = infoGroupe(contexte_.persistant, groupe_);
    info.typeGroupe = type_->text().toStdString();
    // With no selection, currentText is empty, so an empty terrarium name is stored.
    info.enclosCommun = terrarium_->currentText().toStdString();
    modifier_->show();
    valider_->hide();
    afficherInfos();
}

void CInfosGroupe::trier(int colonne) {
    // Only the last-meal delay and moult columns sort; clicks on the other headings are ignored.
    if (colonne != kColonneRepas && colonne != kColonneMue) {
        return;
    }
    // Sorts lignes_ itself, so the order holds until the next sort.
    trierLignes(lignes_, colonne == kColonneRepas ? CTriGroupe::Repas : CTriGroupe::Mue);
    remplirTable();
}
