// Reading the mesher's mesh back: "Mesh.qua" of a square of n × n quadrilaterals (n = 141: some
// 20,000 nodes, the benchmark slab's size) read into the mesh arrays, and the import that
// renumbers its nodes (the trials of the node numbering are most of it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fem/mesh/mesh_generator.h"
#include "fem/mesh/mesh_import.h"
#include "model/kelf_data.h"

namespace {

namespace fs = std::filesystem;

// The file as the mesher writes it; the element numbers across the edges are left 0.
fs::path SchreibeQua(int n) {
    const fs::path pfad = fs::temp_directory_path() / ("netz_einlesen_bench_" + std::to_string(n) + ".qua");
    std::ofstream out(pfad, std::ios::binary);
    const int knoten = (n + 1) * (n + 1);
    out << "tulvar Vierecksnetz Format 1 0\nEinheit Meter 2D\nAnzahl c " << knoten << "\nAnzahl e 0\n"
        << "Anzahl r 1\nAnzahl q " << n * n << "\nKnoten Nummer x y z\nDaten folgen\n";
    char zeile[128];
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            std::snprintf(zeile, sizeof zeile, "c %d %.6f %.6f 0.000000\n", j * (n + 1) + i + 1, 0.1 * i,
                          0.1 * j);
            out << zeile;
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i + 1;
            out << "q " << j * n + i + 1 << " 1 " << a << ' ' << a + 1 << ' ' << a + n + 2 << ' ' << a + n + 1
                << " 0 0 0 0 0\n";
        }
    return pfad;
}

void BM_LiesMeshQua(benchmark::State& state) {
    const fs::path pfad = SchreibeQua(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CKelfData netz;
        int knoten = 0, elemente = 0;
        fem::MeshRohdaten roh;
        std::string meldung;
        if (fem::LiesMeshQua(pfad, netz, knoten, elemente, roh, meldung) != fem::MeshStatus::Ok)
            state.SkipWithError(meldung.c_str());
        benchmark::DoNotOptimize(netz.FEKnoten.data());
    }
    fs::remove(pfad);
}
BENCHMARK(BM_LiesMeshQua)->Arg(141)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImportiereMesh(benchmark::State& state) {
    const fs::path pfad = SchreibeQua(static_cast<int>(state.range(0)));
    CKelfData gelesen;
    int knoten = 0, elemente = 0;
    fem::MeshRohdaten roh;
    std::string meldung;
    if (fem::LiesMeshQua(pfad, gelesen, knoten, elemente, roh, meldung) != fem::MeshStatus::Ok) {
        state.SkipWithError(meldung.c_str());
        return;
    }
    fs::remove(pfad);
    for (auto _ : state) {
        state.PauseTiming();
        CKelfData netz;
        netz.FEKnoten = gelesen.FEKnoten;
        netz.FEElemente = gelesen.FEElemente;
        fem::MeshImportBericht bericht;
        state.ResumeTiming();
        if (fem::ImportiereMesh(netz, netz, roh, bericht, meldung) != fem::MeshStatus::Ok)
            state.SkipWithError(meldung.c_str());
        benchmark::DoNotOptimize(netz.FEKnoten.data());
    }
}
BENCHMARK(BM_ImportiereMesh)->Arg(141)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
