// The stock explorer over 10,000 fiches in 100 folders: building its tree,
// and filling the summary of the selected fiche.

#include "cheptel.h"
#include "explorer/arbreview.h"
#include "plateformemuette.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

const std::filesystem::path kRacine =
    std::filesystem::temp_directory_path() / "vivadex-bench-cheptel";

struct CExplorateur : CContexteMuet {
    CExplorateur() {
        creerCheptel(kRacine, 100, 100);
        persistant.repertoireCheptel = kRacine.string();
    }
};

void ConstructionArbre(benchmark::State& etat) {
    CExplorateur e;
    CArbreView vue(e.contexte);
    for (auto _ : etat) {
        vue.construire();
    }
    etat.SetLabel(std::to_string(vue.arbre()->topLevelItem(0)->childCount() *
                                 vue.arbre()->topLevelItemCount()) +
                  " fiches");
}

// Two fiches of 50 kB chosen in turn: each choice reads one and fills the panel.
void ResumeFiche(benchmark::State& etat) {
    CExplorateur e;
    CArbreView vue(e.contexte);
    QTreeWidgetItem* fiches[] = {vue.arbre()->topLevelItem(0)->child(0),
                                 vue.arbre()->topLevelItem(1)->child(0)};
    int i = 0;
    for (auto _ : etat) {
        vue.arbre()->setCurrentItem(fiches[i++ % 2]);
    }
    etat.SetLabel(vue.valeursResume()[0].toStdString());
}

} // namespace

BENCHMARK(ConstructionArbre)->Unit(benchmark::kMillisecond);
BENCHMARK(ResumeFiche)->Unit(benchmark::kMillisecond);
