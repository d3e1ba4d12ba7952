/*
 * The main window: it builds the menus, toolbar and status bar around a work area of sub-windows
 * and routes every command to a handler, most fiche commands to CGestionFiches. Two menu lists are
 * kept, one for when any sub-window is open and one for when none is; actualiserEtat swaps them
 * each time the fiche manager signals a change. demarrer must succeed before the shared data is
 * used. Until then donneesChargees_ stays false and nothing is saved; afterwards a one-second
 * timer writes the data whenever its bytes differ from the last written. Closing writes it one
 * last time and stops all further saves.
 */
#include "app/mainframe.h"

#include "app/apropos.h"
#include "app/childframe.h"
#include "app/commandes.h"
#include "app/fichiersrecents.h"
#include "app/gestionfiches.h"
#include "app/icones.h"
#include "document/exportcsv.h"
#include "document/importcsv.h"
#include "document/impression.h"
#include "document/impressioncarte.h"
#include "document/vivadexview.h"
#include "explorer/arbreview.h"
#include "explorer/optionscheptel.h"
#include "pages/fiche/vivadexdoc.h"
#include "tools/astuces.h"
#include "tools/dialoguememos.h"
#include "tools/experience.h"
#include "tools/gardemanger.h"
#include "tools/rappelmemo.h"
#include "widgets/dates.h"
#include "widgets/donnees.h"
#include "widgets/plateforme.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

const QString kMessageEchange = QStringLiteral(
    "La fonction de connexion à internet est désactivée\nen attendant de trouver ou d'acheter un "
    "hébergeur permanent.");
const QString kMessageLivreOr = QStringLiteral(
    "Pas de connection avec le serveur.\nLe serveur doit être arrêté.\nRééessayez plus tard svp.");
const QString kMessageInstallation =
    QStringLiteral("Installation des fichiers de sauvegarde\nRedémarrez le logiciel, svp");
// The key under which the window's geometry is kept in the settings file of the recent-files list.
const QString kCleGeometrie = QStringLiteral("FenetrePrincipale/geometrie");
// The explorer's tree, its buttons and its summary side by side, whole.
const QSize kTailleInitiale(1200, 780);
const QSize kTailleMinimum(640, 480);
// How soon a change to the shared data reaches the disk, in ms.
constexpr int kDelaiSauvegarde = 1000;

} // namespace

// contexte_ is first built with a fiche test that always answers false, because fiches_ does not
// exist yet at that point.
CMainFrame::CMainFrame(CPlateforme& plateforme, const CHorloge& horloge, std::string cheminDonnees,
                       CFichiersRecents& recents, CEmplacements emplacements, QWidget* parent)
    : QMainWindow(parent), plateforme_(plateforme), horloge_(horloge),
      cheminDonnees_(std::move(cheminDonnees)),
      recents_(recents), contexte_{plateforme_,
                                   persistant_,
                                   horloge_,
                                   cheminDonnees_,
                                   [](const std::string&) { return false; },
                                   std::move(emplacements)},
      commandes_(new CCommandes(this)), zone_(new QMdiArea(this)),
      fiches_(new CGestionFiches(*zone_, contexte_, recents_, this)),
      sauvegarde_(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Vivadex"));
    setWindowIcon(iconeVivadex());
    // Now that fiches_ exists, the context asks the fiche manager whether a path names an open
    // fiche; documentDe also matches other paths that lead to the same file.
    contexte_.ficheOuverte = [this](const std::string& chemin) {
        return fiches_->documentDe(QString::fromStdString(chemin)) != nullptr;
    };
    zone_->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(zone_);
    // The order matters: brancherCommandes uses the toolbar made by creerBarreOutils,
    // brancherFiches connects the recent-file actions made by creerMenus, and actualiserEtat
    // writes into the panes made by creerBarreEtat.
    creerMenus();
    creerBarreOutils();
    creerBarreEtat();
    brancherCommandes();
    brancherFiches();
    setAcceptDrops(true);
    connect(&recents_, &CFichiersRecents::change, this, &CMainFrame::actualiserRecents);
    connect(sauvegarde_, &QTimer::timeout, this, &CMainFrame::enregistrerSiChange);
    connect(fiches_, &CGestionFiches::etatChange, this, &CMainFrame::actualiserEtat);
    // The recent list, menus and panes are filled once here, since their signals only fire on
    // later changes.
    actualiserRecents();
    actualiserEtat();
    restaurerGeometrie();
}

// The fiches' windows go before the window itself: their going must not
// update a window that is being destroyed.
CMainFrame::~CMainFrame() {
    fiches_->disconnect(this);
}

// The recent-file slots are created once, kNombre of them, and reused by actualiserRecents;
// aucunRecent_ is a disabled placeholder shown while the list is empty.
void CMainFrame::creerMenus() {
    const auto action = [this](CCommande c) { return commandes_->action(c); };
    aucunRecent_ = new QAction(QStringLiteral("Fichier récent"), this);
    aucunRecent_->setEnabled(false);
    for (int i = 0; i < CFichiersRecents::kNombre; ++i) {
        actionsRecents_.append(new QAction(this));
    }

    // Both Fiches menus hold the same QAction objects, so enabling or renaming a command shows in
    // whichever menu is on the bar.
    const auto fiches = [&](bool ficheOuverte) {
        auto* menu = new QMenu(QStringLiteral("Fiches animaux"), this);
        menu->addAction(action(CCommande::Nouveau));
        menu->addAction(action(CCommande::Ouvrir));
        if (ficheOuverte) {
            menu->addAction(action(CCommande::Fermer));
            menu->addAction(action(CCommande::Enregistrer));
            menu->addAction(action(CCommande::EnregistrerSous));
            menu->addAction(action(CCommande::CopieSauvegarde));
            menu->addAction(action(CCommande::OptionsFiche));
        }
        menu->addAction(action(CCommande::ModeAffichage));
        if (ficheOuverte) {
            menu->addAction(action(CCommande::Impression));
            menu->addAction(action(CCommande::ImprimerCarte));
            menu->addAction(action(CCommande::ExporterCsv));
            menu->addAction(action(CCommande::ImporterCsv));
        }
        menu->addSeparator();
        menu->addAction(aucunRecent_);
        menu->addActions(actionsRecents_);
        menu->addSeparator();
        menu->addAction(action(CCommande::Quitter));
        return menu;
    };
    const auto menu = [&](const QString& titre, std::initializer_list<CCommande> commandes) {
        auto* m = new QMenu(titre, this);
        for (CCommande c : commandes) {
            m->addAction(action(c));
        }
        return m;
    };
    QMenu* cheptel = menu(QStringLiteral("Cheptel"),
                          {CCommande::AfficherExplorateur, CCommande::OptionsExplorateur});
    QMenu* outils = menu(QStringLiteral("Outils communs"),
                         {CCommande::Memos, CCommande::GardeManger, CCommande::Experience});
    QMenu* internet = menu(QStringLiteral("Internet"), {CCommande::Echange, CCommande::LivreOr});
    QMenu* affichage =
        menu(QStringLiteral("&Affichage"), {CCommande::BarreOutils, CCommande::BarreEtat});
    QMenu* fenetre =
        menu(QStringLiteral("Fe&nêtre"), {CCommande::NouvelleFenetre, CCommande::Cascade,
                                          CCommande::Mosaique, CCommande::ReorganiserIcones});
    // The open fiche windows follow the commands, the active one checked.
    connect(fenetre, &QMenu::aboutToShow, this, [this, fenetre] { listerFenetres(fenetre); });
    QMenu* aide =
        menu(QStringLiteral("Aide sur Vivadex"), {CCommande::Documentation, CCommande::Astuces});
    QMenu* apropos = menu(QStringLiteral("&?"), {CCommande::APropos});

    // Only the Fiches menu differs between the two lists, and the Window menu appears only in the
    // second; the other QMenu objects are shared by both lists.
    menusSansFiche_ = {fiches(false), cheptel, outils, internet, affichage, aide, apropos};
    menusFiche_ = {fiches(true), cheptel, outils, internet, affichage, fenetre, aide, apropos};
    // The commands live on the window too, so that their keys work whatever
    // the menus hold.
    addActions({action(CCommande::Enregistrer), action(CCommande::EnregistrerSous),
                action(CCommande::PanneauSuivant), action(CCommande::PanneauPrecedent)});
}

// menuBar()->clear() only takes the menus off the bar: they are children of this window, so they
// survive and can be put back on a later swap.
void CMainFrame::appliquerMenu(bool ficheOuverte) {
    menuBar()->clear();
    for (QMenu* menu : ficheOuverte ? menusFiche_ : menusSansFiche_) {
        menuBar()->addMenu(menu);
    }
    commandes_->nommerPour(ficheOuverte);
}

void CMainFrame::creerBarreOutils() {
    barreOutils_ = addToolBar(QStringLiteral("Barre d'outils"));
    barreOutils_->setObjectName(QStringLiteral("barreOutils"));
    // The drawn icons are 48 pixels and are scaled down to 20 here.
    barreOutils_->setIconSize(QSize(20, 20));
    barreOutils_->setAllowedAreas(Qt::AllToolBarAreas);
    const auto action = [this](CCommande c) { return commandes_->action(c); };
    barreOutils_->addAction(action(CCommande::AfficherExplorateur));
    barreOutils_->addSeparator();
    barreOutils_->addAction(action(CCommande::Nouveau));
    barreOutils_->addAction(action(CCommande::Ouvrir));
    barreOutils_->addAction(action(CCommande::Enregistrer));
    barreOutils_->addSeparator();
    barreOutils_->addAction(action(CCommande::Impression));
    barreOutils_->addSeparator();
    barreOutils_->addAction(action(CCommande::Memos));
    barreOutils_->addAction(action(CCommande::GardeManger));
    barreOutils_->addAction(action(CCommande::Experience));
    barreOutils_->addSeparator();
    barreOutils_->addAction(action(CCommande::APropos));
}

// Four panes: the messages, then the read-only and modified states of the
// active fiche, then today's date.
void CMainFrame::creerBarreEtat() {
    statusBar()->setSizeGripEnabled(false);
    auto* pret = new QLabel(QStringLiteral("Prêt"), this);
    statusBar()->addWidget(pret, 1);
    panneauLectureSeule_ = new QLabel(this);
    panneauModifiee_ = new QLabel(this);
    // The date is read once when the window is built and is never refreshed afterwards.
    panneauDate_ = new QLabel(
        QLocale(QLocale::French).toString(versQDate(horloge_.maintenant()), QLocale::LongFormat),
        this);
    for (QLabel* panneau : {panneauLectureSeule_, panneauModifiee_, panneauDate_}) {
        panneau->setMinimumWidth(90);
        panneau->setAlignment(Qt::AlignCenter);
        statusBar()->addPermanentWidget(panneau);
    }
}

void CMainFrame::brancherCommandes() {
    CCommandes& c = *commandes_;
    // Quitter goes through close(), so closeEvent's save questions and final data write still
    // apply.
    c.brancher(CCommande::Quitter, this, &QWidget::close);
    c.brancher(CCommande::Echange, this,
               [this] { plateforme_.message(kMessageEchange, kTitreInformation); });
    c.brancher(CCommande::LivreOr, this,
               [this] { plateforme_.message(kMessageLivreOr, kTitreInformation); });
    c.brancher(CCommande::Documentation, this,
               [this] { plateforme_.ouvrirAvecLeSysteme(QString::fromLatin1(kAdresseSite)); });
    c.brancher(CCommande::APropos, this, &CMainFrame::aPropos);
    c.brancher(CCommande::Memos, this, [this] {
        // Each of these dialogs opens only when exigerModifiable returns true for the data sets
        // listed beside it.
        if (exigerModifiable(contexte_, {CPersistant::kReglages, CPersistant::kMemos})) {
            CDialogueMemos dialogue(persistant_, plateforme_, horloge_, this);
            plateforme_.executer(dialogue);
        }
    });
    c.brancher(CCommande::GardeManger, this, [this] {
        if (exigerModifiable(contexte_, {CPersistant::kReglages})) {
            CGardeManger dialogue(contexte_, this);
            plateforme_.executer(dialogue);
        }
    });
    c.brancher(CCommande::Experience, this, [this] {
        if (exigerModifiable(contexte_, {CPersistant::kReglages})) {
            CExperience dialogue(persistant_, plateforme_, horloge_, this);
            plateforme_.executer(dialogue);
        }
    });
    c.brancher(CCommande::Astuces, this, &CMainFrame::montrerAstuces);
    c.brancher(CCommande::AfficherExplorateur, this, &CMainFrame::afficherExplorateur);
    c.brancher(CCommande::OptionsExplorateur, this, [this] {
        if (exigerModifiable(contexte_, {CPersistant::kReglages})) {
            COptionsCheptel dialogue(contexte_, this);
            // An open explorer shows the new stock folder at once.
            if (plateforme_.executer(dialogue) == QDialog::Accepted && explorateur_) {
                // The explorer window's widget is always the CArbreView set by
                // afficherExplorateur, so the cast does not yield null here.
                qobject_cast<CArbreView*>(explorateur_->widget())->construire();
            }
        }
    });

    QAction* outils = c.action(CCommande::BarreOutils);
    outils->setCheckable(true);
    outils->setChecked(true);
    c.brancher(CCommande::BarreOutils, barreOutils_, &QToolBar::setVisible);
    // This keeps the check mark in step when the toolbar is hidden by other means than the menu
    // command.
    connect(barreOutils_, &QToolBar::visibilityChanged, outils, &QAction::setChecked);
    QAction* etat = c.action(CCommande::BarreEtat);
    etat->setCheckable(true);
    etat->setChecked(true);
    c.brancher(CCommande::BarreEtat, statusBar(), &QStatusBar::setVisible);

    c.brancher(CCommande::Cascade, zone_, &QMdiArea::cascadeSubWindows);
    c.brancher(CCommande::Mosaique, zone_, &QMdiArea::tileSubWindows);
    c.brancher(CCommande::ReorganiserIcones, zone_, &QMdiArea::tileSubWindows);
    c.brancher(CCommande::PanneauSuivant, zone_, &QMdiArea::activateNextSubWindow);
    c.brancher(CCommande::PanneauPrecedent, zone_, &QMdiArea::activatePreviousSubWindow);
}

// The lambdas capture f by reference; fiches_ is a child of this window, and every connection uses
// this or f as its context, so they end with it. Each handler acts on the active fiche and does
// nothing when none is active.
void CMainFrame::brancherFiches() {
    CCommandes& c = *commandes_;
    CGestionFiches& f = *fiches_;
    c.brancher(CCommande::Nouveau, &f, &CGestionFiches::nouveau);
    c.brancher(CCommande::Ouvrir, &f, &CGestionFiches::ouvrir);
    c.brancher(CCommande::Fermer, &f, &CGestionFiches::fermer);
    c.brancher(CCommande::NouvelleFenetre, &f, &CGestionFiches::nouvelleFenetre);
    c.brancher(CCommande::Enregistrer, this, [&f] {
        if (CVivadexDoc* document = f.documentActif()) {
            f.enregistrer(*document);
        }
    });
    // "Save as" and the backup copy run the same handler, enregistrerSous.
    for (CCommande sous : {CCommande::EnregistrerSous, CCommande::CopieSauvegarde}) {
        c.brancher(sous, this, [&f] {
            if (CVivadexDoc* document = f.documentActif()) {
                f.enregistrerSous(*document);
            }
        });
    }
    c.brancher(CCommande::OptionsFiche, this, [&f] {
        if (CVivadexView* vue = f.vueActive()) {
            vue->optionsFiche();
        }
    });
    c.brancher(CCommande::Impression, this, [this, &f] {
        if (CVivadexDoc* document = f.documentActif()) {
            imprimerFiche(contexte_, *document, this);
        }
    });
    c.brancher(CCommande::ImprimerCarte, this, [this, &f] {
        if (CVivadexDoc* document = f.documentActif()) {
            imprimerCarte(contexte_, *document, this);
        }
    });
    c.brancher(CCommande::ExporterCsv, this, [this, &f] {
        if (CVivadexDoc* document = f.documentActif()) {
            // The export receives a one-element list that pairs the document's name with its
            // fiche.
            const CFicheNommee fiche[] = {{document->nom().toStdString(), &document->fiche()}};
            exporterCsv(contexte_, fiche, false, this);
        }
    });
    c.brancher(CCommande::ImporterCsv, this, [this, &f] {
        if (CVivadexDoc* document = f.documentActif()) {
            importerDansFiche(contexte_, *document, this);
        }
    });
    c.brancher(CCommande::ModeAffichage, this, [&f] {
        if (CVivadexView* vue = f.vueActive()) {
            vue->modeAffichage();
        }
    });
    for (QAction* recent : actionsRecents_) {
        connect(recent, &QAction::triggered, this,
                [this, recent] { fiches_->ouvrirFiche(recent->data().toString()); });
    }
}

void CMainFrame::actualiserEtat() {
    CVivadexDoc* document = fiches_->documentActif();
    const bool ficheOuverte = document != nullptr;
    // The menu choice depends on any sub-window, the explorer included, while the commands below
    // depend on an active fiche. With only the explorer open, the fiche menus appear but their
    // fiche commands stay disabled.
    appliquerMenu(!zone_->subWindowList().isEmpty());
    setWindowTitle(ficheOuverte ? QStringLiteral("Vivadex - ") + document->nom()
                                : QStringLiteral("Vivadex"));
    for (CCommande c : {CCommande::Fermer, CCommande::Enregistrer, CCommande::EnregistrerSous,
                        CCommande::CopieSauvegarde, CCommande::OptionsFiche, CCommande::Impression,
                        CCommande::ImprimerCarte, CCommande::ExporterCsv, CCommande::ImporterCsv,
                        CCommande::ModeAffichage, CCommande::NouvelleFenetre, CCommande::Cascade,
                        CCommande::Mosaique, CCommande::ReorganiserIcones}) {
        commandes_->action(c)->setEnabled(ficheOuverte);
    }
    panneauLectureSeule_->setText(
        ficheOuverte && document->lectureSeule() ? QStringLiteral("Lecture seule") : QString());
    panneauModifiee_->setText(ficheOuverte && document->estModifie() ? QStringLiteral("Modifiée")
                                                                     : QString());
}

// Rebuilt each time the Window menu opens. The previous window entries are taken out and deleted
// later, and the separator goes with them because it is kept in the same list.
void CMainFrame::listerFenetres(QMenu* menu) {
    for (QAction* action : std::as_const(actionsFenetres_)) {
        menu->removeAction(action);
        action->deleteLater();
    }
    actionsFenetres_.clear();
    const QList<QMdiSubWindow*> fenetres = zone_->subWindowList();
    if (!fenetres.isEmpty()) {
        actionsFenetres_.append(menu->addSeparator());
    }
    for (int i = 0; i < fenetres.size(); ++i) {
        QMdiSubWindow* fenetre = fenetres[i];
        auto* vue = qobject_cast<CVivadexView*>(fenetre->widget());
        // The explorer's window holds no CVivadexView, so its own title is shown instead of a
        // fiche name.
        const QString nom = vue != nullptr ? vue->document().nom() : fenetre->windowTitle();
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nom));
        action->setCheckable(true);
        action->setChecked(fenetre == zone_->currentSubWindow());
        connect(action, &QAction::triggered, this,
                [this, fenetre = QPointer<QMdiSubWindow>(fenetre)] {
                    if (fenetre) {
                        zone_->setActiveSubWindow(fenetre);
                        fenetre->widget()->setFocus();
                    }
                });
        actionsFenetres_.append(action);
    }
}

void CMainFrame::actualiserRecents() {
    const QStringList chemins = recents_.chemins();
    aucunRecent_->setVisible(chemins.isEmpty());
    for (int i = 0; i < actionsRecents_.size(); ++i) {
        QAction* action = actionsRecents_[i];
        action->setVisible(i < chemins.size());
        if (i < chemins.size()) {
            const QFileInfo fichier(chemins[i]);
            // Two fiches of one name are told apart by their folder.
            const auto memeNom = [&](const QString& autre) {
                return QFileInfo(autre).fileName() == fichier.fileName();
            };
            // For example, /a/Rex.viv and /b/Rex.viv both count 2, so each entry shows "Rex.viv"
            // followed by its folder. A name that appears only once shows without a folder.
            const bool homonyme = std::count_if(chemins.begin(), chemins.end(), memeNom) > 1;
            const QString nom =
                homonyme ? QStringLiteral("%1 (%2)").arg(
                               fichier.fileName(), QDir::toNativeSeparators(fichier.absolutePath()))
                         : fichier.fileName();
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(nom));
            action->setStatusTip(chemins[i]);
            action->setData(chemins[i]);
        }
    }
}

// Missing data files are created empty and a restart is asked for; start fails even when creation
// worked. If creation failed, the first error is shown instead. Unreadable files are only listed,
// and start goes on without them.
bool CMainFrame::demarrer() {
    const CPersistant::CBilan bilan = persistant_.charger(cheminDonnees_);
    if (!bilan.manquants.empty()) {
        const std::vector<std::string> erreurs = CPersistant::creerVides(bilan.manquants);
        // Asking for a restart would not help a folder that cannot be written.
        plateforme_.message(erreurs.empty() ? kMessageInstallation
                                            : QString::fromStdString(erreurs.front()),
                            kTitreConfirmation);
        return false;
    }
    if (!bilan.illisibles.empty()) {
        QString liste;
        for (const auto& [chemin, raison] : bilan.illisibles) {
            liste +=
                QStringLiteral("\n%1\n    %2")
                    .arg(QString::fromStdString(chemin.string()), QString::fromStdString(raison));
        }
        plateforme_.message(QStringLiteral("Format de fichier inattendu.\nCes fichiers de données "
                                           "ne seront ni lus ni modifiés tant que Vivadex est "
                                           "ouvert :%1\nLes changements de ce qu'ils contiennent "
                                           "seront refusés.")
                                .arg(liste),
                            kTitreInformation);
    }
    donneesChargees_ = true;
    // This snapshot is the baseline that enregistrerSiChange compares against, so data just loaded
    // is not written back.
    donneesEnregistrees_ = persistant_.octetsDuJeu();
    sauvegarde_->start(kDelaiSauvegarde);
    // Queued, so the tips open from the event loop once demarrer has returned.
    QMetaObject::invokeMethod(this, &CMainFrame::astucesAuDemarrage, Qt::QueuedConnection);
    // The reminders are due at every start, whether the explorer opens or not.
    QTimer::singleShot(1000, this, &CMainFrame::apresDemarrage);
    return true;
}

void CMainFrame::afficherExplorateur() {
    if (explorateur_) {
        zone_->setActiveSubWindow(explorateur_);
        return;
    }
    auto* fenetre = new CChildFrame;
    auto* vue = new CArbreView(contexte_, fenetre);
    vue->definirOuvertureFiche([this](const QString& chemin) { fiches_->ouvrirFiche(chemin); });
    fenetre->setWidget(vue);
    explorateur_ = fenetre;
    zone_->addSubWindow(fenetre);
    fenetre->showMaximized();
    zone_->setActiveSubWindow(fenetre);
    actualiserEtat();
}

void CMainFrame::apresDemarrage() {
    // Any nonzero value means the explorer opens at start.
    if (persistant_.explorateurAuDemarrage != 0) {
        // A fiche opened at start stays in front of the explorer.
        QMdiSubWindow* devant = zone_->currentSubWindow();
        afficherExplorateur();
        if (devant != nullptr) {
            zone_->setActiveSubWindow(devant);
        }
    }
    const CMoment maintenant = horloge_.maintenant();
    rappelerMemos(persistant_.memos, maintenant.date(), [this](const CFMemos& memo) {
        // Once the window is closed, the pass shows nothing more.
        if (!donneesChargees_) {
            return CReponseRappel::PlusTard;
        }
        CRappelMemo rappel(memo, this);
        plateforme_.executer(rappel);
        return rappel.reponse();
    });
}

void CMainFrame::astucesAuDemarrage() {
    // montrerAstuces sets astucesMontrees, so nothing is shown here once the tips have already
    // been shown.
    if (!persistant_.astucesMontrees && persistant_.astucesAuDemarrage != 0) {
        montrerAstuces();
    }
}

void CMainFrame::montrerAstuces() {
    persistant_.astucesMontrees = true;
    const CMoment maintenant = horloge_.maintenant();
    // The seed counts the seconds from the epoch to the current moment, so starts a second or more
    // apart draw differently.
    const auto graine = static_cast<unsigned>(
        (std::chrono::sys_days{maintenant.date()} + std::chrono::hours{maintenant.heure} +
         std::chrono::minutes{maintenant.minute} + std::chrono::seconds{maintenant.seconde})
            .time_since_epoch()
            .count());
    // "Tips.dat" is appended directly, so cheminDonnees_ is expected to end with a separator.
    CAstuces dialogue(persistant_, cheminDonnees_ + "Tips.dat", graine, this);
    plateforme_.executer(dialogue);
}

// The final write. Stopping the timer and clearing donneesChargees_ turns every later call, timer
// tick and reminder into a no-op, so the data is written once even when both closeEvent and
// arretUrgence run. Every error is shown.
void CMainFrame::enregistrerDonnees() {
    if (!donneesChargees_) {
        return;
    }
    sauvegarde_->stop();
    for (const std::string& erreur : persistant_.enregistrer(cheminDonnees_)) {
        plateforme_.message(QString::fromStdString(erreur), kTitreInformation);
    }
    donneesChargees_ = false;
}

void CMainFrame::enregistrerSiChange() {
    if (!donneesChargees_) {
        return;
    }
    // The bytes of the three data sets are compared with the last successful write, and nothing is
    // written while they are equal.
    std::array<COctets, 3> octets = persistant_.octetsDuJeu();
    if (octets == donneesEnregistrees_) {
        return;
    }
    const std::vector<std::string> erreurs = persistant_.enregistrer(cheminDonnees_);
    if (erreurs.empty()) {
        donneesEnregistrees_ = std::move(octets);
        dernierEchecDonnees_.clear();
        return;
    }
    // After a failure the baseline is not updated, so the next tick tries again. The message is
    // shown only when it differs from the previous one, so a lasting failure does not pop up every
    // second.
    const QString echec = QString::fromStdString(erreurs.front());
    if (echec != dernierEchecDonnees_) {
        dernierEchecDonnees_ = echec;
        plateforme_.message(echec, kTitreInformation);
    }
}

void CMainFrame::restaurerGeometrie() {
    setMinimumSize(kTailleMinimum);
    const QSettings reglages(recents_.fichierReglages(), QSettings::IniFormat);
    // This fails when no geometry is stored yet, for example at the first start.
    if (restoreGeometry(reglages.value(kCleGeometrie).toByteArray())) {
        return;
    }
    const QRect ecran = screen()->availableGeometry();
    // On a 1024 by 700 screen area, 1200 by 780 is bounded down to 1024 by 700. The window is then
    // centred using its new size.
    resize(kTailleInitiale.boundedTo(ecran.size()));
    move(ecran.center() - rect().center());
}

void CMainFrame::retenirGeometrie() const {
    QSettings reglages(recents_.fichierReglages(), QSettings::IniFormat);
    reglages.setValue(kCleGeometrie, saveGeometry());
}

// arret_ makes the fiche, geometry and data steps run once. A repeated call can still end the
// program, and closeEvent then accepts without asking anything.
void CMainFrame::arretUrgence(bool quitter) {
    if (!arret_) {
        arret_ = true;
        fiches_->fermerSansQuestion();
        retenirGeometrie();
        enregistrerDonnees();
    }
    if (quitter) {
        // Every event loop, a dialog's as well, ends.
        QCoreApplication::exit(0);
    }
}

void CMainFrame::closeEvent(QCloseEvent* evenement) {
    if (arret_) {
        evenement->accept();
        return;
    }
    // When the keeper cancels a save question, the window and its loaded data stay as they are.
    if (!fiches_->toutFermer()) {
        evenement->ignore();
        return;
    }
    retenirGeometrie();
    enregistrerDonnees();
    evenement->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* evenement) {
    // Any URL drag is accepted here; dropEvent then keeps only the local files.
    if (evenement->mimeData()->hasUrls()) {
        evenement->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* evenement) {
    for (const QUrl& adresse : evenement->mimeData()->urls()) {
        if (adresse.isLocalFile()) {
            // Each dropped file goes through ouvrirFiche, which shows the existing window for a
            // fiche that is already open.
            fiches_->ouvrirFiche(adresse.toLocalFile());
        }
    }
    evenement->acceptProposedAction();
}

void CMainFrame::aPropos() {
    CAPropos dialogue(this);
    plateforme_.executer(dialogue);
}
