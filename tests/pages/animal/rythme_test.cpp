/*
 * Checks the feeding rhythm read from a meal list: the usual interval, the next due date and how
 * many days late it is. It also checks how the due date is worded and which meals count as
 * refused.
 */
#include "enregistrements.h"
#include "pages/animal/coeur/rythme.h"
#include "valeurs.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// An evening clock, so lateness is counted in whole days, not hours.
const CMoment kCeSoir{2026, 12, 12, 20, 0, 0};

} // namespace

// Meal lists as keepers type them, and the rhythm read from each.
TEST(Rythme, UsualIntervalFromRealLists) {
    struct Cas {
        const char* quoi;
        std::vector<CFRepas> repas;
        std::optional<int> intervalle;
        const char* prochain;
        int retard;
    };
    // The interval is the median of the gaps between distinct readable dates, using only the last
    // seven. The next meal is the last date plus that interval, and a negative lateness means the
    // meal is not yet due.
    const std::vector<Cas> cas = {
        {"juvénile nourri chaque semaine",
         {repas("1/11/2026"), repas("8/11/2026"), repas("15/11/2026"), repas("22/11/2026"),
          repas("29/11/2026")},
         7,
         "6/12/2026",
         6},
        {"nourri une seule fois", {repas("10/12/2026")}, std::nullopt, "", 0},
        {"rien de lisible", {repas("?"), repas("hier")}, std::nullopt, "", 0},
        {"refus notés : une offre reste une offre",
         {repas("1/9/2026", "0"), repas("15/9/2026", "1", "Souris", "Refusé, en mue"),
          repas("29/9/2026"), repas("13/10/2026", "1", "Souris", "REFUS"), repas("27/10/2026"),
          repas("10/11/2026"), repas("24/11/2026")},
         14,
         "8/12/2026",
         4},
        {"saisis dans le désordre",
         {repas("20/11/2026"), repas("6/11/2026"), repas("27/11/2026"), repas("13/11/2026")},
         7,
         "4/12/2026",
         8},
        {"deux souris le même jour comptent pour un repas",
         {repas("1/12/2026"), repas("1/12/2026"), repas("5/12/2026"), repas("5/12/2026"),
          repas("9/12/2026")},
         4,
         "13/12/2026",
         -1},
        {"dates illisibles laissées de côté",
         {repas("20/11/2026"), repas("?"), repas("30/11/2026"), repas("31/31/2026"),
          repas("10/12/2026")},
         10,
         "20/12/2026",
         -8},
        {"seules les sept dernières dates comptent",
         {repas("1/1/2026"), repas("1/3/2026"), repas("1/5/2026"), repas("1/10/2026"),
          repas("11/10/2026"), repas("21/10/2026"), repas("31/10/2026"), repas("10/11/2026"),
          repas("20/11/2026"), repas("30/11/2026")},
         10,
         "10/12/2026",
         2},
        {"nombre pair d'intervalles : moyenne des deux du milieu, arrondie en dessous",
         {repas("1/11/2026"), repas("8/11/2026"), repas("22/11/2026")},
         10,
         "2/12/2026",
         10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::optional<CRythme> rythme = rythmeRepas(c.repas);
        ASSERT_EQ(rythme.has_value(), c.intervalle.has_value());
        if (!rythme) {
            continue;
        }
        EXPECT_EQ(rythme->intervalle, *c.intervalle);
        EXPECT_EQ(rythme->prochain, lireDate(c.prochain));
        EXPECT_EQ(joursDeRetard(*rythme, kCeSoir), c.retard);
    }
    // The interval, the last meal, then the next due date.
    const CRythme rythme{7, year{2026} / 11 / 29, year{2026} / 12 / 6};
    // One day late uses the singular; on the due day itself the text says so; before it only the
    // date is shown.
    EXPECT_EQ(texteEcheance(rythme, kCeSoir), "6/12/2026 (en retard de 6 jours)");
    EXPECT_EQ(texteEcheance(rythme, CMoment{2026, 12, 7, 8, 0, 0}),
              "6/12/2026 (en retard de 1 jour)");
    EXPECT_EQ(texteEcheance(rythme, CMoment{2026, 12, 6, 8, 0, 0}), "6/12/2026 (aujourd'hui)");
    EXPECT_EQ(texteEcheance(rythme, CMoment{2026, 12, 1, 8, 0, 0}), "6/12/2026");
}

TEST(Rythme, RefusedMeals) {
    // A quantity of exactly zero, spaces allowed, is a refusal, while "0,5" and "05" are not. A
    // note containing "refus" in any case is a refusal whatever the quantity.
    for (const auto& [quantite, note, refuse] :
         std::vector<std::tuple<const char*, const char*, bool>>{
             {"0", "", true},
             {" 0 ", "", true},
             {"0,5", "", false},
             {"05", "", false},
             {"1", "a refusé la souris", true},
             {"1", "Refus", true},
             {"1", "mangé sans problème", false},
             {"", "", false}}) {
        EXPECT_EQ(estRefuse(repas("1/1/2026", quantite, "Souris", note)), refuse)
            << quantite << note;
    }
}
