/*
 * Turns measurement records and terrarium variations into list lines, ruler positions and chart
 * data. pointsGraphique gathers the dated values of one chart, and tracer then finds their date
 * and value bounds and maps each drawn point into pixels. abscisse does the x mapping for tracer
 * and can be called again with the same trace for any other date. The remaining helpers read sizes
 * as decimals, pick the ruler for a fiche's setting and match a typed measure type against the
 * known ones.
 */
#include "mensuration.h"

#include "cp1252.h"
#include "valeurs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace std::chrono;

// The curve's origin in pixels and the span it may fill: x runs from 50 to 550, y from 320 up to
// 20.
constexpr int kAxeX = 50;
constexpr int kAxeY = 320;
constexpr int kLargeur = 500;
constexpr int kHauteur = 300;

// Day and month are padded to two digits and the year keeps its last two, so 5 November 2018 gives
// "05/11/18"; the double modulo keeps a negative year in 0..99, for example -5 gives 95.
std::string dateCourte(sys_seconds instant) {
    const year_month_day jour{floor<days>(instant)};
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02u/%02u/%02d", static_cast<unsigned>(jour.day()),
                  static_cast<unsigned>(jour.month()),
                  (static_cast<int>(jour.year()) % 100 + 100) % 100);
    return texte;
}

// The value of a measure type in a record: the first row holding it, first
// row first; none when no row has that type.
std::optional<double> tailleDuType(const CFMensuration& m, const std::string& type) {
    // The type must match exactly; a matching row whose size text is not a number still returns,
    // with the size lireTaille gives it.
    for (const auto& [nom, valeur] : kRangsMesure) {
        if (m.*nom == type) {
            return lireTaille(m.*valeur);
        }
    }
    return std::nullopt;
}

} // namespace

std::string ligneMensuration(const CFMensuration& mesure) {
    // Only the top row decides: with its size empty the weight line is shown even when lower rows
    // hold sizes.
    if (mesure.valeurMesure3.empty()) {
        return mesure.date + " Poids = " + mesure.poids + " g";
    }
    return mesure.date + " : " + mesure.nomMesure3 + " = " + mesure.valeurMesure3 + "cm";
}

double lireTaille(std::string_view texte) {
    return decimalEnTete(texte);
}

int positionJauge(std::string_view taille) {
    // Truncation goes toward zero ("12,7" gives 12, "-3,5" gives -3), and the clamp keeps the
    // value within int before the cast.
    const double valeur = std::trunc(lireTaille(taille));
    return static_cast<int>(std::clamp(valeur, -1e9, 1e9));
}

CRegle regle(std::int32_t tailleRegle) {
    // Any value other than 0 or 1, negative ones included, gets the 975 cm ruler. The seven labels
    // end at 6 × pas, so on the 65 cm ruler the last reads 60 cm.
    switch (tailleRegle) {
    case 0:
        return {65, 10, {"0", "10 cm", "20 cm", "30 cm", "40 cm", "50 cm", "60 cm"}};
    case 1:
        return {260, 40, {"0", "40 cm", "80 cm", "1,20 m", "1.60 m", "2 m", "2,40 m"}};
    default:
        return {975, 150, {"0", "1,5 m", "3 m", "4,5 m", "6 m", "7,5 m", "9 m"}};
    }
}

double fractionRegle(const CRegle& regle, double centimetres) {
    // For example 130 cm on the 260 cm ruler gives 0.5; longer sizes stop at 1 and negative ones
    // at 0.
    return std::clamp(centimetres / regle.maximum, 0.0, 1.0);
}

std::string typeDeMesure(const std::vector<std::string>& types, const std::string& texte) {
    if (texte.empty() ||
        std::find(kTypesVides.begin(), kTypesVides.end(), texte) != kTypesVides.end()) {
        return "";
    }
    // The first case-insensitive match wins, so with the list {"Longueur"} a typed "longueur" is
    // stored as "Longueur".
    for (const std::string& type : types) {
        if (egauxSansCasse(type, texte)) {
            return type;
        }
    }
    return texte;
}

bool estVariation(CCourbe courbe) {
    return courbe == CCourbe::Temperatures || courbe == CCourbe::Hygrometrie ||
           courbe == CCourbe::CycleJourNuit;
}

std::string titreGraphique(const CGraphique& graphique) {
    switch (graphique.courbe) {
    case CCourbe::Poids:
        return "Evolution du poids de l'animal (en g)";
    case CCourbe::Temperatures:
        return "Evolution de la température du terrarium (en °c)";
    case CCourbe::Hygrometrie:
        return "Evolution de l'hygrométrie du terrarium (en %)";
    case CCourbe::CycleJourNuit:
        return "Evolution du cycle jour/nuit (en heures de jour)";
    case CCourbe::Type:
        break;
    }
    // CCourbe::Type and any value the switch does not name fall through to the measure type's
    // title.
    return "Evolution de : " + graphique.type + " (en cm).";
}

std::vector<CPointGraphique> pointsGraphique(const CFicheVivadex& fiche,
                                             const CGraphique& graphique) {
    std::vector<CPointGraphique> points;
    // A point whose date lireDate cannot read is dropped here, for every kind of chart.
    const auto ajouter = [&](const std::string& date, double valeur, bool dessine) {
        if (const auto instant = dateDuPoint(date)) {
            points.push_back({*instant, valeur, dessine});
        }
    };
    if (graphique.courbe == CCourbe::Poids || graphique.courbe == CCourbe::Type) {
        for (const CFMensuration& m : fiche.mensurations) {
            // A record with an empty weight gives no point; a weight of -1 is kept undrawn, and
            // tracer still counts it in the date and value bounds.
            if (graphique.courbe == CCourbe::Poids && !m.poids.empty()) {
                const int poids = entierEnTete(m.poids);
                ajouter(m.date, poids, poids != -1);
            } else if (graphique.courbe == CCourbe::Type) {
                // A record without that type gives no point; a size of 0 or below is kept for the
                // bounds but not drawn.
                if (const auto taille = tailleDuType(m, graphique.type)) {
                    ajouter(m.date, *taille, *taille > 0);
                }
            }
        }
        return points;
    }
    // Without a chosen terrarium, or with a position past the fiche's list, a variation chart is
    // empty.
    if (!graphique.terrarium || *graphique.terrarium >= fiche.terrariums.size()) {
        return points;
    }
    const CFTerrarium& terrarium = fiche.terrariums[*graphique.terrarium];
    // Each variation curve reads only the variations whose typeVariation is its code: 0, 1 or 3.
    const int type = graphique.courbe == CCourbe::Temperatures  ? 0
                     : graphique.courbe == CCourbe::Hygrometrie ? 1
                                                                : 3;
    const std::string& base = type == 0   ? terrarium.temperatureMoyenne
                              : type == 1 ? terrarium.hygrometrie
                                          : terrarium.cycleEclairage;
    for (const CFVariations& v : terrarium.variations) {
        if (v.typeVariation == type) {
            // The day/night cycle varies in minutes over a base in hours.
            const double variation = decimalEnTete(v.valeur) / (type == 3 ? 60.0 : 1.0);
            // A variation is added to the terrarium's base value: with a base of "12" hours and a
            // variation of "30" minutes the point is 12.5.
            const double valeur = decimalEnTete(base) + variation;
            ajouter(v.date, valeur, std::isfinite(valeur));
        }
    }
    return points;
}

std::optional<sys_seconds> dateDuPoint(const std::string& texte) {
    const auto jour = lireDate(texte);
    if (!jour) {
        return std::nullopt;
    }
    // Every point of a day sits at 01:01:01 of that day, so a record's date passed here falls
    // exactly on its drawn point.
    return sys_days{*jour} + hours{1} + minutes{1} + seconds{1};
}

int abscisse(const CTrace& trace, sys_seconds date) {
    // With a 10-day span and a date 5 days after the first, 5 / 10 × 500 = 250, so x = 300. A zero
    // or negative span (one date, or no dates at all) puts x at 50.
    const auto etendue = static_cast<double>((trace.derniere - trace.premiere).count());
    const double largeur =
        etendue > 0 ? static_cast<double>((date - trace.premiere).count()) / etendue * kLargeur : 0;
    return kAxeX + static_cast<int>(largeur);
}

CTrace tracer(const std::vector<CPointGraphique>& points) {
    // With no points these starting bounds stay in place, which leaves the first date after the
    // last; likewise the value labels are made from the starting extremes.
    sys_seconds premiere = sys_days{year{2038} / 1 / 1};
    sys_seconds derniere = sys_days{year{1978} / 1 / 1};
    double minimum = 999999.0;
    double maximum = -9999.0;
    for (const CPointGraphique& p : points) {
        premiere = std::min(premiere, p.date);
        derniere = std::max(derniere, p.date);
        // Non-finite values still move the date bounds but never the value bounds.
        if (std::isfinite(p.valeur)) {
            minimum = std::min(minimum, p.valeur);
            maximum = std::max(maximum, p.valeur);
        }
    }
    CTrace trace{dateCourte(premiere),
                 dateCourte(derniere),
                 texteDecimal(minimum, 1),
                 texteDecimal(maximum, 1),
                 {},
                 premiere,
                 derniere};
    // Halves keep the span of the largest values finite ("1e308" and
    // "-1e308"); one point, one date or one value gives a zero span, which
    // puts the points at the start of their axis rather than dividing by
    // zero.
    const double etendueValeurs = maximum / 2 - minimum / 2;
    for (const CPointGraphique& p : points) {
        if (!p.dessine || !std::isfinite(p.valeur)) {
            continue;
        }
        // With a minimum of 100, a maximum of 200 and a value of 150, (75 − 50) / 50 × 300 = 150,
        // so y = 320 − 150 = 170.
        const double hauteur =
            etendueValeurs > 0 ? (p.valeur / 2 - minimum / 2) / etendueValeurs * kHauteur : 0;
        trace.points.push_back({abscisse(trace, p.date), kAxeY - static_cast<int>(hauteur)});
    }
    return trace;
}
