#pragma once

#include "horloge.h"
#include "persistant.h"
#include "widgets/contexte.h"

#include <QList>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <string>

class CCommandes;
class CFichiersRecents;
class CGestionFiches;
class CPlateforme;
class QLabel;
class QTimer;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window: the fiches and the explorer in its work area, the menus,
// the toolbar and the status bar. It owns the shared data, loaded when it
// starts and saved when it closes.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* kAdresseSite = "https://www.vivadex.org/documentation";

    CMainFrame(CPlateforme& plateforme, const CHorloge& horloge, std::string cheminDonnees,
               CFichiersRecents& recents, CEmplacements emplacements = {},
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Loads the shared data and schedules the start-up work; false when the
    // program must end (an installation that lost a data file).
    bool demarrer();

    CPersistant& persistant() { return persistant_; }
    const std::string& cheminDonnees() const { return cheminDonnees_; }
    CPlateforme& plateforme() { return plateforme_; }
    const CHorloge& horloge() const { return horloge_; }
    CCommandes& commandes() { return *commandes_; }
    QMdiArea* zone() const { return zone_; }
    QToolBar* barreOutils() const { return barreOutils_; }
    CGestionFiches& fiches() { return *fiches_; }
    const CContexte& contexte() const { return contexte_; }

    // The menu bar of the program without an open fiche, or over one.
    void appliquerMenu(bool ficheOuverte);
    // The stock explorer, in its window of the work area; never two.
    void afficherExplorateur();
    // A signal or the end of the desktop session ends the program now,
    // without a question: unsaved changes go to their recovery files and the
    // shared data are saved. `quitter` leaves the event loops too.
    void arretUrgence(bool quitter);
    QMdiSubWindow* explorateur() const { return explorateur_; }

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void dragEnterEvent(QDragEnterEvent* evenement) override;
    void dropEvent(QDropEvent* evenement) override;

private:
    void creerMenus();
    void creerBarreOutils();
    void creerBarreEtat();
    void brancherCommandes();
    void brancherFiches();
    void actualiserRecents();
    void listerFenetres(QMenu* menu);
    // Menus, title, commands and panes follow the active fiche.
    void actualiserEtat();
    // Timer 1, one second after start: the explorer, then the memo reminders.
    void apresDemarrage();
    // Posted at start: the tips, once, when the keeper wants them.
    void astucesAuDemarrage();
    void montrerAstuces();
    void enregistrerDonnees();
    // The shared data, written shortly after they change: a crash loses at
    // most the last second. A failure is told once, until a save succeeds.
    void enregistrerSiChange();
    // The size and place the window had when it was last closed; the first
    // time, a size where every panel of the explorer is whole.
    void restaurerGeometrie();
    void retenirGeometrie() const;
    void aPropos();

    CPlateforme& plateforme_;
    const CHorloge& horloge_;
    std::string cheminDonnees_;
    CFichiersRecents& recents_;
    CPersistant persistant_;
    CContexte contexte_;
    bool donneesChargees_ = false;
    bool arret_ = false;
    // What the shared data files hold, as last read or written.
    std::array<COctets, 3> donneesEnregistrees_{};
    QString dernierEchecDonnees_;
    CCommandes* commandes_;
    QMdiArea* zone_;
    CGestionFiches* fiches_;
    QTimer* sauvegarde_;
    QToolBar* barreOutils_ = nullptr;
    QList<QMenu*> menusSansFiche_;
    QList<QMenu*> menusFiche_;
    QList<QAction*> actionsRecents_;
    QList<QAction*> actionsFenetres_;
    QAction* aucunRecent_ = nullptr;
    QLabel* panneauLectureSeule_ = nullptr;
    QLabel* panneauModifiee_ = nullptr;
    QLabel* panneauDate_ = nullptr;
    QPointer<QMdiSubWindow> explorateur_;
};
