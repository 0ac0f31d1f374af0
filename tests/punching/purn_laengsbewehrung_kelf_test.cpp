// A punching check that holds only because it raised the longitudinal steel says so wherever its verdict
// stands, and one held to a laying area's bars passes or fails on what is laid.
//
// tests/punching/daten/innenstuetze.qxx: 12 × 12 m on walls, 22 cm, C30/37 after the German annex,
// axis distances 2.5 cm (x) and 3.5 cm (y) at both faces (dx = 19.5, dy = 18.5, d = 19 cm), g = 7.5 and
// q = 1.5 kN/m², a column of 40 × 40 cm at (6, 6) (point 5), its loads from the extremum of the
// combinations, the measure the default one: raise the longitudinal steel.
//
// By hand (EN 1992-1-1 (6.47), German annex): k = min(1 + √(200/190), 2) = 2, CRd,c = 0.18/1.5,
//   vRd,c = 0.12·2·(100·ρl·fck)^(1/3), ρl = √(asx/(100·dx) · asy/(100·dy)).
// The band's mean of the bending steel over c + 6d = 0.40 + 6·0.19 = 1.54 m (about 17.1 / 18.0 cm²/m)
// gives ρl ≈ 0.93 % and vRd,c ≈ 726 kN/m² against vEd ≈ 902 kN/m²: the check holds only on steel raised
// by (vEd/vRd,c(band))³ ≈ 1.92, in steps of 0.5 % (about 32.9 / 34.7 cm²/m), and no command said so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/os/process.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

// The number after `marke` following the first occurrence of `nach`; NaN when there is none.
double ZahlNach(const std::string& text, const std::string& nach, const std::string& marke) {
    const std::size_t a = text.find(nach);
    if (a == std::string::npos) return std::nan("");
    const std::size_t b = text.find(marke, a);
    if (b == std::string::npos) return std::nan("");
    return std::strtod(text.c_str() + b + marke.size(), nullptr);
}

// vRd,c (kN/m²) of EN 1992-1-1 (6.47) for k = 2 and fck = 30 N/mm², without vmin; the check's exponent
// is 0.333.
double VRdc(double asx, double asy, double dx, double dy) {
    const double rhoL = std::sqrt(asx / (100.0 * dx) * asy / (100.0 * dy));
    return 0.12 * 2.0 * std::pow(100.0 * rhoL * 30.0, 0.333) * 1000.0;
}

std::string Fmt(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

class LaengsbewehrungImUrteil : public kelftest::KelfProgramm {
protected:
    // The first page of the report's PDF as text; the RTF's text where LibreOffice is missing.
    std::string ErsteSeite(const fs::path& pos) {
        fs::path pdf = pos;
        pdf.replace_extension(".pdf");
        if (!fs::exists(pdf)) {
            fs::path rtf = pos;
            rtf.replace_extension(".rtf");
            const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
            return text.substr(0, text.find("Modelldaten"));
        }
        os::RunOptions o;
        o.timeout = std::chrono::seconds(60);
        o.stdoutFile = Pfad("seite1.txt").string();
        EXPECT_EQ(os::RunProcess({"pdftotext", "-f", "1", "-l", "1", "-enc", "UTF-8", pdf.string(), "-"}, o)
                      .exitCode,
                  0);
        std::string seite = kelftest::LiesText(Pfad("seite1.txt"));
        for (char& c : seite)
            if (c == '\n') c = ' ';
        return seite;
    }
};

TEST_F(LaengsbewehrungImUrteil, APassOnRaisedSteelNamesTheSteelInEveryVerdict) {
    const fs::path pos = Pfad("innenstuetze.qxx");
    fs::copy_file(quelle_ / "tests" / "punching" / "daten" / "innenstuetze.qxx", pos);
    ASSERT_EQ(Kelf({"combinations", pos.string()}).rc, 0);
    ASSERT_EQ(Kelf({"calc", pos.string()}).rc, 0);
    ASSERT_EQ(Skript(pos,
                     "tab 8\ncell 14308 1 1 Punkt 5\ncell 26001 2 1 40\ncell 26001 3 1 40\n"
                     "select 14309 Lastkollektiv Extremum\npress 14156\nok\n")
                  .rc,
              0);

    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    // A condition is the engineer's to meet: the point is fulfilled on it.
    EXPECT_EQ(p.rc, 0) << p.aus << p.err;
    const double asxBand = ZahlNach(p.aus, "Längsbewehrung: Mittel", "as,x\t = ");
    const double asyBand = ZahlNach(p.aus, "Längsbewehrung: Mittel", "as,y\t\t = ");
    const double asx = ZahlNach(p.aus, "Erhöhte Bewehrung:", "as,x\t = ");
    const double asy = ZahlNach(p.aus, "Erhöhte Bewehrung:", "as,y\t\t = ");
    const double vEd = ZahlNach(p.aus, "Kritischer Rundschnitt:", "ved\t\t = ");
    const double vRdc = ZahlNach(p.aus, "Erhöhte Bewehrung:", "vRd,c\t\t = ");
    ASSERT_FALSE(std::isnan(asxBand + asyBand + asx + asy + vEd + vRdc)) << p.aus;

    // The band's steel does not carry vEd; the raised steel is the least step of 0.5 % that does.
    EXPECT_LT(VRdc(asxBand, asyBand, 19.5, 18.5), vEd - 100.0) << p.aus;
    const double noetig = std::pow(vEd / VRdc(asxBand, asyBand, 19.5, 18.5), 1.0 / 0.333);
    for (const double faktor : {asx / asxBand, asy / asyBand}) {
        EXPECT_GE(faktor, noetig - 0.002) << p.aus;
        EXPECT_LT(faktor, noetig * 1.005 + 0.002) << p.aus;
    }
    EXPECT_NEAR(vRdc, VRdc(asx, asy, 19.5, 18.5), 0.5);
    EXPECT_GE(vRdc, vEd);

    // The first line of the point holds the verdict with its condition, and the result text ends on it.
    const std::string bedingung = "erfüllt mit erhöhter Längsbewehrung oben as,x = " + Fmt(asx) +
                                  ", as,y = " + Fmt(asy) + " cm²/m im Streifen 1.54 m";
    EXPECT_NE(p.aus.find("Plattenpunkt 5: keine Durchstanzbewehrung nötig, " + bedingung + "\n"),
              std::string::npos)
        << p.aus;
    EXPECT_NE(p.aus.find("**** " + bedingung + " ****\n"), std::string::npos) << p.aus;

    const kelftest::Lauf c = Kelf({"checks", pos.string()});
    EXPECT_EQ(c.rc, 0) << c.aus << c.err;
    EXPECT_NE(c.aus.find("  Durchstanznachweis Plattenpunkt 5: " + bedingung + "\n"), std::string::npos)
        << c.aus;
    EXPECT_NE(c.aus.find("  Alle Nachweise erfüllt, Durchstanzen mit der genannten Bedingung\n"),
              std::string::npos)
        << c.aus;

    const kelftest::Lauf r = Kelf({"report", pos.string(), "--pdf"});
    EXPECT_EQ(r.rc, 0) << r.aus << r.err;
    const std::string seite = ErsteSeite(pos);
    EXPECT_NE(seite.find("Nachweise erfüllt mit Bedingung:"), std::string::npos) << seite;
    // The PDF's text may break the line anywhere; its words stand in order.
    EXPECT_NE(
        seite.find("Durchstanznachweis Plattenpunkt 5: erfüllt mit erhöhter Längsbewehrung oben as,x = " +
                   Fmt(asx) + ", as,y = " + Fmt(asy)),
        std::string::npos)
        << seite;
    EXPECT_EQ(seite.find("Nicht erfüllte Nachweise"), std::string::npos) << seite;
}

// The bundled example with G = 20 and Q = 8 kN/m²: its laying area lays ø12/150 on top (7.54 cm²/m) over
// the column at (3, 1). The check raised the steel to about 13.5 / 17.0 cm²/m and passed; on what is laid
// it does not hold. By hand (EN 1992-1-1 (6.47), recommended values, dx = 20 − 3.1 = 16.9 cm,
// dy = 20 − 4.3 = 15.7 cm, k = min(1 + √(200/163), 2) = 2): ρl = √(7.54/1690 · 7.54/1570) = 0.463 %,
// vRd,c = 0.12·2·(100·0.00463·30)^(1/3) = 576 kN/m² < vEd ≈ 727 kN/m².
TEST_F(LaengsbewehrungImUrteil, ACheckUnderALayingAreaHoldsOnlyOnTheBarsLaid) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "mehr_last.qxx");
    ASSERT_EQ(Skript(pos, "tab 5\ncell 14070 1 4 20\ncell 14070 2 4 8\nok\n").rc, 0);
    // The laying area keeps its bars through the calculation.
    ASSERT_EQ(Kelf({"calc", pos.string()}).rc, 0);

    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_EQ(p.rc, 5) << p.aus << p.err;
    const double asx = ZahlNach(p.aus, "Erhöhte Bewehrung:", "as,x\t = ");
    const double asy = ZahlNach(p.aus, "Erhöhte Bewehrung:", "as,y\t\t = ");
    const double vEd = ZahlNach(p.aus, "Kritischer Rundschnitt:", "ved\t\t = ");
    ASSERT_FALSE(std::isnan(asx + asy + vEd)) << p.aus;
    EXPECT_NEAR(VRdc(7.54, 7.54, 16.9, 15.7), 576.4, 0.5);
    EXPECT_LT(VRdc(7.54, 7.54, 16.9, 15.7), vEd - 100.0);
    const std::string befund = "erhöhte Längsbewehrung oben as,x = " + Fmt(asx) + ", as,y = " + Fmt(asy) +
                               " cm²/m nötig, verlegt im Verlegebereich 1 as,x = 7.54, as,y = 7.54 cm²/m";
    EXPECT_NE(p.aus.find("Plattenpunkt 7: nicht erfüllt: verlegte Längsbewehrung reicht nicht aus (" +
                         befund + ")\n"),
              std::string::npos)
        << p.aus;
    EXPECT_EQ(p.aus.find("keine Schubbewehrung nötig"), std::string::npos) << p.aus;

    // kelf checks and the report's first page give the same verdict.
    const std::string urteil =
        "Durchstanznachweis Plattenpunkt 7: nicht erfüllt (verlegte Längsbewehrung reicht nicht aus: " +
        befund + ")";
    const kelftest::Lauf c = Kelf({"checks", pos.string()});
    EXPECT_NE(c.rc, 0) << c.aus << c.err;
    EXPECT_NE(c.err.find("kelf checks: " + urteil + "\n"), std::string::npos) << c.err;
    const kelftest::Lauf r = Kelf({"report", pos.string()});
    EXPECT_NE(r.rc, 0) << r.aus << r.err;
    const std::string seite = ErsteSeite(pos);
    EXPECT_NE(seite.find("Nicht erfüllte Nachweise:"), std::string::npos) << seite;
    EXPECT_NE(seite.find(urteil), std::string::npos) << seite;
}

}  // namespace
