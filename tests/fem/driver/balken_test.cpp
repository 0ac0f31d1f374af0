// Beams in the driver: a thin strip (6 m span, 2 m wide, 5 cm) with a beam along each long edge,
// held only at its four corners. The plate spans across to the beams, so each beam carries q·b/2
// per metre: midspan deflection 5·(q·b/2)·L⁴ / (384·EI) and moment (q·b/2)·L²/8 (the plate's own
// longitudinal stiffness D·b is 0.1 % of 2·EI and is left out of the reference).

#include <gtest/gtest.h>

#include "fem/driver/fem_berechnen.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

namespace rk = kelf::results;

TEST(Balken, EdgeBeamsCarryTheStrip) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    Platte p;
    p.b = 2.0;
    p.ny = 4;
    p.nue = 0.0;
    p.dickeCm = 5.0;
    BaueRechteckplatte(model, p);
    for (const int k : {KnotenNummer(p, 0, 0), KnotenNummer(p, p.nx, 0), KnotenNummer(p, 0, p.ny),
                        KnotenNummer(p, p.nx, p.ny)})
        Punktlager(model, k, -1.0);
    const double q = 10.0, L = p.a, EI = 3e7 * 0.01;
    Flaechenlast(model, 1, q);
    const int faelle = 1 + 1 + 2;  // LF + LK + 2 slots
    for (const int j : {0, p.ny}) {
        CKelfBalkenErgebnis b;
        b.LinienNummer = j == 0 ? 1 : 3;
        CKelfBalkenKnoten knoten{b.LinienNummer, {}, {}};
        for (int i = 0; i <= p.nx; ++i) {
            knoten.KnotenArray.push_back(KnotenNummer(p, i, j));
            knoten.AbstandArray.push_back((i == 0 || i == p.nx ? 0.5 : 1.0) * L / p.nx);
        }
        b.Emod = 3e7;
        b.Gmod = 1.25e7;
        b.Iz = 0.01;
        b.It = 0.0;
        b.Hoehe = 0.6;
        b.IyFakt = 100.0;
        const std::size_t n = knoten.KnotenArray.size() * faelle;
        b.vArray.assign(n, 0.0);
        b.QArray.assign(n, 0.0);
        b.MxArray.assign(n, 0.0);
        b.MyArray.assign(n, 0.0);
        model.BalkenErgebnisse.push_back(b);
        model.BalkenKnoten.push_back(std::move(knoten));
    }
    model.AnzahlBalkenElemente = 2 * p.nx;
    ASSERT_EQ(lauf(model, FemNachlauf{}), kFemFertig);

    const double lastJeBalken = q * p.b / 2.0;
    const double wSoll = 5.0 * lastJeBalken * L * L * L * L / (384.0 * EI);
    const int mitte = KnotenNummer(p, p.nx / 2, 0);
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kDeflection), wSoll, 0.01 * wSoll);
    const auto& balken = model.BalkenErgebnisse[0];
    const std::size_t pos = static_cast<std::size_t>(p.nx / 2);
    EXPECT_NEAR(balken.vArray[pos], model.Ergebnis.Get(mitte, 0, rk::kDeflection), 1e-12);
    EXPECT_NEAR(balken.MyArray[pos], lastJeBalken * L * L / 8.0, 0.01 * lastJeBalken * L * L / 8.0);
    EXPECT_NEAR(-Summe(model, 0, rk::kSupportForce), q * L * p.b, 1e-6 * q * L * p.b);
}

}  // namespace
}  // namespace fem::test
