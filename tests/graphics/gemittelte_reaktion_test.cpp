// The averaged support reaction along a line (weighted nodal sum, form
// factors, shape along the line), checked by hand: a 2 m line with nodes at 0,
// 1 and 2 m carrying nodal forces 10, 20, 10 kN, S = 40 kN.
#include "graphics/gemittelte_reaktion.h"

#include <gtest/gtest.h>

#include "model/kelf_data.h"
#include "model/results/ergebnis_feld.h"

namespace {

using namespace kelf::grafik;

CKelfLagerLinie Linie(int form) {
    CKelfLagerLinie l;
    l.Knotendaten = {0, 1, 2};
    l.Laengendaten = {0.5, 1.0, 0.5};
    l.Mittelungstyp = form;
    l.AnzAnfang = l.AnzEnde = 1;
    l.LinienLaenge = 2.0;
    return l;
}

TEST(GemittelteReaktion, FormsAlongTheLine) {
    const std::vector<double> az{10.0, 20.0, 10.0};
    struct Fall {
        int form;
        double spitze;  // factor × S / L
        double bei0, bei05, bei1, bei2;
    };
    // Constant 40 / 2 = 20; trapezoid 1.3333333 × 20 rising over the first quarter; triangle 2 × 20
    // at mid-length.
    const Fall faelle[] = {{1, 20.0, 20.0, 20.0, 20.0, 20.0},
                           {2, 26.666666, 0.0, 26.666666, 26.666666, 0.0},
                           {3, 40.0, 0.0, 20.0, 40.0, 0.0}};
    for (const Fall& f : faelle) {
        const GemittelteReaktion r = Mittele(Linie(f.form), az);
        ASSERT_TRUE(r.gueltig);
        EXPECT_DOUBLE_EQ(r.summe, 40.0);
        EXPECT_NEAR(r.spitze, f.spitze, 1e-6) << f.form;
        EXPECT_NEAR(r.WertBei(0.0), f.bei0, 1e-6) << f.form;
        EXPECT_NEAR(r.WertBei(0.5), f.bei05, 1e-6) << f.form;
        EXPECT_NEAR(r.WertBei(1.0), f.bei1, 1e-6) << f.form;
        EXPECT_NEAR(r.WertBei(2.0), f.bei2, 1e-6) << f.form;
    }
    // The trapezoid has no jump anywhere: just before and after three quarters it is level.
    const GemittelteReaktion t = Mittele(Linie(2), az);
    EXPECT_NEAR(t.WertBeiAnteil(0.749999), t.WertBeiAnteil(0.750001), 1e-3);
    EXPECT_NEAR(t.WertBeiAnteil(0.74), t.spitze, 1e-12);
    EXPECT_NEAR(t.WertBeiAnteil(0.875), 0.5 * t.spitze, 1e-6);
    EXPECT_EQ(t.WertBei(-0.1), 0.0);
    EXPECT_EQ(t.WertBei(2.1), 0.0);
}

TEST(GemittelteReaktion, SharedCornersCountHalfAndBadLinesHaveNoAverage) {
    CKelfLagerLinie l = Linie(1);
    l.AnzAnfang = 2;
    EXPECT_DOUBLE_EQ(Mittele(l, std::vector<double>{10.0, 20.0, 10.0}).summe, 35.0);
    l.AnzAnfang = 0;  // stale count: the line still meets its own end
    EXPECT_DOUBLE_EQ(Mittele(l, std::vector<double>{10.0, 20.0, 10.0}).summe, 40.0);
    l = Linie(1);
    l.LinienLaenge = 0.0;
    EXPECT_FALSE(Mittele(l, std::vector<double>{10.0, 20.0, 10.0}).gueltig);
    EXPECT_FALSE(Mittele(Linie(4), std::vector<double>{10.0, 20.0, 10.0}).gueltig);
    EXPECT_EQ(Mittele(Linie(4), std::vector<double>{1.0}).WertBei(1.0), 0.0);

    // From the model's result array: component 8 of slot 0; the nodes as the line lists them.
    CKelfData m;
    for (int i = 0; i < 3; ++i) {
        CKelfFEKnoten k;
        k.Nummer = i;
        k.x = i;
        m.FEKnoten.push_back(k);
    }
    CErgebnisFeld& e = m.Ergebnis;
    ASSERT_TRUE(e.Alloc(3, 1, 1, 36));
    e.Set(0, 0, 8, 10.0);
    e.Set(1, 0, 8, 20.0);
    e.Set(2, 0, 8, 10.0);
    EXPECT_DOUBLE_EQ(Mittele(m, Linie(3), 0, 8).spitze, 40.0);
    l = Linie(1);
    l.Knotendaten = {0, 1, 7};  // a node past the mesh counts 0
    EXPECT_DOUBLE_EQ(Mittele(m, l, 0, 8).summe, 30.0);
    EXPECT_EQ(LinienKnotenwerte(l, std::vector<double>{1.0, 2.0}), (std::vector<double>{1.0, 2.0, 0.0}));
}

// An interior supported line: the mesh splits each of its nodes into one copy per side, and each
// copy carries the whole support force of its place. Hand value: places at 0, 1, 2 m on a 2 m line
// with Az = -4, -20, -6 kN; the ends are shared by k = 3 support lines, so
// S = -4/3 - 20 - 6/3 = -23.333 kN; block form: S / L = -11.667 kN/m (counting every copy would give
// 2 S / L, or worse with the second end copies unweighted: -4/3 - 4 - 40 - 6 - 6/3 = -53.33 kN).
TEST(GemittelteReaktion, SplitCopiesOfAnInteriorLineCountOncePerPlace) {
    CKelfData m;
    const double y[] = {0.0, 0.0, 1.0, 1.0, 2.0, 2.0};
    for (int i = 0; i < 6; ++i) {
        CKelfFEKnoten k;
        k.Nummer = i;
        k.x = 5.0;
        k.y = y[i];
        m.FEKnoten.push_back(k);
    }
    CKelfLagerLinie l;
    l.Knotendaten = {0, 1, 2, 3, 4, 5};
    l.Mittelungstyp = 1;
    l.AnzAnfang = l.AnzEnde = 3;
    l.LinienLaenge = 2.0;
    const std::vector<double> az{-4.0, -4.0, -20.0, -20.0, -6.0, -6.0};
    const GemittelteReaktion r = Mittele(m, l, az);
    EXPECT_NEAR(r.summe, -4.0 / 3.0 - 20.0 - 6.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.spitze, (-4.0 / 3.0 - 20.0 - 6.0 / 3.0) / 2.0, 1e-12);
    // The triangle's peak is 2 S / L.
    l.Mittelungstyp = 3;
    EXPECT_NEAR(Mittele(m, l, az).spitze, 2.0 * (-4.0 / 3.0 - 20.0 - 6.0 / 3.0) / 2.0, 1e-12);
}

}  // namespace
