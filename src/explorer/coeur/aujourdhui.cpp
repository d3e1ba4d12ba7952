/*
 * Builds the "Aujourd'hui" list from indexed fiches. A fiche that is readable and belongs to an
 * animal still present becomes a line when its next meal is due today or earlier, or when its
 * weighed loss passes the keeper's threshold. The lines are then ordered, and `texteEtat` puts
 * each one into words. The index overload first narrows the fiches through the index, using
 * today's day number and the threshold percent, then hands them to the list overload.
 */
#include "aujourdhui.h"

#include "cp1252.h"

#include <algorithm>
#include <tuple>

using namespace std::chrono;

std::vector<CLigneAujourdhui> listeAujourdhui(const std::vector<CFicheIndexee>& fiches,
                                              const CMoment& maintenant,
                                              const CReglagePerte& reglage) {
    // Days since the epoch, the same count the index stores in `prochainRepas`, so the two compare
    // directly.
    const auto aujourdhui =
        static_cast<std::int32_t>(sys_days{maintenant.date()}.time_since_epoch().count());
    std::vector<CLigneAujourdhui> lignes;
    for (const CFicheIndexee& f : fiches) {
        const CEntreeIndex& e = f.entree;
        if (f.refus || e.absent) {
            continue;
        }
        CLigneAujourdhui ligne{
            f.chemin,     e.nom,           especeAffichee(e.genre, e.espece, e.nomVernaculaire),
            std::nullopt, e.prochainRepas, std::nullopt};
        if (e.prochainRepas && *e.prochainRepas <= aujourdhui) {
            // For example, a meal due on day 19000 seen on day 19006 gives a delay of 6; a meal
            // due today gives 0.
            ligne.retard = aujourdhui - *e.prochainRepas;
        }
        // The loss is kept only when it passes the keeper's setting; a line with neither a delay
        // nor a kept loss is dropped just below.
        if (const auto perte = pertePesees(e.pesees, reglage); perteSignalee(perte, reglage)) {
            ligne.perte = perte;
        }
        if (ligne.retard || ligne.perte) {
            lignes.push_back(std::move(ligne));
        }
    }
    // The name's key is made once a line, not once a comparison.
    std::vector<std::pair<std::string, std::size_t>> cles;
    cles.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        cles.emplace_back(cleAlphabetique(lignes[i].nom), i);
    }
    // Sort key: lines with a delay come first, because false sorts before true. Negation puts the
    // greater delay or loss first, then the name key, then the line's first position, so no two
    // keys tie. A line without a delay always has a loss here, because only such lines were kept.
    const auto rang = [&](const std::pair<std::string, std::size_t>& cle) {
        const CLigneAujourdhui& l = lignes[cle.second];
        return std::tuple<bool, int, const std::string&, std::size_t>(
            !l.retard.has_value(), -(l.retard ? *l.retard : l.perte->pourcent), cle.first,
            cle.second);
    };
    std::sort(cles.begin(), cles.end(),
              [&](const auto& a, const auto& b) { return rang(a) < rang(b); });
    std::vector<CLigneAujourdhui> triees;
    triees.reserve(lignes.size());
    for (const auto& cle : cles) {
        // Moved out by position, so each line leaves `lignes` exactly once.
        triees.push_back(std::move(lignes[cle.second]));
    }
    return triees;
}

std::vector<CLigneAujourdhui> listeAujourdhui(CIndexCheptel& index, const CMoment& maintenant,
                                              const CReglagePerte& reglage) {
    const auto aujourdhui =
        static_cast<std::int32_t>(sys_days{maintenant.date()}.time_since_epoch().count());
    return listeAujourdhui(index.fichesASuivre(aujourdhui, reglage.pourcent), maintenant, reglage);
}

std::string texteRetard(int retard) {
    // Zero, or anything below it, reads as due today.
    if (retard <= 0) {
        return "Repas prévu aujourd'hui";
    }
    return "Repas en retard de " + std::to_string(retard) + (retard == 1 ? " jour" : " jours");
}

std::string texteEtat(const CLigneAujourdhui& ligne) {
    std::string texte = ligne.retard ? texteRetard(*ligne.retard) : std::string();
    if (ligne.perte) {
        // The separator is added only when a meal text came before.
        texte += (texte.empty() ? "" : " ; ") + textePerte(*ligne.perte);
    }
    return texte;
}
