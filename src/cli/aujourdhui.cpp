// "vdxtool aujourdhui": the explorer's "Aujourd'hui" list for scripts and
// cron, from the same index and by the same rules.

#include "explorer/coeur/aujourdhui.h"
#include "commandes.h"
#include "communs.h"
#include "configuration.h"
#include "explorer/coeur/indexcheptel.h"
#include "fichier.h"
#include "horloge.h"
#include "serialiseurjson.h"
#include "valeurs.h"

#include <charconv>
#include <iostream>
#include <string_view>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// The folder to list, the output form, the weight-loss setting and the moment the list is computed
// for; the setting starts from the followed file and options then override it field by field.
struct COptions {
    fs::path dossier;
    bool json = false;
    CReglagePerte reglage;
    CMoment maintenant;
};

// None when the arguments are not understood.
std::optional<COptions> lireOptions(std::span<char* const> arguments) {
    // The followed file's loss setting is loaded before the loop, so a later --perte or --jours
    // replaces only its own field.
    const CEnvironnement environnement = CEnvironnement::duProcessus();
    COptions options;
    if (const auto fichier = fichierSuivi(environnement)) {
        options.reglage = chargerReglagePerte(*fichier);
    }
    // The clock is read once, and --date replaces the result with noon of the given day.
    options.maintenant = CHorloge().maintenant();
    bool dossier = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option given as the last argument has no value; it fails these branches, starts with
        // "--", and ends in the refusing else.
        const bool suivi = i + 1 < arguments.size();
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--perte" && suivi) {
            // Bounds run from 1 to kPourcentPerteMax; "0", "5x" or an empty text give none, and
            // the whole command becomes a usage error.
            const auto valeur = nombreOption(arguments[++i], 1, kPourcentPerteMax);
            if (!valeur) {
                return std::nullopt;
            }
            options.reglage.pourcent = *valeur;
        } else if (argument == "--jours" && suivi) {
            const auto valeur = nombreOption(arguments[++i], 1, kJoursPerteMax);
            if (!valeur) {
                return std::nullopt;
            }
            options.reglage.jours = *valeur;
        } else if (argument == "--date" && suivi) {
            const auto jour = dateOption(arguments[++i]);
            if (!jour) {
                return std::nullopt;
            }
            options.maintenant = midi(*jour);
        } else if (!dossier && !argument.starts_with("--")) {
            options.dossier = std::string(argument);
            dossier = true;
        } else {
            return std::nullopt;
        }
    }
    // Without a folder the arguments are refused, even when every option was valid.
    return dossier ? std::optional(options) : std::nullopt;
}

// jour counts days from 1 January 1970, the sys_days epoch; for example, 1 is 2 January 1970,
// which texteDate then formats.
std::string texteJour(std::int32_t jour) {
    return texteDate(year_month_day{sys_days{days{jour}}});
}

void ecrireJson(const COptions& options, const std::vector<CLigneAujourdhui>& lignes,
                const std::vector<CFicheIndexee>& illisibles) {
    CJson animaux = CJson::array();
    for (const CLigneAujourdhui& l : lignes) {
        // Stays null when the line has no loss, as retardRepas and prochainRepas do below, so
        // every animal object carries the same keys.
        CJson perte = nullptr;
        if (l.perte) {
            perte = {{"pourcent", l.perte->pourcent},
                     {"jours", l.perte->jours},
                     {"poids", l.perte->poids},
                     {"maximum", l.perte->maximum}};
        }
        animaux.push_back({{"fiche", l.chemin},
                           {"nom", l.nom},
                           {"espece", l.espece},
                           {"retardRepas", l.retard ? CJson(*l.retard) : CJson(nullptr)},
                           {"prochainRepas",
                            l.prochainRepas ? CJson(texteJour(*l.prochainRepas)) : CJson(nullptr)},
                           {"perte", perte},
                           {"etat", texteEtat(l)}});
    }
    CJson refus = CJson::array();
    for (const CFicheIndexee& f : illisibles) {
        // Each unreadable fiche is written with the reason held in its refus.
        refus.push_back({{"fiche", f.chemin}, {"raison", *f.refus}});
    }
    // The effective date and loss setting are repeated in the document, so a reader can see which
    // settings produced the list.
    const CJson document = {
        {"date", texteDate(options.maintenant.date())},
        {"perte", {{"pourcent", options.reglage.pourcent}, {"jours", options.reglage.jours}}},
        {"animaux", animaux},
        {"illisibles", refus}};
    std::cout << document.dump(2) << '\n';
}

void ecrireTexte(const COptions& options, const std::vector<CLigneAujourdhui>& lignes,
                 const std::vector<CFicheIndexee>& illisibles) {
    const std::string date = texteDate(options.maintenant.date());
    if (lignes.empty()) {
        // An empty list still prints one line with the date, so a script or cron mail always shows
        // which day was checked.
        std::cout << "Aujourd'hui (" << date << ") : aucun animal à nourrir ni à surveiller.\n";
    } else {
        std::cout << "Aujourd'hui (" << date << "), " << lignes.size()
                  << (lignes.size() == 1 ? " animal à suivre :\n" : " animaux à suivre :\n");
    }
    for (const CLigneAujourdhui& l : lignes) {
        std::cout << "  " << l.nom;
        if (!l.espece.empty()) {
            std::cout << " (" << l.espece << ")";
        }
        std::cout << " : " << texteEtat(l) << " — " << l.chemin << '\n';
    }
    if (!illisibles.empty()) {
        std::cout << "Fiches illisibles :\n";
        for (const CFicheIndexee& f : illisibles) {
            std::cout << "  " << f.chemin << " : " << *f.refus << '\n';
        }
    }
}

} // namespace

int aujourdhui(std::span<char* const> arguments) {
    const std::optional<COptions> options = lireOptions(arguments);
    if (!options) {
        return kUsage;
    }
    // Throws when the folder does not exist; the index is brought up to date before the list is
    // built from it.
    const std::unique_ptr<CIndexCheptel> index = indexAJour(options->dossier);
    const std::vector<CLigneAujourdhui> lignes =
        listeAujourdhui(*index, options->maintenant, options->reglage);
    const std::vector<CFicheIndexee> illisibles = index->illisibles();
    if (options->json) {
        ecrireJson(*options, lignes, illisibles);
    } else {
        ecrireTexte(*options, lignes, illisibles);
    }
    // Success whether or not any animal is listed, unlike chercher, which reports an empty result
    // as a failure.
    return kSucces;
}
