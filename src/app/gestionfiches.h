#pragma once

#include "widgets/contexte.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class CChildFrame;
class CFichiersRecents;
class CRecuperationFiches;
struct CRecuperable;
class CVivadexDoc;
class CVivadexView;
class QFileSystemWatcher;
class QMdiArea;

// The open fiches of the main window: creating, opening, saving and closing
// them, each in its window of the work area.
class CGestionFiches : public QObject {
    Q_OBJECT

public:
    CGestionFiches(QMdiArea& zone, const CContexte& contexte, CFichiersRecents& recents,
                   QObject* parent = nullptr);

    CVivadexView* vueActive() const;
    CVivadexDoc* documentActif() const;
    QList<CVivadexDoc*> documents() const;
    // The open document of that file, whatever path leads to it; none.
    CVivadexDoc* documentDe(const QString& chemin) const;

    void nouveau();
    void ouvrir();
    // Opens a fiche file, or shows its window when it is open already.
    bool ouvrirFiche(const QString& chemin);
    void fermer();
    // Ctrl+S: its own file, or a name asked for when it has none yet. A
    // file changed elsewhere since it was read is replaced only with
    // `remplacer`, or on the keeper's word.
    bool enregistrer(CVivadexDoc& document, bool remplacer = false);
    // "Copie de sauvegarde": a new name, that the document takes.
    bool enregistrerSous(CVivadexDoc& document);
    void nouvelleFenetre();
    // Offers to save every modified fiche; false when the keeper cancels.
    bool toutFermer();
    // The program is made to end: the unsaved changes of every fiche go to
    // their recovery files, which stay, and no window asks anything more.
    void fermerSansQuestion();
    // Offers the recovery files a crash left, if any.
    void offrirRecuperation();
    // Opens the fiche a recovery file holds, modified and not saved.
    bool recuperer(const CRecuperable& recuperable);
    // A fiche's file changed or went under its window: the keeper is told
    // and chooses what to do.
    void verifierDisque(CVivadexDoc& document);

signals:
    // The active fiche, its name or its state changed.
    void etatChange();

private:
    CChildFrame* afficher(CVivadexDoc* document);
    // The save question for the last window of a document.
    bool peutFermer(CVivadexDoc& document);
    int nombreDeVues(const CVivadexDoc* document) const;
    void surveiller(CVivadexDoc& document);
    // Another changed the file: reload it, save under another name, or
    // replace it; true for the last, where the caller writes.
    bool choisirFaceAuDisque(CVivadexDoc& document);
    void recharger(CVivadexDoc& document);

    QMdiArea& zone_;
    const CContexte& contexte_;
    CFichiersRecents& recents_;
    bool fermetureGenerale_ = false;
    CRecuperationFiches* recuperations_;
    QFileSystemWatcher* surveillance_;
    // The documents whose question about the disk is being asked.
    QSet<const CVivadexDoc*> enQuestion_;
    QHash<const CVivadexDoc*, int> vues_;
};
