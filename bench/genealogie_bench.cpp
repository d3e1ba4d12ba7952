// A line of ten generations, each parent linked to ten offspring: saving,
// opening and drawing the genealogy page of the last one.

#include "document/vivadexview.h"
#include "fichierfiche.h"
#include "pages/fiche/vivadexdoc.h"
#include "plateformemuette.h"

#include <benchmark/benchmark.h>

namespace {

// The fiche of the tenth generation, grown as "Ajouter" grows it: each
// offspring receives its parent, who carries his own ancestors and his ten
// offspring as they were.
CFicheVivadex ligneeDeDix() {
    CFicheVivadex fiche;
    for (int generation = 0; generation < 10; ++generation) {
        CFGeneral& parent = fiche.general;
        parent.petitNom = "G" + std::to_string(generation);
        parent.sexe = "Mâle";
        for (int i = 0; i < 10; ++i) {
            parent.descendants.emplace_back().petitNom = "Petit " + std::to_string(i);
        }
        CFicheVivadex enfant;
        enfant.general.pere.creer() = parent;
        fiche = std::move(enfant);
    }
    return fiche;
}

void EnregistrementLignee(benchmark::State& etat) {
    CFicheVivadex fiche = ligneeDeDix();
    std::size_t taille = 0;
    for (auto _ : etat) {
        taille = ecrireFiche(fiche).size();
        benchmark::DoNotOptimize(taille);
    }
    etat.SetLabel(std::to_string(taille) + " octets");
}

void LectureLignee(benchmark::State& etat) {
    CFicheVivadex fiche = ligneeDeDix();
    const COctets octets = ecrireFiche(fiche);
    for (auto _ : etat) {
        CFicheLue lue = lireFiche(octets);
        benchmark::DoNotOptimize(&lue);
    }
}

void PageLignee(benchmark::State& etat) {
    const CContexteMuet muet;
    CVivadexDoc document;
    document.fiche() = ligneeDeDix();
    // Only the genealogy page, as a fiche showing that one tab.
    document.fiche().modeAffichage = 0x4000;
    for (auto _ : etat) {
        CVivadexView vue(document, muet.contexte);
        benchmark::DoNotOptimize(&vue);
    }
}

} // namespace

BENCHMARK(EnregistrementLignee)->Unit(benchmark::kMillisecond);
BENCHMARK(LectureLignee)->Unit(benchmark::kMillisecond);
BENCHMARK(PageLignee)->Unit(benchmark::kMillisecond);
