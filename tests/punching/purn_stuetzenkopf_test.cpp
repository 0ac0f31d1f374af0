// Column-head strengthening dimensions. Every case: slab 25 cm, covers 5 cm,
// so hm = 20 cm.
#include "punching/purn_stuetzenkopf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "purn_fixture.h"

namespace {

struct Kopf {
    const char* name;
    int bemV;
    int fall;
    double dst, bst, hs, lsx, lsy;
    // expected
    bool ok;
    double dra, dri, rkopf1, rkopf2, abstand;
    int fallPruef;
    double hmi;
};

TEST(RechneDma, Table) {
    const double nan = std::nan("");
    const Kopf faelle[] = {
        // Without a head under DIN 1045-1: the code's factor 1.5 everywhere.
        {"kein Kopf", 1, 0, 40, 40, 0, 0, 0, true, 1.5, 1.5, 0, 0, 1.5, 0, 20},
        // EC2, circular 40, Hs 10, Lsx 30 ≥ t = 2·10: flat. X = 2·20 + 20 + 30 = 90,
        // Y = 2·(20 + 10) + 20 = 80; dra = 90/20, dri = 80/30.
        {"EC2 flach Kreis", 2, 4, 40, 0, 10, 30, 0, true, 4.5, 80.0 / 30.0, 20, 50, 80.0 / 30.0, 4, 30},
        // DIN 1045 (1988), circular 40, Hs 20, 20 < Lsx 30 ≤ 1.5·(20 + 20): PK-2,
        // X = 40 + 2·20 + 20 = 100 (a diameter), dra = 0.5·100/20.
        {"DIN 1045 PK-2", 0, 4, 40, 0, 20, 30, 0, true, 2.5, 0, 0, 0, 2.5, 4, 40},
        // DIN 1045-1, 40 × 40, Hs 20, Lsx = Lsy = 20 < 1.5·20: steep; A = B = 80,
        // X = min(0.56·80, 0.64·80) + 1.5·20 = 74.8.
        {"DIN 1045-1 steil", 1, 0, 40, 40, 20, 20, 20, true, 74.8 / 20, 0, 0, 0, 74.8 / 20, 4, 40},
        // SIA 262 takes the DIN 1045-1 rule for the steep rectangular head: 74.8 too.
        {"SIA 262 steil", 3, 0, 40, 40, 20, 20, 20, true, 74.8 / 20, 0, 0, 0, 74.8 / 20, 4, 40},
        // EC2 with an annex keeps k = 1.5: X = 1.5·20 + 20 + 30 = 80, Y = 1.5·30 + 20 = 65.
        {"EC2 NA flach Kreis", 13, 4, 40, 0, 10, 30, 0, true, 4.0, 65.0 / 30, 20, 50, 65.0 / 30, 4, 30},
        // Flat rectangular head, DIN 1045-1: r = 0.5·√(40·40) = 20, Lsx 40 ≥ 30:
        // X = 1.5·20 + 20 + 40 = 90, Y = 1.5·(20 + 20) + 20 = 80.
        {"DIN 1045-1 flach", 1, 0, 40, 40, 20, 40, 10, true, 4.5, 2.0, 20, 60, 2.0, 4, 40},
        // A head without height is dropped: the values of a case without one.
        {"Hs = 0", 2, 0, 40, 40, 0, 30, 30, true, 2.0, 2.0, 0, 0, 2.0, 0, 20},
        {"Hs NaN", 2, 0, 40, 40, nan, 30, 30, true, 2.0, 2.0, 0, 0, 2.0, 0, 20},
        // An edge column cannot have one: a status, the values without a head.
        {"Rand", 1, 1, 40, 40, 20, 30, 30, false, 1.5, 1.5, 0, 0, 1.5, 1, 20},
    };
    for (const Kopf& k : faelle) {
        SCOPED_TRACE(k.name);
        CPurnDaten f = purntest::Stuetze(k.bemV, k.dst, k.bst, k.fall);
        f.StuV = 1;
        f.Hs = k.hs;
        f.Lsx = k.lsx;
        f.Lsy = k.lsy;
        const PurnStatus s = RechneDma(f);
        const PurnWerte& w = f.werte;
        EXPECT_EQ(s.Ok(), k.ok);
        EXPECT_EQ(w.kopfStatus.Ok(), k.ok);
        EXPECT_DOUBLE_EQ(w.hm, 20.0);
        EXPECT_DOUBLE_EQ(w.hma, 20.0);
        EXPECT_DOUBLE_EQ(w.hmi, k.hmi);
        EXPECT_NEAR(w.dra, k.dra, 1e-12);
        EXPECT_NEAR(w.dri, k.dri, 1e-12);
        EXPECT_DOUBLE_EQ(w.Rkopf1, k.rkopf1);
        EXPECT_DOUBLE_EQ(w.Rkopf2, k.rkopf2);
        EXPECT_NEAR(w.Abstandsfaktor, k.abstand, 1e-12);
        EXPECT_EQ(w.FallPruef, k.fallPruef);
        const double kopf = k.ok && k.hmi > 20.0 ? k.hs : 0.0;
        EXPECT_DOUBLE_EQ(w.Dx, 25.0 + kopf);
        EXPECT_DOUBLE_EQ(w.Dybem, 25.0 + kopf);
        EXPECT_DOUBLE_EQ(w.Dxnutz, 20.0 + kopf);
        EXPECT_DOUBLE_EQ(w.Dynutz, 20.0 + kopf);
    }
}

TEST(RechneDma, ARefusedHeadIsAStatusNamingTheTypeAndTheSameOnEveryRun) {
    CPurnDaten f = purntest::Stuetze(1, 40, 40, 1);
    f.StuV = 1;
    f.Hs = 20.0;
    f.Lsx = 30.0;
    for (int i = 0; i < 3; ++i) {
        const PurnStatus s = RechneDma(f);
        EXPECT_EQ(s.art, PurnStatusArt::KopfNichtErlaubt);
        EXPECT_EQ(s.meldung, "Dieser Fall ist mit Stützenkopfverstärkungen nicht erlaubt 1");
        EXPECT_EQ(f.StuV, 1) << "kept; the driver reports it once per point";
    }
}

TEST(RechneDma, AnOpenTraceGetsTheSectionsWithTwoDecimals) {
    CPurnDaten f = purntest::Stuetze(0, 40, 0, 4);
    f.StuV = 1;
    f.Hs = 20.0;
    f.Lsx = 30.0;
    std::FILE* datei = std::tmpfile();
    ASSERT_NE(datei, nullptr);
    PurnTrace trace{datei, 0};
    ASSERT_TRUE(RechneDma(f, &trace).Ok());
    std::rewind(datei);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), datei));
    std::fclose(datei);
    EXPECT_EQ(text,
              "RechneDma()\n"
              "Rundstütze mit PK-2: dra,dst,hs,hm\n"
              "dra = 2.50\ndst = 40.00\nhs  = 20.00\nhm  = 20.00\n"
              "Ergebnis bei Vouten RechneDma()\n"
              "cPurna1.Dx    = 45.00 cPurna1.Dy    = 45.00\n"
              "cPurna1.Dxbem = 45.00 cPurna1.Dybem = 45.00\n"
              "cPurna1.hmi   = 40.00 cPurna1.hma   = 20.00\n"
              "cPurna1.dri   = 0.00 cPurna1.dra   = 2.50\n");
    // Without a trace file nothing is written and nothing fails.
    PurnTrace aus;
    EXPECT_TRUE(RechneDma(f, &aus).Ok());
}

TEST(RechneDma, AHeadWithoutHeightIsDroppedFromTheWorkingRecord) {
    CPurnDaten f = purntest::Stuetze(2);
    f.StuV = 1;
    EXPECT_TRUE(RechneDma(f).Ok());
    EXPECT_EQ(f.StuV, 0);
}

}  // namespace
