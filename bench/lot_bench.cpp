// One meal given to 1,000 checked fiches of 50 kB, beside copying the same
// files one by one with an fsync each, in the same run.

#include "cheptel.h"
#include "explorer/coeur/operations.h"
#include "fichier.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const std::filesystem::path kRacine = std::filesystem::temp_directory_path() / "vivadex-bench-lot";

// 1,000 fiches of 50 kB, in ten folders.
std::vector<std::string> fiches() {
    static const std::vector<std::string> chemins = creerCheptel(kRacine, 10, 100, true);
    return chemins;
}

void AjoutRepasLot(benchmark::State& etat) {
    const std::vector<std::string> chemins = fiches();
    CFRepas repas;
    repas.date = "12/12/2026";
    repas.typeRepas = "Souris";
    repas.quantite = "1";
    // Each pass adds one more meal to fiches of a thousand: they stay at 50 kB.
    for (auto _ : etat) {
        const CBilanLot bilan =
            appliquerAuxFiches(chemins, ajouterEntree(&CFicheVivadex::repas, repas));
        benchmark::DoNotOptimize(bilan.modifiees);
    }
    etat.SetLabel("1000 fiches de 50 ko");
}

// Each file read whole and written to a copy beside it, flushed to disk.
void CopieAvecFsync(benchmark::State& etat) {
    const std::vector<std::string> chemins = fiches();
    for (auto _ : etat) {
        for (const std::string& chemin : chemins) {
            const std::vector<std::uint8_t> octets = lireFichier(chemin);
            const std::string copie = chemin + ".copie";
            const int fd = ::open(copie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            benchmark::DoNotOptimize(::write(fd, octets.data(), octets.size()));
            ::fsync(fd);
            ::close(fd);
        }
    }
    etat.SetLabel("1000 fiches de 50 ko");
}

} // namespace

BENCHMARK(CopieAvecFsync)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AjoutRepasLot)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
