// Load and save speed of large fiches, beside a plain read and write of the
// same bytes.

#include "fichier.h"
#include "fichierfiche.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// 200,000 meals. The reserve call avoids repeated reallocation while they are added, and every
// tenth meal carries a long note.
CFicheVivadex ficheDeRepas() {
    CFicheVivadex fiche;
    fiche.repas.reserve(200000);
    for (int i = 0; i < 200000; ++i) {
        CFRepas& r = fiche.repas.emplace_back();
        r.date = std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/2004";
        r.typeRepas = i % 3 == 0 ? "Souris adulte" : "Rat sauteur";
        r.quantite = "1";
        r.poids = std::to_string(20 + i % 40);
        r.note = i % 10 == 0 ? "A refusé la première proie, accepté la seconde" : "";
        r.heure = "20 : 15 : 0";
        r.rapportCaP = "1,5";
    }
    return fiche;
}

// 20,000 identical terrariums, each with five identical variations, which makes the nested lists
// the main cost of encoding and decoding.
CFicheVivadex ficheDeTerrariums() {
    CFicheVivadex fiche;
    fiche.terrariums.resize(20000);
    for (CFTerrarium& t : fiche.terrariums) {
        t.numero = 12;
        t.dateCreation = "1/3/2003";
        t.dimensions = "120 x 60 x 60 cm";
        t.materiaux = "Verre";
        t.substrat = "Écorces de pin";
        t.typeClimat = "Tropical humide";
        t.pointChaud = "32";
        t.pointFroid = "24";
        t.hygrometrie = "70 %";
        t.nom = "Grand terrarium du salon";
        t.variations.resize(5);
        for (CFVariations& v : t.variations) {
            v.date = "15/6/2004";
            v.typeVariation = 0;
            v.valeur = "+2";
        }
    }
    return fiche;
}

// The first call encodes both fiches, because control passes through both static initialisations.
// Later calls return the cached bytes. Any cas other than 0 selects the terrariums.
const COctets& octetsDe(int cas) {
    static const COctets repas = [] {
        CFicheVivadex f = ficheDeRepas();
        return ecrireFiche(f);
    }();
    static const COctets terrariums = [] {
        CFicheVivadex f = ficheDeTerrariums();
        return ecrireFiche(f);
    }();
    return cas == 0 ? repas : terrariums;
}

// Throughput is always computed from the encoded size times the iteration count, even for
// benchmarks that never touch these bytes.
void nommer(benchmark::State& etat, int cas) {
    etat.SetLabel(cas == 0 ? "200000 repas" : "20000 terrariums x 5 variations");
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) *
                           static_cast<std::int64_t>(octetsDe(cas).size()));
}

// Copies the cached bytes into a vector and writes them to a fixed temporary path. Each setup that
// uses the same name overwrites the previous file.
fs::path fichierDe(int cas, const char* nom) {
    const fs::path chemin = fs::temp_directory_path() / (std::string("vivadex-bench-") + nom);
    std::vector<std::uint8_t> octets = octetsDe(cas);
    ecrireFichierAtomique(chemin, octets);
    return chemin;
}

// Decodes from memory on every pass, with no file access, so only decoding is measured.
void Lecture(benchmark::State& etat) {
    const int cas = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        benchmark::DoNotOptimize(lireFiche(octetsDe(cas)));
    }
    nommer(etat, cas);
}

void Ecriture(benchmark::State& etat) {
    const int cas = static_cast<int>(etat.range(0));
    // Decoding happens once, before timing; the loop measures encoding alone.
    CFicheLue lue = lireFiche(octetsDe(cas));
    for (auto _ : etat) {
        benchmark::DoNotOptimize(ecrireFiche(lue.fiche));
    }
    nommer(etat, cas);
}

// vdxtool resave: read the file, decode, encode, save atomically (with fsync).
void Reenregistrement(benchmark::State& etat) {
    const int cas = static_cast<int>(etat.range(0));
    const fs::path source = fichierDe(cas, "source.vdx");
    const fs::path sortie = fs::temp_directory_path() / "vivadex-bench-sortie.vdx";
    for (auto _ : etat) {
        // Each pass reads the source file again from disk and overwrites the same output file.
        CFicheLue lue = lireFiche(lireFichier(source));
        enregistrerFiche(sortie, lue.fiche);
    }
    nommer(etat, cas);
}

// The least any load does with these records: make them and free them, as a
// copy of the loaded fiche's lists, with no file work.
void CopieEnregistrements(benchmark::State& etat) {
    const int cas = static_cast<int>(etat.range(0));
    const CFicheLue lue = lireFiche(octetsDe(cas));
    for (auto _ : etat) {
        // The timed work is this copy of every list in the fiche, followed by its destruction at
        // the end of the pass.
        CFicheVivadex copie = lue.fiche;
        benchmark::DoNotOptimize(copie);
    }
    nommer(etat, cas);
}

// The same bytes saved as a fiche is: temporary file, fsync, rename, and the
// folder flushed.
void EcritureAtomique(benchmark::State& etat) {
    const int cas = static_cast<int>(etat.range(0));
    const fs::path sortie = fs::temp_directory_path() / "vivadex-bench-atomique.vdx";
    for (auto _ : etat) {
        // Every pass rewrites the same path, so the rename always replaces the file left by the
        // previous pass.
        ecrireFichierAtomique(sortie, octetsDe(cas));
    }
    nommer(etat, cas);
}

// The same bytes read and written plainly; with fsync when range(1) is 1.
void CopieSimple(benchmark::State& etat) {
    const int cas = static_cast<int>(etat.range(0));
    const bool synchroniser = etat.range(1) == 1;
    const fs::path source = fichierDe(cas, "source.vdx");
    const fs::path sortie = fs::temp_directory_path() / "vivadex-bench-copie.vdx";
    for (auto _ : etat) {
        const std::vector<std::uint8_t> octets = lireFichier(source);
        // O_TRUNC empties the previous copy, so each pass writes the full file again.
        const int fd = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, octets.data(), octets.size()));
        if (synchroniser) {
            ::fsync(fd);
        }
        ::close(fd);
    }
    nommer(etat, cas);
}

} // namespace

// Argument 0 means the meal fiche and 1 the terrarium fiche, as in octetsDe.
BENCHMARK(Lecture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Ecriture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Reenregistrement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CopieEnregistrements)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EcritureAtomique)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The second value turns on fsync, giving all four combinations of fiche and flush.
BENCHMARK(CopieSimple)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
