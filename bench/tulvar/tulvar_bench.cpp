// Meshing time of a slab of 30 m × 20 m (two plates sharing a line, a hole,
// an interior line and an interior point) at element sizes that give about
// 20 000 and 200 000 nodes, through the whole run: reading and checking the
// files, meshing, assembling and writing "Mesh.qua".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/tulvar/gmsh_mesher.h"
#include "tools/tulvar/mesher_run.h"

namespace {

namespace fs = std::filesystem;

const char* kSlab =
    "c 1 0 0 0.00\nc 2 18 0 0.00\nc 3 30 0 0.00\nc 4 30 20 0.00\nc 5 18 20 0.00\nc 6 0 20 0.00\n"
    "c 7 4 4 0.00\nc 8 8 4 0.00\nc 9 8 7 0.00\nc 10 4 7 0.00\n"
    "c 11 22 5 0.00\nc 12 26 15 0.00\nc 13 10 14 0.00\n"
    "e 1 1 2 1 0 0\ne 2 2 5 2 0 0\ne 3 5 6 3 0 0\ne 4 6 1 4 0 0\n"
    "e 5 2 3 5 0 0\ne 6 3 4 6 0 0\ne 7 4 5 7 0 0\n"
    "e 8 7 8 8 0 0\ne 9 8 9 9 0 0\ne 10 9 10 10 0 0\ne 11 10 7 11 0 0\n"
    "e 12 11 12 12 0 0\n"
    "r 1 1\nb 1\nb 2\nb 3\nb 4\n"
    "r 2 2\nb 5\nb 6\nb 7\nb 2\n"
    "h 3 1\nb 11\nb 10\nb 9\nb 8\n"
    "l 1 2\nb 12\n"
    "p 13 1\n";

void BM_MeshSlab(benchmark::State& state) {
    const double size = static_cast<double>(state.range(0)) / 1000.0;  // m
    const fs::path dir = fs::temp_directory_path() / ("tulvar_bench_" + std::to_string(state.range(0)));
    fs::create_directories(dir);
    std::ofstream(dir / "Mesh.geo") << kSlab;
    char control[128];
    std::snprintf(control, sizeof control, "Mesh\n1\n%.3f\n%.3f\n3\n", size, size);
    std::ofstream(dir / "tulvar.in") << control;
    for (auto _ : state) {
        const int rc = kelf::tulvar::runMesher(dir, "tulvar", kelf::tulvar::generateWithGmsh);
        if (rc != 0) {
            std::ifstream err(dir / "mesh.err");
            static std::string message;
            std::getline(err, message);
            std::string text;
            std::getline(err, text);
            message += ": " + text;
            state.SkipWithError(message.c_str());
            break;
        }
    }
    std::ifstream qua(dir / "Mesh.qua");
    std::string w, key;
    long count = 0;
    for (int i = 0; i < 8; ++i) qua >> w;  // 5 words, 3 words
    qua >> w >> key >> count;              // node count
    state.counters["nodes"] = static_cast<double>(count);
    fs::remove_all(dir);
}

// 0.19 m: about 20 000 nodes; 0.06 m: about 200 000 nodes.
BENCHMARK(BM_MeshSlab)->Arg(190)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MeshSlab)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
