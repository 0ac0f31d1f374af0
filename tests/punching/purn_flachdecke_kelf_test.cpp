// The flat slab of tests/punching/daten/flachdecke.qxx through the program: 3 × 2 bays of 6 × 5 m,
// 24 cm, C30/37 after the German annex, covers 3.5 cm (d = 20.5 cm), twelve columns as point
// supports, g 6.5 / q 4.0 kN/m². Its punching points are taken over as the chapter does it
// (`kelf input`) and checked by `kelf punch` and `kelf report`.
//
// The interior column P6 (40 × 40 cm): the required top steel peaks at its node and grows with every
// refinement of the mesh, but the check's ratio ρl is the mean over a band of the column's width
// plus 3d on each side, 40 + 6·20.5 = 163 cm wide (EN 1992-1-1 6.4.4(1)), so its resistance does not
// follow the mesh:
//   vRd,c = CRd,c·k·(100·ρl·fck)^(1/3), CRd,c = 0.18/1.5 = 0.12, k = 1 + √(200/205) = 1.988,
//   ρl = √(ρx·ρy), ρx = as,x/(100·dx), ρy = as,y/(100·dy) with dx = dy = 20.5 cm.
// With the band's steel of about 14.3 cm²/m at 0.5 m, ρl ≈ 0.0070 and vRd,c ≈ 0.12·1.988·21.0^(1/3)
// ≈ 657 kN/m², below vEd ≈ 780 kN/m²: the column needs punching reinforcement (the node's peak, 26
// to 27 cm²/m at 0.5 m, gave 807 and no reinforcement).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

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

class Flachdecke : public kelftest::KelfProgramm {
protected:
    // The slab at mesh size `netz` (m), combined and calculated.
    fs::path Berechnet(const std::string& netz) {
        std::string text = kelftest::LiesText(quelle_ / "tests" / "punching" / "daten" / "flachdecke.qxx");
        const std::string alt = "Netzgroesse=\"0.5\"";
        const std::size_t stelle = text.find(alt);
        EXPECT_NE(stelle, std::string::npos);
        if (stelle != std::string::npos) text.replace(stelle, alt.size(), "Netzgroesse=\"" + netz + "\"");
        const fs::path pos = Pfad("flachdecke_" + netz + ".qxx");
        std::ofstream(pos, std::ios::binary) << text;
        const kelftest::Lauf k = Kelf({"combinations", pos.string()});
        EXPECT_EQ(k.rc, 0) << k.aus << k.err;
        const kelftest::Lauf c = Kelf({"calc", pos.string()});
        EXPECT_EQ(c.rc, 0) << c.aus << c.err;
        return pos;
    }
};

// The column's point as the engineer takes it over: point 6, its loads from the extremum of the
// combinations, the column 40 × 40 cm, shear reinforcement as the measure (raising the longitudinal
// steel, the default, would hide the resistance of the band's steel behind the raised one).
constexpr const char* kInnenstuetze =
    "tab 8\ncell 14308 1 1 Punkt 6\nselect 14309 Lastkollektiv Extremum\ncell 14308 1 6 nur Schubbewehrung\n"
    "cell 26001 2 1 40\ncell 26001 3 1 40\npress 14156\nok\n";

TEST_F(Flachdecke, RhoLIsTheMeanOverTheBandAndDoesNotFollowTheMesh) {
    std::vector<double> vRdc;
    for (const std::string netz : {"1.0", "0.5", "0.25"}) {
        const fs::path pos = Berechnet(netz);
        ASSERT_FALSE(HasFailure()) << netz;
        const kelftest::Lauf s = Skript(pos, kInnenstuetze);
        ASSERT_EQ(s.rc, 0) << s.aus << s.err;
        const kelftest::Lauf p = Kelf({"punch", pos.string()});
        // Links are a design that holds: exit 0.
        EXPECT_EQ(p.rc, 0) << p.aus << p.err;
        EXPECT_NE(p.aus.find("Plattenpunkt 6: Schubbewehrung\n"), std::string::npos) << netz << "\n" << p.aus;
        // The steel is named as the band's mean of the required steel, never as laid.
        EXPECT_NE(
            p.aus.find("Längsbewehrung: Mittel der erforderlichen Bewehrung (Extremum der "
                       "Lastkombinationen) im Streifen c + 2·3d, as,x über 1.63 m, as,y über 1.63 m auf "
                       "der Platte:\noben: as,x\t = "),
            std::string::npos)
            << p.aus;
        EXPECT_EQ(p.aus.find("vorhandene Bewehrung"), std::string::npos) << p.aus;

        // By hand from the printed steel.
        const double asx = ZahlNach(p.aus, "Längsbewehrung: Mittel", "as,x\t = ");
        const double asy = ZahlNach(p.aus, "Längsbewehrung: Mittel", "as,y\t\t = ");
        const double rhoL = std::sqrt(asx / (100.0 * 20.5) * asy / (100.0 * 20.5));
        const double k = 1.0 + std::sqrt(200.0 / 205.0);
        const double hand = 0.12 * k * std::pow(100.0 * rhoL * 30.0, 0.333) * 1000.0;
        const double v = ZahlNach(p.aus, "Plattenpunkt 6:", "vRd,c\t\t = ");
        EXPECT_NEAR(v, hand, 0.5) << netz << " as,x " << asx << " as,y " << asy;
        const double vEd = ZahlNach(p.aus, "Plattenpunkt 6:", "ved\t\t = ");
        EXPECT_GT(vEd, v) << netz;
        vRdc.push_back(v);
        std::cout << "Netz " << netz << " m: as,x = " << asx << ", as,y = " << asy
                  << " cm²/m, rho_l = " << rhoL << ", vRd,c = " << v << ", vEd = " << vEd << " kN/m²\n";
    }
    ASSERT_EQ(vRdc.size(), 3u);
    // The mean of the interpolated field along the band: 14.5/14.2 cm²/m at 0.5 m, vRd,c = 657 kN/m²
    // (the mean of the band's node values, (26 + 2·11.5)/3 ≈ 16.4 cm²/m, gives about 690 at this mesh
    // but follows the mesh, since the peak node's weight is one node in three at 0.5 m and one in seven
    // at 0.25 m). Found: 653 / 657 / 672 kN/m² at 1.0 / 0.5 / 0.25 m, all below vEd ≈ 780; within 6 %.
    EXPECT_GT(vRdc[1], 640.0);
    EXPECT_LT(vRdc[1], 700.0);
    const auto [lo, hi] = std::minmax_element(vRdc.begin(), vRdc.end());
    EXPECT_LT(*hi / *lo, 1.06) << vRdc[0] << " " << vRdc[1] << " " << vRdc[2];
}

// The report's page names where the steel comes from and over which band.
TEST_F(Flachdecke, TheReportNamesTheBand) {
    const fs::path pos = Berechnet("0.5");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(
        Skript(pos, std::string(kInnenstuetze)
                        .replace(std::string(kInnenstuetze).find("ok\n"), 3, "tab 9\npress 14231\nok\n"))
            .rc,
        0);
    const kelftest::Lauf r = Kelf({"report", pos.string(), "--pdf"});
    ASSERT_EQ(r.rc, 0) << r.aus << r.err;
    fs::path rtf = pos;
    rtf.replace_extension(".rtf");
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
    EXPECT_NE(text.find("erf. Bewehrung:"), std::string::npos);
    EXPECT_NE(
        text.find("(Mittel der erforderlichen Bewehrung, Extremum der Lastkombinationen, über den Streifen "
                  "c + 2·3d quer durch die Stütze: asx über by = 1.63 m, asy über bx = 1.63 m, davon auf "
                  "der Platte 1.63 m und 1.63 m)"),
        std::string::npos)
        << text.substr(0, 4000);
    EXPECT_NE(text.find("(Mittel der erforderlichen Bewehrung im Streifen c + 2·3d)"), std::string::npos);
    EXPECT_EQ(text.find("vorh. Bewehrung"), std::string::npos);
    // On the page both values keep their unit on their line: a longer label pushed "cm²/m" onto a
    // line of its own.
    fs::path pdf = pos;
    pdf.replace_extension(".pdf");
    if (!fs::exists(pdf)) GTEST_SKIP() << "LibreOffice fehlt: kein PDF";
    os::RunOptions o;
    o.timeout = std::chrono::seconds(60);
    o.stdoutFile = Pfad("seiten.txt").string();
    ASSERT_EQ(os::RunProcess({"pdftotext", "-layout", "-enc", "UTF-8", pdf.string(), "-"}, o).exitCode, 0);
    const std::string seiten = kelftest::LiesText(Pfad("seiten.txt"));
    const std::size_t zeile = seiten.find("erf. Bewehrung");
    ASSERT_NE(zeile, std::string::npos) << seiten;
    const std::string z = seiten.substr(zeile, seiten.find('\n', zeile) - zeile);
    EXPECT_NE(z.find("asx,o = "), std::string::npos) << z;
    EXPECT_NE(z.find("asy,o = "), std::string::npos) << z;
    EXPECT_NE(z.find("cm2/m"), std::string::npos) << z;
}

// A new point starts as an interior column; at the slab's corner P1 its control perimeter lies
// mostly off the slab (β 1.10, u1 = 4.18 m gave vEd 96 kN/m² and no reinforcement, where the corner
// column has β 1.5 and u1 = 1.44 m, vEd 379). It is not checked: the message names the sides, the
// edge distances and the type that fits; `kelf input` saves it and names it (exit 5), and `kelf punch`
// exits 3.
TEST_F(Flachdecke, ACornerColumnEnteredAsInteriorColumnIsNotChecked) {
    const fs::path pos = Berechnet("0.5");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(Skript(pos,
                     "tab 8\ncell 14308 1 1 Punkt 1\nselect 14309 Lastkollektiv Extremum\ncell 26001 2 1 40\n"
                     "cell 26001 3 1 40\ncell 14308 2 1 Punkt 6\nselect 14309 Lastkollektiv Extremum\n"
                     "cell 26001 2 1 40\ncell 26001 3 1 40\npress 14156\nok\n")
                  .rc,
              5);
    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_EQ(p.rc, 3) << p.aus << p.err;
    EXPECT_NE(
        p.aus.find("Plattenpunkt 1: ungültige Eingabe\n  Meldung: Durchstanzpunkt am Plattenpunkt 1: der "
                   "Rundschnitt der Rechteck-Innenstütze im Abstand 2.0·d = 41.0 cm vom Stützenrand "
                   "verlässt die Platte links und unten. Der Punkt liegt an einer Ecke der Platte: "
                   "passend ist die Rechteck-Eckstütze (Lage der Ecke links/unten, Randabstände links "
                   "0.0 cm, unten 0.0 cm). Der Nachweis wird nicht geführt."),
        std::string::npos)
        << p.aus;
    // The interior column beside it is checked.
    EXPECT_NE(p.aus.find("Plattenpunkt 6: "), std::string::npos) << p.aus;
    EXPECT_EQ(p.aus.find("Plattenpunkt 6: ungültige Eingabe"), std::string::npos) << p.aus;
}

}  // namespace
