// Factorisation of the plate stiffness of a square slab of n × n plate elements (0.5 m, 20 cm,
// C30/37), simply supported along its edge, numbered row by row (band ≈ 3·(n+2)).
// 100 × 100: 30 603 unknowns; 200 × 200: 121 203 unknowns. Targets on one core: under 1.5 s and
// under 30 s. The counter "profil_MB" records the memory of the stored profile. Also the solves
// of 20 load vectors with the factorised 100 × 100 plate, one by one and all together.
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

Platte Baue(fem::WorkPools& pools, int n, int zusatz = 0) {
    Platte p;
    const int knotenJeZeile = n + 1;
    p.neq = 3 * knotenJeZeile * knotenJeZeile;
    auto& ip = pools.Ints;
    auto& dp = pools.Doubles;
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
            fem::RechneSpaltenhoehen(pools, H, 12, L);
        }
    int band = 0;
    fem::RechneDiagonaladressen(pools, p.M, H, p.neq, band, p.nwk);
    p.A = 1;
    const int E = p.A + p.nwk, S = E + 78;
    dp.Allocate(S + p.neq + zusatz);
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
            fem::AddiereElementmatrix(pools, p.A, p.M, E, L, 12);
        }
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            if (i == 0 || j == 0 || i == n || j == n) dp[S + 3 * (j * knotenJeZeile + i)] = -1.0;
    fem::SetzeLagerung(pools, p.A, S, p.M, p.neq);
    p.matrix.assign(&dp[p.A], &dp[p.A] + p.nwk);
    return p;
}

void BM_ZerlegePlatte(benchmark::State& state) {
    fem::WorkPools pools;
    const Platte p = Baue(pools, static_cast<int>(state.range(0)));
    int failure = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(p.matrix.begin(), p.matrix.end(), &pools.Doubles[p.A]);
        state.ResumeTiming();
        failure = fem::Zerlege(pools, {p.A, p.M, p.neq}).FehlerSpalte;
        benchmark::DoNotOptimize(&pools.Doubles[p.A]);
    }
    if (failure != 0) state.SkipWithError("plate not positive definite");
    state.counters["unbekannte"] = p.neq;
    state.counters["profil_MB"] = p.nwk * 8.0 / 1e6;
}
BENCHMARK(BM_ZerlegePlatte)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

// Forward reduction and back substitution of 20 load vectors with one factorised plate (as the
// linear path solves its load cases one after another).
void BM_LoesePlatte20Lastfaelle(benchmark::State& state) {
    fem::WorkPools pools;
    Platte p = Baue(pools, static_cast<int>(state.range(0)));
    auto& dp = pools.Doubles;
    const int V = p.A + p.nwk;  // the element matrix and supports behind A are no longer needed
    if (!fem::Zerlege(pools, {p.A, p.M, p.neq}).Ok()) state.SkipWithError("plate not positive definite");
    for (auto _ : state) {
        for (int fall = 0; fall < 20; ++fall) {
            state.PauseTiming();
            for (int i = 0; i < p.neq; ++i) dp[V + i] = (i + fall) % 3 == 0 ? 1.0 : 0.0;
            state.ResumeTiming();
            fem::LoeseProfil(pools, {p.A, p.M, p.neq}, V);
            benchmark::DoNotOptimize(&dp[V]);
        }
    }
    state.counters["unbekannte"] = p.neq;
}
BENCHMARK(BM_LoesePlatte20Lastfaelle)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same 20 load vectors solved together: the factorised matrix is read once per sweep.
void BM_LoesePlatte20LastfaelleZusammen(benchmark::State& state) {
    fem::WorkPools pools;
    const int n = static_cast<int>(state.range(0));
    const int neq = 3 * (n + 1) * (n + 1);
    Platte p = Baue(pools, n, 20 * neq);
    auto& dp = pools.Doubles;
    const int V = p.A + p.nwk + 78 + neq;  // behind the supports
    if (!fem::Zerlege(pools, {p.A, p.M, p.neq}).Ok()) state.SkipWithError("plate not positive definite");
    for (auto _ : state) {
        state.PauseTiming();
        for (int fall = 0; fall < 20; ++fall)
            for (int i = 0; i < p.neq; ++i) dp[V + fall * p.neq + i] = (i + fall) % 3 == 0 ? 1.0 : 0.0;
        state.ResumeTiming();
        fem::LoeseProfilMehrfach(pools, p.A, p.M, V, p.neq, 20);
        benchmark::DoNotOptimize(&dp[V]);
    }
    state.counters["unbekannte"] = p.neq;
}
BENCHMARK(BM_LoesePlatte20LastfaelleZusammen)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
