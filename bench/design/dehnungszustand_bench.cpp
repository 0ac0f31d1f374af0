// Strain states of 10,000 service force sets on slab strips (mode 2), as the crack and
// shear checks of the plate design ask for them: 1.0 m wide, 18 ... 32 cm, four bars,
// moments up to about 60 % of the capacity, some with a normal force. Target: under 1 s
// per 10,000 states on one core, and no failed state.
#include <benchmark/benchmark.h>

#include <vector>

#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"

namespace {

using namespace design;

struct Zustand {
    double h;  // cm
    double N;  // kN/m
    double M;  // kNm/m
};

std::vector<Zustand> Zustandsliste(std::size_t n) {
    std::vector<Zustand> s;
    s.reserve(n);
    unsigned x = 4711u;
    auto zufall = [&x] {
        x = x * 1664525u + 1013904223u;
        return static_cast<double>(x >> 8) / static_cast<double>(1u << 24);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double h = 18.0 + 14.0 * zufall();
        const double d = (h - 3.0) * 0.01;
        // Two bars of 1.13 cm² per face: capacity about 2.26e-4 * 434783 * 0.9 d.
        const double mMax = 2.26e-4 * 434783.0 * 0.9 * d;
        const double M = 0.6 * mMax * zufall() * (zufall() < 0.5 ? -1.0 : 1.0);
        const double N = zufall() < 0.3 ? -200.0 * zufall() : 0.0;
        s.push_back({h, N, M});
    }
    return s;
}

int Dehnungszustand(CSTB3D& q, const Zustand& s) {
    const QuerschnittsMaterial beton{20000.0, -2.0, -3.5, 0.0, 0.0, 2.0, 33000.0};
    const double fyd = 500000.0 / 1.15;
    const QuerschnittsMaterial stahl{fyd, -fyd / 200000.0, 25.0, 0.0, fyd / 200000.0, 1.0, 200000.0};
    q.Zuruecksetzen();
    q.SetzeMaterial(1, beton);
    q.SetzeMaterial(2, stahl);
    q.PruefeMaterialien();
    const QuerschnittsPunkte r = QuerschnittRechteck(100.0, s.h, 0.0);
    const double asUmriss[4] = {-1e9, 0.0, 0.0, 0.0};
    q.SetzeTeilquerschnitt(1, 4, 1, -1, r.y, r.z, asUmriss, -1);
    const double by[4] = {-47.0, 47.0, -47.0, 47.0};
    const double bz[4] = {-3.0, -3.0, 3.0 - s.h, 3.0 - s.h};
    for (int i = 0; i < 4; ++i) {
        const double y[1] = {by[i]}, z[1] = {bz[i]}, a[1] = {0.000113};
        q.SetzeTeilquerschnitt(2 + i, 1, 2, 1, y, z, a, i < 2 ? 2 : 1);
    }
    static const int parameter[4] = {0, 1, 0, 5};
    const double last[7] = {s.N, 0.0, 0.0, 0.0, s.M, 0.0, 1.0};
    return q.stbm3d(2, parameter, last);
}

void BM_Dehnungszustand10k(benchmark::State& state) {
    const std::vector<Zustand> liste = Zustandsliste(10000);
    CSTB3D q;
    for (auto _ : state) {
        int fehler = 0;
        for (const auto& s : liste) fehler += Dehnungszustand(q, s) != STB_OK;
        state.counters["fehlgeschlagen"] = fehler;
    }
    state.counters["Zustaende"] = static_cast<double>(liste.size());
}
BENCHMARK(BM_Dehnungszustand10k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
