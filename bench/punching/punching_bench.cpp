// Punching check of 1000 points per code of the EC2 family (EC2 and the
// German, French and British annex), each point a 40 × 40 cm interior column
// in a 25 cm slab (hm 20 cm) with three loads and their moments, once with
// loads the slab carries alone and once with loads that need shear
// reinforcement (perimeter sections and the outer perimeter searched).
// Materials: C30/37 (γc 1.5) and B500B (γs 1.15) of the design tests. Below:
// the other codes, and the report piece of a point.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/os/folders.h"
#include "punching/purn_berechnen.h"
#include "punching/purn_bericht.h"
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

namespace {

// DIN 1045 (1988) (B 35, BSt 420), DIN 1045-1 and SIA 262 (C30/37, B500B):
// the same column and slab, three loads per point; the loads of each code are
// chosen so that the slab carries them alone, or so that every check designs
// shear reinforcement.
double Grundlast(int bemV, bool schub) {
    switch (bemV) {
        case 0:
            return schub ? 350.0 : 200.0;
        case 1:
            return schub ? 650.0 : 300.0;
        default:
            return schub ? 760.0 : 300.0;
    }
}

std::vector<CPurnDaten> WeiterePunkte(int bemV, bool schub, std::size_t anzahl) {
    std::vector<CPurnDaten> punkte = Punkte(bemV, schub);
    punkte.resize(anzahl);
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        CPurnDaten& f = punkte[i];
        f.Btg = bemV == 0 ? 2 : 0;
        f.Lx = 6.0;
        f.Ly = 6.0;
        f.ipktnr = static_cast<int>(i + 1);
        f.iUebDiff = -1;
        for (int l = 0; l < 3; ++l)
            f.Lasten[static_cast<std::size_t>(l)].Aufla =
                Grundlast(bemV, schub) + static_cast<double>(i % 50) + 10.0 * l;
    }
    return punkte;
}

void BM_DurchstanzenWeitereNormen(benchmark::State& state) {
    const int bemV = static_cast<int>(state.range(0));
    const bool schub = state.range(1) != 0;
    const design::MaterialTabelle material = design::test::TestMaterialien();
    const std::vector<CPurnDaten> vorlage = WeiterePunkte(bemV, schub, 1000);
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

// The report piece of a calculated point: RTF and the situation plan as PNG.
void BM_Berichtsstueck(benchmark::State& state) {
    const int bemV = static_cast<int>(state.range(0));
    const design::MaterialTabelle material = design::test::TestMaterialien();
    std::vector<CPurnDaten> punkte = WeiterePunkte(bemV, true, 20);
    for (CPurnDaten& p : punkte) PurnBerechnen(p, material);
    const os::PrivateTempFolder ordner("purn-bench");
    int fehler = 0;
    for (auto _ : state) {
        for (CPurnDaten& p : punkte) {
            const PurnDruck d = PurnDrucken({}, p, PurnDruckMaterialAus(material, p), ordner.path().string());
            if (d.status != RtfxStatus::Ok) ++fehler;
        }
    }
    if (fehler != 0 || !ordner.valid()) state.SkipWithError("piece not written");
    state.SetItemsProcessed(state.iterations() * static_cast<long>(punkte.size()));
}

}  // namespace

BENCHMARK(BM_DurchstanzenWeitereNormen)
    ->ArgsProduct({{0, 1, 3}, {0, 1}})
    ->ArgNames({"BemV", "Schub"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Berichtsstueck)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgName("BemV")->Unit(benchmark::kMillisecond);
