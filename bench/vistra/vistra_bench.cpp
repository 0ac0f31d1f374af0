// A banded result field of 20,000 nodes (200 × 100 grid, 39,402 triangles) over a 20 × 10 m slab,
// written as a PNG: the time of a result picture.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/vistra/scene2d.h"

namespace {

std::vector<double> ResultField() {
    constexpr int nx = 200, ny = 100;
    const auto v = [](double x, double y) { return std::sin(x * 0.7) * std::cos(y * 0.9) + 0.05 * x; };
    const auto px = [](int i) { return 20.0 * i / (nx - 1); };
    const auto py = [](int j) { return 10.0 * j / (ny - 1); };
    std::vector<double> t;
    t.reserve((nx - 1) * (ny - 1) * 18);
    for (int i = 0; i + 1 < nx; ++i)
        for (int j = 0; j + 1 < ny; ++j) {
            const double a = px(i), b = px(i + 1), c = py(j), d = py(j + 1);
            t.insert(t.end(), {a, c, v(a, c), b, c, v(b, c), b, d, v(b, d)});
            t.insert(t.end(), {a, c, v(a, c), b, d, v(b, d), a, d, v(a, d)});
        }
    return t;
}

void Render(benchmark::State& state, bool labelled, double dpi) {
    const std::vector<double> field = ResultField();
    const auto path = (std::filesystem::temp_directory_path() / "vistra_bench.png").string();
    for (auto _ : state) {
        vistra::Scene2D s;
        s.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
        if (labelled)
            s.DrawIsoAreasLabelled(field, -1.0, 2.0, 12, 0, "%.2lf", 3.0, 0.2);
        else
            s.DrawIsoAreas(field, -1.0, 2.0, 12, 0);
        const auto st = s.SavePicture(path, {1200, 600, dpi, 1.0});
        if (!st) state.SkipWithError(st.message.c_str());
    }
    std::filesystem::remove(path);
}

void BM_BandedField96(benchmark::State& s) {
    Render(s, false, 96.0);
}
void BM_BandedField300(benchmark::State& s) {
    Render(s, false, 300.0);
}
void BM_LabelledField96(benchmark::State& s) {
    Render(s, true, 96.0);
}

BENCHMARK(BM_BandedField96)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BandedField300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelledField96)->Unit(benchmark::kMillisecond);

}  // namespace
