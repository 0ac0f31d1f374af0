// `kelf calc` end to end, as a user runs it, on a square slab, 20 cm, EC2 C30/37 B500B: 12.7 m meshed
// at 0.1 m (about 20,000 nodes) and at 0.05 m (about 80,000 nodes), the sizes of the targets, and
// 14 m at the same sizes (about 24,000 and 96,000 nodes, the figures of earlier runs): line supports on
// the four edges, five load cases (two area loads, three point loads) and four combinations of
// types 0 … 2. The program is started as a child process (meshing, assembly, solution, node
// design, saving); its printed phase times are reported as counters. Targets: under 3 s for 20k
// nodes, under 15 s for 80k nodes.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_platte.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

namespace fs = std::filesystem;
using namespace testmodell;

using benchplatte::Platte;

// Seconds of the phase `name` in the printed line "  Zeiten:     Netz 0.41 s, Aufbau ...".
double Phase(const std::string& ausgabe, const std::string& name) {
    const std::size_t zeile = ausgabe.find("Zeiten:");
    if (zeile == std::string::npos) return -1.0;
    const std::size_t p = ausgabe.find(name + " ", zeile);
    if (p == std::string::npos) return -1.0;
    double v = -1.0;
    std::from_chars(ausgabe.data() + p + name.size() + 1, ausgabe.data() + ausgabe.size(), v);
    return v;
}

void BM_KelfCalc(benchmark::State& state) {
    const double netz = static_cast<double>(state.range(0)) / 100.0;  // cm to m
    const double seite = static_cast<double>(state.range(1)) / 10.0;  // dm to m
    const fs::path ordner = fs::temp_directory_path() / ("kelf_calc_bench_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    const fs::path kelf = fs::path(KELF_BINARY_DIR) / "tools" / "kelf" / "kelf";
    for (auto _ : state) {
        state.PauseTiming();
        {
            CKelfData d;
            Platte(d, seite, netz);
            const QXDOM_HANDLE doc = QXDOM_CreateDoc(pos.string());
            d.WriteData(doc);
            QXDOM_SaveDoc(doc);
            QXDOM_CloseDoc(doc);
        }
        const std::string befehl = std::string("'") + kelf.string() + "' calc '" + pos.string() + "' > '" +
                                   (ordner / "aus.txt").string() + "' 2>&1";
        state.ResumeTiming();
        const int rc = std::system(befehl.c_str());
        state.PauseTiming();
        std::ifstream in(ordner / "aus.txt");
        const std::string ausgabe((std::istreambuf_iterator<char>(in)), {});
        if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) {
            state.SkipWithError(ausgabe.c_str());
            break;
        }
        const std::size_t k = ausgabe.find("Knoten:");
        double knoten = 0.0;
        if (k != std::string::npos) {
            const std::size_t z = ausgabe.find_first_of("0123456789", k);
            std::from_chars(ausgabe.data() + z, ausgabe.data() + ausgabe.size(), knoten);
        }
        state.counters["knoten"] = knoten;
        for (const char* name : {"Netz", "Aufbau", "Lösung", "Bemessung", "Speichern"})
            state.counters[std::string(name) == "Lösung" ? "loesung_s" : std::string(name) + "_s"] =
                Phase(ausgabe, name);
        state.ResumeTiming();
    }
    // KELF_BENCH_BEHALTEN keeps the calculated position for profiling the program on its own.
    if (std::getenv("KELF_BENCH_BEHALTEN") == nullptr) fs::remove_all(ordner);
}
BENCHMARK(BM_KelfCalc)
    ->ArgNames({"netz_cm", "seite_dm"})
    ->Args({10, 127})
    ->Args({5, 127})
    ->Args({10, 140})
    ->Args({5, 140})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
