// "vdxtool chercher": the explorer's search for scripts, over the same
// index and by the same rules.

#include "commandes.h"
#include "communs.h"
#include "configuration.h"
#include "explorer/coeur/groupes.h"
#include "fichier.h"
#include "serialiseurjson.h"

#include <iostream>
#include <string_view>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// The folder and search text, the search criteria, an optional Data folder for groups, the output
// form, and the loss setting and moment the criteria are judged against.
struct COptions {
    fs::path dossier;
    CRecherche recherche;
    std::optional<fs::path> donnees;
    bool json = false;
    CReglagePerte reglage;
    CMoment maintenant;
};

// None when the arguments are not understood.
std::optional<COptions> lireOptions(std::span<char* const> arguments) {
    COptions options;
    // As in aujourdhui, the followed file's loss setting comes first and options override it.
    if (const auto fichier = fichierSuivi(CEnvironnement::duProcessus())) {
        options.reglage = chargerReglagePerte(*fichier);
    }
    options.maintenant = CHorloge().maintenant();
    CRecherche& r = options.recherche;
    // The history and its two dates are gathered apart and only combined after the loop, because
    // they are accepted only together.
    std::optional<CHistoire> histoire;
    std::optional<year_month_day> du;
    std::optional<year_month_day> au;
    bool aucune = false;
    std::vector<std::string> positionnels;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool suivi = i + 1 < arguments.size();
        // Each lambda takes the next argument through ++i; they run only after the !suivi test has
        // let an option through, so that argument exists.
        const auto texte = [&](std::string& champ) {
            champ = arguments[++i];
            return true;
        };
        const auto jours = [&](std::optional<int>& champ) {
            // Day counts may run from 0 to 100000; anything else, or a text that is not a whole
            // number, refuses the command.
            champ = nombreOption(arguments[++i], 0, 100000);
            return champ.has_value();
        };
        const auto date = [&](std::optional<year_month_day>& champ) {
            champ = dateOption(arguments[++i]);
            return champ.has_value();
        };
        bool compris = true;
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--retard") {
            r.retardRepas = true;
        } else if (argument == "--perte") {
            r.pertePoids = true;
        } else if (argument == "--aucune") {
            aucune = true;
        } else if (!suivi && argument.starts_with("--")) {
            compris = false;
        } else if (argument == "--sexe") {
            compris = texte(r.sexe);
        } else if (argument == "--etat") {
            compris = texte(r.etat);
        } else if (argument == "--espece") {
            compris = texte(r.espece);
        } else if (argument == "--groupe") {
            compris = texte(r.groupe);
        } else if (argument == "--dossier") {
            compris = texte(r.dossier);
        } else if (argument == "--repas-plus-de") {
            compris = jours(r.repasPlusDe);
        } else if (argument == "--mue-moins-de") {
            compris = jours(r.mueMoinsDe);
        } else if (argument == "--histoire") {
            // An unknown history name gives none and refuses the command.
            histoire = histoireNommee(arguments[++i]);
            compris = histoire.has_value();
        } else if (argument == "--du") {
            compris = date(du);
        } else if (argument == "--au") {
            compris = date(au);
        } else if (argument == "--date") {
            std::optional<year_month_day> jour;
            compris = date(jour);
            if (jour) {
                options.maintenant = midi(*jour);
            }
        } else if (argument == "--donnees") {
            options.donnees = fs::path(arguments[++i]);
        } else if (!argument.starts_with("--")) {
            positionnels.emplace_back(argument);
        } else {
            compris = false;
        }
        if (!compris) {
            return std::nullopt;
        }
    }
    // One folder and at most one search text: "chercher stock serpent" sets the folder to stock
    // and the text to "serpent"; three positional arguments are refused.
    if (positionnels.empty() || positionnels.size() > 2) {
        return std::nullopt;
    }
    options.dossier = positionnels[0];
    r.texte = positionnels.size() == 2 ? positionnels[1] : "";
    // The period options go together: any of --histoire, --du, --au or --aucune requires all of
    // the first three, so --aucune alone is refused.
    if (histoire || du || au || aucune) {
        if (!histoire || !du || !au) {
            return std::nullopt;
        }
        // Both dates become day counts since 1970, the same count jourDe gives for the moment.
        r.periode = CRecherche::CPeriode{
            *histoire, static_cast<std::int32_t>(sys_days{*du}.time_since_epoch().count()),
            static_cast<std::int32_t>(sys_days{*au}.time_since_epoch().count()), aucune};
    }
    return options;
}

// Each stored group becomes its name and its members, in the stored order.
std::vector<CGroupeCheptel> groupesDe(const CPersistant& persistant) {
    std::vector<CGroupeCheptel> groupes;
    for (const CTableauChaines& g : persistant.groupes) {
        groupes.push_back({nomGroupe(g), membresGroupe(g)});
    }
    return groupes;
}

} // namespace

int chercher(std::span<char* const> arguments) {
    const std::optional<COptions> options = lireOptions(arguments);
    if (!options) {
        return kUsage;
    }
    // --donnees names the data explicitly, and chargerDonnees throws on a missing or damaged file
    // there; without it the installed data are used, or none when there is no installation.
    std::optional<CPersistant> donnees =
        options->donnees ? std::optional(chargerDonnees(*options->donnees)) : donneesInstallees();
    // Data are required only for --groupe; otherwise missing data simply leave the group list
    // empty.
    if (!options->recherche.groupe.empty() && !donnees) {
        throw CErreurFichier("Les groupes sont dans les données de Vivadex : indiquez leur "
                             "dossier avec --donnees.");
    }
    const std::vector<CGroupeCheptel> groupes =
        donnees ? groupesDe(*donnees) : std::vector<CGroupeCheptel>();
    const std::unique_ptr<CIndexCheptel> index = indexAJour(options->dossier);
    const std::vector<CResultatRecherche> resultats =
        index->chercher(options->recherche, groupes, jourDe(options->maintenant), options->reglage);
    if (options->json) {
        CJson liste = CJson::array();
        for (const CResultatRecherche& r : resultats) {
            liste.push_back({{"fiche", r.chemin},
                             {"nom", r.nom},
                             {"espece", r.espece},
                             {"sexe", r.sexe},
                             {"champ", r.champ}});
        }
        std::cout << liste.dump(2) << '\n';
    } else {
        for (const CResultatRecherche& r : resultats) {
            // Tab-separated, with the matched field added only when it is non-empty, so a line has
            // four or five fields.
            std::cout << r.nom << '\t' << r.espece << '\t' << r.sexe << '\t' << r.chemin;
            if (!r.champ.empty()) {
                std::cout << '\t' << r.champ;
            }
            std::cout << '\n';
        }
    }
    // As grep: found or not, for scripts.
    return resultats.empty() ? kEchec : kSucces;
}
