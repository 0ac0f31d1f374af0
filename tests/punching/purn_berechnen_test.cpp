// The punching calculation of one point: set-up, the loads it checks, the
// governing load, the redesign for the minimum moments and invalid input.
// Materials: C30/37 (γc 1.5) and B500 (fyd 434.78) of the design tests under
// every code but DIN 1045 (1988); slab 25 cm, covers 5 cm, hm = 20 cm.
#include "punching/purn_berechnen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "design/material/material_gesetze.h"
#include "punching/purn_norm.h"
#include "purn_fixture.h"
#include "tests/design/plate/knoten_fixture.h"

namespace {

const design::MaterialTabelle& Material() {
    static const design::MaterialTabelle t = design::test::TestMaterialien();
    return t;
}

CPurnDaten Punkt(int bemV, std::initializer_list<double> lasten, int fall = 0) {
    return purntest::Belastet(bemV, lasten, fall);
}

TEST(PurnBerechnen, EveryLoadOnceAndTheGoverningLoadAgain) {
    // One load: one check. Three loads: three and the governing one again.
    CPurnDaten eine = Punkt(purn::kEc2, {300.0});
    const PurnErgebnis e1 = PurnBerechnen(eine, Material());
    EXPECT_EQ(e1.pruefungen, 1);
    EXPECT_EQ(e1.ausgang, PurnAusgang::OhneBewehrung);

    CPurnDaten drei = Punkt(purn::kEc2, {300.0, 500.0, 200.0});
    const PurnErgebnis e3 = PurnBerechnen(drei, Material());
    EXPECT_EQ(e3.pruefungen, 4);
    EXPECT_EQ(e3.iMass, 1);
    EXPECT_EQ(drei.werte.iMass, 1);
    // The record holds the governing load's values: 1.15·500/(4.1133·0.2).
    EXPECT_NEAR(drei.werte.VEd, 575.0 / ((160.0 + 80.0 * std::numbers::pi) * 0.002), 1e-6);
    EXPECT_EQ(drei.werte.ausgang, e3.ausgang);
}

TEST(PurnBerechnen, AFailingLoadGovernsOverALargerPassingStress) {
    // IbTyp 0, ρ 2.5 % capped at 2 %: vRd,c = 938.3. Load 0 (700 kN, vEd
    // 1.15·700/0.822655 = 978.5) cannot be helped by raising. Load 1 is a
    // foundation load whose searched perimeter lies close to the column: its
    // stress is larger, but so is its resistance (2d/a), and it passes.
    CPurnDaten f = Punkt(purn::kEc2, {700.0, 1400.0});
    f.Asx = 50.0;
    f.Asy = 50.0;
    f.Lasten[1].Pressung = 2500.0;
    CPurnDaten nurLast1 = f;
    nurLast1.Lasten[0] = nurLast1.Lasten[1];
    nurLast1.Lf = 1;
    ASSERT_EQ(PurnBerechnen(nurLast1, Material()).ausgang, PurnAusgang::OhneBewehrung);
    ASSERT_GT(nurLast1.werte.VEd, 978.5);

    const PurnErgebnis e = PurnBerechnen(f, Material());
    EXPECT_EQ(e.ausgang, PurnAusgang::ErhoehungReichtNicht);
    EXPECT_EQ(e.iMass, 0);
    EXPECT_EQ(f.werte.nw, -1);
    EXPECT_NEAR(f.werte.VEd, 805.0 / ((160.0 + 80.0 * std::numbers::pi) * 0.002), 1e-6);
    EXPECT_NE(f.ResultText.find("Nachweis nicht erbracht"), std::string::npos);
}

TEST(PurnBerechnen, TheGoverningLoadKeepsNothingOfTheOthers) {
    // Load 0 (560 kN, vEd 782.8 > 744.9) passes after raising ρ; load 1, a
    // foundation load with a larger stress and the enhanced resistance, passes
    // as it is and governs: the record and the text show no raising.
    CPurnDaten f = Punkt(purn::kEc2, {560.0, 1400.0});
    f.Lasten[1].Pressung = 2500.0;
    const PurnErgebnis e = PurnBerechnen(f, Material());
    EXPECT_EQ(e.ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_EQ(e.iMass, 1);
    EXPECT_EQ(f.werte.LaengsErhoeht, 0);
    EXPECT_DOUBLE_EQ(f.werte.asx0, 20.0);
    EXPECT_EQ(f.ResultText.find("Erhöhte Bewehrung"), std::string::npos) << f.ResultText;

    CPurnDaten g = Punkt(purn::kEc2, {560.0});
    PurnBerechnen(g, Material());
    EXPECT_EQ(g.werte.LaengsErhoeht, 1);
    EXPECT_NE(g.ResultText.find("Erhöhte Bewehrung"), std::string::npos);
}

TEST(PurnBerechnen, MissingReinforcementIsHalfAPercent) {
    CPurnDaten f = Punkt(purn::kEc2, {300.0});
    f.Asx = 0.0;
    f.Asy = 0.0;
    PurnBerechnen(f, Material());
    EXPECT_EQ(f.werte.AsxGegeben, 0);
    EXPECT_DOUBLE_EQ(f.Asx.GetValue(), 10.0);  // 0.5·20 cm²/m
    EXPECT_DOUBLE_EQ(f.Asy.GetValue(), 10.0);
    CPurnDaten g = Punkt(purn::kEc2, {300.0});
    g.Asy = 0.0;
    PurnBerechnen(g, Material());
    EXPECT_EQ(g.werte.AsxGegeben, 1);
    EXPECT_DOUBLE_EQ(g.Asy.GetValue(), 10.0);
}

TEST(PurnBerechnen, GermanAnnexDesignStrengthIsTheDesignLibrarysOne) {
    // DIN EN 1992-1-1/NA, NDP 3.1.6(1)P: fcd = αcc·fck/γc = 0.85·30/1.5 = 17.0 N/mm², the value of
    // the library's section law; NDP 6.4.4(1): ρl ≤ min(0.02, 0.5·fcd/fyd) = 0.5·17/434.78 =
    // 1.955 %.
    CPurnDaten f = Punkt(purn::kEc2De, {300.0});
    PurnMaterial m;
    ASSERT_TRUE(PurnWerkstoffe(f, Material(), m).Ok());
    EXPECT_NEAR(m.fcd, 0.85 * 30.0 / 1.5, 1e-12);
    design::BetonGesetz gesetz;
    ASSERT_EQ(design::HoleBetondaten(Material(), purn::kEc2De, 0, 0, 1.0, 0, gesetz),
              design::MaterialStatus::Ok);
    EXPECT_NEAR(m.fcd * 1000.0, gesetz.fcd, 1e-9);  // kN/m² there
    PurnBerechnen(f, Material());
    EXPECT_NEAR(f.werte.grmue, 0.5 * 17.0 / (500.0 / 1.15), 1e-9);
    EXPECT_NEAR(f.werte.grmue, 0.01955, 1e-5);
}

TEST(PurnBerechnen, RedesignForTheMinimumMoments) {
    std::vector<double> pool;
    const auto platte = std::make_unique<design::CFLAECHENBEMESSUNG>();
    // DIN 1045-1, interior column, |Mx| + |Mxy| = 30 < 0.125·400 = 50: the
    // load is redesigned for Mx = −50 kNm/m on top, with the twisting moment
    // a design moment of 50 + 10 = 60 kNm/m (normal-moment design). By hand
    // (parabola-rectangle block, d = 0.20 m, fcd = 0.85·30/1.5 = 17, fyd =
    // 434.78): As = 7.27 cm²/m.
    CPurnDaten f = Punkt(purn::kDin1045_1, {400.0});
    f.Lasten[0].Mx = -20.0;
    f.Lasten[0].Mxy = 10.0;
    PurnMaterial m;
    ASSERT_TRUE(PurnWerkstoffe(f, Material(), m).Ok());
    ASSERT_TRUE(PurnLastVorbereiten(f, 0, Material(), *platte, pool).Ok());
    EXPECT_DOUBLE_EQ(f.werte.msdxOben, 50.0);
    EXPECT_DOUBLE_EQ(f.werte.msdyOben, 50.0);
    EXPECT_EQ(f.Lasten[0].LfNeuBem, 1);
    const double hand = design::test::AsHand(60.0, 0.20, 17000.0, 500.0 / 1.15 * 1000.0);
    EXPECT_NEAR(f.werte.asxErf, hand, 0.02 * hand);
    EXPECT_EQ(f.werte.asxGegen, 0.0);

    // Moments above the minimum are not redesigned under DIN 1045-1 ...
    CPurnDaten g = Punkt(purn::kDin1045_1, {400.0});
    g.Lasten[0].Mx = -60.0;
    g.Lasten[0].My = -60.0;
    ASSERT_TRUE(PurnWerkstoffe(g, Material(), m).Ok());
    ASSERT_TRUE(PurnLastVorbereiten(g, 0, Material(), *platte, pool).Ok());
    EXPECT_EQ(g.Lasten[0].LfNeuBem, 0);

    // ... but EC2 redesigns every load with its own moments, and an area
    // below 0.05 cm²/m counts as none (0.2 kNm/m needs about 0.04 cm²/m).
    CPurnDaten e = Punkt(purn::kEc2, {400.0, 400.0});
    e.Lasten[0].Mx = -0.2;
    e.Lasten[0].My = -60.0;
    e.Lasten[1].Mx = -60.0;
    ASSERT_TRUE(PurnWerkstoffe(e, Material(), m).Ok());
    ASSERT_TRUE(PurnLastVorbereiten(e, 0, Material(), *platte, pool).Ok());
    EXPECT_EQ(e.Lasten[0].LfNeuBem, 1);
    EXPECT_EQ(e.werte.asxErf, 0.0);
    EXPECT_GT(e.werte.asyErf, 5.0);
    ASSERT_TRUE(PurnLastVorbereiten(e, 1, Material(), *platte, pool).Ok());
    EXPECT_EQ(e.Lasten[1].LfNeuBem, 1);
    EXPECT_GT(e.werte.asxErf, 5.0);
    EXPECT_EQ(e.werte.asyErf, 0.0);
}

TEST(PurnBerechnen, MessagesOncePerPoint) {
    // A column head on an edge column is refused: one message for three loads.
    CPurnDaten f = Punkt(purn::kEc2, {300.0, 310.0, 320.0}, 1);
    f.StuV = 1;
    f.Hs = 10.0;
    f.Lsx = 20.0;
    f.Lsy = 20.0;
    PurnBerechnen(f, Material());
    ASSERT_FALSE(f.werte.diagnosen.empty());
    std::vector<std::string> m;
    for (const PurnDiagnose& d : f.werte.diagnosen) m.push_back(d.text);
    for (const auto& t : m) EXPECT_EQ(std::count(m.begin(), m.end(), t), 1) << t;
    EXPECT_TRUE(std::any_of(m.begin(), m.end(),
                            [&](const std::string& t) { return t == f.werte.kopfStatus.meldung; }));
}

TEST(PurnBerechnen, InvalidInputRunsNoCheck) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        const char* name;
        void (*setze)(CPurnDaten&);
        const char* grund;
    };
    const Fall faelle[] = {
        {"keine Lasten", [](CPurnDaten& f) { f.Lf = 0; }, "Keine Lasten vorhanden."},
        {"hm", [](CPurnDaten& f) { f.D = 10.0, f.Dboksi = 10.0, f.Dboeta = 10.0; }, "hm"},
        {"negativ", [](CPurnDaten& f) { f.Bst = -1.0; }, "Bst"},
        {"BemV", [](CPurnDaten& f) { f.BemV = 7; }, "BemV"},
        {"Btg", [](CPurnDaten& f) { f.Btg = 3; }, "Btg"},
        {"Stg", [](CPurnDaten& f) { f.Stg = 1; }, "Stg"},
        {"IbTyp", [](CPurnDaten& f) { f.IbTyp = 4; }, "IbTyp"},
        {"Bdur", [](CPurnDaten& f) { f.Bdur = 6; }, "Bdur"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        CPurnDaten f = Punkt(purn::kEc2, {300.0});
        c.setze(f);
        const PurnErgebnis e = PurnBerechnen(f, Material());
        EXPECT_EQ(e.ausgang, PurnAusgang::UngueltigeEingabe);
        EXPECT_EQ(f.werte.ausgang, PurnAusgang::UngueltigeEingabe);
        EXPECT_EQ(e.pruefungen, 0);
        EXPECT_NE(f.werte.grund.find(c.grund), std::string::npos) << f.werte.grund;
        EXPECT_NE(f.ResultText.find(c.grund), std::string::npos) << f.ResultText;
    }
    CPurnDaten n = Punkt(purn::kEc2, {300.0});
    n.Lasten[0].Mx = nan;
    EXPECT_EQ(PurnBerechnen(n, Material()).ausgang, PurnAusgang::UngueltigeEingabe);
    EXPECT_EQ(PurnBerechnen(n, Material()).pruefungen, 0);
}

TEST(PurnBerechnen, OpeningsHidingThePerimeterFail) {
    // Four openings round the column hide every direction: the perimeter is
    // 0.01 cm and the stress exceeds every limit; no search runs away.
    CPurnDaten f = Punkt(purn::kEc2, {300.0});
    f.IbTyp = 1;
    purntest::Aussparung(f, 0, 40.0, 200.0, 60.0, 0.0);
    purntest::Aussparung(f, 0, 40.0, 200.0, -60.0, 0.0);
    purntest::Aussparung(f, 0, 200.0, 40.0, 0.0, 60.0);
    purntest::Aussparung(f, 0, 200.0, 40.0, 0.0, -60.0);
    const PurnErgebnis e = PurnBerechnen(f, Material());
    EXPECT_NE(e.ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_NE(e.ausgang, PurnAusgang::Schubbewehrung);
    EXPECT_NE(f.ResultText.find("****"), std::string::npos);
}

}  // namespace
