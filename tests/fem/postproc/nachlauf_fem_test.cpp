// The steps after the solution behind the finite-element driver: superposed combinations against
// directly solved ones, and a simply supported square slab designed at its centre.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/material/bem_norm.h"
#include "design/material/material_kennwerte.h"
#include "fem/postproc/nachlauf_schritte.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/postproc/ec2_material.h"
#include "tests/fem/postproc/gitter_platte.h"

namespace fem::postproc::test {
namespace {

namespace rk = kelf::results;

// The steps with the design summary of the run in `bemessung`.
FemNachlauf Schritte(const design::MaterialQuelle& material, BemessungZusammenfassung& bemessung) {
    return NachlaufSchritte(material, nullptr, {}, &bemessung);
}

// A bedded 6 × 6 m plate under two load cases, the combination 1.35·LC1 + 1.5·LC2. Bedding kind 1
// takes the linear path (the node design superposes the combination), kind 2 the iterative path
// (the driver solves the combination); with every spring in compression both are one linear system.
void BaueGebettet(CKelfData& model, int bettungsId) {
    Gitter g;
    g.a = g.b = 6.0;
    g.nx = g.ny = 12;
    g.lastfaelle = 2;
    g.kollektive = 2;
    BauePlatte(model, g);
    Bettung(model, bettungsId, 20000.0);
    Flaechenlast(model, 1, 10.0);
    Flaechenlast(model, 2, 5.0);
    model.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
}

TEST(NachlaufFem, UeberlagerungGleichDirekterLoesung) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    const auto material = Material();
    CKelfData linear, iterativ;
    BaueGebettet(linear, 1);
    BaueGebettet(iterativ, 2);
    BemessungZusammenfassung bemessung;
    ASSERT_EQ(lauf(linear, Schritte(material, bemessung)), kFemFertig);
    ASSERT_EQ(bemessung.Status, BemessungStatus::Fertig);
    bemessung = {};
    ASSERT_EQ(lauf(iterativ, Schritte(material, bemessung)), kFemFertig);
    const int kombination = 3;
    for (int k = 0; k < linear.maxNode; ++k)
        for (int c = 0; c <= rk::kAsTopV; ++c) {
            const double skala = c == rk::kDeflection ? 1e-3 : 1.0;
            ASSERT_NEAR(linear.Ergebnis.Get(k, kombination, c), iterativ.Ergebnis.Get(k, kombination, c),
                        1e-6 * skala)
                << "node " << k << " comp " << c;
        }
    EXPECT_EQ(bemessung.Status, BemessungStatus::Fertig);
}

// Simply supported square slab 6 × 6 m, h = 20 cm, uniform 10 kN/m², combination 1.5 × LC1, EC2,
// C30/37, B500, reinforcement centroid 3 cm from the faces (d = 0.17 m).
// Centre moment by Kirchhoff plate theory (Navier series): mx = my = (1 + ν) · 0.03685 · q · a²
// (Timoshenko & Woinowsky-Krieger, Table 8: 0.0479 q a² for ν = 0.3), for ν = 0.2: 0.04422 q a².
// The bottom reinforcement at the centre must equal the hand design of the FE centre moment
// (parabola-rectangle block, EN 1992-1-1, 3.1.7):
//   μ = m / (d² fcd), ξ from αR ξ (1 − ka ξ) = μ with αR = 0.8095, ka = 0.416, As = αR ξ d fcd / fyd;
// for m = 1.5 · 0.04422 · 10 · 36 = 23.9 kNm/m: μ = 0.0413, ξ = 0.0523, As = 3.31 cm²/m.
TEST(NachlaufFem, FreiAufliegendeQuadratplatte) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    const auto material = Material();
    CKelfData model;
    Gitter g;
    g.a = g.b = 6.0;
    g.nx = g.ny = 16;
    g.kollektive = 2;
    BauePlatte(model, g);
    Linienlager(model, "1,2,3,4");
    Flaechenlast(model, 1, 10.0);
    model.Kollektive[1].Formel = "1,5*(1)";
    BemessungZusammenfassung z;
    ASSERT_EQ(lauf(model, Schritte(material, z)), kFemFertig);
    EXPECT_EQ(z.Status, BemessungStatus::Fertig);
    EXPECT_EQ(z.AnzahlFehlerKnoten(), 0);

    const int mitte = Knoten(g, 8, 8);
    const double m = model.Ergebnis.Get(mitte, 2, rk::kMxx);  // combination 1, kNm/m
    const double mKirchhoff = 1.5 * 1.2 * 0.03685 * 10.0 * 36.0;
    EXPECT_NEAR(m, mKirchhoff, 0.02 * mKirchhoff);
    const double d = 0.17, fcd = 30.0 / 1.5, fyd = 500.0 / 1.15;
    const double mu = m / 1000.0 / (d * d * fcd);
    const double a = 0.8095 * 0.416, b = 0.8095;
    const double xi = (b - std::sqrt(b * b - 4.0 * a * mu)) / (2.0 * a);
    const double asHand = 0.8095 * xi * d * fcd / fyd * 1e4;
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 2, rk::kAsBottomU), asHand, 0.01 * asHand);
    EXPECT_NEAR(asHand, 3.31, 0.01);
    EXPECT_DOUBLE_EQ(model.Ergebnis.Get(mitte, 3, rk::kAsBottomU),
                     model.Ergebnis.Get(mitte, 2, rk::kAsBottomU));
    EXPECT_DOUBLE_EQ(model.Ergebnis.Get(mitte, 3, rk::kAsTopU), 0.0);
    // The twisting moments at the corners need more (and top reinforcement there): the summary's
    // largest values are not the centre's.
    EXPECT_GE(z.AsMax[0], model.Ergebnis.Get(mitte, 2, rk::kAsBottomU));
    EXPECT_GT(z.AsMax[2], 0.0);
    // Line reactions along the edges: Σ Azr · tributary length = Σ Az = the load on the slab.
    double summe = 0.0;
    for (const auto& l : model.LagerLinien)
        for (std::size_t p = 0; p < l.Knotendaten.size(); ++p)
            summe += model.Ergebnis.Get(l.Knotendaten[p], 0, rk::kLineSupportForce) * l.Laengendaten[p];
    EXPECT_NEAR(-summe, 10.0 * 36.0, 1e-6 * 360.0);
}

}  // namespace
}  // namespace fem::postproc::test
