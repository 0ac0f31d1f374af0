// 10,000 beam sections designed as the beam design chapter runs them: the rectangle's exchange
// text read back into the record, the section set up (outline, bar rows, laws) and one check run,
// for bending ("Bemessung") and for shear ("Schub im RBZ"). EC2, C30/37, B500, widths 25 ... 50 cm,
// heights 40 ... 90 cm, moments up to about mu_Eds = 0.25 of both signs.
#include <benchmark/benchmark.h>

#include <numbers>
#include <string>
#include <vector>

#include "design/beam/balken_lauf.h"
#include "design/material/bem_norm.h"
#include "design/material/material_kennwerte.h"

namespace {

using namespace design;

MaterialTabelle Material() {
    MaterialTabelle t;
    BetonKennwerte b;
    b.name = "C30/37";
    b.fck = 30.0;
    b.fctm = 2.9;
    b.Ecm = 33000.0;
    b.epsilon_c2 = -2.0;
    b.epsilon_c2u = -3.5;
    b.gamma_cg = 1.5;
    b.gamma_ca = 1.3;
    StahlKennwerte s;
    s.name = "B500B";
    s.fyk = 500.0;
    s.E = 200000.0;
    s.epsilon_szul = 25.0;
    s.gamma_sg = 1.15;
    s.gamma_sa = 1.0;
    t.FuegeBetonHinzu(NORM_EC2, b);
    t.FuegeStahlHinzu(NORM_EC2, s);
    for (int d : {6, 8, 10, 12, 14, 16, 20, 25, 28})
        t.FuegeStabHinzu(StabKennwerte{std::to_string(d), std::numbers::pi * d * d / 400.0});
    return t;
}

struct Punkt {
    std::string eingabe;
    std::array<double, 6> kraefte;
};

// A fixed sequence, so that runs compare.
std::vector<Punkt> Punkte(std::size_t n) {
    std::vector<Punkt> p;
    p.reserve(n);
    unsigned x = 4711u;
    auto zufall = [&x] {
        x = x * 1664525u + 1013904223u;
        return static_cast<double>(x >> 8) / static_cast<double>(1u << 24);
    };
    for (std::size_t i = 0; i < n; ++i) {
        BalkenRechteck r;
        r.bemNorm = NORM_EC2;
        r.b = 25.0 + 25.0 * zufall();
        r.h = 40.0 + 50.0 * zufall();
        r.co = r.cu = 3.0;
        r.teff = 5.0;
        r.theta = 40.0;
        const double d = (r.h - r.cu) * 0.01;
        const double M = 0.25 * zufall() * r.b * 0.01 * d * d * 20000.0 * (zufall() < 0.3 ? -1.0 : 1.0);
        const double V = 2.0 * M / 4.0 + 20.0;
        p.push_back({BalkenEingabe(r).Text(), {0.0, 0.0, V, 0.0, M, 0.0}});
    }
    return p;
}

void Lauf(benchmark::State& state, int art) {
    const MaterialTabelle material = Material();
    const std::vector<Punkt> punkte = Punkte(10000);
    CSPANNBETONBEMESSUNG objekt;
    objekt.SetzeMaterialQuelle(&material);
    BalkenpunktErgebnis erg;
    for (auto _ : state) {
        int fehler = 0;
        double summe = 0.0;
        for (const Punkt& p : punkte) {
            fehler += BemesseBalkenpunkt(objekt, p.eingabe, p.kraefte, art, erg) != BALKEN_OK;
            summe += erg.werte[7] + erg.werte[11] + erg.schub[4];
        }
        benchmark::DoNotOptimize(summe);
        state.counters["fehlgeschlagen"] = fehler;
    }
    state.counters["Querschnitte"] = static_cast<double>(punkte.size());
}

void BM_Balkenbemessung10k(benchmark::State& state) {
    Lauf(state, NACHWEIS_BEMESSUNG);
}
void BM_BalkenSchub10k(benchmark::State& state) {
    Lauf(state, NACHWEIS_SCHUB);
}
BENCHMARK(BM_Balkenbemessung10k)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BalkenSchub10k)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
