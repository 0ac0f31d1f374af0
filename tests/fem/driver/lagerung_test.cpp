// Support vector: bedding, free supports, rotational line springs on inclined lines, refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fem/driver/lagerung.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

struct Lagerung {
    std::vector<double> lager, kopplung;
    int anzahl = 0;
};

Lagerung Setze(const CKelfData& model, double aktiv = 1.0) {
    const int nn = static_cast<int>(model.FEKnoten.size());
    Lagerung l;
    l.lager.assign(3 * static_cast<std::size_t>(nn), 0.0);
    l.kopplung.assign(static_cast<std::size_t>(nn), 0.0);
    const std::vector<double> aktivitaet(3 * static_cast<std::size_t>(nn), aktiv);
    l.anzahl = SetzeLagerungsbedingungen(l.lager, nn, model, aktivitaet, l.kopplung);
    return l;
}

struct Drehfeder {
    double winkel;  // direction of line 1 in degrees
    double kxx, kyy, kxy;
};

// A rotational spring k about the line's axis resists the slope across the line, β·n with
// n = (−sin φ, cos φ): stiffness k·n·nᵀ = k·[[sin²φ, −sin φ cos φ], [−sin φ cos φ, cos²φ]].
class DrehfederTest : public ::testing::TestWithParam<Drehfeder> {};

TEST_P(DrehfederTest, StiffnessIsKTimesNormalNormal) {
    const Drehfeder& f = GetParam();
    CKelfData model;
    Platte p;
    p.nx = p.ny = 2;
    BaueRechteckplatte(model, p);
    model.Linien.GetHead()->Winkel = f.winkel;
    Linienlager(model, "1", -1.0, 5.0, 0.0);
    const Lagerung l = Setze(model);
    const int k = KnotenNummer(p, 1, 0);
    EXPECT_EQ(l.lager[3 * k], -1.0);
    EXPECT_NEAR(l.lager[3 * k + 1], f.kxx, 1e-12);
    EXPECT_NEAR(l.lager[3 * k + 2], f.kyy, 1e-12);
    EXPECT_NEAR(l.kopplung[k], f.kxy, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Winkel, DrehfederTest,
                         ::testing::Values(Drehfeder{0.0, 0.0, 5.0, 0.0}, Drehfeder{90.0, 5.0, 0.0, 0.0},
                                           Drehfeder{45.0, 2.5, 2.5, -2.5}, Drehfeder{135.0, 2.5, 2.5, 2.5},
                                           Drehfeder{30.0, 1.25, 3.75, -5.0 * 0.5 * std::sqrt(3.0) / 2.0}));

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
    EXPECT_EQ(l.lager[3 * frei], model.Bettung.KnotenFedern[frei]);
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
    ui::ScopedScriptedMessages boxes;
    for (const double vz : {-1.0, 1.0, 1.5}) {
        CKelfData model;
        Platte p;
        p.nx = p.ny = 2;
        BaueRechteckplatte(model, p);
        CKelfBalkenClass balken;
        balken.KnotenArray = {KnotenNummer(p, 0, 0), KnotenNummer(p, 1, 0)};
        model.BalkenClass.push_back(balken);
        Punktlager(model, KnotenNummer(p, 1, 0), vz);
        EXPECT_EQ(Setze(model).anzahl, vz > 1.0 ? -1 : 1) << vz;
    }
    EXPECT_EQ(ui::MessageService::instance().records().size(), 1u);
}

}  // namespace
}  // namespace fem::test
