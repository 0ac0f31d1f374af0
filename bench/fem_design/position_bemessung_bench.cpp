// The node design of a calculated position (the path in KELF_BENCH_POSITION, e.g. the slab that
// `bench_fem_calc` keeps with KELF_BENCH_BEHALTEN) with the forces of its own solution and the
// materials of the database, as `kelf calc` designs it: time per node and designed case on one
// thread and on every core. Without the variable the benchmark is skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "fem/postproc/knoten_bemessung.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"

namespace {

using namespace fem::postproc;

void BM_PositionBemessung(benchmark::State& state) {
    const char* pfad = std::getenv("KELF_BENCH_POSITION");
    if (pfad == nullptr || *pfad == 0) {
        state.SkipWithError("KELF_BENCH_POSITION not set");
        return;
    }
    ui::ScopedScriptedMessages boxes;
    CKelfData m;
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pfad);
        const bool ok = doc != 0 && m.ReadData(doc) != 0;
        if (doc != 0) QXDOM_CloseDoc(doc);
        if (!ok || !m.Ergebnis.HasData()) {
            state.SkipWithError("position without results");
            return;
        }
    }
    CMateHandler db;
    const CMateQuelle material(db);
    BemessungZusammenfassung z;
    for (auto _ : state)
        z = BemessungLinear(m, m.m_lkData, m, m, material, nullptr, static_cast<int>(state.range(0)));
    // The load cases, the load-case extremum case and the combinations of types 0 … 2.
    int faelle = m.AnzahlLastfaelle + (m.AnzahlKollektive() > 0 ? 1 : 0);
    for (int k = 1; k < m.AnzahlKollektive(); ++k)
        if (m.Kollektive[static_cast<std::size_t>(k)].Typ <= 2) ++faelle;
    const double knotenFaelle = static_cast<double>(faelle) * static_cast<double>(m.maxNode);
    state.counters["knotenfaelle"] = knotenFaelle;
    state.counters["fehler"] = static_cast<double>(z.AnzahlFehlerKnoten());
    state.counters["s_je_knotenfall"] = benchmark::Counter(
        knotenFaelle, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PositionBemessung)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
