/*
 * Builds the stock explorer: a checkable tree of the stock folder with group selection, the Today
 * and Search panels, a grid of command buttons and an Infos panel summing up the selected fiche.
 * construire reads the tree from disk and calls suivreCheptel, which creates or reuses the indexer
 * for the current root and watches the folders. Bursts from the watcher are gathered in
 * dossiersChanges_ and handed to the indexer after a 300 ms pause. Tree items map to files through
 * cheminDe, which joins item texts under the root, and itemDe walks the other way. Most commands
 * act on the selected item or the checked ones, change the disk, then rebuild the tree.
 */
#include "explorer/arbreview.h"

#include "erreurarchive.h"
#include "explorer/coeur/arborescence.h"
#include "explorer/coeur/groupes.h"
#include "explorer/coeur/resume.h"
#include "explorer/indexeur.h"
#include "explorer/listefiches.h"
#include "explorer/panneauaujourdhui.h"
#include "explorer/panneaurecherche.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pages/animal/coeur/poids.h"
#include "pages/animal/coeur/rythme.h"
#include "persistant.h"
#include "widgets/plateforme.h"
#include "widgets/valeur.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each item stores under this role whether it is a folder, so estDossier never needs the disk.
constexpr int kRoleDossier = Qt::UserRole;
const QString kSansSelectionFichier =
    QStringLiteral("Sélectionnez un fichier dans l'explorateur du cheptel");
const QString kSansSelectionDossier =
    QStringLiteral("Sélectionnez un répertoire dans l'explorateur du cheptel");
const QString kMauvaiseRacine =
    QStringLiteral("Veuillez saisir un bon répertoire de travail dans 'Options Cheptel'");
// A second wording of the bad-root message, used by the commands that create folders or copies.
const QString kMauvaiseRacineOptions =
    QStringLiteral("Veuillez saisir un bon répertoire de travail dans options");

// The boxes of "Infos", in the order of the panel.
constexpr std::array<std::string CResume::*, 20> kChampsResume{&CResume::nom,
                                                               &CResume::etat,
                                                               &CResume::nomVernaculaire,
                                                               &CResume::genre,
                                                               &CResume::espece,
                                                               &CResume::sexe,
                                                               &CResume::age,
                                                               &CResume::proprietaire,
                                                               &CResume::origine,
                                                               &CResume::dateAcquisition,
                                                               &CResume::cites,
                                                               &CResume::nomTaille,
                                                               &CResume::taille,
                                                               &CResume::poids,
                                                               &CResume::repas,
                                                               &CResume::joursRepas,
                                                               &CResume::joursSubstrat,
                                                               &CResume::joursMue,
                                                               &CResume::terrarium,
                                                               &CResume::typeTerrarium};

// One button of the Options frame: its label and the member it calls when clicked.
struct CBouton {
    const char* texte;
    void (CArbreView::*action)();
};
// The frame "Options", two buttons a row.
const CBouton kBoutons[] = {
    {"Infos sur le groupe", &CArbreView::infosGroupe},
    {"Supprimer groupe", &CArbreView::supprimerGroupe},
    {"Créer groupe", &CArbreView::creerGroupe},
    {"Ajouter repas", &CArbreView::ajouterRepas},
    {"Ajouter quotidien", &CArbreView::ajouterQuotidien},
    {"Ajouter mensuration", &CArbreView::ajouterMensuration},
    {"Ajouter soin", &CArbreView::ajouterSoin},
    {"Ajouter reproduction", &CArbreView::ajouterReproduction},
    {"Ajouter propriétaire", &CArbreView::ajouterProprietaire},
    {"Ajouter observation", &CArbreView::ajouterObservation},
    {"Ajouter terrarium", &CArbreView::ajouterTerrarium},
    {"Lecture seule", &CArbreView::lectureSeule},
    {"Suprr. lecture seule", &CArbreView::supprimerLectureSeule},
    {"Selectionner racine", &CArbreView::selectionnerRacine},
    {"Insérer répertoire", &CArbreView::insererRepertoire},
    {"Supprimer répertoire", &CArbreView::supprimerRepertoire},
    {"Insérer fiche", &CArbreView::insererFiche},
    {"Supprimer fiche", &CArbreView::supprimerFiche},
    {"Editer fiche", &CArbreView::editerFiche},
    {"Copier fiche", &CArbreView::copierFiche},
    {"Vider la corbeille", &CArbreView::viderCorbeille},
    {"Restaurer", &CArbreView::restaurer},
    {"Exporter en CSV", &CArbreView::exporterCsv},
    {"Importer CSV", &CArbreView::importerCsv},
    {"Étiquettes", &CArbreView::etiquettes},
};

// Turns the node tree read from disk into tree items, depth first; top-level items are gathered in
// hauts so the caller adds them in one call, and children are attached straight to their parent.
void ajouterNoeuds(const std::vector<CNoeud>& noeuds, QTreeWidgetItem* parent,
                   QList<QTreeWidgetItem*>& hauts, const QIcon& dossier, const QIcon& fichier) {
    for (const CNoeud& n : noeuds) {
        auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(n.nom)});
        // A folder's box checks or unchecks all it holds, and shows when
        // only some of it is checked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable |
                       (n.dossier ? Qt::ItemIsAutoTristate : Qt::NoItemFlags));
        // Setting a check state is what makes Qt draw the box at all; for a tristate folder Qt
        // later derives the state from its children.
        item->setCheckState(0, Qt::Unchecked);
        item->setIcon(0, n.dossier ? dossier : fichier);
        item->setData(0, kRoleDossier, n.dossier);
        // A non-empty cible marks a link, whose target is shown as a tooltip.
        if (!n.cible.empty()) {
            item->setToolTip(0, QStringLiteral("Lien vers : ") + QString::fromStdString(n.cible));
        }
        if (parent != nullptr) {
            parent->addChild(item);
        } else {
            hauts.append(item);
        }
        ajouterNoeuds(n.enfants, item, hauts, dossier, fichier);
    }
}

// The program's day, which tests fix.
QDate aujourdhuiDe(const CHorloge& horloge) {
    // Only the year, month and day of the context's clock are kept.
    const CMoment m = horloge.maintenant();
    return {m.annee, m.mois, m.jour};
}

} // namespace

// Lays out three columns at a 3:2:3 width ratio: tree and lists on the left, the command grid in
// the middle, Infos on the right. It then connects the signals and ends with construire, which may
// ask for the stock folder.
CArbreView::CArbreView(const CContexte& contexte, QWidget* parent)
    : QWidget(parent), contexte_(contexte), groupes_(new QComboBox(this)),
      arbre_(new QTreeWidget(this)), lien_(new QLabel(this)), prochainRepas_(creerCaseValeur(this)),
      alertePoids_(creerAlerte(this)), aujourdhui_(new CPanneauAujourdhui(this)),
      recherche_(new CPanneauRecherche(aujourdhuiDe(contexte.horloge), this)),
      listes_(new QTabWidget(this)), veille_(new QFileSystemWatcher(this)),
      attenteVeille_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Explorateur du cheptel"));
    auto* titre = new QLabel(QStringLiteral("Explorateur du cheptel"), this);
    QFont police = titre->font();
    police.setBold(true);
    police.setPointSize(police.pointSize() + 4);
    titre->setFont(police);
    groupes_->setAccessibleName(QStringLiteral("Groupe"));
    arbre_->setHeaderHidden(true);
    arbre_->setAccessibleName(QStringLiteral("Cheptel"));
    arbre_->setUniformRowHeights(true);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(titre);
    gauche->addWidget(groupes_);
    auto* partage = new QSplitter(Qt::Vertical, this);
    partage->addWidget(arbre_);
    listes_->addTab(aujourdhui_, QStringLiteral("Aujourd'hui"));
    listes_->addTab(recherche_, QStringLiteral("Recherche"));
    partage->addWidget(listes_);
    partage->setStretchFactor(0, 3);
    partage->setStretchFactor(1, 2);
    partage->setChildrenCollapsible(false);
    gauche->addWidget(partage, 1);

    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* grille = new QGridLayout(options);
    // Button i goes to row i/2 and column i%2; example: button 5 lands on row 2, column 1. Each is
    // kept in boutons_ so bouton can find it by label.
    for (std::size_t i = 0; i < std::size(kBoutons); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kBoutons[i].texte), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, kBoutons[i].action);
        grille->addWidget(b, static_cast<int>(i / 2), static_cast<int>(i % 2));
        boutons_.push_back(b);
    }
    // A stretching row below the last one keeps the buttons packed at the top.
    grille->setRowStretch(grille->rowCount(), 1);

    auto* infos = new QGroupBox(QStringLiteral("Infos"), this);
    auto* formulaire = new QFormLayout(infos);
    formulaire->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    lien_->setWordWrap(true);
    lien_->setTextFormat(Qt::PlainText);
    lien_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The link line stays hidden until afficherResume finds a link leading out of the stock.
    lien_->hide();
    formulaire->addRow(lien_);
    // One value box per CResume field, in kChampsResume order, so resume_[i] shows field i; each
    // is at least four digits wide.
    for (std::size_t i = 0; i < kChampsResume.size(); ++i) {
        resume_.push_back(creerCaseValeur(this));
        resume_.back()->setMinimumWidth(resume_.back()->fontMetrics().horizontalAdvance("0000"));
    }
    const auto ligne = [this](std::initializer_list<QWidget*> widgets) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : widgets) {
            // Line edits take the spare width, and labels keep their own size.
            l->addWidget(w, qobject_cast<QLineEdit*>(w) != nullptr ? 1 : 0);
        }
        return l;
    };
    const QStringList etiquettes{
        "Nom :",  "Etat courrant :", "Nom vernaculaire :", "Genre :",   "Espèce :",
        "Sexe :", "Age :",           "Propriétaire :",     "Origine :", "Date d'acquisition :",
        "CITES :"};
    // The eleven labels give boxes 0 to 10 one row each; boxes 11 to 19 are placed below, some
    // sharing a row.
    for (int i = 0; i < etiquettes.size(); ++i) {
        formulaire->addRow(etiquettes[i], resume_[static_cast<std::size_t>(i)]);
    }
    const auto texte = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    // The meal and the measure name are words; the counts are numbers.
    for (std::size_t mot : {11, 14}) {
        resume_[mot]->setMinimumWidth(
            resume_[mot]->fontMetrics().horizontalAdvance("Souris adulte"));
    }
    // Rows mix boxes with unit labels: boxes 11 and 12 read "name : value cm", boxes 14 and 15
    // read "meal il y a N jours".
    formulaire->addRow(QStringLiteral("Taille :"),
                       ligne({resume_[11], texte(": "), resume_[12], texte("cm")}));
    formulaire->addRow(QStringLiteral("Poids :"), ligne({resume_[13], texte("g")}));
    formulaire->addRow(QStringLiteral("Dernier repas :"),
                       ligne({resume_[14], texte("il y a"), resume_[15], texte("jours")}));
    formulaire->addRow(QStringLiteral("Changement du substrat il y a  :"),
                       ligne({resume_[16], texte("jours")}));
    formulaire->addRow(QStringLiteral("Dernière mue il y a :"),
                       ligne({resume_[17], texte("jours")}));
    formulaire->addRow(QStringLiteral("Terrarium :"), resume_[18]);
    formulaire->addRow(QStringLiteral("Type :"), resume_[19]);
    prochainRepas_->setAccessibleName(QStringLiteral("Prochain repas"));
    formulaire->addRow(QStringLiteral("Prochain repas :"), prochainRepas_);
    formulaire->addRow(alertePoids_);

    auto* disposition = new QHBoxLayout(this);
    disposition->addLayout(gauche, 3);
    disposition->addWidget(options, 2);
    disposition->addWidget(infos, 3);

    // Selection drives the Infos panel; a double-click, or Enter through the event filter, opens
    // the fiche.
    connect(arbre_, &QTreeWidget::itemSelectionChanged, this, &CArbreView::afficherResume);
    connect(arbre_, &QTreeWidget::itemDoubleClicked, this, &CArbreView::ouvrirSelection);
    arbre_->installEventFilter(this);
    // activated fires only on a user choice, not when the combo is refilled, so remplirGroupes
    // does not recheck the tree.
    connect(groupes_, &QComboBox::activated, this, &CArbreView::choisirGroupe);
    suivreListe(aujourdhui_->liste());
    suivreListe(recherche_->liste());
    connect(aujourdhui_, &CPanneauAujourdhui::cocherDemande, this,
            [this] { cocherListe(aujourdhui_->chemins()); });
    connect(recherche_, &CPanneauRecherche::cocherDemande, this,
            [this] { cocherListe(recherche_->chemins()); });
    connect(recherche_, &CPanneauRecherche::rechercheDemandee, this, &CArbreView::chercher);
    auto* raccourci = new QShortcut(QKeySequence::Find, this);
    // The Find key works anywhere inside the explorer, not only when the tree has focus.
    raccourci->setContext(Qt::WidgetWithChildrenShortcut);
    connect(raccourci, &QShortcut::activated, this, &CArbreView::montrerRecherche);
    connect(aujourdhui_, &CPanneauAujourdhui::actualiserDemande, this, &CArbreView::actualiser);
    // Changes made outside the explorer (a fiche saved, a file copied in)
    // come in bursts: the folders named are read once the burst is over.
    attenteVeille_->setSingleShot(true);
    // Each change restarts the single-shot timer, so folders are read 300 ms after the last change
    // of a burst; example: changes at 0, 100 and 250 ms are handled once, at 550 ms.
    attenteVeille_->setInterval(300);
    connect(veille_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& dossier) {
        // A folder is queued once however many times it changes within a burst.
        if (!dossiersChanges_.contains(dossier)) {
            dossiersChanges_ << dossier;
        }
        attenteVeille_->start();
    });
    connect(attenteVeille_, &QTimer::timeout, this, &CArbreView::dossiersChanges);
    construire();
}

// Finds a command button by its exact label, or returns null; the labels come from kBoutons.
QPushButton* CArbreView::bouton(const QString& texte) const {
    for (QPushButton* b : boutons_) {
        if (b->text() == texte) {
            return b;
        }
    }
    return nullptr;
}

const std::string& CArbreView::racine() const {
    return contexte_.persistant.repertoireCheptel;
}

void CArbreView::message(const QString& texte) const {
    contexte_.plateforme.message(texte, kTitreInformation);
}

// Rebuilds the tree and the group combo from disk. With an empty root the keeper is asked for a
// folder, written straight into contexte_.persistant.repertoireCheptel; a cancelled choice leaves
// the tree empty, and no indexer or watcher is set.
void CArbreView::construire() {
    arbre_->clear();
    groupes_->clear();
    // What the bin holds is restored from the bin shown.
    bouton(QStringLiteral("Restaurer"))->setEnabled(contexte_.persistant.corbeilleVisible != 0);
    std::string& racine = contexte_.persistant.repertoireCheptel;
    if (racine.empty()) {
        racine = contexte_.plateforme
                     .repertoire(QStringLiteral("Sélectionnez le répertoire du cheptel où placer "
                                                "toutes vos fiches d'animaux :"))
                     .toStdString();
        if (racine.empty()) {
            return;
        }
    }
    const QIcon dossier = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon fichier = style()->standardIcon(QStyle::SP_FileIcon);
    QList<QTreeWidgetItem*> hauts;
    // The bin appears in the tree only when corbeilleVisible is set, the same test that enables
    // Restaurer.
    ajouterNoeuds(lireArborescence(racine, contexte_.persistant.corbeilleVisible != 0), nullptr,
                  hauts, dossier, fichier);
    arbre_->addTopLevelItems(hauts);
    remplirGroupes(QStringLiteral("Sélectionnez un groupe"));
    suivreCheptel();
}

void CArbreView::suivreCheptel() {
    // A new indexer is made only the first time or when the root has changed; the old one is
    // deleted first, which also cuts its connections to the panels.
    if (indexeur_ == nullptr || racineIndexee_ != racine()) {
        delete indexeur_;
        racineIndexee_ = racine();
        indexeur_ = new CIndexeur(contexte_.emplacements.cache, racine(), contexte_.horloge,
                                  contexte_.emplacements.suivi, this);
        connect(indexeur_, &CIndexeur::progression, aujourdhui_, &CPanneauAujourdhui::progresser);
        connect(indexeur_, &CIndexeur::listePrete, aujourdhui_, &CPanneauAujourdhui::afficher);
        // The index changed: a search shown is run again over it.
        connect(indexeur_, &CIndexeur::listePrete, this, [this] {
            if (!recherche_->recherche().vide()) {
                chercher(recherche_->recherche());
            }
        });
        connect(indexeur_, &CIndexeur::resultats, this,
                [this](quint64 numero, const std::vector<CResultatRecherche>& trouves) {
                    // Only the answer to the latest search is shown; a result with an older numero
                    // arriving late is dropped.
                    if (numero == numeroRecherche_) {
                        recherche_->afficher(trouves);
                    }
                });
        connect(indexeur_, &CIndexeur::indisponible, aujourdhui_,
                &CPanneauAujourdhui::signalerIndisponible);
        // What the index knew is shown at once, then brought up to date.
        indexeur_->recalculer();
    }
    // Runs on every construire, including right after recalculer on a new indexer.
    indexeur_->actualiser();
    // A stock of thousands of folders is refreshed on demand beyond these.
    constexpr int kDossiersVeilles = 2000;
    QStringList dossiers{QString::fromStdString(racine())};
    std::function<void(QTreeWidgetItem*)> visiter = [&](QTreeWidgetItem* item) {
        // Only folders are watched, and the walk stops going down once the limit is reached; the
        // root itself counts as one of the 2000 paths.
        if (estDossier(item) && dossiers.size() < kDossiersVeilles) {
            dossiers << QString::fromStdString(cheminDe(item));
            for (int i = 0; i < item->childCount(); ++i) {
                visiter(item->child(i));
            }
        }
    };
    for (int i = 0; i < arbre_->topLevelItemCount(); ++i) {
        visiter(arbre_->topLevelItem(i));
    }
    // Every previous path is dropped first, so removed or renamed folders stop being watched.
    if (!veille_->directories().isEmpty()) {
        veille_->removePaths(veille_->directories());
    }
    veille_->addPaths(dossiers);
}

// Hands every queued folder to the indexer and empties the queue; a change arriving later starts a
// new burst.
void CArbreView::dossiersChanges() {
    for (const QString& dossier : std::as_const(dossiersChanges_)) {
        indexeur_->actualiserDossier(dossier.toStdString());
    }
    dossiersChanges_.clear();
}

// Keeps the checks across a rebuild: paths are gathered, which clears them, the tree is read
// again, and the same paths are checked; a checked file gone from disk simply stays unchecked.
void CArbreView::actualiser() {
    const std::vector<std::string> coches = collecterCoches();
    construire();
    cocher(coches);
}

// Walks a root-relative path one '/'-separated name at a time from the top level, returning null
// as soon as a name has no matching child; example: "Serpents/a.vdx" finds the top item
// "Serpents", then its child "a.vdx".
QTreeWidgetItem* CArbreView::itemDe(const std::string& relatif) const {
    QTreeWidgetItem* trouve = nullptr;
    std::size_t debut = 0;
    // The <= lets the last name, after the final '/', be read too; an empty path looks for a top
    // item with empty text.
    while (debut <= relatif.size()) {
        const std::size_t fin = std::min(relatif.find('/', debut), relatif.size());
        const QString nom = QString::fromStdString(relatif.substr(debut, fin - debut));
        QTreeWidgetItem* suivant = nullptr;
        const int enfants = trouve != nullptr ? trouve->childCount() : arbre_->topLevelItemCount();
        for (int i = 0; i < enfants && suivant == nullptr; ++i) {
            QTreeWidgetItem* item = trouve != nullptr ? trouve->child(i) : arbre_->topLevelItem(i);
            if (item->text(0) == nom) {
                suivant = item;
            }
        }
        if (suivant == nullptr) {
            return nullptr;
        }
        trouve = suivant;
        debut = fin + 1;
    }
    return trouve;
}

// Selects the item of a root-relative path; on a miss the tree is read again once, keeping the
// checks, and the lookup retried. Returns whether the item was found.
bool CArbreView::selectionnerFiche(const QString& chemin) {
    QTreeWidgetItem* item = itemDe(chemin.toStdString());
    if (item == nullptr) {
        // A fiche added outside the explorer: the tree is read again.
        actualiser();
        item = itemDe(chemin.toStdString());
    }
    if (item == nullptr) {
        return false;
    }
    arbre_->setCurrentItem(item);
    arbre_->scrollToItem(item);
    return true;
}

// A click in either list selects the fiche in the tree; opening it there selects it and then opens
// it as a double-click would.
void CArbreView::suivreListe(CListeFiches* liste) {
    connect(liste, &CListeFiches::ficheChoisie, this, &CArbreView::selectionnerFiche);
    connect(liste, &CListeFiches::ficheOuverte, this, [this](const QString& chemin) {
        if (selectionnerFiche(chemin)) {
            ouvrirSelection(selection());
        }
    });
}

void CArbreView::montrerRecherche() {
    listes_->setCurrentWidget(recherche_);
    recherche_->texte()->setFocus(Qt::ShortcutFocusReason);
    recherche_->texte()->selectAll();
}

void CArbreView::chercher(const CRecherche& recherche) {
    // Each call takes a new number, even an empty search or one made with no indexer, so any
    // answer still on its way is ignored.
    const quint64 numero = ++numeroRecherche_;
    if (indexeur_ != nullptr && !recherche.vide()) {
        std::vector<CGroupeCheptel> groupes;
        // Each stored group is passed with its name and its members.
        for (const CTableauChaines& g : contexte_.persistant.groupes) {
            groupes.push_back({nomGroupe(g), membresGroupe(g)});
        }
        indexeur_->chercher(numero, recherche, groupes);
    }
}

// Turns root-relative paths into full ones for cocher, then scrolls to each one found; checks
// already set are kept.
void CArbreView::cocherListe(const std::vector<std::string>& relatifs) {
    std::vector<std::string> chemins;
    for (const std::string& relatif : relatifs) {
        chemins.push_back(cheminComplet(racine(), {relatif}));
    }
    cocher(chemins);
    for (const std::string& relatif : relatifs) {
        if (QTreeWidgetItem* item = itemDe(relatif)) {
            arbre_->scrollToItem(item);
        }
    }
}

// Entry 0 is always the prompt text given, so group k of persistant.groupes sits at index k + 1;
// the search panel gets the same names, without the prompt.
void CArbreView::remplirGroupes(const QString& premier) {
    groupes_->clear();
    groupes_->addItem(premier);
    QStringList noms;
    for (const CTableauChaines& groupe : contexte_.persistant.groupes) {
        noms << QString::fromStdString(nomGroupe(groupe));
    }
    groupes_->addItems(noms);
    groupes_->setCurrentIndex(0);
    recherche_->definirGroupes(noms);
}

// Returns null when nothing is selected.
QTreeWidgetItem* CArbreView::selection() const {
    const QList<QTreeWidgetItem*> choix = arbre_->selectedItems();
    return choix.isEmpty() ? nullptr : choix.front();
}

bool CArbreView::estDossier(const QTreeWidgetItem* item) const {
    return item->data(0, kRoleDossier).toBool();
}

// Climbs from the item to the top, collecting names, then joins them under the root with
// cheminComplet; example: item "a.vdx" under "Serpents" gives the root joined with Serpents and
// a.vdx.
std::string CArbreView::cheminDe(const QTreeWidgetItem* item) const {
    std::vector<std::string> noms;
    for (; item != nullptr; item = item->parent()) {
        noms.insert(noms.begin(), item->text(0).toStdString());
    }
    return cheminComplet(racine(), noms);
}

// Checks every item whose full path is in the list, which is searched linearly for each item;
// checking a folder also checks all it holds, through auto-tristate.
void CArbreView::cocher(const std::vector<std::string>& chemins) {
    if (chemins.empty()) {
        return;
    }
    std::function<void(QTreeWidgetItem*)> visiter = [&](QTreeWidgetItem* item) {
        if (std::find(chemins.begin(), chemins.end(), cheminDe(item)) != chemins.end()) {
            item->setCheckState(0, Qt::Checked);
        }
        for (int i = 0; i < item->childCount(); ++i) {
            visiter(item->child(i));
        }
    };
    for (int i = 0; i < arbre_->topLevelItemCount(); ++i) {
        visiter(arbre_->topLevelItem(i));
    }
}

// Returns the full path of every checked item, folders and their contents alike, in tree order,
// and leaves the whole tree unchecked. A partly checked folder is not returned, only its checked
// children.
std::vector<std::string> CArbreView::collecterCoches() {
    // Gathered first, then cleared: clearing a folder clears all it holds.
    std::vector<std::string> chemins;
    std::function<void(QTreeWidgetItem*)> visiter = [&](QTreeWidgetItem* item) {
        if (item->checkState(0) == Qt::Checked) {
            chemins.push_back(cheminDe(item));
        }
        for (int i = 0; i < item->childCount(); ++i) {
            visiter(item->child(i));
        }
    };
    for (int i = 0; i < arbre_->topLevelItemCount(); ++i) {
        visiter(arbre_->topLevelItem(i));
    }
    for (int i = 0; i < arbre_->topLevelItemCount(); ++i) {
        arbre_->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
    return chemins;
}

// Texts of the Infos boxes, in kChampsResume order.
QStringList CArbreView::valeursResume() const {
    QStringList valeurs;
    for (const QLineEdit* c : resume_) {
        valeurs << c->text();
    }
    return valeurs;
}

// Fills Infos for the selected item; with nothing selected the panel keeps its last values, and
// for a folder only the link line changes. An unreadable fiche shows the resumeInconnu values, "?"
// for the next meal and no weight alert.
void CArbreView::afficherResume() {
    const QTreeWidgetItem* item = selection();
    if (item == nullptr) {
        return;
    }
    // A change made through a link outside the stock lands there: the keeper
    // sees where.
    const std::optional<std::string> cible = cibleHorsCheptel(racine(), cheminDe(item));
    lien_->setText(cible ? QStringLiteral("Lien vers : ") + QString::fromStdString(*cible)
                         : QString());
    lien_->setVisible(cible.has_value());
    if (estDossier(item)) {
        return;
    }
    CResume resume = resumeInconnu();
    QString prochain = QStringLiteral("?");
    QString alerte;
    try {
        const CFicheVivadex fiche = lireFiche(lireOctetsFiche(cheminDe(item))).fiche;
        const CMoment maintenant = contexte_.horloge.maintenant();
        resume = resumer(fiche, maintenant);
        // When rythmeRepas finds no rhythm, the next meal stays "?".
        if (const auto rythme = rythmeRepas(fiche.repas)) {
            prochain = QString::fromStdString(texteEcheance(*rythme, maintenant));
        }
        alerte = QString::fromStdString(
            ::alertePoids(fiche.mensurations, chargerReglagePerte(contexte_.emplacements.suivi)));
    } catch (const CErreurFichier&) {
    } catch (const CErreurArchive&) {
    }
    prochainRepas_->setText(prochain);
    // Cursor at 0 so a long text shows its start rather than its end.
    prochainRepas_->setCursorPosition(0);
    montrerAlerte(alertePoids_, alerte);
    for (std::size_t i = 0; i < kChampsResume.size(); ++i) {
        resume_[i]->setText(QString::fromStdString(resume.*kChampsResume[i]));
        resume_[i]->setCursorPosition(0);
    }
}

// Folders never open. A .vdx file, in any letter case, goes to ouvrirFiche_ when one is set; any
// other file, or every file when none is set, goes to the system's own application.
void CArbreView::ouvrirSelection(QTreeWidgetItem* item) {
    if (item == nullptr || estDossier(item)) {
        return;
    }
    const QString chemin = QString::fromStdString(cheminDe(item));
    if (ouvrirFiche_ && chemin.endsWith(QStringLiteral(".vdx"), Qt::CaseInsensitive)) {
        ouvrirFiche_(chemin);
    } else {
        contexte_.plateforme.ouvrirAvecLeSysteme(chemin);
    }
}

// Return or Enter on a fiche opens it and is consumed; on a folder, or with no current item, the
// key goes on to the tree as usual.
bool CArbreView::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == arbre_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
            arbre_->currentItem() != nullptr && !estDossier(arbre_->currentItem())) {
            ouvrirSelection(arbre_->currentItem());
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

// With no selection, insererRepertoire creates its folder at the root; the commands that need a
// selection then ask for one.
void CArbreView::selectionnerRacine() {
    arbre_->clearSelection();
    arbre_->setCurrentItem(nullptr);
}

// The name is asked before the root is checked; it must pass nomSimpleValable, and the folder is
// made under the selection or, with none, under the root.
void CArbreView::insererRepertoire() {
    const std::optional<QString> nom =
        contexte_.plateforme.saisie(QStringLiteral("Entrez le nom du répertoire"));
    if (!nom) {
        return;
    }
    if (racine().empty()) {
        message(kMauvaiseRacineOptions);
        return;
    }
    const QTreeWidgetItem* parent = selection();
    const std::string dossier =
        (parent != nullptr ? cheminDe(parent) : racine()) + "/" + nom->toStdString();
    if (!nomSimpleValable(nom->toStdString()) || !creerDossier(dossier)) {
        contexte_.plateforme.message(
            QStringLiteral("Le répertoire n'a pu être créé.\nVérifiez la validité de "
                           "l'emplacement de travail ainsi que le répertoire saisi."),
            kTitreApplication);
        return;
    }
    construire();
}

// Refuses, in this order: no selection, an item with children, an empty root, a name containing a
// dot, taken as a file. Only then is the folder removed from disk.
void CArbreView::supprimerRepertoire() {
    const QTreeWidgetItem* item = selection();
    if (item == nullptr) {
        message(kSansSelectionDossier);
    } else if (item->childCount() > 0) {
        message(QStringLiteral("Vous devez d'abord vider le contenu du répertoire"));
    } else if (racine().empty()) {
        message(kMauvaiseRacine);
    } else if (item->text(0).contains(QLatin1Char('.'))) {
        message(QStringLiteral("La sélection n'est pas un répertoire."));
    } else if (!supprimerDossierVide(cheminDe(item))) {
        message(QStringLiteral("Le répertoire n'a pu être supprimé.\nVérifiez la validité de "
                               "l'emplacement de travail ainsi que le répertoire saisi."));
    } else {
        construire();
    }
}

// The chosen fiche is copied into the selected item's path; a child of the same name already in
// the tree stops it before any copy.
void CArbreView::insererFiche() {
    const QTreeWidgetItem* item = selection();
    if (item == nullptr) {
        message(kSansSelectionDossier);
        return;
    }
    const QStringList choix = contexte_.plateforme.fichierAOuvrir(
        QStringLiteral("Insérer fiche"), QStringLiteral("Fichiers Vivadex (*.vdx)"), false);
    if (choix.isEmpty()) {
        return;
    }
    // Only the first chosen file is used.
    const QString nom = QFileInfo(choix.front()).fileName();
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->text(0) == nom) {
            message(QStringLiteral("Un animal portant un nom identique existe déjà.\nVous devez "
                                   "renommer votre fichier avant de l'insérer."));
            return;
        }
    }
    if (racine().empty()) {
        message(kMauvaiseRacine);
        return;
    }
    // Never over a file: one hidden in the tree would be lost.
    if (const auto echec = copierSansRemplacer(choix.front().toStdString(),
                                               cheminDe(item) + "/" + nom.toStdString())) {
        message(QStringLiteral("erreur pendant la copie !\nVérifiez la sélection.\n") +
                QString::fromStdString(*echec));
        return;
    }
    construire();
}

// A folder asks for confirmation, showing its relative path and how many fiches it holds; a file
// goes to the bin at once. The tree is rebuilt whether or not the move was refused.
void CArbreView::supprimerFiche() {
    const QTreeWidgetItem* item = selection();
    if (item == nullptr) {
        message(kSansSelectionFichier);
        return;
    }
    if (racine().empty()) {
        message(kMauvaiseRacine);
        return;
    }
    const std::string chemin = cheminDe(item);
    if (estDossier(item) &&
        !contexte_.plateforme.question(
            QStringLiteral("Mettre le dossier « %1 » et ses %2 fiche(s) dans la "
                           "vivadex-corbeille ?")
                .arg(QString::fromStdString(cheminDansRacine(racine(), chemin)))
                .arg(fichesDans(chemin)),
            kTitreConfirmation)) {
        return;
    }
    const std::optional<std::string> refus = mettreALaCorbeille(racine(), chemin);
    message(refus ? QStringLiteral("Erreur à la suppression\n") + QString::fromStdString(*refus)
                  : QStringLiteral("Fichier viré dans la vivadex-corbeille"));
    construire();
}

// With an empty root the emptying is skipped, yet the tree is still rebuilt.
void CArbreView::viderCorbeille() {
    if (!contexte_.plateforme.question(
            QStringLiteral("Etes vous sûr de vouloir vider la Vivadex-Corbeille ?"),
            kTitreConfirmation)) {
        return;
    }
    if (!racine().empty()) {
        const CVidage vidage = ::viderCorbeille(racine());
        // A refusal is reported on its own; otherwise the folders and links the bin keeps are
        // listed, and nothing is shown when it keeps none.
        if (vidage.refus) {
            message(QString::fromStdString(*vidage.refus));
        } else if (!vidage.gardes.empty()) {
            QStringList gardes;
            for (const std::string& nom : vidage.gardes) {
                gardes << QString::fromStdString(nom);
            }
            message(QStringLiteral("La vivadex-corbeille est vidée de ses fichiers. Elle garde "
                                   "ses dossiers et ses liens :\n") +
                    gardes.join(QLatin1Char('\n')));
        }
    }
    construire();
}

// Only a direct child of the top-level bin item can be restored; its name is passed as it stands
// in the bin.
void CArbreView::restaurer() {
    const QTreeWidgetItem* item = selection();
    if (item == nullptr || item->parent() == nullptr || item->parent()->parent() != nullptr ||
        item->parent()->text(0) != kCorbeille) {
        message(QStringLiteral("Sélectionnez ce que la vivadex-corbeille doit rendre."));
        return;
    }
    if (const auto refus = ::restaurer(racine(), item->text(0).toStdString())) {
        message(QString::fromStdString(*refus));
        return;
    }
    construire();
}

// Opens the selected item, folder or file, with the system's application, never through
// ouvrirFiche_.
void CArbreView::editerFiche() {
    const QTreeWidgetItem* item = selection();
    if (item == nullptr) {
        message(kSansSelectionFichier);
        return;
    }
    contexte_.plateforme.ouvrirAvecLeSysteme(QString::fromStdString(cheminDe(item)));
}

// Asks how many copies, checks the count with accordCopies, then makes copies of the selected
// fiche under typed or numbered names.
void CArbreView::copierFiche() {
    const QTreeWidgetItem* item = selection();
    if (item == nullptr) {
        message(kSansSelectionFichier);
        return;
    }
    CPlateforme& plateforme = contexte_.plateforme;
    const std::optional<QString> texte = plateforme.saisie(
        QStringLiteral("Entrez le nombre de fichier à copier sur le modèle sélectionné :"));
    if (!texte) {
        return;
    }
    // A text that lireNombre cannot read stops the command with a bare error message.
    const std::optional<int> nombre = lireNombre(texte->toStdString());
    if (!nombre) {
        message(QStringLiteral("Erreur"));
        return;
    }
    const CAccordCopies accord = accordCopies(*nombre);
    if (accord == CAccordCopies::Refusees) {
        message(QStringLiteral("Vous ne pouvez pas faire plus de %1 copies à la fois.")
                    .arg(kCopiesMaximum));
        return;
    }
    // AConfirmer asks once more, showing the count; Refusees stopped above with kCopiesMaximum.
    if (accord == CAccordCopies::AConfirmer &&
        !plateforme.question(
            QStringLiteral("Voulez-vous vraiment faire %1 copies de cette fiche ?").arg(*nombre),
            kTitreConfirmation)) {
        return;
    }
    // Typed names are asked first; numbered ones are made as each copy is.
    std::vector<std::string> nomsSaisis;
    const bool manuels =
        plateforme.question(QStringLiteral("Voulez vous saisir manuellement les noms des fiches ?"),
                            QStringLiteral("?"));
    // Cancelling one name prompt stops the asking, and only the names typed so far are copied;
    // example: 5 asked, cancelled at the third, makes 2 copies.
    for (int k = 1; manuels && k <= *nombre; ++k) {
        const std::optional<QString> nom = plateforme.saisie(
            QStringLiteral("Veuillez saisir le nom de la fiche %1 sur %2.\nAttention !! Ne "
                           "mettez PAS l'extension .vdx.")
                .arg(k)
                .arg(*nombre));
        if (!nom) {
            break;
        }
        nomsSaisis.push_back(nom->toStdString() + ".vdx");
    }
    if (racine().empty()) {
        message(kMauvaiseRacineOptions);
        return;
    }
    const std::string modele = cheminDe(item);
    // In numbered mode every copy is made; nomNumerote builds the k-th name from the model's file
    // name.
    const int copies = manuels ? static_cast<int>(nomsSaisis.size()) : *nombre;
    for (int k = 1; k <= copies; ++k) {
        const std::string nom = manuels ? nomsSaisis[static_cast<std::size_t>(k - 1)]
                                        : nomNumerote(item->text(0).toStdString(), k);
        // A failed copy is reported and the loop goes on with the next one.
        if (const auto echec = copierModele(modele, nom, contexte_.horloge.maintenant())) {
            // Among several copies, the keeper is told which one failed, and why.
            message(QStringLiteral("Erreur pendant la copie de %1 :\n%2")
                        .arg(QString::fromStdString(nom), QString::fromStdString(*echec)));
        }
    }
    // The tree is read again once, after all the copies.
    construire();
}
