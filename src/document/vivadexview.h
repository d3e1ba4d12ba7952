#pragma once

#include "app/contexte.h"
#include "document/coeur/onglets.h"

#include <QList>
#include <QWidget>

class CPage;
class CVivadexDoc;
class QLabel;
class QTabWidget;

// The view of one fiche: its heading and the tabs chosen by its display
// mode. It gives the pages their two services: the read-only test and the
// modified mark.
class CVivadexView : public QWidget {
    Q_OBJECT

public:
    CVivadexView(CVivadexDoc& document, const CContexte& contexte, QWidget* parent = nullptr);

    CVivadexDoc& document() const { return document_; }
    const CContexte& contexte() const { return contexte_; }
    QTabWidget* onglets() const { return onglets_; }
    QLabel* titre() const { return titre_; }
    QLabel* sousTitre() const { return sousTitre_; }

    // True, after telling the keeper, when the fiche is protected.
    bool refuserSiLectureSeule() const;
    void marquerModifie();
    // Shows the tab at that position, when there is one.
    void activerOnglet(int position);

    // The view's commands.
    void modeAffichage();
    void optionsFiche();

private:
    void actualiser();
    CPage* creerPage(COnglet onglet);

    CVivadexDoc& document_;
    CContexte contexte_;
    QLabel* titre_;
    QLabel* sousTitre_;
    QTabWidget* onglets_;
    QList<CPage*> pages_;
};
