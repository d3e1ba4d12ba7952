/*
 * Shared helpers for the vdxtool commands: they read number and date options, convert a day to
 * noon and a moment back to a day count, open an up-to-date index of a stock folder, and load the
 * shared Vivadex data. indexAJour checks the folder before building the index, and the index is
 * refreshed before it is returned. chargerDonnees turns the first missing or unreadable file into
 * an exception. donneesInstallees returns none when no installation is configured, but a
 * configured installation with damaged data still throws.
 */
#include "communs.h"

#include "configuration.h"
#include "erreurarchive.h"
#include "fichier.h"
#include "valeurs.h"

#include <charconv>

namespace fs = std::filesystem;
using namespace std::chrono;

std::optional<int> nombreOption(std::string_view texte, int minimum, int maximum) {
    int valeur = 0;
    // The whole text must be consumed: "12abc" fails the fin check, a value too large for int
    // fails with result_out_of_range, and a leading space or "+" is refused by from_chars itself.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || valeur < minimum ||
        valeur > maximum) {
        return std::nullopt;
    }
    return valeur;
}

std::optional<year_month_day> dateOption(std::string_view texte) {
    return lireDate(std::string(texte));
}

CMoment midi(year_month_day jour) {
    return CMoment{static_cast<int>(jour.year()),
                   static_cast<int>(static_cast<unsigned>(jour.month())),
                   static_cast<int>(static_cast<unsigned>(jour.day())),
                   12,
                   0,
                   0};
}

// Days since 1 January 1970, so 2 January 1970 gives 1; this is the inverse of texteJour in
// aujourdhui.
std::int32_t jourDe(const CMoment& moment) {
    return static_cast<std::int32_t>(sys_days{moment.date()}.time_since_epoch().count());
}

std::unique_ptr<CIndexCheptel> indexAJour(const fs::path& dossier) {
    std::error_code erreur;
    // The error_code overload makes an unreadable path count as "not a folder" instead of throwing
    // a filesystem error.
    if (!fs::is_directory(dossier, erreur)) {
        throw CErreurFichier("Le dossier « " + dossier.string() + " » n'existe pas.");
    }
    const std::optional<fs::path> cache = dossierCache(CEnvironnement::duProcessus());
    auto index = std::make_unique<CIndexCheptel>(
        cache ? *cache : fs::temp_directory_path() / "vivadex-cache", dossier);
    index->actualiser();
    return index;
}

CPersistant chargerDonnees(const fs::path& dossier) {
    CPersistant persistant;
    const CPersistant::CBilan bilan = persistant.charger((dossier / "D").string());
    // Missing files are checked before unreadable ones, and only the first of each list is
    // reported.
    if (!bilan.manquants.empty()) {
        throw CErreurFichier("Le fichier « " + bilan.manquants.front().string() + " » est absent.");
    }
    if (!bilan.illisibles.empty()) {
        throw CErreurArchive(CErreurArchive::Genre::Format,
                             bilan.illisibles.front().first.string() + " : " +
                                 bilan.illisibles.front().second);
    }
    return persistant;
}

std::optional<CPersistant> donneesInstallees() {
    const auto configuration = dossierConfiguration(CEnvironnement::duProcessus());
    if (!configuration) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> contenu;
    try {
        contenu = lireFichier(*configuration / kNomFichierConfiguration);
    } catch (const CErreurFichier&) {
        return std::nullopt;
    }
    const auto programme =
        lireCheminVivadex({reinterpret_cast<const char*>(contenu.data()), contenu.size()});
    if (!programme) {
        return std::nullopt;
    }
    // From here on, problems in the installation's Data folder do throw, through chargerDonnees.
    return chargerDonnees(fs::path(*programme) / "Data");
}
