// Load vectors: line-load lumping, beam self weight once per case, geometric line loads that leave
// the slab, combination factors.

#include "fem/driver/lastvektor.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/ui/message_service.h"
#include "tests/fem/beam/balken_fixture.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

double SummeW(const std::vector<double>& R) {
    double s = 0.0;
    for (std::size_t i = 0; i < R.size(); i += 3) s += R[i];
    return s;
}

// The warnings of every Vektor of a test.
Diagnosen g_meldungen;

std::vector<double> Vektor(const CKelfData& model, int fall, int& code) {
    std::vector<double> R(3 * model.FEKnoten.size(), 0.0);
    code = SetzeLastvektor(fall, R, static_cast<int>(model.FEKnoten.size()), model, model,
                           balken_test::Linien(model), g_meldungen);
    return R;
}

// Trapezoidal lumping: nodes at 0, 1 and 3 m under q get 0.5q, 1.5q and 1.0q; a linear load
// 2 → 8 kN/m over 3 m puts each half-gap times the intensity at the node.
TEST(Lastvektor, LineLoadLumping) {
    CKelfData model;
    for (const double x : {3.0, 0.0, 1.0, 1.0}) {
        CKelfFEKnoten k;
        k.x = x;
        model.FEKnoten.push_back(k);
    }
    std::vector<int> knoten{0, 1, 2, 2};
    auto f = VerteileLinienlast(0, 0, 4.0, 3, 0, 4.0, knoten, model);
    EXPECT_EQ(knoten, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(f, (std::vector<double>{2.0, 6.0, 4.0}));
    knoten = {0, 1, 2};
    f = VerteileLinienlast(0, 0, 2.0, 3, 0, 8.0, knoten, model);
    EXPECT_DOUBLE_EQ(f[0], 0.5 * 2.0);
    EXPECT_DOUBLE_EQ(f[1], 1.5 * 4.0);
    EXPECT_DOUBLE_EQ(f[2], 1.0 * 8.0);
}

// A line load along line 1 (y = 0, 6 m) carries q·L onto that line's nodes only.
TEST(Lastvektor, LineLoadOnInputLine) {
    CKelfData model;
    Platte p;
    p.nx = p.ny = 4;
    BaueRechteckplatte(model, p);
    CKelfLast l;
    l.LastFallnummer = 1;
    l.LastTyp = CKelfLast::kLinienlast;
    l.Pza = 3.0;
    l.Pze = 3.0;
    l.Liste = std::string("1");
    model.Lasten.AddTail(std::move(l));
    int code = -1;
    const auto R = Vektor(model, 1, code);
    EXPECT_EQ(code, kLastGesetzt);
    EXPECT_NEAR(SummeW(R), 3.0 * 6.0, 1e-12);
    EXPECT_NEAR(R[3 * KnotenNummer(p, 2, 0)], 3.0 * 1.5, 1e-12);
    EXPECT_EQ(R[3 * KnotenNummer(p, 2, 1)], 0.0);
}

// Self weight: plate γ·d·A, plus a beam on the plate with γ·b·(h − d) per metre, once per load
// case even with two self-weight records of that case; a record naming another plate leaves the
// beam alone.
TEST(Lastvektor, BeamSelfWeightOncePerCaseOnListedPlates) {
    g_meldungen.clear();
    CKelfData model;
    Platte p;
    p.nx = p.ny = 4;
    BaueRechteckplatte(model, p);
    CKelfRegion zweite = *model.Regionen.GetHead();
    zweite.RegionsNummer = 2;
    zweite.RegionMaxLinien = 0;
    model.Regionen.AddTail(zweite);
    CKelfBalkenErgebnis balken;
    balken.LinienNummer = 1;
    balken.Breite = 0.3;
    balken.Hoehe = 0.6;
    CKelfBalkenKnoten knoten{1, {}, {}};
    for (int i = 0; i <= p.nx; ++i) {
        knoten.KnotenArray.push_back(KnotenNummer(p, i, 0));
        knoten.AbstandArray.push_back(i == 0 || i == p.nx ? 0.75 : 1.5);
    }
    model.BalkenErgebnisse.push_back(balken);
    model.BalkenKnoten.push_back(knoten);
    auto eigengewicht = [&](int fall, const char* liste) {
        CKelfLast l;
        l.LastFallnummer = fall;
        l.LastTyp = CKelfLast::kVolumenlast;
        l.Pza = 25.0;
        l.Liste = liste;
        model.Lasten.AddTail(std::move(l));
    };
    eigengewicht(1, "1");
    eigengewicht(1, "1");
    eigengewicht(2, "2");
    model.AnzahlLastfaelle = 2;
    int code = -1;
    const double platte = 25.0 * 0.2 * 36.0;
    const double balkenLast = 25.0 * 0.3 * (0.6 - 0.2) * 6.0;
    EXPECT_NEAR(SummeW(Vektor(model, 1, code)), 2.0 * platte + balkenLast, 1e-9);
    EXPECT_EQ(code, kLastGesetzt);
    EXPECT_EQ(SummeW(Vektor(model, 2, code)), 0.0);
    EXPECT_EQ(code, kKeineLast);  // plate 2 has no elements
    EXPECT_TRUE(g_meldungen.empty());
}

// A geometric line load from (3, 3) to (9, 3) leaves the 6 × 6 slab at x = 6: the half inside
// carries q·3 m (up to the edge itself, also where the edge falls inside a sub-segment), the rest
// is dropped with a warning naming the two points.
TEST(Lastvektor, GeometricLineLoadLeavingTheSlab) {
    for (const double start : {3.0, 3.1}) {  // the edge x = 6 at a sub-segment end; inside one
        SCOPED_TRACE(start);
        g_meldungen.clear();
        CKelfData model;
        Platte p;
        p.nx = p.ny = 8;
        BaueRechteckplatte(model, p);
        model.Netzgroesse = 0.375;
        for (const auto& [nr, x] : {std::pair{5, start}, std::pair{6, 9.0}}) {
            CKelfPunkt pt;
            pt.PunktNummer = nr;
            pt.X = x;
            pt.Y = 3.0;
            model.Punkte.AddTail(pt);
        }
        CKelfLast l;
        l.LastFallnummer = 1;
        l.LastTyp = CKelfLast::kGeomLinienlast;
        l.Pza = 4.0;
        l.Liste = std::string("5,6");
        model.Lasten.AddTail(std::move(l));
        int code = -1;
        EXPECT_NEAR(SummeW(Vektor(model, 1, code)), 4.0 * (6.0 - start), 1e-9);
        EXPECT_EQ(code, kLastGesetzt);
        const auto& boxen = g_meldungen;
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_NE(boxen[0].text.find("Punkt 5 und Punkt 6"), std::string::npos);
    }
}

// Combination entry k is case LF + 1 + k; a combination whose factors are all at most 1e-5 has
// no load; a temperature load makes the case report 2 whatever else it has.
TEST(Lastvektor, CombinationFactorsAndCodes) {
    CKelfData model;
    Platte p;
    p.nx = p.ny = 2;
    BaueRechteckplatte(model, p);
    Punktlast(model, 1, KnotenNummer(p, 1, 1), 10.0);
    Punktlast(model, 2, KnotenNummer(p, 1, 1), 4.0);
    model.AnzahlLastfaelle = 2;
    for (const char* formel : {"1,35*(1)+1,5*(2)", "0,00001*(1+2)"}) {
        CKelfKollektiv k;
        k.Formel = std::string(formel);
        model.Kollektive.push_back(k);
    }
    int code = -1;
    EXPECT_NEAR(Vektor(model, 4, code)[3 * KnotenNummer(p, 1, 1)], 1.35 * 10.0 + 1.5 * 4.0, 1e-12);
    EXPECT_EQ(code, kLastGesetzt);
    EXPECT_EQ(SummeW(Vektor(model, 5, code)), 0.0);
    EXPECT_EQ(code, kKeineLast);

    CKelfLast t;
    t.LastFallnummer = 2;
    t.LastTyp = CKelfLast::kTemperaturlast;
    t.Liste = std::string("1");
    model.Lasten.AddTail(t);
    Vektor(model, 2, code);
    EXPECT_EQ(code, kTemperaturlast);
    Vektor(model, 1, code);
    EXPECT_EQ(code, kLastGesetzt);
}

}  // namespace
}  // namespace fem::test
