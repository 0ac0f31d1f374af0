// The node design of a slab of 51 × 51 nodes with forces that vary from node to node (bending
// both ways, twisting, shear), EC2 C30/37 B500B, 20 cm: time per node and designed case on one
// thread (target ≤ 20 µs) and on every core.
#include <benchmark/benchmark.h>

#include <cmath>

#include "fem/postproc/knoten_bemessung.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/postproc/ec2_material.h"
#include "tests/fem/postproc/gitter_platte.h"

namespace {

namespace rk = kelf::results;
using namespace fem::postproc;

void Baue(CKelfData& m) {
    test::Gitter g;
    g.a = g.b = 10.0;
    g.nx = g.ny = 50;
    g.lastfaelle = 1;
    g.kollektive = 1;
    test::BauePlatte(m, g);
    for (int k = 0; k < m.maxNode; ++k) {
        const double t = 0.37 * k;
        m.Ergebnis.Set(k, 0, rk::kMxx, 60.0 * std::sin(t));
        m.Ergebnis.Set(k, 0, rk::kMyy, 45.0 * std::cos(1.7 * t));
        m.Ergebnis.Set(k, 0, rk::kMxy, 20.0 * std::sin(2.3 * t));
        const double vx = 60.0 * std::sin(0.11 * k), vy = 40.0 * std::cos(0.07 * k);
        m.Ergebnis.Set(k, 0, rk::kVx, vx);
        m.Ergebnis.Set(k, 0, rk::kVy, vy);
        m.Ergebnis.Set(k, 0, rk::kVres, std::hypot(vx, vy));
        m.Ergebnis.Set(k, 0, rk::kVed, std::hypot(vx, vy));
    }
}

void BM_Knotenbemessung(benchmark::State& state) {
    ui::ScopedScriptedMessages boxes;
    const design::MaterialTabelle material = test::Material();
    CKelfData m;
    Baue(m);
    for (auto _ : state)
        BemessungLinear(m, m.m_lkData, m, m, material, nullptr, static_cast<int>(state.range(0)));
    // The load case and the load-case extremum case are designed: two cases per node.
    const double knotenFaelle = 2.0 * static_cast<double>(m.maxNode);
    state.counters["knotenfaelle"] = knotenFaelle;
    state.counters["s_je_knotenfall"] = benchmark::Counter(
        knotenFaelle, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Knotenbemessung)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
