#include "experience.h"

#include "valeurs.h"

namespace {

using namespace std::chrono;

constexpr seconds kUneHeureUneMinuteUneSeconde = hours{1} + minutes{1} + seconds{1};

} // namespace

std::vector<std::string>& fichesDuGroupe(CPersistant& persistant, std::size_t groupe) {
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
    const sys_seconds debut = sys_days{*arrivee} + kUneHeureUneMinuteUneSeconde;
    sys_seconds fin = sys_days{maintenant.date()} + hours{maintenant.heure} +
                      minutes{maintenant.minute} + seconds{maintenant.seconde};
    if (const auto depart = lireDate(general.dateDepart)) {
        fin = sys_days{*depart} + kUneHeureUneMinuteUneSeconde;
    }
    return (fin - debut).count();
}

long long anneesDeGarde(long long secondes) {
    return secondes / 86400 / 365;
}
