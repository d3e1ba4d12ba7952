#pragma once

#include "fichevivadex.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The measurements page, its dialog and the graphs dialog, without widgets.

// A record's (type, size) fields of each row of the dialog, top row first.
using CChampMesure = std::string CFMensuration::*;
inline constexpr std::array<std::pair<CChampMesure, CChampMesure>, 3> kRangsMesure{{
    {&CFMensuration::nomMesure3, &CFMensuration::valeurMesure3},
    {&CFMensuration::nomMesure2, &CFMensuration::valeurMesure2},
    {&CFMensuration::nomMesure1, &CFMensuration::valeurMesure1},
}};

// "12/3/2003 : Longueur = 80cm", or "12/3/2003 Poids = 250 g" when the first
// row has no size.
std::string ligneMensuration(const CFMensuration& mesure);

// A size in centimetres as "%f" reads it, a decimal comma taken as a point;
// 0 when the text does not start with a number.
double lireTaille(std::string_view texte);
// The gauge position of a size: its whole centimetres.
int positionJauge(std::string_view taille);

// The ruler chosen by the fiche's `tailleRegle`: the gauge's range in
// centimetres and the scale above it, a label every `pas` centimetres from 0.
struct CRegle {
    int maximum;
    int pas;
    std::array<const char*, 7> etiquettes;
};
CRegle regle(std::int32_t tailleRegle);
// Where a size stands on the ruler, from 0 (its start) to 1 (its end).
double fractionRegle(const CRegle& regle, double centimetres);

// What a type row of the dialog stores: nothing for a placeholder or an
// empty text, the entry's own spelling for an entry typed in another case,
// else the text as typed (a new type).
inline constexpr std::array<const char*, 3> kTypesVides{
    "<Type de mensuration 1>", "<Type de mensuration 2>", "<Type de mensuration 3>"};
std::string typeDeMesure(const std::vector<std::string>& types, const std::string& texte);

// The charts of the graphs dialog, in the order of its list; the measure
// types follow.
enum class CCourbe { Poids, Temperatures, Hygrometrie, CycleJourNuit, Type };
inline constexpr std::array<const char*, 4> kCourbes{
    "Poids", "Variation températures", "Variation hygrométrie", "Variation cycle jour/nuit"};

struct CGraphique {
    CCourbe courbe = CCourbe::Poids;
    std::string type;                     // for CCourbe::Type
    std::optional<std::size_t> terrarium; // position in the fiche's list, for the variations
};
bool estVariation(CCourbe courbe);
// The chart's title; the measure type's for CCourbe::Type.
std::string titreGraphique(const CGraphique& graphique);

struct CPointGraphique {
    std::chrono::sys_seconds date;
    double valeur;
    bool dessine; // a weight of -1 or a size not above 0 is not drawn
};
// The points of a chart, in list order; a record whose date cannot be read
// has none.
std::vector<CPointGraphique> pointsGraphique(const CFicheVivadex& fiche,
                                             const CGraphique& graphique);

// The drawing: the bounds' labels and where each drawn point goes in the
// 613×350 area (origin top left; the curve starts at (50, 320)).
struct CTrace {
    std::string datePremiere; // "%d/%m/%y"
    std::string dateDerniere;
    std::string valeurMinimum; // "%.1f"
    std::string valeurMaximum;
    std::vector<std::array<int, 2>> points;
    // The dates the x axis spans; the first is after the last when no
    // point has a date.
    std::chrono::sys_seconds premiere;
    std::chrono::sys_seconds derniere;
};
CTrace tracer(const std::vector<CPointGraphique>& points);
// Where a date stands on the x axis of a trace.
int abscisse(const CTrace& trace, std::chrono::sys_seconds date);
// The instant a dated record is drawn at: its day, as the points are.
std::optional<std::chrono::sys_seconds> dateDuPoint(const std::string& texte);
