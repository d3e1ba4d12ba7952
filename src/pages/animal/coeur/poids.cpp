/*
 * Reads and writes the keeper's weight-loss thresholds as a small key=value text file, and judges
 * an animal's weighings against them. pesees turns measurement records into dated weights in date
 * order. pertePesees compares the newest with the heaviest in the window before it, and
 * perteSignalee and alertePoids turn that result into the warning text. peseeDouteuse checks a
 * weight being entered against the weighing before it, using the same pesees list.
 */
#include "poids.h"

#include "fichier.h"
#include "valeurs.h"

#include <algorithm>

using namespace std::chrono;

namespace {

// Keys are matched at the very start of a line and are case-sensitive, with no space before the
// "=".
constexpr std::string_view kClePourcent = "PertePourcent=";
constexpr std::string_view kCleJours = "PerteJours=";

} // namespace

CReglagePerte lireReglagePerte(std::string_view contenu) {
    CReglagePerte reglage;
    while (!contenu.empty()) {
        const std::size_t fin = contenu.find('\n');
        std::string_view ligne = contenu.substr(0, fin);
        // A last line without a final newline is still read.
        contenu = fin == std::string_view::npos ? std::string_view() : contenu.substr(fin + 1);
        while (!ligne.empty() && estBlanc(ligne.back())) {
            ligne.remove_suffix(1);
        }
        // The value must be digits only, so "-5" or "10 %" leaves the field as it was. More than
        // four digits goes straight to the maximum, so entierEnTete never reads an overflowing
        // number. For example "PertePourcent=0" gives 1 and "PerteJours=99999" gives 365; when a
        // key appears twice, the later line wins.
        const auto valeur = [&](std::string_view cle, int& champ, int maximum) {
            if (!ligne.starts_with(cle)) {
                return;
            }
            const std::string_view texte = ligne.substr(cle.size());
            if (!texte.empty() && std::all_of(texte.begin(), texte.end(), estChiffre)) {
                champ = std::clamp(texte.size() > 4 ? maximum : entierEnTete(texte), 1, maximum);
            }
        };
        valeur(kClePourcent, reglage.pourcent, kPourcentPerteMax);
        valeur(kCleJours, reglage.jours, kJoursPerteMax);
    }
    return reglage;
}

std::string texteReglagePerte(const CReglagePerte& reglage) {
    return std::string(kClePourcent) + std::to_string(reglage.pourcent) + "\n" +
           std::string(kCleJours) + std::to_string(reglage.jours) + "\n";
}

CReglagePerte chargerReglagePerte(const std::filesystem::path& fichier) {
    constexpr std::size_t kTailleMax = 4096;
    std::error_code absent;
    // An error while checking for the file counts as a missing file and yields the defaults.
    if (!std::filesystem::exists(fichier, absent)) {
        return {};
    }
    try {
        // The read is given a cap of 4096 bytes; any CErreurFichier it throws yields the defaults.
        const std::vector<std::uint8_t> octets = lireFichier(fichier, kTailleMax);
        return lireReglagePerte({reinterpret_cast<const char*>(octets.data()), octets.size()});
    } catch (const CErreurFichier&) {
        return {};
    }
}

void enregistrerReglagePerte(const std::filesystem::path& fichier, const CReglagePerte& reglage) {
    std::error_code erreur;
    // An error while making the folder is swallowed here, and a folder that already exists is not
    // an error.
    std::filesystem::create_directories(fichier.parent_path(), erreur);
    const std::string texte = texteReglagePerte(reglage);
    ecrireFichierAtomique(
        fichier, std::span(reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()));
}

std::vector<CPesee> pesees(const std::vector<CFMensuration>& mesures) {
    std::vector<CPesee> liste;
    for (const CFMensuration& m : mesures) {
        const auto jour = lireDate(m.date);
        const int poids = entierEnTete(m.poids);
        if (jour && poids > 0) {
            liste.push_back({sys_days{*jour}, poids});
        }
    }
    // A stable sort keeps weighings of the same day in list order, so the last of them becomes the
    // newest.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const CPesee& a, const CPesee& b) { return a.date < b.date; });
    return liste;
}

std::optional<CPerte> pertePoids(const std::vector<CFMensuration>& mesures,
                                 const CReglagePerte& reglage) {
    return pertePesees(pesees(mesures), reglage);
}

// The list must be in date order, because back() is taken as the newest. The window is [newest −
// jours, newest): the newest itself and other weighings of its day are left out. With ">=", the
// latest of several equal peaks is chosen, so the day count runs from the most recent one. For
// example, with 30 days, 500 g on day 40, 480 g on day 50 and 400 g on day 60, the loss is 100 ×
// 100 / 500 = 20 % over 20 days.
std::optional<CPerte> pertePesees(std::span<const CPesee> liste, const CReglagePerte& reglage) {
    if (liste.empty()) {
        return std::nullopt;
    }
    const CPesee& derniere = liste.back();
    const CPesee* plusLourde = nullptr;
    for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
        const CPesee& p = liste[i];
        if (p.date < derniere.date - days{reglage.jours} || p.date >= derniere.date) {
            continue;
        }
        if (plusLourde == nullptr || p.poids >= plusLourde->poids) {
            plusLourde = &p;
        }
    }
    if (plusLourde == nullptr || plusLourde->poids <= derniere.poids) {
        return std::nullopt;
    }
    // The product is formed in long long so that a large weight gap times 100 cannot overflow int.
    const long long perte =
        static_cast<long long>(plusLourde->poids - derniere.poids) * 100 / plusLourde->poids;
    return CPerte{static_cast<int>(perte),
                  static_cast<int>((derniere.date - plusLourde->date).count()), derniere.poids,
                  plusLourde->poids};
}

bool perteSignalee(const std::optional<CPerte>& perte, const CReglagePerte& reglage) {
    // A loss equal to the threshold flags the animal: 10 % against a threshold of 10 does.
    return perte && perte->pourcent >= reglage.pourcent;
}

std::string textePerte(const CPerte& perte) {
    return "Perte de poids : -" + std::to_string(perte.pourcent) + " % en " +
           std::to_string(perte.jours) + " jours";
}

std::string alertePoids(const std::vector<CFMensuration>& mesures, const CReglagePerte& reglage) {
    const auto perte = pertePoids(mesures, reglage);
    return perteSignalee(perte, reglage) ? textePerte(*perte) : std::string();
}

std::optional<CPesee> peseeDouteuse(const std::vector<CFMensuration>& mesures,
                                    const std::string& date, const std::string& poids) {
    const int nouveau = entierEnTete(poids);
    const auto jour = lireDate(date);
    if (nouveau <= 0) {
        return std::nullopt;
    }
    std::optional<CPesee> precedente;
    for (const CPesee& p : pesees(mesures)) {
        // Weighings are in date order, so the last one kept is the newest on or before the given
        // day, that same day included. With an unreadable date it is the newest of all.
        if (!jour || p.date <= sys_days{*jour}) {
            precedente = p;
        }
    }
    if (!precedente) {
        return std::nullopt;
    }
    const long long avant = precedente->poids;
    // A new weight flags when it exceeds 1.5 times the previous one or falls below half of it.
    // Against 1050 g, 10500 (21000 > 3150) and 500 (1000 < 1050) flag, while 600 does not.
    if (2LL * nouveau > 3 * avant || 2LL * nouveau < avant) {
        return precedente;
    }
    return std::nullopt;
}
