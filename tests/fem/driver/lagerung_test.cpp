// Support vector: bedding, free supports, rotational line springs on inclined lines, refusals.

#include "fem/driver/lagerung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fem/driver/fem_berechnen.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/beam/balken_fixture.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

struct Lagerung {
    std::vector<double> lager, kopplung;
    int anzahl = 0;
};

// The refusals of every Setze of a test.
Diagnosen g_meldungen;

Lagerung Setze(const CKelfData& model, double aktiv = 1.0) {
    const int nn = static_cast<int>(model.FEKnoten.size());
    Lagerung l;
    l.lager.assign(3 * static_cast<std::size_t>(nn), 0.0);
    l.kopplung.assign(static_cast<std::size_t>(nn), 0.0);
    const std::vector<double> aktivitaet(3 * static_cast<std::size_t>(nn), aktiv);
    l.anzahl = SetzeLagerungsbedingungen(l.lager, nn, model, model, balken_test::Linien(model), aktivitaet,
                                         l.kopplung, g_meldungen);
    return l;
}

struct Drehfeder {
    double winkel;  // direction of line 1 in degrees
    double kxx, kyy, kxy;
};

// A rotational spring k about the line's axis resists the slope across the line, β·n with
// n = (−sin φ, cos φ): stiffness k·n·nᵀ = k·[[sin²φ, −sin φ cos φ], [−sin φ cos φ, cos²φ]], per
// metre of line. The line's angle follows from its points (the end point of line 1 is turned to
// φ; the stored angle is left wrong on purpose); the middle node of the 6 m edge with two
// elements takes half of each 3 m edge: 3 m.
class DrehfederTest : public ::testing::TestWithParam<Drehfeder> {};

TEST_P(DrehfederTest, StiffnessIsKTimesNormalNormal) {
    const Drehfeder& f = GetParam();
    CKelfData model;
    Platte p;
    p.nx = p.ny = 2;
    BaueRechteckplatte(model, p);
    const double phi = f.winkel * std::acos(-1.0) / 180.0;
    CKelfPunkt* ende = model.GetPunkt(2);
    ende->X = 6.0 * std::cos(phi);
    ende->Y = 6.0 * std::sin(phi);
    model.Linien.GetHead()->Winkel = 0.0;
    Linienlager(model, "1", -1.0, 5.0, 0.0);
    const Lagerung l = Setze(model);
    const int k = KnotenNummer(p, 1, 0);
    EXPECT_EQ(l.lager[3 * k], -1.0);
    EXPECT_NEAR(l.lager[3 * k + 1], 3.0 * f.kxx, 1e-12);
    EXPECT_NEAR(l.lager[3 * k + 2], 3.0 * f.kyy, 1e-12);
    EXPECT_NEAR(l.kopplung[k], 3.0 * f.kxy, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Winkel, DrehfederTest,
                         ::testing::Values(Drehfeder{0.0, 0.0, 5.0, 0.0}, Drehfeder{90.0, 5.0, 0.0, 0.0},
                                           Drehfeder{45.0, 2.5, 2.5, -2.5}, Drehfeder{135.0, 2.5, 2.5, 2.5},
                                           Drehfeder{30.0, 1.25, 3.75, -5.0 * 0.5 * std::sqrt(3.0) / 2.0}));

// Rotational line springs of finite stiffness on all four edges of a square: the slab turned by
// 30° must give the same deflection, moments (turned with it) and reactions as the slab along the
// axes, where the springs act on one slope entry alone.
TEST(Lagerung, RotationalLineSpringsAreInvariantUnderRotation) {
    ui::ScopedScriptedMessages boxes;
    auto rechne = [](double grad, CKelfData& model) {
        Platte p;
        p.nx = p.ny = 8;
        BaueRechteckplatte(model, p);
        const double phi = grad * std::acos(-1.0) / 180.0, c = std::cos(phi), s = std::sin(phi);
        for (auto& k : model.FEKnoten)
            k = CKelfFEKnoten{k.Nummer, k.RegionsNummer,   k.DOFKnoten,
                              0,        c * k.x - s * k.y, s * k.x + c * k.y};
        for (auto& pt : model.Punkte) {
            const double x = pt.X.GetValue(), y = pt.Y.GetValue();
            pt.X = c * x - s * y;
            pt.Y = s * x + c * y;
        }
        Linienlager(model, "1,2,3,4", -1.0, 2000.0, 0.0);
        Flaechenlast(model, 1, 10.0);
        return FemLauf{}(model, FemNachlauf{});
    };
    CKelfData achsen, gedreht;
    ASSERT_EQ(rechne(0.0, achsen), kFemFertig);
    ASSERT_EQ(rechne(30.0, gedreht), kFemFertig);
    namespace rk = kelf::results;
    const int mitte = 4 * 9 + 4, rand = 4 * 9;  // centre, middle of the edge x = 0
    const double w = achsen.Ergebnis.Get(mitte, 0, rk::kDeflection);
    EXPECT_NEAR(gedreht.Ergebnis.Get(mitte, 0, rk::kDeflection), w, 1e-9 * w);
    // Principal moments at the centre are equal (m·(1, 1)), so any turn leaves mxx = myy there.
    const double m = achsen.Ergebnis.Get(mitte, 0, rk::kMxx);
    EXPECT_NEAR(gedreht.Ergebnis.Get(mitte, 0, rk::kMxx), m, 1e-6 * m);
    // The spring moment at an edge node turns with the edge: its magnitude stays.
    const double rx = achsen.Ergebnis.Get(rand, 0, rk::kSupportMomentX);
    const double ry = achsen.Ergebnis.Get(rand, 0, rk::kSupportMomentY);
    const double gx = gedreht.Ergebnis.Get(rand, 0, rk::kSupportMomentX);
    const double gy = gedreht.Ergebnis.Get(rand, 0, rk::kSupportMomentY);
    EXPECT_GT(std::hypot(rx, ry), 0.0);
    EXPECT_NEAR(std::hypot(gx, gy), std::hypot(rx, ry), 1e-6 * std::hypot(rx, ry));
    // The springs restrain the edge: less deflection than simply supported, more than clamped.
    Platte p;
    const double q = 10.0, a4D = p.a * p.a * p.a * p.a / p.D();
    EXPECT_LT(w, 0.004062 * q * a4D);
    EXPECT_GT(w, 0.001265 * q * a4D);
}

// rx ≤ 0 keeps its meaning: the first slope takes rx, the second ry, whatever the angle.
TEST(Lagerung, RigidRotationKeepsEntries) {
    CKelfData model;
    Platte p;
    p.nx = p.ny = 2;
    BaueRechteckplatte(model, p);
    model.Linien.GetHead()->Winkel = 45.0;
    Linienlager(model, "1", -1.0, -1.0, 0.0);
    const Lagerung l = Setze(model);
    const int k = KnotenNummer(p, 1, 0);
    EXPECT_EQ(l.lager[3 * k + 1], -1.0);
    EXPECT_EQ(l.lager[3 * k + 2], 0.0);
    EXPECT_EQ(l.kopplung[k], 0.0);
}

// Bedding springs come first; a support with a free deflection leaves them, a rigid or elastic one
// replaces them; a node whose activity is not positive gets no bedding spring.
TEST(Lagerung, FreeSupportKeepsBeddingSpring) {
    CKelfData model;
    Platte p;
    p.nx = p.ny = 2;
    BaueRechteckplatte(model, p);
    Bettung(model, 1, 1000.0);
    const int frei = KnotenNummer(p, 1, 1), starr = KnotenNummer(p, 0, 0), feder = KnotenNummer(p, 2, 2);
    Punktlager(model, frei, 0.0, -1.0, 0.0);
    Punktlager(model, starr, -1.0);
    Punktlager(model, feder, 500.0);
    const Lagerung l = Setze(model);
    EXPECT_EQ(l.lager[3 * frei], model.KnotenFedern[frei]);
    EXPECT_GT(l.lager[3 * frei], 0.0);
    EXPECT_EQ(l.lager[3 * frei + 1], -1.0);
    EXPECT_EQ(l.lager[3 * starr], -1.0);
    EXPECT_EQ(l.lager[3 * feder], 500.0);
    EXPECT_EQ(l.anzahl, 9 + 3);  // nine bedded nodes and three point supports

    const Lagerung inaktiv = Setze(model, -1.0);
    EXPECT_EQ(inaktiv.lager[3 * frei], 0.0);
    EXPECT_EQ(inaktiv.anzahl, 3);
}

// Torsion-soft slab: a rigid support is a spring of 1e9 at active nodes only; an elastic support
// keeps its stiffness; the rotations are set in any case.
TEST(Lagerung, TorsionSoftSupportsActOnlyWhenPressed) {
    CKelfData model;
    Platte p;
    p.nx = p.ny = 2;
    BaueRechteckplatte(model, p);
    model.Drillweich = 1;
    const int a = KnotenNummer(p, 0, 0), b = KnotenNummer(p, 2, 0);
    Punktlager(model, a, -1.0, -1.0, 0.0);
    Punktlager(model, b, 300.0);
    Lagerung l = Setze(model);
    EXPECT_EQ(l.lager[3 * a], kDrillweichLagerSteifigkeit);
    EXPECT_EQ(l.lager[3 * b], 300.0);
    EXPECT_EQ(l.anzahl, 2);
    l = Setze(model, 0.0);
    EXPECT_EQ(l.lager[3 * a], 0.0);
    EXPECT_EQ(l.lager[3 * a + 1], -1.0);
    EXPECT_EQ(l.anzahl, 0);
}

// Spring supports on beam nodes are refused; rigid ones and vz = 1 are accepted.
TEST(Lagerung, SpringSupportOnBeamRefused) {
    g_meldungen.clear();
    for (const double vz : {-1.0, 1.0, 1.5}) {
        CKelfData model;
        Platte p;
        p.nx = p.ny = 2;
        BaueRechteckplatte(model, p);
        model.BalkenErgebnisse.push_back(CKelfBalkenErgebnis{});
        model.BalkenKnoten.push_back({0, {KnotenNummer(p, 0, 0), KnotenNummer(p, 1, 0)}, {}});
        Punktlager(model, KnotenNummer(p, 1, 0), vz);
        EXPECT_EQ(Setze(model).anzahl, vz > 1.0 ? -1 : 1) << vz;
    }
    EXPECT_EQ(g_meldungen.size(), 1u);
}

}  // namespace
}  // namespace fem::test
