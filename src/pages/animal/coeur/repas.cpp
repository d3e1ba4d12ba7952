#include "repas.h"

std::string ligneRepas(const CFRepas& repas) {
    return repas.date + " : " + repas.quantite + " " + repas.typeRepas;
}

std::optional<CAlerteStock> stockerRepas(CFicheVivadex& fiche,
                                         std::vector<CFEntreeGardeManger>& gardeManger,
                                         int position, CFRepas repas) {
    if (position >= 0) {
        if (static_cast<std::size_t>(position) < fiche.repas.size()) {
            fiche.repas[static_cast<std::size_t>(position)] = std::move(repas);
        }
        return std::nullopt;
    }
    fiche.repas.push_back(std::move(repas));
    const CFRepas& nouveau = fiche.repas.back();
    return mettreAJourStock(gardeManger, CModeStock::Retrait, nouveau.typeRepas, nouveau.quantite,
                            "");
}
