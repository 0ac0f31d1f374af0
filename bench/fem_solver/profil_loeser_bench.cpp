// Factorisation of the plate stiffness of a square slab of n × n plate elements (0.5 m, 20 cm,
// C30/37), simply supported along its edge, numbered row by row (band ≈ 3·(n+2)).
// 100 × 100: 30 603 unknowns; 200 × 200: 121 203 unknowns. Targets on one core: under 1.5 s and
// under 30 s. The counter "profil_MB" records the memory of the stored profile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "fem/element/platten_element.h"
#include "fem/solver/profil_loeser.h"
#include "fem/solver/work_pool.h"

namespace {

struct Platte {
    int neq = 0, nwk = 0, M = 1, A = 1;
    std::vector<double> matrix;  // assembled and supported profile, copied in for each run
};

Platte Baue(int n) {
    Platte p;
    const int knotenJeZeile = n + 1;
    p.neq = 3 * knotenJeZeile * knotenJeZeile;
    auto& ip = fem::IntPool();
    auto& dp = fem::DoublePool();
    const int H = p.M + p.neq + 1, L = H + p.neq;
    ip.Allocate(L + 12);
    auto lm = [&](int i, int j) {
        const std::array<int, 4> k = {j * knotenJeZeile + i, j * knotenJeZeile + i + 1,
                                      (j + 1) * knotenJeZeile + i + 1, (j + 1) * knotenJeZeile + i};
        for (int c = 0; c < 4; ++c)
            for (int d = 0; d < 3; ++d) ip[L + 3 * c + d] = 3 * k[c] + d + 1;
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            lm(i, j);
            fem::RechneSpaltenhoehen(H, 12, L);
        }
    int band = 0;
    fem::RechneDiagonaladressen(p.M, H, p.neq, band, p.nwk);
    p.A = 1;
    const int E = p.A + p.nwk, S = E + 78;
    dp.Allocate(S + p.neq);
    fem::CPlattenElement el;
    el.Init();
    constexpr double a = 0.5;
    const std::array<double, 8> xy = {0, 0, a, 0, a, a, 0, a};
    const std::array<double, 4> beton = {33e6, 0.2, 0.2, 1e-5};
    std::array<double, 78> ke{};
    el.CalcSteifigkeit(4, xy, beton, ke, 0);
    for (int k = 0; k < 78; ++k) dp[E + k] = ke[k];
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            lm(i, j);
            fem::AddiereElementmatrix(p.A, p.M, E, L, 12);
        }
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            if (i == 0 || j == 0 || i == n || j == n) dp[S + 3 * (j * knotenJeZeile + i)] = -1.0;
    fem::SetzeLagerung(p.A, S, p.M, p.neq);
    p.matrix.assign(&dp[p.A], &dp[p.A] + p.nwk);
    return p;
}

void BM_ZerlegePlatte(benchmark::State& state) {
    fem::ScopedWorkPools pools;
    const Platte p = Baue(static_cast<int>(state.range(0)));
    int failure = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(p.matrix.begin(), p.matrix.end(), &fem::DoublePool()[p.A]);
        state.ResumeTiming();
        fem::Zerlege(p.A, p.M, p.neq, 0, failure);
        benchmark::DoNotOptimize(&fem::DoublePool()[p.A]);
    }
    if (failure != 0) state.SkipWithError("plate not positive definite");
    state.counters["unbekannte"] = p.neq;
    state.counters["profil_MB"] = p.nwk * 8.0 / 1e6;
}
BENCHMARK(BM_ZerlegePlatte)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace


