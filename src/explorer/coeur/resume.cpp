/*
 * Builds the summary shown for one fiche. It copies the general fields, derives age, owner, size,
 * weight, last meal and the days since the last meal, substrate change and moult, and writes "?"
 * wherever a value is missing or unreadable. Day counts run from 01:01:01 of the given date to the
 * current moment, cut toward zero. Owners, terrariums and measures take the last qualifying entry
 * in list order. Meals and daily events take the most recent by date, through rangPlusRecent.
 */
#include "resume.h"

#include "valeurs.h"

#include <charconv>
#include <vector>

namespace {

using namespace std::chrono;

// Written for every unknown value, and also read as an unknown part of a birth date.
constexpr const char* kInconnu = "?";

sys_seconds instant(const year_month_day& jour, int heure, int minute, int seconde) {
    return sys_days{jour} + hours{heure} + minutes{minute} + seconds{seconde};
}

std::optional<long> joursEntre(const year_month_day& jour, const CMoment& maintenant) {
    // From a date of yesterday, a moment at 01:00:00 is still 0 days away; at 01:01:01 it becomes
    // 1.
    const seconds ecart =
        instant(maintenant.date(), maintenant.heure, maintenant.minute, maintenant.seconde) -
        instant(jour, 1, 1, 1);
    // Toward zero: a date of today before its 01:01:01 is 0 days away, not -1.
    return static_cast<long>(duration_cast<days>(ecart).count());
}

std::string texteJours(const std::optional<long>& jours) {
    return jours ? std::to_string(*jours) : std::string(kInconnu);
}

// The number that starts a part of a date; none for anything else.
std::optional<int> lirePartie(const std::string& partie) {
    int valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(partie.data(), partie.data() + partie.size(), valeur);
    // Only the leading number is read, and text after it is ignored: "1990x" gives 1990, while an
    // empty part gives none.
    return erreur == std::errc() && fin != partie.data() ? std::optional(valeur) : std::nullopt;
}

// Searches from the end of the list: the last qualifying entry by position, whatever its date.
template <class T> const T* plusRecent(const std::vector<T>& liste, auto qualifie) {
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        if (qualifie(*it)) {
            return &*it;
        }
    }
    return nullptr;
}

// Chooses by the entries' dates as lireDate reads them, leaving the choice to rangPlusRecent.
template <class T> const T* plusRecentDate(const std::vector<T>& liste, auto qualifie) {
    const std::optional<std::size_t> rang = rangPlusRecent(
        liste.size(), [&](std::size_t i) { return lireDate(liste[i].date); },
        [&](std::size_t i) { return qualifie(liste[i]); });
    return rang ? &liste[*rang] : nullptr;
}

} // namespace

std::optional<long> joursDepuis(const std::string& date, const CMoment& maintenant) {
    const std::optional<year_month_day> jour = lireDate(date);
    return jour ? joursEntre(*jour, maintenant) : std::nullopt;
}

std::string ageDepuis(const std::string& dateNaissance, const CMoment& maintenant) {
    // Starts with one empty part and opens another at each '/': "12/?/2001" gives "12", "?",
    // "2001".
    std::vector<std::string> parties{{}};
    for (char c : dateNaissance) {
        if (c == '/') {
            parties.emplace_back();
        } else {
            parties.back() += c;
        }
    }
    // An unknown year gives no age, while an unknown day or month takes today's: "?/?/2020" on 15
    // June gives 15 June 2020.
    if (parties.size() < 3 || parties[2] == kInconnu) {
        return kInconnu;
    }
    const std::optional<int> jour =
        parties[0] == kInconnu ? maintenant.jour : lirePartie(parties[0]);
    const std::optional<int> mois =
        parties[1] == kInconnu ? maintenant.mois : lirePartie(parties[1]);
    const std::optional<int> annee = lirePartie(parties[2]);
    // Day 0 and months outside 1 to 12 are refused here; ok() then refuses days the month lacks,
    // such as 31/2.
    if (!jour || !mois || !annee || *jour < 1 || *mois < 1 || *mois > 12) {
        return kInconnu;
    }
    const year_month_day naissance{year{*annee}, month{static_cast<unsigned>(*mois)},
                                   day{static_cast<unsigned>(*jour)}};
    if (!naissance.ok()) {
        return kInconnu;
    }
    const long total = *joursEntre(naissance, maintenant);
    // Uses 365-day years and 31-day months. A total of 800 gives 2 years; the 70 days left give 2
    // months and 8 days.
    return std::to_string(total / 365) + " ans, " + std::to_string(total % 365 / 31) + " mois, " +
           std::to_string(total % 365 % 31) + " jours (total jours : " + std::to_string(total) +
           ").";
}

const CFRepas* dernierRepas(const CFicheVivadex& fiche) {
    // Every meal qualifies, so this is the meal with the latest readable date.
    return plusRecentDate(fiche.repas, [](const CFRepas&) { return true; });
}

const CFQuotidien* dernierEvenement(const CFicheVivadex& fiche, const std::string& evenement) {
    return plusRecentDate(fiche.quotidiens,
                          [&](const CFQuotidien& q) { return q.evenement == evenement; });
}

CResume resumer(const CFicheVivadex& fiche, const CMoment& maintenant) {
    const CFGeneral& g = fiche.general;
    CResume r;
    r.nom = g.petitNom;
    r.etat = g.etat;
    r.nomVernaculaire = g.nomVernaculaire;
    r.genre = g.genre;
    r.espece = g.espece;
    r.sexe = g.sexe;
    r.age = ageDepuis(g.dateNaissance, maintenant);
    if (fiche.proprietaires.empty()) {
        r.proprietaire = kInconnu;
    } else {
        const CFProprietaires& p = fiche.proprietaires.back();
        // The last owner in the list is taken as the current one.
        r.proprietaire = p.nom + ", " + p.anneeNaissance + ", " + p.ville + ", " + p.mail;
    }
    r.origine = g.distribution + ", " + g.eleveur;
    r.dateAcquisition = g.dateArrivee;
    r.cites = g.numeroCites;
    const CFMensuration* taille = plusRecent(
        fiche.mensurations, [](const CFMensuration& m) { return !m.valeurMesure3.empty(); });
    r.nomTaille = taille != nullptr ? taille->nomMesure3 : kInconnu;
    r.taille = taille != nullptr ? taille->valeurMesure3 : kInconnu;
    const CFMensuration* poids =
        plusRecent(fiche.mensurations, [](const CFMensuration& m) { return !m.poids.empty(); });
    r.poids = poids != nullptr ? poids->poids : kInconnu;
    if (const CFRepas* repas = dernierRepas(fiche)) {
        r.repas = repas->date == kSansDate ? "????" : repas->typeRepas;
        r.joursRepas = texteJours(joursDepuis(repas->date, maintenant));
    } else {
        r.repas = r.joursRepas = kInconnu;
    }
    const auto joursEvenement = [&](const char* evenement) {
        const CFQuotidien* q = dernierEvenement(fiche, evenement);
        return texteJours(q != nullptr ? joursDepuis(q->date, maintenant) : std::nullopt);
    };
    r.joursSubstrat = joursEvenement("Changement du substrat");
    r.joursMue = joursEvenement("Mue");
    // The last terrarium in the list gives both the name and the climate type.
    r.terrarium = fiche.terrariums.empty() ? kInconnu : fiche.terrariums.back().nom;
    r.typeTerrarium = fiche.terrariums.empty() ? kInconnu : fiche.terrariums.back().typeClimat;
    return r;
}

CResume resumeInconnu() {
    CResume r;
    // Every string field of the summary is set to "?".
    for (std::string* champ :
         {&r.nom,        &r.etat,          &r.nomVernaculaire, &r.genre,     &r.espece,
          &r.sexe,       &r.age,           &r.proprietaire,    &r.origine,   &r.dateAcquisition,
          &r.cites,      &r.nomTaille,     &r.taille,          &r.poids,     &r.repas,
          &r.joursRepas, &r.joursSubstrat, &r.joursMue,        &r.terrarium, &r.typeTerrarium}) {
        *champ = kInconnu;
    }
    return r;
}
