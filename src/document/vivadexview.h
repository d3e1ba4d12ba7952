#pragma once

#include "pages/hoteonglets.h"
#include "widgets/contexte.h"

#include <QList>
#include <QWidget>

class CPage;
class CVivadexDoc;
class QLabel;
class QTabWidget;

// The view of one fiche: its heading and the tabs chosen by its display
// mode, which it hosts.
class CVivadexView : public QWidget, public CHoteOnglets {
    Q_OBJECT

public:
    CVivadexView(CVivadexDoc& document, const CContexte& contexte, QWidget* parent = nullptr);

    CVivadexDoc& document() const override { return document_; }
    const CContexte& contexte() const override { return contexte_; }
    void afficherOnglet(COnglet onglet) override;
    QTabWidget* onglets() const { return onglets_; }
    QLabel* titre() const { return titre_; }
    QLabel* sousTitre() const { return sousTitre_; }
    QLabel* alertePoids() const { return alertePoids_; }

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
    QLabel* alertePoids_;
    QTabWidget* onglets_;
    // The tabs are chosen once, when the view opens.
    std::int32_t masque_;
    QList<CPage*> pages_;
};
