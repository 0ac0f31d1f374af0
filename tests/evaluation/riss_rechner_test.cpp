// The crack computation of a laying-area node with the design library, against
// hand calculations of the crack width.
#include "evaluation/riss_rechner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/kelf_region.h"
#include "model/kelf_verlegebereich.h"
#include "tests/design/plate/test_materialien.h"

namespace {

using namespace kelf::nachweise;

// 20 cm plate, bar axes 3.5 cm from both faces, bars along x and y; C30/37 (fctm 2.9, Ecm 33000)
// and B500 (Es 200000); bottom u phi10 / 150 mm, the other layers phi8 / 200 mm.
struct Knoten {
    design::MaterialTabelle material = design::test::TestMaterialien();
    CKelfRegion platte;
    CKelfVerlegebereich bereich;
    Knoten() {
        platte.RegionDicke = 20.0f;
        platte.RegionCux = platte.RegionCuy = platte.RegionCox = platte.RegionCoy = 3.5f;
        platte.Winkel_xu = 0.0;
        platte.Winkel_xv = 90.0;
        bereich.asu_idDurch_u = 2;
        bereich.asu_abst_u = 150;
        bereich.asu_idDurch_v = bereich.aso_idDurch_u = bereich.aso_idDurch_v = 1;
        bereich.asu_abst_v = bereich.aso_abst_u = bereich.aso_abst_v = 200;
    }
    std::array<RissSeite, 2> Rechne(int bemNorm, double mxx, int rissklasse = 2, bool* ok = nullptr) {
        BibliotheksRissRechner r(material);
        RissEingabe e;
        e.mxx = mxx;
        e.platte = &platte;
        e.bereich = &bereich;
        e.bemNorm = bemNorm;
        e.rissklasse = rissklasse;
        std::array<RissSeite, 2> seiten{};
        const bool b = r.Rechne(e, seiten);
        if (ok != nullptr) *ok = b;
        EXPECT_TRUE(ok != nullptr || b);
        return seiten;
    }
};

// mxx = 30 kNm/m alone loads the bottom face in direction u only (mxy = 0).
//   As = 523.60 mm²/m, d = 165 mm, alpha_e = 6.0606, x = 29.342 mm, z = 155.219 mm,
//   sigma_s = 30e6 / (523.60·155.219) = 369.13 N/mm², hc,ef = (200 − 29.342)/3 = 56.886 mm,
//   rho_eff = 0.009204, eps_sm − eps_cm = (369.13 − 0.4·2.9/0.009204·1.05578)/200000 = 1.18035e-3
//   EN 1992-1-1 (code 2):   sr,max = 3.4·30 + 0.425·0.8·0.5·10/0.009204 = 286.69 -> wk = 0.3384 mm
//   DIN 1045-1 (code 1) and the German annex (11): sr,max = 10/(3.6·0.009204) = 301.79 -> 0.3562 mm
TEST(BibliotheksRissRechner, CrackWidthPerCodeAgainstHandCalculation) {
    struct Fall {
        int norm;
        double wk;
    } faelle[] = {{2, 0.3384}, {12, 0.3384}, {13, 0.3384}, {1, 0.3562}, {11, 0.3562}};
    for (const Fall& f : faelle) {
        Knoten k;
        const auto s = k.Rechne(f.norm, 30.0);
        EXPECT_EQ(s[0].art, 3);
        EXPECT_EQ(s[1].art, 3);
        const RissRichtung& bu = s[0].richtung[0];
        EXPECT_NEAR(bu.wk, f.wk, 2e-4) << f.norm;
        EXPECT_DOUBLE_EQ(bu.wkZul, 0.3) << f.norm;  // class 1 (crack class + 1 = 2)
        EXPECT_NEAR(bu.moment, 30.0, 1e-9);
        // The code's tables ask for more than phi10 / 150 at 369 N/mm² and give their limits.
        EXPECT_GT(bu.asRiss, 5.236) << f.norm;
        EXPECT_GT(bu.stahl1, 0.0) << f.norm;
        EXPECT_GT(bu.stahl2, 0.0) << f.norm;
        // Faces and directions without tension have no crack and no crack reinforcement.
        for (const RissRichtung* rr : {&s[0].richtung[1], &s[1].richtung[0], &s[1].richtung[1]}) {
            EXPECT_EQ(rr->wk, 0.0) << f.norm;
            EXPECT_EQ(rr->asRiss, 0.0) << f.norm;
        }
    }
}

// A hogging moment loads the top face; without bars there it has no finite width.
TEST(BibliotheksRissRechner, TopFaceAndMissingBars) {
    Knoten k;
    // Top u phi10 / 150 as well: the same width as the bottom face under +30.
    k.bereich.aso_idDurch_u = 2;
    k.bereich.aso_abst_u = 150;
    auto s = k.Rechne(2, -30.0);
    EXPECT_NEAR(s[1].richtung[0].wk, 0.3384, 2e-4);
    EXPECT_EQ(s[0].richtung[0].wk, 0.0);
    k.bereich.aso_idDurch_u = -1;
    s = k.Rechne(2, -30.0);
    EXPECT_TRUE(std::isinf(s[1].richtung[0].wk));
    // The width of the strictest class is 0.2 mm.
    s = k.Rechne(2, 30.0, 1);
    EXPECT_DOUBLE_EQ(s[0].richtung[0].wkZul, 0.2);
}

// No plate, a concrete grade the code does not know, or an area laid with meshes cannot be computed.
TEST(BibliotheksRissRechner, RefusesWhatItCannotCompute) {
    Knoten k;
    BibliotheksRissRechner r(k.material);
    RissEingabe e;
    e.mxx = 30.0;
    e.bereich = &k.bereich;
    e.bemNorm = 2;
    std::array<RissSeite, 2> seiten{};
    EXPECT_FALSE(r.Rechne(e, seiten));
    design::MaterialTabelle leer;
    BibliotheksRissRechner ohneBaustoffe(leer);
    e.platte = &k.platte;
    EXPECT_FALSE(ohneBaustoffe.Rechne(e, seiten));
    EXPECT_TRUE(r.Rechne(e, seiten));
    k.bereich.Typ = 1;  // welded meshes
    EXPECT_FALSE(r.Rechne(e, seiten));
    k.bereich.Typ = 0;
    k.bereich.aso_idDurch_v = 9;  // beyond the nine bars of the list
    EXPECT_FALSE(r.Rechne(e, seiten));
}

// The bar index is a place in the material's bar list (the list the reinforcement dialog offers):
// a tenth entry named "10" gives the 10 mm bar's width, as the third entry does.
TEST(BibliotheksRissRechner, BarDiameterFromTheBarList) {
    Knoten k;
    k.material.FuegeStabHinzu(design::StabKennwerte{"10", std::numbers::pi / 4.0});
    const RissRichtung dritter = k.Rechne(2, 30.0)[0].richtung[0];
    k.bereich.asu_idDurch_u = 9;
    const RissRichtung zehnter = k.Rechne(2, 30.0)[0].richtung[0];
    EXPECT_NEAR(zehnter.wk, 0.3384, 2e-4);
    EXPECT_DOUBLE_EQ(zehnter.wk, dritter.wk);
    EXPECT_DOUBLE_EQ(zehnter.asRiss, dritter.asRiss);
}

// SIA 262 gives no width: the crack reinforcement of its tables is set against the provided one.
TEST(BibliotheksRissRechner, Sia262ComparesReinforcement) {
    Knoten k;
    bool ok = false;
    const auto s = k.Rechne(3, 30.0, 2, &ok);
    ASSERT_TRUE(ok);
    const RissRichtung& bu = s[0].richtung[0];
    EXPECT_NEAR(bu.wkZul, 5.236, 1e-3);  // pi·1.0²/4 · 100/15 cm²/m provided
    EXPECT_DOUBLE_EQ(bu.wk, bu.asRiss);
    EXPECT_GT(bu.asRiss, 0.0);
}

}  // namespace
