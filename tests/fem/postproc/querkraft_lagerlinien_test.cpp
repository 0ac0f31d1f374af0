// Design shear force next to line supports: the parallel lines at the plate thickness, their
// crossing points, and the reduced design shear force in the strips.
#include "fem/postproc/querkraft_lagerlinien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "fem/postproc/lager_linien.h"
#include "model/results/ergebnis_komponenten.h"
#include "tests/fem/postproc/gitter_platte.h"

namespace fem::postproc::test {
namespace {

namespace rk = kelf::results;

// Plate x = −1 … 5, y = −1 … 1, 20 cm thick, 0.5 m mesh; support line 5 from (0, 0) to (4, 0)
// inside the plate. Resultant shear force (component 6) of load case 1 and of combination 1:
// 100 kN/m on the support line, 75 at y = −0.5, 50 at y = +0.5, 40 farther out.
struct InnereStuetzung : ::testing::Test {
    CKelfData model;
    Gitter g;
    void SetUp() override {
        g.x0 = -1.0;
        g.y0 = -1.0;
        g.a = 6.0;
        g.b = 2.0;
        g.nx = 12;
        g.ny = 4;
        g.kollektive = 2;
        BauePlatte(model, g);
        InnereLinie(model, g, 5, 2, 2, 10, 2);
        Linienlager(model, "5");
        for (int k = 0; k < model.maxNode; ++k) {
            const double y = model.FEKnoten[static_cast<std::size_t>(k)].y;
            const double v = std::fabs(y) < 1e-9    ? 100.0
                             : y < -0.4 && y > -0.6 ? 75.0
                             : y > 0.4 && y < 0.6   ? 50.0
                                                    : 40.0;
            for (const int slot : {0, 2}) {
                model.Ergebnis.Set(k, slot, rk::kVres, v);
                model.Ergebnis.Set(k, slot, rk::kVed, v);
            }
        }
        RechneLagerLinien(model, model, model);
    }
    int K(double x, double y) const {
        return Knoten(g, static_cast<int>(std::lround((x + 1.0) * 2)),
                      static_cast<int>(std::lround((y + 1.0) * 2)));
    }
    double Ved(double x, double y, int slot = 0) const { return model.Ergebnis.Get(K(x, y), slot, rk::kVed); }
};

// A support line from (0, 0) to (4, 0) in a plate 20 cm thick: φ = 0, the right parallel line runs
// from (0, −0.2) to (4, −0.2), the left one from (4, 0.2) to (0, 0.2), whose start node is (4, 0).
TEST_F(InnereStuetzung, ParalleleLinien) {
    const auto linien = BildeFemLinien(model, model);
    ASSERT_EQ(linien.size(), 2u);
    const CFemLinie& r = linien[0];
    const CFemLinie& l = linien[1];
    EXPECT_EQ(r.LinienNummer, 5);
    EXPECT_EQ(l.LinienNummer, -5);
    EXPECT_EQ(r.Aktiv, 1);
    EXPECT_EQ(l.Aktiv, 1);
    EXPECT_DOUBLE_EQ(r.Winkel, 0.0);
    EXPECT_NEAR(r.Versatz, 0.2, 1e-7);
    EXPECT_NEAR(l.Versatz, 0.2, 1e-7);
    EXPECT_EQ(r.StartKnoten, K(0, 0));
    EXPECT_EQ(r.EndKnoten, K(4, 0));
    EXPECT_EQ(l.StartKnoten, K(4, 0));
    EXPECT_EQ(l.EndKnoten, K(0, 0));
    // The parallel lines cross the vertical edges x = 0, 0.5, …, 4 (nine points each), ordered
    // from their start: ascending x on the right, descending on the left.
    ASSERT_EQ(r.AnzahlPunkte(), 9);
    ASSERT_EQ(l.AnzahlPunkte(), 9);
    for (int i = 0; i < 9; ++i) {
        const auto p = static_cast<std::size_t>(i);
        EXPECT_NEAR(r.PunktX[p], 0.5 * i, 1e-9);
        EXPECT_NEAR(r.PunktY[p], -0.2, 1e-7);
        EXPECT_NEAR(r.Abstand[p], 0.5 * i, 1e-7);
        EXPECT_NEAR(l.PunktX[p], 4.0 - 0.5 * i, 1e-9);
        EXPECT_NEAR(l.PunktY[p], 0.2, 1e-7);
    }
    // The strips overlap the elements of the row next to the line between x = 0 and 4: 8 on each side.
    EXPECT_EQ(r.Elemente.size(), 8u);
    EXPECT_EQ(l.Elemente.size(), 8u);
}

// The shear on the parallel line y = −0.2 is 100 + (75 − 100) · 0.4 = 90 kN/m, on y = +0.2
// 100 + (50 − 100) · 0.4 = 80 kN/m. The nodes on the support line lie in both strips and take the
// right one's value (first record), once; nodes outside the strips keep theirs.
TEST_F(InnereStuetzung, BemessungsquerkraftAufParallelerLinie) {
    RechneQuerkraftLagerlinien(model, model, model);
    for (double x = 0.0; x <= 4.0; x += 0.5) EXPECT_NEAR(Ved(x, 0.0), 90.0, 1e-6) << x;
    EXPECT_DOUBLE_EQ(Ved(-0.5, 0.0), 100.0);
    EXPECT_DOUBLE_EQ(Ved(4.5, 0.0), 100.0);
    EXPECT_DOUBLE_EQ(Ved(2.0, -0.5), 75.0);
    EXPECT_DOUBLE_EQ(Ved(2.0, 0.5), 50.0);
    // Linear path: the combination is superposed later from the reduced load cases.
    EXPECT_DOUBLE_EQ(Ved(2.0, 0.0, 2), 100.0);
    // Component 6 is never changed.
    EXPECT_DOUBLE_EQ(model.Ergebnis.Get(K(2.0, 0.0), 0, rk::kVres), 100.0);
}

// On the iterative path the combination is solved by itself: it is reduced like a load case.
TEST_F(InnereStuetzung, IterativerPfadReduziertAuchKombinationen) {
    model.Drillweich = 1;
    RechneQuerkraftLagerlinien(model, model, model);
    EXPECT_NEAR(Ved(2.0, 0.0, 2), 90.0, 1e-6);
    EXPECT_NEAR(Ved(2.0, 0.0, 0), 90.0, 1e-6);
    EXPECT_DOUBLE_EQ(Ved(2.0, 0.0, 1), 0.0);  // the load-case extremum case is not touched
}

// A support line on the slab edge (line 1, y = −1, plate only on its left): the right side is
// inactive but still listed.
TEST(QuerkraftLagerlinien, RandlinieNurLinksAktiv) {
    CKelfData model;
    Gitter g;
    BauePlatte(model, g);
    Linienlager(model, "1");
    RechneLagerLinien(model, model, model);
    const auto linien = BildeFemLinien(model, model);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].Aktiv, 0);
    EXPECT_EQ(linien[1].Aktiv, 1);
    EXPECT_EQ(linien[1].StartKnoten, Knoten(g, 0, 0));
    EXPECT_NEAR(linien[1].Versatz, 0.2, 1e-7);
}

// An inner supported line between a 20 cm plate (below) and a 30 cm plate (above) whose nodes the
// mesh import split: each side's parallel line lies at its own plate's thickness.
TEST(QuerkraftLagerlinien, GeteilteKnotenZweiDicken) {
    CKelfData model;
    Gitter g;
    BauePlatte(model, g);
    CKelfRegion oben = *model.GetRegion(1);
    oben.RegionsNummer = 2;
    oben.RegionDicke = 30.0f;
    model.Regionen.AddTail(oben);
    for (CKelfFEElement& e : model.FEElemente)
        if (e.Knoten[0] / (g.nx + 1) == 1) e.RegionsNummer = 2;
    InnereLinie(model, g, 5, 0, 1, 4, 1);
    TeileZeile(model, g, 1);
    Linienlager(model, "5");
    RechneLagerLinien(model, model, model);
    const auto linien = BildeFemLinien(model, model);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_NEAR(linien[0].Versatz, 0.2, 1e-7);
    EXPECT_NEAR(linien[1].Versatz, 0.3, 1e-7);
}

TEST(FemLinie, PunkteDoppeltUndSortiert) {
    CFemLinie l;
    l.LinienLaenge = 2.0;
    l.AddPunkt(0.5, 0.0, 1, 2, 0.0, 1.0, 0.0, 0.0);
    l.AddPunkt(-0.5, 0.0, 3, 4, 0.0, 1.0, 0.0, 0.0);        // the other side of the axis: a point of its own
    l.AddPunkt(0.5 + 5e-6, 0.0, 7, 8, 0.0, 0.5, 0.0, 0.0);  // same point, nearer element: takes the edge
    l.AddPunkt(0.5, 0.0, 9, 9, 0.0, 3.0, 0.0, 0.0);         // same point, farther element: ignored
    ASSERT_EQ(l.AnzahlPunkte(), 2);
    l.SortPunkte(-1.0, 0.0, 1.0, 0.0);
    EXPECT_DOUBLE_EQ(l.PunktX[0], -0.5);
    EXPECT_EQ(l.PunktIndex[0], 1);
    EXPECT_EQ(l.KanteKnotenA[1], 7);
    EXPECT_EQ(l.KanteKnotenB[1], 8);
    EXPECT_DOUBLE_EQ(l.Abstand[1], 1.5);  // t = 0.75 on the line, × 2 m
}

// Many crossings, many of them recorded again within the matching distance (also across the
// raster's cell borders and at negative coordinates): the record keeps the first point within
// 1e-5 m per coordinate and its nearest finding element, as a pass over all recorded points does.
TEST(FemLinie, VielePunkteWieEinDurchlaufUeberAlle) {
    struct Punkt {
        double x, y, abstand;
        int a, b;
    };
    std::vector<Punkt> soll;
    auto durchlauf = [&soll](double x, double y, int a, int b, double g) {
        for (Punkt& p : soll)
            if (std::fabs(p.x - x) <= 1e-5 && std::fabs(p.y - y) <= 1e-5) {
                if (g < p.abstand) p = {p.x, p.y, g, a, b};
                return;
            }
        soll.push_back({x, y, g, a, b});
    };
    CFemLinie l;
    std::uint64_t z = 12345;
    auto zufall = [&z] {
        z = z * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    };
    for (int i = 0; i < 3000; ++i) {
        // On a line near y = -1 + x, with offsets around the matching distance of earlier points.
        const double t = -2.0 + 0.004 * static_cast<double>(i % 1000);
        const double x = t + (zufall() - 0.5) * 3e-5, y = -1.0 + t + (zufall() - 0.5) * 3e-5;
        const double cx = zufall(), cy = zufall();
        l.AddPunkt(x, y, i, i + 1, cx, cy, 0.0, 0.0);
        durchlauf(x, y, i, i + 1, std::hypot(cx, cy));
    }
    ASSERT_EQ(l.AnzahlPunkte(), static_cast<int>(soll.size()));
    EXPECT_GT(l.AnzahlPunkte(), 1000);
    EXPECT_LT(l.AnzahlPunkte(), 3000);
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(l.PunktX[i], soll[i].x);
        EXPECT_EQ(l.PunktY[i], soll[i].y);
        EXPECT_EQ(l.KanteKnotenA[i], soll[i].a);
        EXPECT_EQ(l.KanteKnotenB[i], soll[i].b);
        EXPECT_EQ(l.ElementAbstand[i], soll[i].abstand);
    }
}

}  // namespace
}  // namespace fem::postproc::test
