// Temperature loads through the driver: ΔT = T-unten − T-oben = 10 K, αT = 1e-5 1/K, h = 0.2 m.
// Free thermal curvature κ = αT·ΔT/h (a warmer bottom makes the slab sag).

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "fem/driver/fem_berechnen.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

namespace rk = kelf::results;

constexpr double kAlpha = 1e-5, kDeltaT = 10.0;

void Temperatur(CKelfData& model) {
    model.Regionen.GetHead()->Material.alfat = static_cast<float>(kAlpha);
    CKelfLast t;
    t.LastFallnummer = 1;
    t.LastTyp = CKelfLast::kTemperaturlast;
    t.Pza = 5.0;   // top
    t.Pze = 15.0;  // bottom
    t.Liste = std::string("1");
    model.Lasten.AddTail(std::move(t));
}

// A plate on three corner supports A (0, 0), B (a, 0), D (0, a) is statically determinate and
// curves freely: w = −κ/2·(x² + y² − a·x − a·y), κa²/4 at the centre, 0 at the free corner C,
// and no moment or reaction anywhere.
TEST(Temperatur, DeterminatePlateCurvesFreely) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    Platte p;
    p.nx = p.ny = 8;
    BaueRechteckplatte(model, p);
    for (const int k : {KnotenNummer(p, 0, 0), KnotenNummer(p, p.nx, 0), KnotenNummer(p, 0, p.ny)})
        Punktlager(model, k, -1.0);
    Temperatur(model);
    ASSERT_EQ(lauf(model, FemNachlauf{}), kFemFertig);
    const double kappa = kAlpha * kDeltaT / 0.2, a = p.a;
    auto w = [&](double x, double y) { return -kappa / 2.0 * (x * x + y * y - a * x - a * y); };
    for (const auto& [i, j] : {std::pair{4, 4}, std::pair{8, 8}, std::pair{2, 7}}) {
        const int k = KnotenNummer(p, i, j);
        const auto& n = model.FEKnoten[static_cast<std::size_t>(k)];
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kDeflection), w(n.x, n.y), 1e-9) << i << "," << j;
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kMxx), 0.0, 1e-6);
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kMyy), 0.0, 1e-6);
    }
    EXPECT_NEAR(model.Ergebnis.Get(KnotenNummer(p, 4, 4), 0, rk::kDeflection), kappa * a * a / 4.0, 1e-9);
    EXPECT_NEAR(model.Ergebnis.Get(KnotenNummer(p, 0, 0), 0, rk::kSupportForce), 0.0, 1e-6);
}

// A clamped square cannot curve: it stays flat and carries the restraint moment
// m = −D·(1 + ν)·κ = −E·h²·αT·ΔT / (12·(1 − ν)) in both directions.
TEST(Temperatur, ClampedSquareCarriesRestraintMoment) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    Platte p;
    p.nx = p.ny = 8;
    BaueRechteckplatte(model, p);
    Linienlager(model, "1,2,3,4", -1.0, -1.0, -1.0);
    Temperatur(model);
    ASSERT_EQ(lauf(model, FemNachlauf{}), kFemFertig);
    const double m = -p.E * 1000.0 * 0.04 * kAlpha * kDeltaT / (12.0 * (1.0 - p.nue));
    for (const int k : {KnotenNummer(p, 4, 4), KnotenNummer(p, 1, 6)}) {
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kDeflection), 0.0, 1e-12);
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kMxx), m, 1e-6 * std::abs(m));
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kMyy), m, 1e-6 * std::abs(m));
    }
}

}  // namespace
}  // namespace fem::test
