// Every command gives the same verdict on the same file. `kelf checks` gives the position's verdict
// "as `kelf report` does": a punching point that `kelf punch` and the report find not fulfilled, and a
// load case the calculation left without results (`kelf calc` exits 3), enter its exit code as theirs.
// The report's verdict on a punching point does not hang on whether its chapter is chosen for output;
// `kelf draw` draws no picture of a case the calculation left without results; a beam designed on the
// results of an earlier input is a check not run for `kelf checks` as for the report.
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

#include <fstream>
#include <string>
#include <utility>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNichtGefuehrt = 3;  // results, cases or checks missing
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
        Berechnet("tests/platform/ui_qt/data/bodenplatte.qxx", "bodenplatte.qxx", kNichtGefuehrt);
    ASSERT_FALSE(HasFailure());
    for (int lauf = 1; lauf <= 2; ++lauf) {
        const kelftest::Lauf c = Kelf({"checks", pos.string()});
        EXPECT_EQ(c.rc, kNichtGefuehrt) << lauf << '\n' << c.aus << c.err;
        EXPECT_NE(c.err.find("Ungültige Lastfälle und Lastkollektive ohne Ergebnisse: LF 3"),
                  std::string::npos)
            << c.err;
        EXPECT_EQ(c.aus.find("Alle Knoten bemessen"), std::string::npos) << c.aus;
    }
    const kelftest::Lauf r = Kelf({"report", pos.string(), "--out", Pfad("bodenplatte.rtf").string()});
    EXPECT_EQ(r.rc, kNichtGefuehrt) << r.err;

    // Its empty slot is no picture of a slab without moments ("alle Werte 0.00"): refused by name, and
    // no picture is left; a valid case is drawn.
    const fs::path bild = Pfad("lf3.png");
    const kelftest::Lauf d3 = Kelf({"draw", pos.string(), "--view", "result", "--component", "mxx", "--case",
                                    "3", "--out", bild.string()});
    EXPECT_EQ(d3.rc, 1) << d3.err;
    EXPECT_NE(d3.err.find("Lastfall 3 ist ungültig und hat keine Ergebnisse"), std::string::npos) << d3.err;
    EXPECT_FALSE(fs::exists(bild));
    const kelftest::Lauf d1 = Kelf({"draw", pos.string(), "--view", "result", "--component", "mxx", "--case",
                                    "1", "--out", Pfad("lf1.png").string()});
    EXPECT_EQ(d1.rc, 0) << d1.err;
}

// The bundled floor slab with the column under plate point 7 cut down to 10 × 10 cm and 25 kN/m² more
// in load case 1: "Alle Nachweise neu führen" (as `kelf input` runs it) gives the position's verdict
// as `kelf checks` and `kelf punch` do, punching point 7 among what is not fulfilled, not the crack
// check alone.
TEST_F(GleichesUrteil, RunningAllChecksNamesThePunchingPointAsChecksAndPunchDo) {
    const fs::path pos = Pfad("stuetze_10.qxx");
    std::string text = kelftest::LiesText(quelle_ / "examples" / "deckenplatte.qxx");
    const std::string alt = "Bst=\"30\" Dst=\"30\"";
    const std::size_t stelle = text.find(alt);
    ASSERT_NE(stelle, std::string::npos);
    text.replace(stelle, alt.size(), "Bst=\"10\" Dst=\"10\"");
    std::ofstream(pos, std::ios::binary) << text;
    const kelftest::Lauf last = Skript(
        pos,
        "tab 5\ncell 14070 3 1 1\ncell 14070 3 3 Flächenlast\ncell 14070 3 4 25\ncell 14070 3 6 1\nok\n");
    ASSERT_EQ(last.rc, 0) << last.aus << last.err;
    const kelftest::Lauf c = Kelf({"calc", pos.string()});
    ASSERT_EQ(c.rc, 0) << c.aus << c.err;

    const std::string punkt = "Plattenpunkt 7";
    const kelftest::Lauf n = Skript(pos, "tab 7\npress 14217\nok\n");
    EXPECT_EQ(n.rc, kNichtErfuellt) << n.aus << n.err;
    EXPECT_NE(n.err.find(punkt), std::string::npos) << n.err;
    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_NE(p.aus.find(punkt), std::string::npos) << p.aus << p.err;
    // The beam on line 5 stays designed on the results before the load: not run, for both.
    const std::string balken = "Balkenbemessung Linie 5 (zu Ergebnissen einer früheren Eingabe bemessen";
    EXPECT_NE(n.err.find(balken), std::string::npos) << n.err;
    const kelftest::Lauf k = Kelf({"checks", pos.string()});
    EXPECT_EQ(k.rc, kNichtGefuehrt) << k.aus << k.err;
    // Each named once: the run inside kelf checks says nothing the verdict below it says again.
    for (const std::string& text : {punkt, balken}) {
        EXPECT_NE(k.err.find(text), std::string::npos) << text << '\n' << k.err;
        EXPECT_EQ(k.err.find(text), k.err.rfind(text)) << text << '\n' << k.err;
    }
}

// The bundled floor slab, 1.5 kN/m² more in load case 1 and calculated again: its beam on line 5 stays
// designed on the results of the earlier input, which the report leaves out (exit 3); `kelf checks`
// names it as not run on these results, and after the beam is designed again both say 0.
TEST_F(GleichesUrteil, ABeamDesignedOnEarlierResultsIsNotRunForChecksAsForTheReport) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    const kelftest::Lauf last = Skript(
        pos,
        "tab 5\ncell 14070 3 1 1\ncell 14070 3 3 Flächenlast\ncell 14070 3 4 1,5\ncell 14070 3 6 1\nok\n");
    ASSERT_EQ(last.rc, 0) << last.aus << last.err;
    const kelftest::Lauf c = Kelf({"calc", pos.string()});
    ASSERT_EQ(c.rc, 0) << c.aus << c.err;
    // Running all checks saves them and names the beam as not run (a check it could not make).
    const kelftest::Lauf n = Skript(pos, "tab 7\npress 14217\nok\n");
    ASSERT_EQ(n.rc, kNichtErfuellt) << n.aus << n.err;
    EXPECT_NE(n.err.find("Balkenbemessung Linie 5 (zu Ergebnissen einer früheren Eingabe bemessen"),
              std::string::npos)
        << n.err;

    const kelftest::Lauf k = Kelf({"checks", pos.string()});
    EXPECT_EQ(k.rc, kNichtGefuehrt) << k.aus << k.err;
    EXPECT_NE(k.err.find("Balkenbemessung Linie 5 (zu Ergebnissen einer früheren Eingabe bemessen"),
              std::string::npos)
        << k.err;
    const kelftest::Lauf r = Kelf({"report", pos.string(), "--out", Pfad("alt.rtf").string()});
    EXPECT_EQ(r.rc, kNichtGefuehrt) << r.err;
    EXPECT_NE(r.err.find("der Balken auf Linie 5 ist zu Ergebnissen einer früheren Eingabe bemessen"),
              std::string::npos)
        << r.err;
    // Left out of the output selection, the beam is still without results in this report: its verdict
    // stays that of kelf checks.
    const kelftest::Lauf ohne = Skript(pos, "tab 9\ncheck 14233 Balken\nok\n");
    ASSERT_EQ(ohne.rc, 0) << ohne.aus << ohne.err;
    const kelftest::Lauf ro = Kelf({"report", pos.string(), "--out", Pfad("alt_ohne_balken.rtf").string()});
    EXPECT_EQ(ro.rc, kNichtGefuehrt) << ro.err;
    EXPECT_NE(ro.err.find("der Balken auf Linie 5 ist zu Ergebnissen einer früheren Eingabe bemessen"),
              std::string::npos)
        << ro.err;
    EXPECT_NE(
        kelftest::LiesText(Pfad("alt_ohne_balken.rtf")).find("Der Balken auf Linie 5 wurde zu Ergebnissen"),
        std::string::npos);
    const kelftest::Lauf mit = Skript(pos, "tab 9\ncheck 14233 Balken\nok\n");
    ASSERT_EQ(mit.rc, 0) << mit.aus << mit.err;

    const kelftest::Lauf b = Skript(pos,
                                    "tab 6\ndialog CKelfBalkenAuswahl\npress 14156\nend\n"
                                    "dialog CKelfDlgBalkenBemessung\nselect 14320 3\npress 14156\nok\nend\n"
                                    "press 14314\npreview click 4.2 2\nok\n");
    ASSERT_EQ(b.rc, 0) << b.aus << b.err;
    const kelftest::Lauf k2 = Kelf({"checks", pos.string()});
    EXPECT_EQ(k2.rc, 0) << k2.aus << k2.err;
    const kelftest::Lauf r2 = Kelf({"report", pos.string(), "--out", Pfad("neu.rtf").string()});
    EXPECT_EQ(r2.rc, 0) << r2.err;
}

// The bundled floor slab with its beam on line 5 cut down to 20 × 20 cm and 400 kN/m more on that line
// in load case 1: near the column the beam carries My ≈ 150 kNm under LK 3, far beyond what 20 × 20 cm
// can take: μEd = My/(b·d²·fcd) = 0.150/(0.20·0.165²·17.0) = 1.62 (d = 20 − 3.5 cm, fcd = 0.85·30/1.5),
// five times the 0.30 of a singly reinforced section at x/d = 0.45 (μ = 0.81·ξ·(1 − 0.42·ξ)), so its
// design fails there. Those points held 0.00 cm² in the piece, read as
// no steel needed, and no command said so: now they read "n. b." and the beam is named as not
// fulfilled by the report's first page and by kelf checks alike.
TEST_F(GleichesUrteil, ABeamWhoseDesignFailsIsNotFulfilledInReportAndChecks) {
    const fs::path pos = Pfad("balken_20.qxx");
    std::string text = kelftest::LiesText(quelle_ / "examples" / "deckenplatte.qxx");
    for (const auto& [alt, neu] : {std::pair<std::string, std::string>{"Breite=\"30\"", "Breite=\"20\""},
                                   std::pair<std::string, std::string>{"Hoehe=\"50\"", "Hoehe=\"20\""}}) {
        const std::size_t stelle = text.find(alt);
        ASSERT_NE(stelle, std::string::npos) << alt;
        text.replace(stelle, alt.size(), neu);
    }
    std::ofstream(pos, std::ios::binary) << text;
    const kelftest::Lauf last = Skript(
        pos,
        "tab 5\ncell 14070 3 1 1\ncell 14070 3 3 Linienlast\ncell 14070 3 4 400\ncell 14070 3 6 5\nok\n");
    ASSERT_EQ(last.rc, 0) << last.aus << last.err;
    const kelftest::Lauf c = Kelf({"calc", pos.string()});
    ASSERT_EQ(c.rc, 0) << c.aus << c.err;
    // The design's own message is confirmed, as the engineer clicks it away.
    const kelftest::Lauf b = Skript(pos,
                                    "tab 6\ndialog CKelfBalkenAuswahl\npress 14156\nend\n"
                                    "dialog CKelfDlgBalkenBemessung\nselect 14320 3\npress 14156\nok\nend\n"
                                    "answer ok\npress 14314\npreview click 4.2 2\nok\n");
    ASSERT_EQ(b.rc, 0) << b.aus << b.err;
    ASSERT_NE(b.err.find("Einzelbemessungen sind fehlgeschlagen"), std::string::npos) << b.err;

    const std::string urteil = "Balkenbemessung Linie 5: an ";
    // kelf checks first: it runs the checks the calculation dropped, so the report has them all.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        const kelftest::Lauf k = Kelf({"checks", pos.string()});
        EXPECT_EQ(k.rc, kNichtErfuellt) << k.aus << k.err;
        EXPECT_NE(k.err.find("kelf checks: " + urteil), std::string::npos) << k.err;
    }
    const kelftest::Lauf r = Kelf({"report", pos.string(), "--out", Pfad("balken.rtf").string()});
    EXPECT_EQ(r.rc, kNichtErfuellt) << r.err;
    EXPECT_NE(r.err.find(urteil), std::string::npos) << r.err;
    const std::string rtf = kelftest::LiesText(Pfad("balken.rtf"));
    EXPECT_NE(rtf.find("n. b."), std::string::npos);
    EXPECT_NE(rtf.find("Stellen fehlgeschlagen (n. b.), nicht erf"), std::string::npos);
}

}  // namespace
