/*
 * Keeps the pantry stock. Entries are found by exact type, and quantities and alarm levels are
 * stored as text, read as the integer the text starts with. Every movement goes through
 * mettreAJourStock, which returns an alert when the stock is at or below its alarm level;
 * messageAlerte turns that alert into the warning text.
 */
#include "gardemanger.h"

#include "valeurs.h"

#include <algorithm>

namespace {

// Returns the first entry whose type matches exactly, case included.
std::vector<CFEntreeGardeManger>::iterator chercher(std::vector<CFEntreeGardeManger>& gardeManger,
                                                    const std::string& type) {
    return std::find_if(gardeManger.begin(), gardeManger.end(),
                        [&](const CFEntreeGardeManger& e) { return e.type == type; });
}

} // namespace

const char* texteModeStock(CModeStock mode) {
    return mode == CModeStock::Ajout ? "Ajouter une entrée au garde manger"
                                     : "Retrancher manuellement au garde manger";
}

std::optional<CAlerteStock> mettreAJourStock(std::vector<CFEntreeGardeManger>& gardeManger,
                                             CModeStock mode, const std::string& type,
                                             const std::string& quantite,
                                             const std::string& niveauAlarme) {
    // An empty type or quantity creates no entry and raises no alert.
    if (type.empty() || quantite.empty()) {
        return std::nullopt;
    }
    const auto trouvee = chercher(gardeManger, type);
    if (trouvee != gardeManger.end()) {
        const long long stock = entierEnTete(trouvee->quantite);
        const long long mouvement = entierEnTete(quantite);
        // Remove mode can go below zero: taking 10 from "7" stores "-3". Only the integer is
        // written back.
        const long long nouveau = mode == CModeStock::Ajout ? stock + mouvement : stock - mouvement;
        trouvee->quantite = std::to_string(nouveau);
        if (mode == CModeStock::Ajout) {
            // Remove mode keeps the alarm level and the price.
            trouvee->niveauAlarme = niveauAlarme;
            trouvee->prix.clear();
        }
    } else {
        CFEntreeGardeManger& entree = gardeManger.emplace_back();
        entree.type = type;
        // Removing from an unknown type creates it at "0"; the amount removed is not subtracted.
        entree.quantite = mode == CModeStock::Ajout ? quantite : "0";
        entree.niveauAlarme = niveauAlarme;
    }
    // The type is searched for again so both branches share the alert test. The search always
    // succeeds, since each branch leaves an entry of this type.
    const CFEntreeGardeManger& entree = *chercher(gardeManger, type);
    // The alert fires when the alarm is at least the stock: alarm "5" with stock "5" alerts, with
    // stock "6" it does not. An empty alarm level never alerts. Each later movement at or below
    // the level alerts again.
    if (!entree.quantite.empty() && !entree.niveauAlarme.empty() &&
        entierEnTete(entree.niveauAlarme) >= entierEnTete(entree.quantite)) {
        return CAlerteStock{entree.type, entree.quantite};
    }
    return std::nullopt;
}

std::string messageAlerte(const CAlerteStock& alerte) {
    return "Attention les " + alerte.type +
           " de votre garde manger ont atteint leur niveau d'alerte !\nIl en reste " + alerte.reste;
}

const CFEntreeGardeManger* entreeDuType(const std::vector<CFEntreeGardeManger>& gardeManger,
                                        const std::string& type) {
    const auto trouvee = std::find_if(gardeManger.begin(), gardeManger.end(),
                                      [&](const CFEntreeGardeManger& e) { return e.type == type; });
    // The pointer is into the vector and no longer valid once the vector changes.
    return trouvee == gardeManger.end() ? nullptr : &*trouvee;
}

bool retirerDuType(std::vector<CFEntreeGardeManger>& gardeManger, const std::string& type) {
    const auto trouvee = chercher(gardeManger, type);
    if (trouvee == gardeManger.end()) {
        return false;
    }
    // Only the first entry is removed; other entries of the same type stay.
    gardeManger.erase(trouvee);
    return true;
}

std::vector<std::string> typesDuGardeManger(const std::vector<CFEntreeGardeManger>& gardeManger) {
    std::vector<std::string> types;
    for (const CFEntreeGardeManger& entree : gardeManger) {
        types.push_back(entree.type);
    }
    return types;
}
