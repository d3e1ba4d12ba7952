// Time to open the meals page of a long feeding history, offscreen.

#include "document/vivadexview.h"
#include "pages/animal/repas.h"
#include "pages/fiche/vivadexdoc.h"
#include "plateformemuette.h"

#include <benchmark/benchmark.h>

namespace {

void OuverturePageRepas(benchmark::State& etat) {
    const CContexteMuet muet;
    CVivadexDoc document;
    // Only the meals page, as a fiche showing that one tab.
    document.fiche().modeAffichage = 0x0004;
    for (int i = 0; i < etat.range(0); ++i) {
        CFRepas& r = document.fiche().repas.emplace_back();
        r.date = std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/2004";
        r.quantite = "1";
        r.typeRepas = i % 2 == 0 ? "Souris" : "Rat sauteur";
    }
    for (auto _ : etat) {
        CVivadexView vue(document, muet.contexte);
        benchmark::DoNotOptimize(&vue);
    }
    etat.SetLabel(std::to_string(etat.range(0)) + " repas");
}

} // namespace

BENCHMARK(OuverturePageRepas)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
