#include "testfiche.h"

void CTestFiche::preparerFiche(CMoment maintenant) {
    vue_.reset();
    persistant_ = CPersistant();
    horloge_.fixer(maintenant);
    contexte_ = std::make_unique<CContexte>(CContexte{plateforme(), persistant_, horloge_, "/D"});
    document_ = std::make_unique<CVivadexDoc>();
}

void CTestFiche::ouvrirVue() {
    vue_ = std::make_unique<CVivadexView>(*document_, *contexte_);
}

void CTestFiche::terminer() {
    vue_.reset();
}
