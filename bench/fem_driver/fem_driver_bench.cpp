// The whole finite-element solution of a slab of about 20,000 nodes (141 × 141 elements on
// 14 m × 14 m, 20 cm, simply supported) with 20 load cases on the linear path; and a bedded slab
// of about 5,000 nodes (71 × 71) with 4 load cases on the iterative path (tension exclusion: one
// factorisation per pass). Time per phase as counters. Target on one core: the whole linear solve
// of the large slab under 5 s.
//
// The torsion-soft slab of about 20,000 nodes (the large slab on supports in compression only, an
// area load and three point loads): the support passes condensed onto the edge supports against the
// plain passes of the whole system let run to their end (200 passes). Both runs must give every
// result value bit for bit; the counters give the factorisations and the condensed passes.

#include <benchmark/benchmark.h>

#include <string>

#include "fem/driver/fem_berechnen.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace {

using namespace fem::test;

void BaueModell(CKelfData& model, int lastfaelle, bool gebettet, int n) {
    Platte p;
    p.a = p.b = 14.0;
    p.nx = p.ny = n;
    BaueRechteckplatte(model, p);
    if (gebettet)
        Bettung(model, 2, 20000.0);
    else
        Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    Flaechenlast(model, 1, 5.0);
    for (int l = 2; l <= lastfaelle; ++l) Punktlast(model, l, KnotenNummer(p, n * l / 21, n * l / 28), 50.0);
    model.AnzahlLastfaelle = lastfaelle;
}

void Phasen(benchmark::State& state, const fem::FemZeiten& z) {
    state.counters["aufbau_s"] = z.Aufbau;
    state.counters["zerlegung_s"] = z.Zerlegung;
    state.counters["loesung_s"] = z.Loesung;
    state.counters["zerlegungen"] = z.Zerlegungen;
}

void BM_FemLinear20Lastfaelle(benchmark::State& state) {
    ui::ScopedScriptedMessages boxes;
    fem::FemLauf lauf;
    for (auto _ : state) {
        state.PauseTiming();
        CKelfData model;
        BaueModell(model, 20, false, 141);
        state.ResumeTiming();
        const int code = lauf(model, fem::FemNachlauf{});
        if (code != fem::kFemFertig) state.SkipWithError("calculation failed");
        state.PauseTiming();
        Phasen(state, lauf.Zeiten());
        state.counters["knoten"] = static_cast<double>(model.FEKnoten.size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FemLinear20Lastfaelle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FemIterativ4Lastfaelle(benchmark::State& state) {
    ui::ScopedScriptedMessages boxes;
    fem::FemLauf lauf;
    for (auto _ : state) {
        state.PauseTiming();
        CKelfData model;
        BaueModell(model, 4, true, 71);
        state.ResumeTiming();
        const int code = lauf(model, fem::FemNachlauf{});
        if (code != fem::kFemFertig) state.SkipWithError("calculation failed");
        state.PauseTiming();
        Phasen(state, lauf.Zeiten());
        state.counters["meldungen"] = static_cast<double>(ui::MessageService::instance().records().size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FemIterativ4Lastfaelle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BaueDrillweich(CKelfData& model) {
    constexpr int n = 141;
    Platte p;
    p.a = p.b = 14.0;
    p.nx = p.ny = n;
    BaueRechteckplatte(model, p);
    model.Drillweich = 1;
    Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    Flaechenlast(model, 1, 5.0);
    for (int l = 2; l <= 4; ++l) Punktlast(model, l, KnotenNummer(p, n * l / 5, n * (5 - l) / 6), 50.0);
    model.AnzahlLastfaelle = 4;
}

void BM_FemDrillweich(benchmark::State& state) {
    ui::ScopedScriptedMessages boxes;
    fem::FemOptionen verdichtet, schlicht;
    schlicht.Verdichten = false;
    schlicht.Durchlaeufe = 200;
    fem::FemLauf lauf;
    for (auto _ : state) {
        state.PauseTiming();
        CKelfData model, referenz;
        BaueDrillweich(model);
        BaueDrillweich(referenz);
        state.ResumeTiming();
        const int code = lauf(model, fem::FemNachlauf{}, state.range(0) != 0 ? verdichtet : schlicht);
        state.PauseTiming();
        if (code != fem::kFemFertig) state.SkipWithError("calculation failed");
        Phasen(state, lauf.Zeiten());
        state.counters["verdichtet"] = lauf.Zeiten().VerdichteteDurchlaeufe;
        // The other road, for the comparison.
        if (lauf(referenz, fem::FemNachlauf{}, state.range(0) != 0 ? schlicht : verdichtet) !=
            fem::kFemFertig)
            state.SkipWithError("reference failed");
        for (int k = 0; k < static_cast<int>(model.FEKnoten.size()); ++k)
            for (int slot = 0; slot < 4; ++slot)
                for (int c = 0; c < kelf::results::kSlabComponents; ++c)
                    if (model.Ergebnis.Get(k, slot, c) != referenz.Ergebnis.Get(k, slot, c)) {
                        state.SkipWithError(("results differ at node " + std::to_string(k)).c_str());
                        return;
                    }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FemDrillweich)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
