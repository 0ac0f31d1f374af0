// Bending design of 100,000 slab strips (1.0 m wide, four bars, EC2 C30/37 B500)
// through the section core, as the node design runs it: reset, materials,
// partial sections, mode 4, group sums. Target: under 2 s per 100,000 strips
// on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"

namespace {

using namespace design;

struct Streifen {
    double h;  // cm
    double N;  // kN/m
    double M;  // kNm/m
};

// Slab thicknesses 18 ... 32 cm, moments of both signs up to about mu_Eds = 0.2,
// some with a small normal force; a fixed sequence so that runs compare.
std::vector<Streifen> Streifenliste(std::size_t n) {
    std::vector<Streifen> s;
    s.reserve(n);
    unsigned x = 12345u;
    auto zufall = [&x] {
        x = x * 1664525u + 1013904223u;
        return static_cast<double>(x >> 8) / static_cast<double>(1u << 24);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double h = 18.0 + 14.0 * zufall();
        const double d = (h - 3.0) * 0.01;
        const double mu = 0.2 * zufall();
        const double M = mu * d * d * 20000.0 * (zufall() < 0.5 ? -1.0 : 1.0);
        const double N = zufall() < 0.2 ? -100.0 * zufall() : 0.0;
        s.push_back({h, N, M});
    }
    return s;
}

int BemesseStreifen(CSTB3D& q, const Streifen& s, std::array<double, 5>& as) {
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
    q.SetzeNorm(2);
    static const int parameter[4] = {0, 1, 0, 5};
    const double last[7] = {s.N, 0.0, 0.0, 0.0, s.M, 0.0, 1.0};
    const int status = q.stbm3d(4, parameter, last);
    q.AsBewehrung(as);
    return status;
}

void BM_Streifenbemessung100k(benchmark::State& state) {
    const std::vector<Streifen> liste = Streifenliste(100000);
    CSTB3D q;
    std::array<double, 5> as{};
    for (auto _ : state) {
        double summe = 0.0;
        int fehler = 0;
        for (const auto& s : liste) {
            fehler += BemesseStreifen(q, s, as) != STB_OK;
            summe += as[1] + as[2];
        }
        benchmark::DoNotOptimize(summe);
        state.counters["fehlgeschlagen"] = fehler;
    }
    state.counters["Streifen"] = static_cast<double>(liste.size());
}
BENCHMARK(BM_Streifenbemessung100k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
