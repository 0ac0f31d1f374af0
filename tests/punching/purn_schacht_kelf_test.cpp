// A duct beside a column is an opening, not a free edge: the control perimeter loses the part the duct
// shadows and the column stays an interior column. A hint that names a column type names it as the
// punching chapter's list shows it, so that it can be chosen as written.
//
// tests/punching/daten/stuetze_am_schacht.qxx: 14 × 7 m on walls, 24 cm, C30/37 after the French annex,
// top axis distances 3.5 / 4.5 cm (d = 24 − 4 = 20 cm), an interior column of 30 × 30 cm at (10.5, 3.5)
// (point 5) and a duct of 40 × 40 cm (a hole) to its right, centred on the column's axis, its near face
// 35 cm from the column's face: inside the control perimeter at 2d = 40 cm.
//
// By hand (EN 1992-1-1 6.4.2(1), (3)), column centre at the origin, x to the right:
//   u1 = 4·30 + 2π·40 = 371.33 cm: the straight parts at 15 + 40 = 55 cm and quarter circles of radius
//   40 cm about the column's corners.
//   The tangents from the column centre to the duct touch its near corners (15 + a, ±20) for a face
//   distance a, at a slope t = 20/(15 + a). The ineffective part of u1 lies between them: the straight part
//   x = 55, |y| ≤ 15 (inside, since 55·t > 15), and on each of the two arcs about (15, ±15) the piece from
//   φ = 0 to the angle where 15 + 40·sin φ = t·(15 + 40·cos φ).
//   a = 35 cm: t = 0.4, 2·cos φ − 5·sin φ = 1.125, φ = acos(1.125/√29) − atan(5/2) = 9.742° = 0.17003 rad,
//     arc 40·0.17003 = 6.80 cm; Δu = 30 + 2·6.80 = 43.60 cm, u1 = 371.33 − 43.60 = 327.73 cm.
//   a = 45 cm: t = 1/3, cos φ − 3·sin φ = 0.75, φ = acos(0.75/√10) − atan(3) = 4.715° = 0.08229 rad,
//     arc 3.29 cm; Δu = 30 + 2·3.29 = 36.58 cm, u1 = 371.33 − 36.58 = 334.75 cm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPunkt =
    "tab 8\ncell 14308 1 1 Punkt 5\ncell 26001 2 1 30\ncell 26001 3 1 30\n"
    "select 14309 Lastkollektiv Extremum\npress 14156\nok\n";

// Δu of the hand calculation above for the face distance a (cm).
double DeltaU(double a) {
    const double t = 20.0 / (15.0 + a);
    // 40·(t·cos φ − sin φ) = 15 − 15·t  ⇔  R·cos(φ + α) = 15·(1 − t)/40 with R = √(t² + 1), tan α = 1/t.
    const double phi = std::acos(15.0 * (1.0 - t) / 40.0 / std::hypot(t, 1.0)) - std::atan(1.0 / t);
    return 30.0 + 2.0 * 40.0 * phi;
}

class StuetzeAmSchacht : public kelftest::KelfProgramm {
protected:
    // The slab with `ersetzt` applied to the fixture's text, calculated, its point 5 taken over.
    fs::path Platte(const std::string& name, const std::vector<std::pair<std::string, std::string>>& ersetzt,
                    int skriptRc = 0) {
        std::string text =
            kelftest::LiesText(quelle_ / "tests" / "punching" / "daten" / "stuetze_am_schacht.qxx");
        for (const auto& [alt, neu] : ersetzt) {
            for (std::size_t i = text.find(alt); i != std::string::npos; i = text.find(alt, i + neu.size()))
                text.replace(i, alt.size(), neu);
        }
        const fs::path pos = Pfad(name);
        std::ofstream(pos, std::ios::binary) << text;
        EXPECT_EQ(Kelf({"combinations", pos.string()}).rc, 0);
        EXPECT_EQ(Kelf({"calc", pos.string()}).rc, 0);
        const kelftest::Lauf s = Skript(pos, kPunkt);
        EXPECT_EQ(s.rc, skriptRc) << s.aus << s.err;
        return pos;
    }
};

TEST_F(StuetzeAmSchacht, ADuctWithinTheControlPerimeterIsTakenOffIt) {
    EXPECT_NEAR(DeltaU(35.0), 43.60, 0.01);
    EXPECT_NEAR(DeltaU(45.0), 36.58, 0.01);
    const struct {
        double a;        // face distance of the duct (cm)
        const char* x1;  // its near face, far face (m)
        const char* x2;
        const char* u1;     // u1 as printed (m)
        const char* summe;  // Δu as the report sums it (cm)
    } faelle[] = {
        {35.0, "11.00", "11.40", "3.28", "43.6"},
        {45.0, "11.10", "11.50", "3.35", "36.6"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.a);
        const double u1 = 4.0 * 30.0 + 2.0 * std::numbers::pi * 40.0 - DeltaU(f.a);
        char gedruckt[16];
        std::snprintf(gedruckt, sizeof gedruckt, "%.2f", u1 / 100.0);
        EXPECT_EQ(std::string(gedruckt), f.u1);
        const fs::path pos = Platte("schacht_" + std::to_string(static_cast<int>(f.a)) + ".qxx",
                                    {{"XKoord=\"11.00\"", std::string("XKoord=\"") + f.x1 + "\""},
                                     {"XKoord=\"11.40\"", std::string("XKoord=\"") + f.x2 + "\""}});
        ASSERT_FALSE(HasFailure());
        const kelftest::Lauf p = Kelf({"punch", pos.string()});
        EXPECT_EQ(p.rc, 0) << p.aus << p.err;
        EXPECT_EQ(p.aus.find("ungültige Eingabe"), std::string::npos) << p.aus;
        EXPECT_EQ(p.aus.find("Randstütze"), std::string::npos) << p.aus;
        EXPECT_NE(p.aus.find(std::string("ui\t\t\t = ") + f.u1 + " m"), std::string::npos) << p.aus;

        const kelftest::Lauf r = Kelf({"report", pos.string()});
        EXPECT_EQ(r.rc, 0) << r.aus << r.err;
        fs::path rtf = pos;
        rtf.replace_extension(".rtf");
        const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
        EXPECT_NE(text.find(std::string("= ") + f.summe + " cm"), std::string::npos)
            << text.substr(text.find("Aussparung"), 800);
        EXPECT_EQ(text.find("verlässt die Platte"), std::string::npos);
    }
}

// A hole the point does not hold as its opening would not be taken off: the point is refused until its
// openings are searched again.
TEST_F(StuetzeAmSchacht, AHoleThePointDoesNotHoldRefusesIt) {
    const fs::path pos = Platte("ohne_aussparung.qxx", {});
    ASSERT_FALSE(HasFailure());
    std::string text = kelftest::LiesText(pos);
    const std::size_t a = text.find("<Aussparung ");
    ASSERT_NE(a, std::string::npos);
    text.erase(a, text.find("/>", a) + 2 - a);
    const std::size_t n = text.find("Naus=\"1\"");
    ASSERT_NE(n, std::string::npos);
    text.replace(n, 8, "Naus=\"0\"");
    std::ofstream(pos, std::ios::binary) << text;

    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_EQ(p.rc, 3) << p.aus << p.err;
    EXPECT_NE(
        p.aus.find("Plattenpunkt 5: ungültige Eingabe\n  Meldung: Durchstanzpunkt am Plattenpunkt 5: der "
                   "Rundschnitt der Rechteck-Innenstütze im Abstand 2.0·d = 40.0 cm vom Stützenrand läuft "
                   "rechts durch ein Loch der Platte, das der Punkt nicht als Aussparung führt. Die "
                   "Aussparungen übernimmt der Punkt aus den Löchern der Platte"),
        std::string::npos)
        << p.aus;
}

// At the slab's edge (the column 35 cm from the right edge, the duct far from it) the hint names the edge
// column as the list offers it, and that entry, typed as given, is the type the point is checked with.
TEST_F(StuetzeAmSchacht, TheHintNamesTheTypeAsTheListShowsIt) {
    // The chapter's check names the point it cannot check (exit 5).
    const fs::path pos = Platte("am_rand.qxx", {{"XKoord=\"10.5\"", "XKoord=\"13.5\""}}, 5);
    ASSERT_FALSE(HasFailure());
    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_EQ(p.rc, 3) << p.aus << p.err;
    const std::string typ = "Rechteck-Randstütze Rand ||b";
    EXPECT_NE(
        p.aus.find("verlässt die Platte rechts. Der Punkt liegt an einem Rand der Platte: passend ist die " +
                   typ + " (Lage des Randes rechts, Randabstand rechts 35.0 cm)."),
        std::string::npos)
        << p.aus;

    // Beside the supported edge the column takes more than the slab carries (vEd,0 > vRd,max): the point
    // is checked as the type that fits, and its verdict is the check's.
    const kelftest::Lauf s = Skript(pos, "tab 8\ncell 14308 1 5 " + typ +
                                             "\ncell 26001 4 1 35\ncell 26001 9 1 rechts\nanswer ok\npress "
                                             "14156\nok\n");
    EXPECT_EQ(s.rc, 5) << s.aus << s.err;
    const kelftest::Lauf q = Kelf({"punch", pos.string()});
    EXPECT_EQ(q.rc, 5) << q.aus << q.err;
    EXPECT_NE(q.aus.find("Plattenpunkt 5: nicht erfüllt: Grenztragfähigkeit überschritten\n"),
              std::string::npos)
        << q.aus;
}

}  // namespace
