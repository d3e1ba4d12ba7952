/*
 * Turns the dated events of a fiche into marks on a trace's x axis. Only dates that can be read
 * and fall within the trace's first and last dates (both included) are kept; they are sorted by
 * time and then converted by abscisse.
 */
#include "evenements.h"

#include <algorithm>

std::vector<CMarqueEvenement> marquesEvenements(const CFicheVivadex& fiche, const CTrace& trace) {
    struct CDate {
        std::chrono::sys_seconds instant;
        CGenreEvenement genre;
    };
    std::vector<CDate> dates;
    const auto retenir = [&](const std::string& date, CGenreEvenement genre) {
        const auto instant = dateDuPoint(date);
        if (instant && *instant >= trace.premiere && *instant <= trace.derniere) {
            dates.push_back({*instant, genre});
        }
    };
    // Only two kinds of daily-log event count, matched by their exact text; all other daily
    // entries are ignored. Every care and reproduction entry is considered.
    for (const CFQuotidien& q : fiche.quotidiens) {
        if (q.evenement == "Mue") {
            retenir(q.date, CGenreEvenement::Mue);
        } else if (q.evenement == "Changement du substrat") {
            retenir(q.date, CGenreEvenement::Substrat);
        }
    }
    for (const CFSoins& s : fiche.soins) {
        retenir(s.date, CGenreEvenement::Soins);
    }
    for (const CFReproduction& r : fiche.reproductions) {
        retenir(r.date, CGenreEvenement::Reproduction);
    }
    // A stable sort keeps the collection order for equal instants: daily log first, then care,
    // then reproduction.
    std::stable_sort(dates.begin(), dates.end(),
                     [](const CDate& a, const CDate& b) { return a.instant < b.instant; });
    std::vector<CMarqueEvenement> marques;
    marques.reserve(dates.size());
    for (const CDate& d : dates) {
        marques.push_back({abscisse(trace, d.instant), d.genre});
    }
    return marques;
}
