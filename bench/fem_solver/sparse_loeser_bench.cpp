// The solver phase of the finite-element driver (its numeric factorisation on every usable
// processor, the dense kernels on one thread each) against plain CHOLMOD on one thread, on
// square plates of about 20,000, 80,000 and 300,000 nodes (141 × 141, 281 × 281 and 547 × 547
// elements, 20 cm, simply supported edges, five load cases). The driver's counter `loeser_s` is
// the time spent inside the solver (order, factorisation, solutions); `cholmod_s` is the same work
// on the same matrix assembled here and handed to the library with its own defaults (its own
// order choice, supernodal, its own memory functions) and nothing around it; `verhaeltnis` their
// ratio (target ≤ 1.1). `aufbau_s`, `zerlegung_s` and `loesung_s` are the driver's phases
// (assembly; supports and factorisation; load vectors, solutions, recovery).
#include <benchmark/benchmark.h>
#include <cholmod.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "fem/driver/fem_berechnen.h"
#include "fem/element/platten_element.h"
#include "fem/solver/sparse_cholesky.h"
#include "fem/solver/sparse_matrix.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace {

using namespace fem::test;

// One thread for the dense kernels of the factorisation, whichever BLAS the solver loaded.
void EinThread() {
    using Setze = void (*)(int);
    if (auto* f = reinterpret_cast<Setze>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"))) f(1);
}

void Modell(CKelfData& model, int n) {
    Platte p;
    p.a = p.b = n / 10.0;
    p.nx = p.ny = n;
    BaueRechteckplatte(model, p);
    Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    Flaechenlast(model, 1, 5.0);
    for (int l = 2; l <= 5; ++l) Punktlast(model, l, KnotenNummer(p, n * l / 7, n * l / 9), 50.0);
    model.AnzahlLastfaelle = 5;
}

// The plate system assembled here (element stiffness, the edge deflections removed) and solved by
// CHOLMOD alone; seconds of analysis, factorisation and five solutions, −1 when it fails.
double Direkt(const CKelfData& model) {
    fem::CPlattenElement element;
    element.Init();
    const std::int64_t neq = 3 * static_cast<std::int64_t>(model.FEKnoten.size());
    std::vector<std::int32_t> lm;
    for (const auto& e : model.FEElemente)
        for (const int k : e.Knoten)
            for (int j = 1; j <= 3; ++j) lm.push_back(3 * k + j);
    fem::SparseMatrix k = fem::SparseMatrix::AusElementen(neq, lm, 12);
    const std::array<double, 4> mat{33e6, 0.2, 0.2, 0.0};
    for (std::size_t m = 0; m < model.FEElemente.size(); ++m) {
        const auto& e = model.FEElemente[m];
        std::array<double, 8> xy{};
        for (std::size_t i = 0; i < 4; ++i) {
            xy[2 * i] = model.FEKnoten[static_cast<std::size_t>(e.Knoten[i])].x;
            xy[2 * i + 1] = model.FEKnoten[static_cast<std::size_t>(e.Knoten[i])].y;
        }
        std::array<double, fem::CPlattenElement::kPackedGroesse> ke{};
        element.CalcSteifigkeit(fem::CPlattenElement::kArtViereck, xy, mat, ke);
        k.AddiereElement(std::span<const std::int32_t>(lm.data() + 12 * m, 12), ke);
    }
    std::vector<char> weg(static_cast<std::size_t>(neq), 0);
    double xmax = 0.0;
    for (const auto& n : model.FEKnoten) xmax = std::max(xmax, n.x);
    for (std::size_t i = 0; i < model.FEKnoten.size(); ++i) {
        const auto& n = model.FEKnoten[i];
        if (n.x < 1e-9 || n.y < 1e-9 || n.x > xmax - 1e-9 || n.y > xmax - 1e-9) weg[3 * i] = 1;
    }
    k.Entferne(weg);
    // The library's own memory functions for this call, whatever the solver class installed.
    const auto alt = SuiteSparse_config;
    SuiteSparse_config.malloc_func = std::malloc;
    SuiteSparse_config.calloc_func = std::calloc;
    SuiteSparse_config.realloc_func = std::realloc;
    SuiteSparse_config.free_func = std::free;
    const auto start = std::chrono::steady_clock::now();
    cholmod_common c;
    cholmod_l_start(&c);
    c.supernodal = CHOLMOD_SUPERNODAL;
    const auto n = static_cast<std::size_t>(k.Gleichungen());
    cholmod_sparse* a =
        cholmod_l_allocate_sparse(n, n, static_cast<std::size_t>(k.Eintraege()), 1, 1, 1, CHOLMOD_REAL, &c);
    auto* p = static_cast<SuiteSparse_long*>(a->p);
    auto* i = static_cast<SuiteSparse_long*>(a->i);
    for (std::size_t j = 0; j < k.Spaltenanfang().size(); ++j) p[j] = k.Spaltenanfang()[j];
    for (std::size_t j = 0; j < static_cast<std::size_t>(k.Eintraege()); ++j) i[j] = k.Zeilen()[j];
    std::copy(k.Werte().begin(), k.Werte().end(), static_cast<double*>(a->x));
    cholmod_dense* b = cholmod_l_ones(n, 5, CHOLMOD_REAL, &c);
    cholmod_factor* l = cholmod_l_analyze(a, &c);
    cholmod_l_factorize(a, l, &c);
    cholmod_dense* x = cholmod_l_solve(CHOLMOD_A, l, b, &c);
    const bool ok = x != nullptr && c.status == CHOLMOD_OK;
    cholmod_l_free_dense(&x, &c);
    cholmod_l_free_dense(&b, &c);
    cholmod_l_free_factor(&l, &c);
    cholmod_l_free_sparse(&a, &c);
    cholmod_l_finish(&c);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SuiteSparse_config = alt;
    return ok ? sekunden : -1.0;
}

void BM_LoeserPhase(benchmark::State& state) {
    EinThread();
    ui::ScopedScriptedMessages boxes;
    const int n = static_cast<int>(state.range(0));
    fem::FemLauf lauf;
    for (auto _ : state) {
        state.PauseTiming();
        CKelfData model;
        Modell(model, n);
        fem::FemOptionen o;
        o.Loeser = fem::FemLoeser::Sparse;
        state.ResumeTiming();
        if (lauf(model, fem::FemNachlauf{}, o) != fem::kFemFertig) state.SkipWithError("calculation failed");
        state.PauseTiming();
        const auto& z = lauf.Zeiten();
        const double direkt = Direkt(model);
        state.counters["knoten"] = static_cast<double>(model.FEKnoten.size());
        state.counters["aufbau_s"] = z.Aufbau;
        state.counters["zerlegung_s"] = z.Zerlegung;
        state.counters["loesung_s"] = z.Loesung;
        state.counters["loeser_s"] = z.Gleichungsloeser;
        state.counters["cholmod_s"] = direkt;
        state.counters["verhaeltnis"] = z.Gleichungsloeser / direkt;
        state.counters["speicher_MB"] = static_cast<double>(z.Speicherbedarf) / 1e6;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoeserPhase)
    ->Arg(141)
    ->Arg(281)
    ->Arg(547)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
