// Cost per element of the plate element's routines (the driver calls them once per element and
// load case): they must stay allocation-free and cheap against the profile solve.

#include <benchmark/benchmark.h>

#include <array>

#include "fem/element/knotengewichte.h"
#include "fem/element/platten_element.h"

namespace {

const std::array<double, 8> kEcken = {0, 0, 2.0, 0.3, 2.4, 1.9, 0.4, 1.5};
const std::array<double, 4> kBeton = {3.0e7, 0.2, 0.25, 1.0e-5};

void BM_Steifigkeit(benchmark::State& state) {
    fem::CPlattenElement el;
    std::array<double, 78> k{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(el.CalcSteifigkeit(4, kEcken, kBeton, k, 0));
        benchmark::DoNotOptimize(k.data());
    }
}
BENCHMARK(BM_Steifigkeit);

void BM_Schnittgroessen(benchmark::State& state) {
    fem::CPlattenElement el;
    const std::array<double, 12> u = {0.01, 0.02,  -0.03, -0.02, 0.01, 0.04,
                                      0.03, -0.01, 0.02,  0.0,   0.05, -0.02};
    std::array<double, 20> m{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(el.CalcSchnittgroessen(4, kEcken, kBeton, u, 5, m));
        benchmark::DoNotOptimize(m.data());
    }
}
BENCHMARK(BM_Schnittgroessen);

void BM_Knotengewichte(benchmark::State& state) {
    const std::array<double, 4> x = {0, 2.0, 2.4, 0.4}, y = {0, 0.3, 1.9, 1.5};
    std::array<double, 4> w{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(fem::RechneKnotengewichte(1.7, 1.2, x, y, w, 4));
        benchmark::DoNotOptimize(w.data());
    }
}
BENCHMARK(BM_Knotengewichte);

}  // namespace
