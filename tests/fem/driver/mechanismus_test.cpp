// Mechanisms are refused: a slab whose supports leave a rigid-body motion free is reported as
// unstable with the node and degree of freedom named, on both solution paths, and the
// equilibrium check finds loads that no support carries.

#include "fem/solver/mechanismus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fem/driver/fem_berechnen.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

std::string MeldungMit(const FemLauf& lauf, const std::string& teil) {
    for (const auto& m : lauf.Meldungen())
        if (m.text.find(teil) != std::string::npos) return m.text;
    return {};
}

// 12 × 8 m, 20 cm; element size `h`.
Platte Gross(double h) {
    Platte p;
    p.a = 12.0;
    p.b = 8.0;
    p.nx = static_cast<int>(std::lround(12.0 / h));
    p.ny = static_cast<int>(std::lround(8.0 / h));
    return p;
}

enum class Fall { EineKante, DreiPunkteInEinerLinie, Gesund, WeicheFeder };

void Baue(CKelfData& model, const Platte& p, Fall fall) {
    BaueRechteckplatte(model, p);
    switch (fall) {
        case Fall::EineKante:  // held along y = 0 only, rotations free: turns about that edge
            Linienlager(model, "1", -1.0, 0.0, 0.0);
            break;
        case Fall::DreiPunkteInEinerLinie:  // three points on y = 4: turns about that line
            for (const double x : {0.0, 6.0, 12.0}) Punktlager(model, KnotenBei(model, x, 4.0), -1.0);
            break;
        case Fall::Gesund:
            Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
            break;
        case Fall::WeicheFeder:  // three points not in a line, springs of 1 kN/m
            Punktlager(model, KnotenBei(model, 0.0, 0.0), 1.0);
            Punktlager(model, KnotenBei(model, 12.0, 0.0), 1.0);
            Punktlager(model, KnotenBei(model, 6.0, 8.0), 1.0);
            break;
    }
    Flaechenlast(model, 1, 10.0);
}

TEST(Mechanismus, RefusedWithNodeAndDegreeOfFreedomNamed) {
    for (const double h : {1.0, 0.5, 0.25}) {
        for (const Fall fall : {Fall::EineKante, Fall::DreiPunkteInEinerLinie}) {
            SCOPED_TRACE(std::to_string(h) + " " + std::to_string(static_cast<int>(fall)));
            ui::ScopedScriptedMessages boxes;
            CKelfData model;
            Baue(model, Gross(h), fall);
            FemLauf lauf;
            EXPECT_EQ(lauf(model), kFemInstabil);
            const std::string text = MeldungMit(lauf, "System instabil");
            EXPECT_NE(text.find("FE-Knoten "), std::string::npos) << text;
            EXPECT_NE(text.find("Freiheitsgrad "), std::string::npos) << text;
        }
    }
}

TEST(Mechanismus, SoundSlabsPass) {
    for (const Fall fall : {Fall::Gesund, Fall::WeicheFeder}) {
        ui::ScopedScriptedMessages boxes;
        CKelfData model;
        Baue(model, Gross(0.5), fall);
        EXPECT_EQ(FemLauf{}(model), kFemFertig) << static_cast<int>(fall);
    }
}

// A load on a node that no element holds: the solver leaves its DOF out, the load reaches no
// support, and the equilibrium check refuses the case naming that node.
TEST(Mechanismus, LoadWithoutStiffnessFailsTheEquilibriumCheck) {
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    Platte p;
    p.nx = p.ny = 4;
    BaueRechteckplatte(model, p);
    CKelfFEKnoten lose;
    lose.Nummer = lose.DOFKnoten = 25;
    lose.x = lose.y = 1.0;
    model.FEKnoten.push_back(lose);
    Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    Flaechenlast(model, 1, 10.0);
    Punktlast(model, 1, 25, 50.0);
    FemLauf lauf;
    EXPECT_EQ(lauf(model), kFemInstabil);
    const std::string text = MeldungMit(lauf, "nicht im Gleichgewicht");
    EXPECT_NE(text.find("Lastfall 1"), std::string::npos) << text;
    EXPECT_NE(text.find("FE-Knoten 25 (x = 1.000 m, y = 1.000 m), Freiheitsgrad w"), std::string::npos)
        << text;
}

// The check on hand-made vectors: two nodes at x = 0 and x = 2, 10 kN on each.
TEST(Gleichgewicht, BalancedAndUnbalancedCases) {
    const std::vector<double> x = {0.0, 2.0}, y = {0.0, 0.0};
    const std::vector<double> F = {10.0, 0.0, 0.0, 10.0, 0.0, 0.0};
    const std::vector<std::uint8_t> lager = {1, 1, 0, 0, 0, 0};  // node 0: w and βx restrained
    // Clamped at node 0: R_w = −20 kN, R_βx = −20 kNm (moment of 10 kN at lever 2 m); the free
    // DOFs leave 0. Vertical: 20 − 20 = 0. About y through x = 1: −1·10 + 1·10 + (−1)·(−20) + (−20) = 0.
    std::vector<double> r = {-20.0, -20.0, 0.0, 0.0, 0.0, 0.0};
    EXPECT_TRUE(PruefeGleichgewicht(r, F, lager, x, y).ok);
    // Node 1's load not taken up: its free residual is −10 kN, half the loads' scale unbalanced.
    r = {-10.0, -10.0, 0.0, -10.0, 0.0, 0.0};
    const GleichgewichtBefund b = PruefeGleichgewicht(r, F, lager, x, y);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.dof, 4);  // node 1, w
    EXPECT_EQ(FreiheitsgradVonNummer(b.dof).knoten, 1);
    EXPECT_EQ(FreiheitsgradVonNummer(b.dof).richtung, 0);
    // Rounding well below the tolerance passes; a NaN never does.
    r = {-20.0, -20.0, 0.0, 1e-9, 0.0, 0.0};
    EXPECT_TRUE(PruefeGleichgewicht(r, F, lager, x, y).ok);
    r[3] = std::nan("");
    EXPECT_FALSE(PruefeGleichgewicht(r, F, lager, x, y).ok);
}

TEST(Gleichgewicht, PivotTestIsRelativeToTheDiagonal) {
    EXPECT_FALSE(PivotZeigtMechanismus(1e-3, 1.0));
    EXPECT_TRUE(PivotZeigtMechanismus(1e-11 * 1e9, 1e9));  // a stiff plate's mechanism
    EXPECT_FALSE(PivotZeigtMechanismus(1e-3, 1e-2));       // a soft but sound column
    EXPECT_TRUE(PivotZeigtMechanismus(-1.0, 1.0));
    EXPECT_TRUE(PivotZeigtMechanismus(std::nan(""), 1.0));
    EXPECT_FALSE(PivotZeigtMechanismus(0.0, 0.0));  // no stiffness at all: absent, not a mechanism
}

}  // namespace
}  // namespace fem::test
