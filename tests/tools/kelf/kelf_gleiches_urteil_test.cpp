// Every command gives the same verdict on the same file. `kelf checks` gives the position's verdict
// "as `kelf report` does": a punching point that `kelf punch` and the report find not fulfilled, and a
// load case the calculation left without results (`kelf calc` exits 3), enter its exit code as theirs.
// The report's verdict on a punching point does not hang on whether its chapter is chosen for output.
//
// Fixtures: the flat slab tests/punching/daten/flachdecke.qxx (18 × 10 m on twelve columns, 24 cm,
// C30/37 after the German annex, g 6.5 / q 4.0 kN/m²) with two punching points at its interior
// columns, which carry about 610 kN each (VEd of the extremum): point 6 as a column of 80 × 80 cm,
// whose control perimeter ui = 4·0.80 + 2π·2·0.205 = 5.78 m keeps vEd = β·VEd/(ui·d) near
// 1.1·610/(5.78·0.205) = 566 kN/m², below vRd,c ≈ 650 kN/m² of the band's steel (no punching
// reinforcement); point 7 as one of 20 × 20 cm, ui = 0.80 + 2.58 = 3.38 m, vEd ≈ 970 kN/m², above
// vRd,max of raising the longitudinal steel alone (the default measure): not fulfilled.
// And the bedded ground slab tests/platform/ui_qt/data/bodenplatte.qxx, whose load case 3 (a
// temperature load alone on tension-free bedding) the calculation leaves invalid.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUngueltigeFaelle = 3;
constexpr int kNichtErfuellt = 5;

class GleichesUrteil : public kelftest::KelfProgramm {
protected:
    fs::path Berechnet(const fs::path& quelle, const std::string& name, int calcRc) {
        const fs::path pos = Pfad(name);
        fs::copy_file(quelle_ / quelle, pos);
        const kelftest::Lauf k = Kelf({"combinations", pos.string()});
        EXPECT_EQ(k.rc, 0) << k.aus << k.err;
        const kelftest::Lauf c = Kelf({"calc", pos.string()});
        EXPECT_EQ(c.rc, calcRc) << c.aus << c.err;
        return pos;
    }
};

TEST_F(GleichesUrteil, APunchingPointNotFulfilledFailsChecksAsPunchAndReport) {
    const fs::path pos = Berechnet("tests/punching/daten/flachdecke.qxx", "flachdecke.qxx", 0);
    ASSERT_FALSE(HasFailure());
    const kelftest::Lauf s = Skript(pos,
                                    "tab 8\n"
                                    "cell 14308 1 1 Punkt 6\nselect 14309 Lastkollektiv Extremum\n"
                                    "cell 26001 2 1 80\ncell 26001 3 1 80\n"
                                    "cell 14308 2 1 Punkt 7\nselect 14309 Lastkollektiv Extremum\n"
                                    "cell 26001 2 1 20\ncell 26001 3 1 20\n"
                                    "answer ok\npress 14156\nok\n");
    ASSERT_EQ(s.rc, kNichtErfuellt) << s.aus << s.err;

    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_EQ(p.rc, kNichtErfuellt) << p.aus;
    EXPECT_NE(p.aus.find("Plattenpunkt 6: keine Durchstanzbewehrung nötig"), std::string::npos) << p.aus;
    EXPECT_NE(p.aus.find("Plattenpunkt 7: nicht erfüllt"), std::string::npos) << p.aus;

    // Twice: the verdict is the file's, not the run's; the point that fails is named, the one that
    // holds is not, and nothing reads "erfüllt" for the slab.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        const kelftest::Lauf c = Kelf({"checks", pos.string()});
        EXPECT_EQ(c.rc, kNichtErfuellt) << lauf << '\n' << c.aus << c.err;
        EXPECT_NE(c.err.find("kelf checks: Durchstanznachweis Plattenpunkt 7: nicht erfüllt (Erhöhung der "
                             "Längsbewehrung reicht nicht aus)"),
                  std::string::npos)
            << c.err;
        EXPECT_EQ(c.err.find("Plattenpunkt 6"), std::string::npos) << c.err;
        EXPECT_NE(c.aus.find("Durchstanznachweis geführt: 2 von 2 Punkten"), std::string::npos) << c.aus;
        EXPECT_EQ(c.aus.find("erfüllt\n"), std::string::npos) << c.aus;
        EXPECT_NE(c.aus.find("Nachweise nicht erfüllt"), std::string::npos) << c.aus;
    }

    const kelftest::Lauf r = Kelf({"report", pos.string(), "--out", Pfad("flachdecke.rtf").string()});
    EXPECT_EQ(r.rc, kNichtErfuellt) << r.err;
    EXPECT_NE(r.err.find("Durchstanznachweis Plattenpunkt 7: nicht erfüllt"), std::string::npos) << r.err;

    // The punching chapter left out of the output selection prints no point, but the report's verdict
    // stays the slab's: its first page and its exit code name the failing column.
    const kelftest::Lauf a =
        Skript(pos, "tab 9\npress 14230\ncheck 14233 Nachweise\\Durchstanznachweis\nok\n");
    ASSERT_EQ(a.rc, 0) << a.aus << a.err;
    const kelftest::Lauf o = Kelf({"report", pos.string(), "--out", Pfad("ohne_durchstanzen.rtf").string()});
    EXPECT_EQ(o.rc, kNichtErfuellt) << o.err;
    EXPECT_NE(
        o.err.find("Durchstanznachweis Plattenpunkt 7: nicht erfüllt (Erhöhung der Längsbewehrung reicht "
                   "nicht aus) (nicht zur Ausgabe gewählt)"),
        std::string::npos)
        << o.err;
    EXPECT_EQ(o.err.find("Plattenpunkt 6"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("Durchstanzpunkte werden nachgewiesen"), std::string::npos) << o.err;
    const std::string erste = kelftest::LiesText(Pfad("ohne_durchstanzen.rtf"));
    // The RTF writes ü as \'fc.
    EXPECT_NE(erste.find("Nicht erf\\'fcllte Nachweise:"), std::string::npos);
    EXPECT_NE(erste.find("Plattenpunkt 7: nicht erf\\'fcllt"), std::string::npos);
}

TEST_F(GleichesUrteil, ALoadCaseLeftInvalidIsTheVerdictOfChecksAsOfCalcAndReport) {
    const fs::path pos =
        Berechnet("tests/platform/ui_qt/data/bodenplatte.qxx", "bodenplatte.qxx", kUngueltigeFaelle);
    ASSERT_FALSE(HasFailure());
    for (int lauf = 1; lauf <= 2; ++lauf) {
        const kelftest::Lauf c = Kelf({"checks", pos.string()});
        EXPECT_EQ(c.rc, kUngueltigeFaelle) << lauf << '\n' << c.aus << c.err;
        EXPECT_NE(c.err.find("Ungültige Lastfälle und Lastkollektive ohne Ergebnisse: LF 3"),
                  std::string::npos)
            << c.err;
        EXPECT_EQ(c.aus.find("Alle Knoten bemessen"), std::string::npos) << c.aus;
    }
    const kelftest::Lauf r = Kelf({"report", pos.string(), "--out", Pfad("bodenplatte.rtf").string()});
    EXPECT_EQ(r.rc, kUngueltigeFaelle) << r.err;
}

}  // namespace
