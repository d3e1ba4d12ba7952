// Time to open the measurements page of a long history, and to paint its
// weight graph, offscreen.

#include "document/vivadexview.h"
#include "pages/animal/graphiques.h"
#include "pages/fiche/vivadexdoc.h"
#include "plateformemuette.h"

#include <QComboBox>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Appends to the existing list, so calling this twice doubles the history. Dates use 28-day months
// and 336-day years from 1990; for example, i = 400 gives "9/3/1991".
void remplir(CVivadexDoc& document, std::int64_t nombre) {
    // Only the measurements page, as a fiche showing that one tab.
    document.fiche().modeAffichage = 0x0008;
    for (std::int64_t i = 0; i < nombre; ++i) {
        CFMensuration& m = document.fiche().mensurations.emplace_back();
        m.date = std::to_string(1 + i % 28) + "/" + std::to_string(1 + i / 28 % 12) + "/" +
                 std::to_string(1990 + i / 336);
        m.poids = std::to_string(100 + i % 500);
        m.nomMesure3 = "Longueur";
        m.valeurMesure3 = std::to_string(20 + i % 150) + ",5";
    }
}

// The document is filled once, before timing; each pass builds a full view and destroys it.
void OuverturePageMensuration(benchmark::State& etat) {
    const CContexteMuet muet;
    CVivadexDoc document;
    remplir(document, etat.range(0));
    for (auto _ : etat) {
        CVivadexView vue(document, muet.contexte);
        benchmark::DoNotOptimize(&vue);
    }
    etat.SetLabel(std::to_string(etat.range(0)) + " mensurations");
}

void DessinGraphiquePoids(benchmark::State& etat) {
    const CContexteMuet muet;
    CVivadexDoc document;
    remplir(document, etat.range(0));
    CGraphiques graphiques(muet.contexte, document);
    // The curve is selected once, before timing, so every render draws the same curve.
    graphiques.courbes()->setCurrentIndex(0);
    // The image is allocated once at the zone's fixed size and reused by every pass.
    QImage image(CZoneGraphique::kLargeur, CZoneGraphique::kHauteur, QImage::Format_RGB32);
    for (auto _ : etat) {
        graphiques.zone()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    etat.SetLabel(std::to_string(etat.range(0)) + " mensurations");
}

} // namespace

// Each benchmark runs with 2,000 and with 20,000 measurements, showing how the cost grows with
// history length.
BENCHMARK(OuverturePageMensuration)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(DessinGraphiquePoids)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
