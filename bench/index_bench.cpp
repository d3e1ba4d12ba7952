// The stock index over 10,000 fiches of 50 kB in 100 folders: the first
// index beside reading and decoding every fiche once, opening on an
// unchanged stock, the "Aujourd'hui" list, a refresh after one fiche
// changed (the whole stock, its folder, the fiche alone), and the memory of
// a first index.

#include "cheptel.h"
#include "explorer/coeur/aujourdhui.h"
#include "explorer/coeur/indexcheptel.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kRacine = fs::temp_directory_path() / "vivadex-bench-index";
const fs::path kCache = fs::temp_directory_path() / "vivadex-bench-index-cache";
constexpr int kDossiers = 100;
constexpr int kFichesParDossier = 100;
const CMoment kCeSoir{2026, 12, 12, 21, 0, 0};

// Written once: the stock is kept between runs while its marker stands.
const std::vector<std::string>& cheptel() {
    static const std::vector<std::string> chemins = [] {
        std::vector<std::string> liste;
        const bool pret = fs::exists(kRacine / ".pret");
        if (!pret) {
            fs::remove_all(kRacine);
        }
        for (int d = 0; d < kDossiers; ++d) {
            const fs::path dossier = kRacine / ("Rack " + std::to_string(d));
            fs::create_directories(dossier);
            for (int f = 0; f < kFichesParDossier; ++f) {
                liste.push_back((dossier / ("Animal " + std::to_string(f) + ".vdx")).string());
                if (!pret) {
                    CFicheVivadex fiche = ficheDeGardien(d * kFichesParDossier + f);
                    const COctets octets = ecrireFiche(fiche);
                    std::FILE* fichier = std::fopen(liste.back().c_str(), "wb");
                    std::fwrite(octets.data(), 1, octets.size(), fichier);
                    std::fclose(fichier);
                }
            }
        }
        std::FILE* marque = std::fopen((kRacine / ".pret").c_str(), "wb");
        std::fclose(marque);
        return liste;
    }();
    return chemins;
}

void oublierIndex() {
    fs::remove_all(kCache);
}

// What the first index is measured against, in the same run.
void LectureEtDecodage(benchmark::State& etat) {
    const std::vector<std::string>& chemins = cheptel();
    for (auto _ : etat) {
        std::size_t repas = 0;
        for (const std::string& chemin : chemins) {
            repas += lireFiche(lireOctetsFiche(chemin)).fiche.repas.size();
        }
        benchmark::DoNotOptimize(repas);
    }
    etat.SetLabel(std::to_string(chemins.size()) + " fiches");
}

void PremierIndex(benchmark::State& etat) {
    cheptel();
    for (auto _ : etat) {
        etat.PauseTiming();
        oublierIndex();
        etat.ResumeTiming();
        CIndexCheptel index(kCache, kRacine);
        benchmark::DoNotOptimize(index.actualiser());
    }
    etat.SetLabel(std::to_string(fs::file_size(CIndexCheptel::cheminIndex(kCache, kRacine)) >> 20) +
                  " Mo d'index");
}

// Every fiche compared by size and time, nothing read.
void OuvertureInchangee(benchmark::State& etat) {
    cheptel();
    CIndexCheptel(kCache, kRacine).actualiser();
    for (auto _ : etat) {
        CIndexCheptel index(kCache, kRacine);
        benchmark::DoNotOptimize(index.actualiser());
    }
}

// 0: an evening when every animal is late (the worst case); 1: one when
// about a fifth of them are due.
void ListeAujourdhui(benchmark::State& etat) {
    cheptel();
    CIndexCheptel index(kCache, kRacine);
    index.actualiser();
    const CMoment soir = etat.range(0) == 0 ? kCeSoir : CMoment{2026, 3, 1, 21, 0, 0};
    std::size_t lignes = 0;
    for (auto _ : etat) {
        lignes = listeAujourdhui(index, soir, CReglagePerte{}).size();
    }
    etat.SetLabel(std::to_string(lignes) + " lignes");
}

// The searches of the explorer's box: 0, a name (one animal); 1, a word of
// the notes (most animals); 2, a CITES number's start; 3, filters alone
// (females of a genus not fed for a month); 4, a date span of a history.
void Recherche(benchmark::State& etat) {
    cheptel();
    CIndexCheptel index(kCache, kRacine);
    index.actualiser();
    CRecherche recherche;
    switch (etat.range(0)) {
    case 0:
        recherche.texte = "animal 4242";
        break;
    case 1:
        recherche.texte = "régurgité";
        break;
    case 2:
        recherche.texte = "FR-1042";
        break;
    case 3:
        recherche.sexe = "femelle";
        recherche.espece = "python";
        recherche.repasPlusDe = 30;
        break;
    default:
        recherche.periode = CRecherche::CPeriode{CHistoire::Repas, 19000, 19100, false};
        break;
    }
    const auto aujourdhui =
        static_cast<std::int32_t>(std::chrono::sys_days{kCeSoir.date()}.time_since_epoch().count());
    std::size_t trouves = 0;
    for (auto _ : etat) {
        trouves = index.chercher(recherche, {}, aujourdhui, CReglagePerte{}).size();
    }
    etat.SetLabel(std::to_string(trouves) + " fiches");
}

// Fiche 4242 saved again, unchanged but with a new time, then the index
// brought level by `actualiser`, which says how many fiches it read again
// when the refresh tells it.
template <class Actualisation>
void mesurerActualisation(benchmark::State& etat, Actualisation actualiser) {
    const std::string& chemin = cheptel()[4242];
    CIndexCheptel index(kCache, kRacine);
    index.actualiser();
    CFicheVivadex fiche = lireFiche(lireOctetsFiche(chemin)).fiche;
    for (auto _ : etat) {
        etat.PauseTiming();
        enregistrerFiche(chemin, fiche);
        etat.ResumeTiming();
        if (const std::optional<std::size_t> relues = actualiser(index, chemin);
            relues && *relues != 1) {
            etat.SkipWithError("la fiche changée n'a pas été relue");
        }
    }
}

// The whole stock compared and that one read.
void ActualisationUneFiche(benchmark::State& etat) {
    mesurerActualisation(etat, [](CIndexCheptel& index, const std::string&) {
        return std::optional(index.actualiser().lues);
    });
}

// As the folder watch asks: the folder of the changed fiche.
void ActualisationDossier(benchmark::State& etat) {
    mesurerActualisation(etat, [](CIndexCheptel& index, const std::string& chemin) {
        return std::optional(index.actualiserDossier(fs::path(chemin).parent_path().string()).lues);
    });
}

// After the program changed it (a bulk meal): that fiche alone.
void ActualisationFicheConnue(benchmark::State& etat) {
    mesurerActualisation(etat, [](CIndexCheptel& index, const std::string& chemin) {
        index.actualiserFiches({chemin});
        return std::optional<std::size_t>();
    });
}

// The peak memory of a process that makes the first index, in a child.
void MemoirePremierIndex(benchmark::State& etat) {
    cheptel();
    long maximumKo = 0;
    for (auto _ : etat) {
        oublierIndex();
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            CIndexCheptel(kCache, kRacine).actualiser();
            ::_exit(0);
        }
        ::waitpid(enfant, nullptr, 0);
        rusage usage{};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        maximumKo = usage.ru_maxrss;
    }
    etat.counters["Mo"] = static_cast<double>(maximumKo) / 1024.0;
}

} // namespace

BENCHMARK(LectureEtDecodage)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PremierIndex)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(OuvertureInchangee)->Unit(benchmark::kMillisecond);
BENCHMARK(ListeAujourdhui)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Recherche)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(ActualisationUneFiche)->Unit(benchmark::kMillisecond);
BENCHMARK(ActualisationDossier)->Unit(benchmark::kMillisecond);
BENCHMARK(ActualisationFicheConnue)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoirePremierIndex)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
