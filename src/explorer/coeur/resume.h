#pragma once

#include "fichevivadex.h"
#include "horloge.h"

#include <optional>
#include <string>

// The summary of an animal that the explorer shows beside its tree, and
// the day counts of the group table, without widgets.

// Whole days from the day written "%d/%d/%d" (at 01:01:01) to `maintenant`;
// none for "?" or a text that is not a date. Any year is counted.
std::optional<long> joursDepuis(const std::string& date, const CMoment& maintenant);

// "%d ans, %d mois, %d jours (total jours : %d)." from a birth date, a "?"
// day or month standing for today's; "?" without a day, a month and a year.
std::string ageDepuis(const std::string& dateNaissance, const CMoment& maintenant);

// The last meal, moult or substrate change: the entry with the latest
// readable date (the latest in the list among equal dates), the list's last
// entry only when no date can be read.
const CFRepas* dernierRepas(const CFicheVivadex& fiche);
const CFQuotidien* dernierEvenement(const CFicheVivadex& fiche, const std::string& evenement);
// That rule over the positions 0 to `taille` - 1 of a list, for a reader
// that has its dates read already: `date(i)` gives an optional date,
// `qualifie(i)` whether the entry counts. None when no entry counts.
template <class Date, class Qualifie>
std::optional<std::size_t> rangPlusRecent(std::size_t taille, Date date, Qualifie qualifie) {
    std::optional<std::size_t> rang;
    decltype(date(0)) dateRetenue;
    for (std::size_t i = 0; i < taille; ++i) {
        if (!qualifie(i)) {
            continue;
        }
        const auto jour = date(i);
        if (jour ? !dateRetenue || *jour >= *dateRetenue : !dateRetenue) {
            rang = i;
            if (jour) {
                dateRetenue = jour;
            }
        }
    }
    return rang;
}

struct CResume {
    std::string nom;
    std::string etat;
    std::string nomVernaculaire;
    std::string genre;
    std::string espece;
    std::string sexe;
    std::string age;
    std::string proprietaire;
    std::string origine;
    std::string dateAcquisition;
    std::string cites;
    std::string nomTaille;
    std::string taille;
    std::string poids;
    std::string repas;
    std::string joursRepas;
    std::string joursSubstrat;
    std::string joursMue;
    std::string terrarium;
    std::string typeTerrarium;

    bool operator==(const CResume&) const = default;
};

CResume resumer(const CFicheVivadex& fiche, const CMoment& maintenant);
// What a file that is not a readable fiche shows: "?" everywhere.
CResume resumeInconnu();
