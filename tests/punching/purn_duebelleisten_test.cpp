// Stud rails: anchors per diameter (Aa in mm², fyd 435 N/mm²) and the rail
// arrangement, by hand.
#include "punching/purn_duebelleisten.h"

#include <gtest/gtest.h>

#include "punching/purn_ergebnistext.h"
#include "punching/purn_norm.h"
#include "purn_fixture.h"

namespace {

// A case with hm = 20 cm after the depths are set (no head: dra 0).
CPurnDaten Leisten(int fall = 0, double dst = 40.0, double bst = 40.0) {
    CPurnDaten f = purntest::Stuetze(purn::kDin1045_1, dst, bst, fall);
    f.IbTyp = 3;
    f.Bdur = 3;  // 16 mm, Aa = 201 mm²
    f.werte.hm = 20.0;
    return f;
}

TEST(PurnDuebelleisten, Eta) {
    EXPECT_DOUBLE_EQ(DuebelEta(19.0), 1.0);
    EXPECT_DOUBLE_EQ(DuebelEta(20.0), 1.0);
    EXPECT_DOUBLE_EQ(DuebelEta(50.0), 1.3);
    EXPECT_DOUBLE_EQ(DuebelEta(90.0), 1.6);
}

TEST(PurnDuebelleisten, AnchorCountUsesTheDesignForceOnce) {
    const struct {
        const char* name;
        int fall;
        double vEd;  // β·|V|
        int nic16;
    } faelle[] = {
        // 500·1.05 = 525 kN: 525 000/(201·435) = 6.004 → 6 + 1 = 7.
        {"Innen", 0, 525.0, 7},
        // Edge column, β 1.4, 500 kN: 700 000/87 435 = 8.006 → 9 (β twice, 980 kN, would give 12).
        {"Rand", 1, 700.0, 9},
        {"ohne Last", 0, 0.0005, 0},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        CPurnDaten f = Leisten(c.fall);
        DuebelLeisten(f, c.vEd, 300.0, 600.0, 30.0);
        EXPECT_EQ(f.werte.nic[3], c.nic16);
    }
    // Every diameter: 525 000/(Aa·435) rounded, + 1: 79 → 15.28 → 16; 491 → 2.46 → 3.
    CPurnDaten f = Leisten();
    DuebelLeisten(f, 525.0, 300.0, 600.0, 30.0);
    EXPECT_EQ(f.werte.nic[0], 16);
    EXPECT_EQ(f.werte.nic[5], 3);
    EXPECT_DOUBLE_EQ(f.werte.ls, 30.0);
    EXPECT_DOUBLE_EQ(f.werte.ua, 600.0);
}

TEST(PurnDuebelleisten, Families) {
    EXPECT_EQ(FamilieVon(Leisten(0, 40.0, 40.0)).erste, 0);  // A
    EXPECT_EQ(FamilieVon(Leisten(0, 30.0, 50.0)).erste, 4);  // 50 > 1.5·30: B
    EXPECT_EQ(FamilieVon(Leisten(0, 50.0, 30.0)).erste, 4);
    EXPECT_EQ(FamilieVon(Leisten(4)).erste, 7);   // C
    EXPECT_EQ(FamilieVon(Leisten(8)).erste, 13);  // wall end: D
    EXPECT_EQ(FamilieVon(Leisten(7)).erste, 21);  // wall corner: F
    EXPECT_EQ(Leistenbild(FamilieVon(Leisten(6)).letzte).name, "G5");
}

TEST(PurnDuebelleisten, RegionDAndInstalledLength) {
    // L = ls − dra·hm: 1.05·hm exactly has no anchors in D and 1.4·hm installed.
    const struct {
        double ls;
        int d;
        double faktor;
    } faelle[] = {{21.0, 0, 1.4}, {21.1, 1, 2.1}, {49.0, 2, 2.8}, {63.0, 3, 3.5}, {70.0, 4, 4.2}};
    for (const auto& c : faelle) {
        CPurnDaten f = Leisten();
        EXPECT_EQ(DuebelLeisten(f, 100.0, 300.0, 600.0, c.ls), PurnAusgang::Duebelleisten);
        EXPECT_EQ(f.werte.ankerProLeisteD, c.d) << c.ls;
        EXPECT_DOUBLE_EQ(f.werte.einbauLaenge, c.faktor * 20.0) << c.ls;
        EXPECT_EQ(f.werte.ankerD[0], c.d * 8) << c.ls;  // A8
    }
}

TEST(PurnDuebelleisten, ArrangementChangedOrFailed) {
    // 20 anchors do not fit A8 (16 in region C): A12 is taken and named.
    CPurnDaten f = Leisten();
    f.werte.ls = 30.0;
    f.werte.nic[3] = 20;
    EXPECT_EQ(LeistenAnordnung(f), PurnAusgang::Duebelleisten);
    EXPECT_EQ(f.Bolbild, 1);
    EXPECT_EQ(f.werte.leisten, 12);
    ASSERT_EQ(f.werte.diagnosen.size(), 1u);
    EXPECT_NE(f.werte.diagnosen[0].text.find("A12"), std::string::npos);

    // 50 anchors fit nothing up to A20 (40): a failed check, and the text
    // prints the failing comparison.
    CPurnDaten g = Leisten();
    g.Lf = 1;
    g.Lasten[0].Aufla = 1000.0;
    g.werte.beta = 1.05;
    g.werte.ls = 30.0;
    g.werte.nic[3] = 50;
    EXPECT_EQ(LeistenAnordnung(g), PurnAusgang::AnordnungPasstNicht);
    EXPECT_EQ(g.werte.leisten, 8);
    g.werte.ausgang = PurnAusgang::AnordnungPasstNicht;
    PurnErgebnisText(g);
    // VRd,sy = 8·2·201·0.435/1.0 = 1398.96 kN exceeds VSd = 1050 kN, yet the
    // arrangement fails for the anchor count, and the text says so.
    EXPECT_NE(g.ResultText.find("Leistenanordnung passt nicht"), std::string::npos);

    // VRd,sy below VSd prints "<" and the failure.
    g.Lasten[0].Aufla = 2000.0;
    PurnErgebnisText(g);
    EXPECT_NE(
        g.ResultText.find("VRd,sy = m*n*Aa*fyd/eta = 1398.96 kN < 2100.00 kN = VSd Nachweis nicht erbracht!"),
        std::string::npos)
        << g.ResultText;

    CPurnDaten h = Leisten();
    h.Bolbild = 4;  // the A family has four arrangements
    EXPECT_EQ(LeistenAnordnung(h), PurnAusgang::UngueltigeEingabe);
}

}  // namespace
