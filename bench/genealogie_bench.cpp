// A breeding line of ten generations: each generation a clutch of ten,
// linked from both parents, a brother and a sister of the clutch before.
// Measured: linking a clutch at each generation, with the size of an
// offspring's file; then saving, opening and drawing the genealogy page of
// the tenth generation.

#include "document/vivadexview.h"
#include "fichierfiche.h"
#include "pages/fiche/vivadexdoc.h"
#include "pages/keeping/coeur/genealogie.h"
#include "plateformemuette.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kPortee = 10;
const CMoment kMaintenant{2026, 12, 12, 10, 0, 0};

// The clutch of a generation, written afresh in `dossier`.
std::vector<fs::path> ecrirePortee(const fs::path& dossier, int generation) {
    std::vector<fs::path> portee;
    for (int i = 0; i < kPortee; ++i) {
        CFicheVivadex petit;
        petit.general.petitNom = "G" + std::to_string(generation) + " n°" + std::to_string(i);
        petit.general.sexe = i == 0 ? "Mâle" : "Femelle";
        petit.general.genre = "Python";
        petit.general.espece = "regius";
        petit.general.dateNaissance = "12/6/" + std::to_string(2000 + generation);
        portee.push_back(dossier / (std::to_string(generation) + "-" + std::to_string(i) + ".vdx"));
        enregistrerFiche(portee.back(), petit, CSynchroDossier::Differee);
    }
    return portee;
}

struct CCouple {
    CFicheVivadex pere;
    CFicheVivadex mere;
};

CCouple fondateurs() {
    CCouple couple;
    couple.pere.general.petitNom = "G0 père";
    couple.pere.general.sexe = "Mâle";
    couple.mere.general.petitNom = "G0 mère";
    couple.mere.general.sexe = "Femelle";
    return couple;
}

// Links the clutch of `generation` from both parents; the parents of the
// next generation are the first two of it.
CCouple lierGeneration(CCouple couple, const fs::path& dossier, int generation) {
    const std::vector<fs::path> portee = ecrirePortee(dossier, generation);
    lierDescendants(couple.pere, portee, kMaintenant);
    lierDescendants(couple.mere, portee, kMaintenant);
    return {chargerFiche(portee[0], kMaintenant).fiche, chargerFiche(portee[1], kMaintenant).fiche};
}

// Linking the clutch of generation N from each parent in turn, with the
// size of an offspring's file once both links are made.
void LiaisonPortee(benchmark::State& etat) {
    const int generation = static_cast<int>(etat.range(0));
    const fs::path dossier = fs::temp_directory_path() / "vivadex-bench-lignee";
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    CCouple couple = fondateurs();
    for (int g = 1; g < generation; ++g) {
        couple = lierGeneration(std::move(couple), dossier, g);
    }
    std::uintmax_t taille = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        CCouple parents = couple;
        const std::vector<fs::path> portee = ecrirePortee(dossier, generation);
        etat.ResumeTiming();
        lierDescendants(parents.pere, portee, kMaintenant);
        lierDescendants(parents.mere, portee, kMaintenant);
        etat.PauseTiming();
        taille = fs::file_size(portee[1]);
        etat.ResumeTiming();
    }
    etat.counters["octets"] = static_cast<double>(taille);
    // Each time, two "Ajouter" of the clutch, one from each parent: twenty
    // offspring linked.
    using benchmark::Counter;
    etat.counters["s_par_ajout"] =
        Counter(2, Counter::kIsIterationInvariantRate | Counter::kInvert);
    etat.counters["s_par_descendant"] =
        Counter(2 * kPortee, Counter::kIsIterationInvariantRate | Counter::kInvert);
    fs::remove_all(dossier);
}

// The fiche of an animal of the tenth generation.
const CFicheVivadex& dixiemeGeneration() {
    static const CFicheVivadex fiche = [] {
        const fs::path dossier = fs::temp_directory_path() / "vivadex-bench-dixieme";
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        CCouple couple = fondateurs();
        for (int g = 1; g <= 10; ++g) {
            couple = lierGeneration(std::move(couple), dossier, g);
        }
        fs::remove_all(dossier);
        return couple.mere;
    }();
    return fiche;
}

void EnregistrementLignee(benchmark::State& etat) {
    CFicheVivadex fiche = dixiemeGeneration();
    std::size_t taille = 0;
    for (auto _ : etat) {
        taille = ecrireFiche(fiche).size();
        benchmark::DoNotOptimize(taille);
    }
    etat.counters["octets"] = static_cast<double>(taille);
}

void LectureLignee(benchmark::State& etat) {
    CFicheVivadex fiche = dixiemeGeneration();
    const COctets octets = ecrireFiche(fiche);
    for (auto _ : etat) {
        CFicheLue lue = lireFiche(octets);
        benchmark::DoNotOptimize(&lue);
    }
}

void PageLignee(benchmark::State& etat) {
    const CContexteMuet muet;
    CVivadexDoc document;
    document.fiche() = dixiemeGeneration();
    // Only the genealogy page, as a fiche showing that one tab.
    document.fiche().modeAffichage = 0x4000;
    for (auto _ : etat) {
        CVivadexView vue(document, muet.contexte);
        benchmark::DoNotOptimize(&vue);
    }
}

} // namespace

BENCHMARK(LiaisonPortee)->DenseRange(1, 10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EnregistrementLignee)->Unit(benchmark::kMillisecond);
BENCHMARK(LectureLignee)->Unit(benchmark::kMillisecond);
BENCHMARK(PageLignee)->Unit(benchmark::kMillisecond);
