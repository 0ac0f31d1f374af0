// Result views of a large slab: generating the result raster, filling its
// values, and drawing the colour field into a retained scene. A 30 × 20 m plate
// with a 2 × 2 m hole, a 0.1 m mesh (300 × 200 elements, 60,501 nodes).
#include <benchmark/benchmark.h>

#include <cmath>

#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis_raster.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;

// Builds the plate on the first call through the initialiser of a static and hands out the same
// object afterwards; the benchmarks call it ahead of their loops, so the set-up is not timed.
CKelfData& Modell() {
    static CKelfData m;
    static const bool fertig = [] {
        ergebnis_test::Netz(m, 30.0, 20.0, 300, 200);
        // Corners of the hole, counter-clockwise: i = 0 … 3 gives (10,10), (12,10), (12,12),
        // (10,12).
        for (int i = 0; i < 4; ++i)
            testmodell::Punkt(m, 5 + i, 10.0 + 2.0 * (i == 1 || i == 2), 10.0 + 2.0 * (i >= 2));
        // The modulo closes the outline: for i = 3 the line runs from point 8 back to point 5.
        for (int i = 0; i < 4; ++i) testmodell::Linie(m, 5 + i, 5 + i, 5 + (i + 1) % 4, 2);
        testmodell::Region(m, 2, {5, 6, 7, 8}, 20.0f, 1);
        ergebnis_test::Setze(m, 1, [](double x, double y) { return std::sin(x) * std::cos(y); });
        return true;
    }();
    (void)fertig;
    return m;
}

void RasterErzeugen(benchmark::State& state) {
    const CKelfData& m = Modell();
    // The argument is the cell size in centimetres, as benchmark arguments are integers: 25 gives
    // 0.25 m.
    const double d = static_cast<double>(state.range(0)) / 100.0;
    const RasterGitter g = GitterFuer(m, d, d);
    for (auto _ : state) {
        ErgebnisRaster r;
        r.Erzeugen(m, g);
        benchmark::DoNotOptimize(r.Gueltig());
    }
    state.counters["Zellen"] = g.Zellen();
}
BENCHMARK(RasterErzeugen)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

void RasterWerte(benchmark::State& state) {
    const CKelfData& m = Modell();
    ErgebnisRaster r;
    r.Erzeugen(m, GitterFuer(m, 0.25, 0.25));
    ErgebnisAnsicht a;
    a.ErgebnisTyp = 1;
    a.ErgebnisFall = 0;
    // Fetched once ahead of the loop, so that only the filling of the raster is timed.
    const std::vector<double> werte = Knotenwerte(m, a, 1);
    for (auto _ : state) benchmark::DoNotOptimize(r.Werte(werte));
}
BENCHMARK(RasterWerte)->Unit(benchmark::kMillisecond);

void Farbfeld(benchmark::State& state) {
    const CKelfData& m = Modell();
    ErgebnisAnsicht a;
    a.ErgebnisTyp = 1;
    a.ErgebnisFall = 0;
    for (auto _ : state) {
        // A new scene for each pass, so none starts with the drawing of the one before.
        vistra::Scene2D g;
        benchmark::DoNotOptimize(DrawErgebnisGraph2D(m, Ansicht2D{}, a, g).gezeichnet);
    }
}
BENCHMARK(Farbfeld)->Unit(benchmark::kMillisecond);

}  // namespace
