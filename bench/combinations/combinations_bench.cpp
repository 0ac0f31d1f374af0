// Generating the combinations of 20 actions (EN 1990, recommended values).
//   Twenty/Uls:      4 permanent actions (one also favourable), 16 variable actions
//                    in 4 alternative groups of 4; Eq. (6.10) only:
//                    (1 + 16 leading * 5^3 choices of the other groups) * 2 = 4002.
//   Twenty/Service:  the same with the quasi-permanent, frequent and characteristic
//                    combinations as well.
//   Twenty/Refused:  1 permanent and 19 independent variable actions: 1 + 19 * 2^18
//                    combinations, refused at the limit of 10000.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "common/tesmo/tesmo.h"

namespace {

void Define(TESMO_SESSION s, bool grouped) {
    TESMO_ClearLFEW(s);
    int lc = 0;
    const int permanent = grouped ? 4 : 1;
    for (int a = 1; a <= permanent; ++a) {
        TESMO_SetLastfall(s, ++lc, a);
        TESMO_DefEinw(s, a, 0, 0, a == 1 ? 1 : 0);
    }
    for (int a = permanent + 1; a <= 20; ++a) {
        TESMO_SetLastfall(s, ++lc, a);
        TESMO_DefEinw(s, a, 1, (a % 3 == 0) ? 8 : 0, 0);  // category A, some snow
        if (grouped) TESMO_SetAlternativGruppe(s, a, (a - permanent - 1) / 4 + 1);
    }
}

void Run(benchmark::State& state, bool grouped, std::initializer_list<int> checks, bool expectOk) {
    const TESMO_SESSION s = TESMO_StartSession();
    TESMO_SetNorm(s, "EC");
    Define(s, grouped);
    for (int c = 0; c < 16; ++c) TESMO_EnableNachweis(s, c, 0);
    for (int c : checks) TESMO_EnableNachweis(s, c, 1);
    int count = 0;
    for (auto _ : state) {
        const int ok = TESMO_Calc(s);
        if (ok != (expectOk ? 1 : 0)) state.SkipWithError("unexpected outcome of the generation");
        count = TESMO_GetNumOfKombi(s);
        benchmark::DoNotOptimize(count);
    }
    state.counters["combinations"] = count;
    TESMO_CloseSession(s);
}

void BM_TwentyActionsUls(benchmark::State& state) {
    Run(state, true, {0}, true);
}
void BM_TwentyActionsService(benchmark::State& state) {
    Run(state, true, {0, 2, 3, 5}, true);
}
void BM_TwentyActionsRefused(benchmark::State& state) {
    Run(state, false, {0}, false);
}

BENCHMARK(BM_TwentyActionsUls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyActionsService)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwentyActionsRefused)->Unit(benchmark::kMillisecond);

}  // namespace
