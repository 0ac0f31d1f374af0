// Point-in-polygon and validation cost for slab-sized outlines: the mesh
// interface and the reinforcement raster test many points against plate and
// hole outlines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/geometry/geo_polygon.h"
#include "foundation/geometry/geo_reference.h"

namespace {

// A regular star with n tips (2n vertices) of outer radius 10 m.
CGeoPolygon Star(int n) {
    std::vector<double> x, y;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = std::numbers::pi * i / n;
        const double r = i % 2 ? 6.0 : 10.0;
        x.push_back(r * std::cos(a));
        y.push_back(r * std::sin(a));
    }
    CGeoPolygon p;
    p.SetVertices(theGeoPlaneXY, x, y);
    return p;
}

void BM_PolygonValidate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Star(n).IsValid());
    state.SetComplexityN(n);
}
BENCHMARK(BM_PolygonValidate)->Arg(8)->Arg(32)->Arg(128)->Complexity();

void BM_PolygonContains(benchmark::State& state) {
    const CGeoPolygon p = Star(static_cast<int>(state.range(0)));
    int hits = 0;
    double x = -12.0;
    for (auto _ : state) {
        hits += p.Contains(CGeoPoint(x, 0.37 * x, 0.0));
        x = x > 12.0 ? -12.0 : x + 0.013;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PolygonContains)->Arg(8)->Arg(32)->Arg(128);

void BM_PolygonContainsLocal(benchmark::State& state) {
    const CGeoPolygon p = Star(static_cast<int>(state.range(0)));
    int hits = 0;
    double x = -12.0;
    for (auto _ : state) {
        hits += p.ContainsLocal(x, 0.37 * x);
        x = x > 12.0 ? -12.0 : x + 0.013;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PolygonContainsLocal)->Arg(8)->Arg(32)->Arg(128);

}  // namespace
