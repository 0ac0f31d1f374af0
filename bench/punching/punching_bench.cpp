// Punching check of 1000 points per code of the EC2 family (EC2 and the
// German, French and British annex), each point a 40 × 40 cm interior column
// in a 25 cm slab (hm 20 cm) with three loads and their moments, once with
// loads the slab carries alone and once with loads that need shear
// reinforcement (perimeter sections and the outer perimeter searched).
// Materials: C30/37 (γc 1.5) and B500B (γs 1.15) of the design tests.
#include <benchmark/benchmark.h>

#include <vector>

#include "punching/purn_berechnen.h"
#include "tests/design/plate/test_materialien.h"

namespace {

std::vector<CPurnDaten> Punkte(int bemV, bool schub) {
    std::vector<CPurnDaten> punkte(1000);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        CPurnDaten& f = punkte[i];
        f.BemV = bemV;
        f.Btg = 0;
        f.Stg = 0;
        f.IbTyp = schub ? 1 : 0;
        f.Sauf = 2;
        f.D = 25.0;
        f.Dboksi = 5.0;
        f.Dboeta = 5.0;
        f.Bst = 40.0;
        f.Dst = 40.0;
        f.Rd = 1000.0;
        f.Rb = 1000.0;
        f.Asx = 20.0;
        f.Asy = 20.0;
        f.Lf = 3;
        const double grund = (schub ? 650.0 : 300.0) + static_cast<double>(i % 50);
        for (int l = 0; l < 3; ++l) {
            PurnLast& last = f.Lasten[static_cast<std::size_t>(l)];
            last.Aufla = grund + 10.0 * l;
            last.Mx = -40.0 - l;
            last.My = -35.0 - l;
        }
    }
    return punkte;
}

void BM_Durchstanzen(benchmark::State& state) {
    const int bemV = static_cast<int>(state.range(0));
    const bool schub = state.range(1) != 0;
    const design::MaterialTabelle material = design::test::TestMaterialien();
    const std::vector<CPurnDaten> vorlage = Punkte(bemV, schub);
    int falsch = 0;
    for (auto _ : state) {
        for (const CPurnDaten& p : vorlage) {
            CPurnDaten arbeit;
            arbeit.Copy(p);
            const PurnErgebnis e = PurnBerechnen(arbeit, material);
            const PurnAusgang erwartet = schub ? PurnAusgang::Schubbewehrung : PurnAusgang::OhneBewehrung;
            if (e.ausgang != erwartet) ++falsch;
            benchmark::DoNotOptimize(arbeit.ResultText.data());
        }
    }
    if (falsch != 0) state.SkipWithError("unexpected outcome");
    state.SetItemsProcessed(state.iterations() * static_cast<long>(vorlage.size()));
}

}  // namespace

BENCHMARK(BM_Durchstanzen)
    ->ArgsProduct({{2, 11, 12, 13}, {0, 1}})
    ->ArgNames({"BemV", "Schub"})
    ->Unit(benchmark::kMillisecond);
