#include "repas.h"

std::string ligneRepas(const CFRepas& repas) {
    return repas.date + " : " + repas.quantite + " " + repas.typeRepas;
}

std::optional<CAlerteStock> stockerRepas(CFicheVivadex& fiche,
                                         std::vector<CFEntreeGardeManger>& gardeManger,
                                         CModeSaisie mode, const CFRepas& repas) {
    const CFRepas* stocke = stockerSelonMode(fiche.repas, mode, repas);
    if (stocke == nullptr || !mode.estNouveau()) {
        return std::nullopt;
    }
    return mettreAJourStock(gardeManger, CModeStock::Retrait, stocke->typeRepas, stocke->quantite,
                            "");
}
