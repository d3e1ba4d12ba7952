#pragma once

#include "document/vivadexview.h"
#include "horloge.h"
#include "pages/fiche/vivadexdoc.h"
#include "persistant.h"
#include "testinterface.h"
#include "widgets/contexte.h"

#include <QTabWidget>
#include <memory>

// The base of the tests of a fiche's pages: fresh shared data, a fixed clock,
// a context over the scripted platform and an empty fiche, which each test
// fills before it opens the view.
class CTestFiche : public CTestInterface {
    Q_OBJECT

protected:
    void preparerFiche(CMoment maintenant = CMoment{2026, 12, 12, 10, 0, 0});
    // The shared data as loaded from a damaged settings file: nothing they
    // hold may change.
    void rendreDonneesIllisibles();
    void ouvrirVue();
    void terminer() override;
    template <class P> P* page(int position) const {
        return qobject_cast<P*>(vue_->onglets()->widget(position));
    }

    CPersistant persistant_;
    CHorloge horloge_;
    std::unique_ptr<CContexte> contexte_;
    std::unique_ptr<CVivadexDoc> document_;
    std::unique_ptr<CVivadexView> vue_;
};
