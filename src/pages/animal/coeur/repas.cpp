/*
 * Gives a meal its list line, stores it in the fiche, and takes newly added meals out of the
 * pantry through mettreAJourStock.
 */
#include "repas.h"

std::string ligneRepas(const CFRepas& repas) {
    return repas.date + " : " + repas.quantite + " " + repas.typeRepas;
}

std::optional<CAlerteStock> stockerRepas(CFicheVivadex& fiche,
                                         std::vector<CFEntreeGardeManger>& gardeManger,
                                         CModeSaisie mode, const CFRepas& repas) {
    const CFRepas* stocke = stockerSelonMode(fiche.repas, mode, repas);
    // Nothing stored, or an edited meal, leaves the pantry untouched.
    if (stocke == nullptr || !mode.estNouveau()) {
        return std::nullopt;
    }
    return servirRepas(gardeManger, *stocke, 1);
}

std::optional<CAlerteStock> servirRepas(std::vector<CFEntreeGardeManger>& gardeManger,
                                        const CFRepas& repas, std::size_t fiches) {
    std::optional<CAlerteStock> alerte;
    // Each withdrawal may warn, and a later warning replaces an earlier one; with zero fiches
    // nothing is withdrawn and no warning is returned.
    for (std::size_t i = 0; i < fiches; ++i) {
        if (auto a = mettreAJourStock(gardeManger, CModeStock::Retrait, repas.typeRepas,
                                      repas.quantite, "")) {
            alerte = a;
        }
    }
    return alerte;
}
