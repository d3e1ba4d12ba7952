/*
 * Measures keeping experience per animal group. Each group's fiche paths are stored in
 * CPersistant. Each fiche is loaded, its arrival and departure dates become seconds of keeping,
 * and the seconds are summed before being turned into whole years. trierFichesChoisies sorts
 * candidate files by whether they can count.
 */
#include "experience.h"

#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "valeurs.h"

#include <algorithm>
#include <optional>

namespace {

using namespace std::chrono;

constexpr seconds kUneHeureUneMinuteUneSeconde = hours{1} + minutes{1} + seconds{1};

} // namespace

std::vector<std::string>& fichesDuGroupe(CPersistant& persistant, std::size_t groupe) {
    // The order must match kGroupesExperience. An index of 5 or more makes at() throw
    // std::out_of_range.
    const std::array<std::vector<std::string>*, kGroupesExperience.size()> listes{
        &persistant.fichesAmphibiens, &persistant.fichesLezards, &persistant.fichesMygales,
        &persistant.fichesSerpents, &persistant.fichesTortues};
    return *listes.at(groupe);
}

bool compteDansExperience(const CFGeneral& general) {
    return lireDate(general.dateArrivee).has_value();
}

long long secondesDeGarde(const CFGeneral& general, const CMoment& maintenant) {
    const auto arrivee = lireDate(general.dateArrivee);
    if (!arrivee) {
        return 0;
    }
    // Both ends carry the same 01:01:01 offset, which cancels for an animal that has left: arrival
    // 2020-01-01 and departure 2021-01-01 give 366 × 86400 = 31,622,400 seconds. For an animal
    // still kept, the end is the current time of day.
    const sys_seconds debut = sys_days{*arrivee} + kUneHeureUneMinuteUneSeconde;
    sys_seconds fin = sys_days{maintenant.date()} + hours{maintenant.heure} +
                      minutes{maintenant.minute} + seconds{maintenant.seconde};
    // Only a readable departure date replaces now; an unreadable one counts the animal as still
    // kept.
    if (const auto depart = lireDate(general.dateDepart)) {
        fin = sys_days{*depart} + kUneHeureUneMinuteUneSeconde;
    }
    // A departure before the arrival, or an arrival still to come, is a
    // mistyped date: it counts no time rather than less than none.
    return std::max<long long>(0, (fin - debut).count());
}

long long anneesDeGarde(long long secondes) {
    // Years have 365 days and leap days are ignored: 366 days give 1 year, and 729 days still give
    // 1.
    return secondes / 86400 / 365;
}

namespace {

// The general record of a fiche file, or none when it cannot be read.
std::optional<CFGeneral> generalDe(const std::string& chemin, const CMoment& maintenant) {
    try {
        // Only file and archive errors are absorbed; any other exception passes through.
        return chargerFiche(chemin, maintenant).fiche.general;
    } catch (const CErreurFichier&) {
    } catch (const CErreurArchive&) {
    }
    return std::nullopt;
}

} // namespace

long long anneesDesFiches(const std::vector<std::string>& chemins, const CMoment& maintenant) {
    long long secondes = 0;
    for (const std::string& chemin : chemins) {
        if (const auto general = generalDe(chemin, maintenant)) {
            secondes += secondesDeGarde(*general, maintenant);
        }
    }
    // Seconds are summed before dividing, so partial years add up: two animals kept 200 days each
    // give 400 days, which is 1 year, while counting each one alone would give 0.
    return anneesDeGarde(secondes);
}

CFichesChoisies trierFichesChoisies(const std::vector<std::string>& chemins,
                                    const CMoment& maintenant) {
    CFichesChoisies tri;
    for (const std::string& chemin : chemins) {
        const auto general = generalDe(chemin, maintenant);
        if (!general) {
            // The fiche is tested for readability first and for an arrival date second, so each
            // file lands in exactly one list.
            tri.illisibles.push_back(chemin);
        } else if (!compteDansExperience(*general)) {
            tri.sansArrivee.push_back(chemin);
        } else {
            tri.ajoutees.push_back(chemin);
        }
    }
    return tri;
}
