// What the stored results say, through `kelf`: `kelf checks` gives the verdict of the saved checks
// however often it runs; nodes that are not designed make `kelf calc`, `kelf checks` and `kelf report`
// exit with 4 and never read as steel; an axis distance of 0 is refused; stirrups in a slab thinner
// than the code admits them are a design that failed.
//
// Fixtures (tests/report/daten): a 6 × 4 m slab, C30/37 after EN 1992-1-1 with the recommended
// values, on walls along its four edges, axis distances 3 cm, permanent load in load case 1 and
// 3 kN/m² imposed in load case 2: 14 cm under 25 kN/m² (platte_14cm), the same with a column at
// (3, 1) (platte_14cm_stuetze), 10 cm under 80 kN/m² with the column (platte_10cm); and the slender
// strip of 16 cm with all four axis distances 0 (streifen_achsabstand_0).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;
using bericht_test::LiesDatei;

constexpr int kAbgewiesen = 1;
constexpr int kNichtBemessen = 4;
constexpr int kNichtErfuellt = 5;

class GespeicherteUrteile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        daten_ = fs::path(quelle) / "tests" / "report" / "daten";
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    std::string Kopiere(const std::string& name) {
        const std::string ziel = Pfad(name);
        fs::copy_file(daten_ / name, ziel, fs::copy_options::overwrite_existing);
        return ziel;
    }

    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }

    std::string Skript(const std::string& name, const std::string& text) {
        std::ofstream(Pfad(name)) << text;
        return Pfad(name);
    }

    // The combinations formed and the slab calculated; the calculation's exit code.
    int Berechne(const std::string& pos) {
        EXPECT_EQ(Kelf({"combinations", pos}, "komb.txt"), 0) << LiesDatei(Pfad("komb.txt"));
        return Kelf({"calc", pos}, "calc.txt");
    }

    fs::path daten_;
    os::PrivateTempFolder ordner_{"kelf-gespeicherte-urteile"};
};

std::unique_ptr<CKelfData> Lies(const std::string& pos) {
    auto m = std::make_unique<CKelfData>();
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos);
    EXPECT_NE(doc, 0u);
    if (doc == 0) return m;
    EXPECT_NE(m->ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    return m;
}

std::string Zwei(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Laid steel of bars ø (mm) at s (mm), by hand: π·ø²/4 mm² per bar, 1000/s bars per m, /100 → cm²/m.
double Verlegt(double phi, double s) {
    return std::numbers::pi * phi * phi / 4.0 * (1000.0 / s) / 100.0;
}

// The 14 cm slab under 25 kN/m² with a laying area Ø14/125 at the bottom and Ø12/150 at the top (the
// bar dialog takes no less than the design asks), the crack check for wk = 0.2 mm under the
// quasi-permanent LK 5 (1.0 G + 0.3 Q) and the deflection check: both fail. `kelf checks` says so and
// exits with 5 the first time and every time after, on the unchanged file as well, as `kelf report`
// does. By hand: li/d with d = 14 − 3 = 11 cm; Ø14/125 = π·1.4²/4·100/12.5 = 12.32 cm²/m,
// Ø12/150 = π·1.2²/4·100/15 = 7.54 cm²/m.
TEST_F(GespeicherteUrteile, ChecksGiveTheVerdictOfTheSavedResultsEveryTime) {
    const std::string pos = Kopiere("platte_14cm.qxx");
    ASSERT_EQ(Berechne(pos), 0) << LiesDatei(Pfad("calc.txt"));
    const std::string nachweise =
        "tab 7\n"
        "dialog CKelfAsSetzen\n"
        "cell 14206 1 1 14\ncell 14206 1 2 125\ncell 14206 2 1 14\ncell 14206 2 2 125\n"
        "cell 14207 1 1 12\ncell 14207 1 2 150\ncell 14207 2 1 12\ncell 14207 2 2 150\n"
        "ok\nend\n"
        "cell 14205 1 2 -0,1\ncell 14205 1 3 -0,1\ncell 14205 1 4 6,2\ncell 14205 1 5 4,2\n"
        "press 14213\n"
        "tree 14204 Lastkollektive\\LK [5]\n"
        "answer ok\nanswer ok\n"
        "press 14156\n"
        "press 14211\npress 14207\npress 14208\n"
        "ok\n";
    ASSERT_EQ(Kelf({"input", pos, "--script", Skript("nachweise.txt", nachweise)}, "input.txt"),
              kNichtErfuellt)
        << LiesDatei(Pfad("input.txt"));
    const auto m = Lies(pos);
    ASSERT_FALSE(m->Verformungen.IsEmpty());
    const double li = m->Verformungen.GetHead()->li;
    ASSERT_GT(li, 0.0);
    const double verhaeltnis = li / 0.11;  // li/d, d = 0.11 m

    const std::regex schlankheit(
        R"(Verformungsnachweis Platte 1: li/d = ([0-9.]+) > ([0-9.]+) nicht erfüllt)");
    const std::string riss =
        "Rissnachweis Verlegebereich 1: unten v a_s,vorh = " + Zwei(Verlegt(14.0, 125.0)) + " < a_s,erf = ";
    const std::string rissOben = "oben u a_s,vorh = " + Zwei(Verlegt(12.0, 150.0)) + " < a_s,erf = ";
    for (const char* lauf : {"erster.txt", "zweiter.txt", "dritter.txt"}) {
        SCOPED_TRACE(lauf);
        EXPECT_EQ(Kelf({"checks", pos}, lauf), kNichtErfuellt) << LiesDatei(Pfad(lauf));
        const std::string ausgabe = LiesDatei(Pfad(lauf));
        std::smatch s;
        ASSERT_TRUE(std::regex_search(ausgabe, s, schlankheit)) << ausgabe;
        EXPECT_NEAR(std::stod(s[1]), verhaeltnis, 0.01) << ausgabe;
        EXPECT_GT(std::stod(s[1]), std::stod(s[2]));
        EXPECT_NE(ausgabe.find(riss), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find(rissOben), std::string::npos) << ausgabe;
        EXPECT_EQ(ausgabe.find("Alle Nachweise erfüllt"), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("Nachweise nicht erfüllt (siehe Fehlerausgabe)"), std::string::npos)
            << ausgabe;
    }
    EXPECT_EQ(Kelf({"report", pos, "--out", Pfad("b.rtf")}, "report.txt"), kNichtErfuellt)
        << LiesDatei(Pfad("report.txt"));
}

// The 10 cm slab under 80 kN/m² with the column: nodes fail in bending and in shear (vEd > vRd,max at
// the column). The summary's largest values are designed ones, the failed nodes named apart; the
// tables print "n. b." with its legend, never the mark 1000.00 and never ",l"; `kelf checks` (no check
// stored) and `kelf report` exit with 4, as `kelf calc` does.
TEST_F(GespeicherteUrteile, NodesNotDesignedNeverReadAsSteelAndFailEveryCommand) {
    const std::string pos = Kopiere("platte_10cm.qxx");
    ASSERT_EQ(Berechne(pos), kNichtBemessen) << LiesDatei(Pfad("calc.txt"));
    const std::string calc = LiesDatei(Pfad("calc.txt"));
    std::smatch s;
    ASSERT_TRUE(std::regex_search(calc, s, std::regex(R"(Nicht bemessene Knoten: (\d+))"))) << calc;
    const int gesamt = std::stoi(s[1]);
    ASSERT_GT(gesamt, 0);
    ASSERT_TRUE(std::regex_search(calc, s, std::regex(R"(Biegung: (\d+))"))) << calc;
    const std::string biegung = s[1];
    EXPECT_EQ(calc.find("1000.00"), std::string::npos) << calc;
    // Each face: a designed value below the mark, and the failed nodes counted apart.
    for (const char* lage : {"unten u", "unten v", "oben u", "oben v"}) {
        const std::regex zeile(std::string("As,erf,max ") + lage +
                               "(?: = ([0-9.]+) cm²/m[^\\n]*|: kein Knoten bemessen); ohne die " + biegung +
                               " nicht bemessenen Knoten \\(Biegung\\)");
        ASSERT_TRUE(std::regex_search(calc, s, zeile)) << lage << "\n" << calc;
        if (s[1].matched) {
            EXPECT_LT(std::stod(s[1]), 1000.0) << lage;
        }
    }

    // No check stored: still not every node is designed.
    EXPECT_EQ(Kelf({"checks", pos}, "checks.txt"), kNichtBemessen) << LiesDatei(Pfad("checks.txt"));
    const std::string checks = LiesDatei(Pfad("checks.txt"));
    EXPECT_NE(checks.find("keine Nachweise gespeichert"), std::string::npos) << checks;
    EXPECT_NE(checks.find("Nicht bemessene Knoten (in den Bewehrungstabellen"), std::string::npos) << checks;
    EXPECT_NE(checks.find("Knoten nicht bemessen (siehe Fehlerausgabe)"), std::string::npos) << checks;

    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("b.rtf"), "--all"}, "report.txt"), kNichtBemessen)
        << LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(LiesDatei(Pfad("b.rtf")));
    EXPECT_EQ(text.find("1000.00"), std::string::npos);
    EXPECT_EQ(text.find("1000,00"), std::string::npos);
    EXPECT_NE(text.find("n. b. = nicht bemessen"), std::string::npos);
    int nb = 0, mitL = 0;
    for (const std::string& z : bericht_test::Zeilen(text))
        for (const std::string& c : bericht_test::Zellen(z)) {
            nb += c == "n. b." ? 1 : 0;
            mitL += c.find("n. b.,") != std::string::npos ? 1 : 0;
        }
    EXPECT_GT(nb, 0);
    EXPECT_EQ(mitL, 0);
}

// A strip whose four axis distances are 0: the design took 3 cm and the checks d = h. It is refused
// by name, and the file stays byte for byte.
TEST_F(GespeicherteUrteile, AxisDistanceZeroIsRefusedByPlateAndField) {
    const std::string pos = Kopiere("streifen_achsabstand_0.qxx");
    ASSERT_EQ(Kelf({"combinations", pos}, "komb.txt"), 0) << LiesDatei(Pfad("komb.txt"));
    const std::string vorher = LiesDatei(pos);
    EXPECT_EQ(Kelf({"calc", pos}, "calc.txt"), kAbgewiesen) << LiesDatei(Pfad("calc.txt"));
    const std::string calc = LiesDatei(Pfad("calc.txt"));
    for (const char* feld : {"Platte 1 Achsabstand unten u d1u (RegionCux): 0 cm ist kleiner als 0.5 cm",
                             "Platte 1 Achsabstand unten v d1v (RegionCuy): 0 cm",
                             "Platte 1 Achsabstand oben u d2u (RegionCox): 0 cm",
                             "Platte 1 Achsabstand oben v d2v (RegionCoy): 0 cm"})
        EXPECT_NE(calc.find(feld), std::string::npos) << feld << "\n" << calc;
    EXPECT_TRUE(LiesDatei(pos) == vorher);
}

// A laying area whose top bars do not fit the cover of the bundled example (EN 1992-1-1, recommended values,
// XC1, d2u = 3.10 cm): ø25 asks cnom = max(ø 25; cmin,dur 15; 10) + Δcdev 10 = 35 mm and an axis distance of
// 35 + 25 / 2 = 47.5 mm. The reinforcement dialog no longer lays such bars; a position that holds them
// (saved before, or written by another program: here bar 7 of the catalogue, ø25, in place of ø12) is
// refused by `kelf checks`, and the checks chapter refuses it too, so a script that runs the crack check
// fails at that line and saves nothing, rather than storing a check that every later command refuses.
TEST_F(GespeicherteUrteile, ChecksChapterRefusesBarsInsideTheCoverAsKelfChecksDoes) {
    const std::string pos = Pfad("deckenplatte.qxx");
    std::string text = LiesDatei(
        (daten_.parent_path().parent_path().parent_path() / "examples" / "deckenplatte.qxx").string());
    const std::size_t stab = text.find("aso_idDurch_u=\"3\"");
    ASSERT_NE(stab, std::string::npos);
    text.replace(stab, 17, "aso_idDurch_u=\"7\"");
    std::ofstream(pos, std::ios::binary) << text;
    EXPECT_EQ(Kelf({"checks", pos}, "checks.txt"), kAbgewiesen) << LiesDatei(Pfad("checks.txt"));
    const std::string vorher = LiesDatei(pos);
    const std::string skript = Skript("riss.txt", "tab 7\npress 14156\nok\n");
    EXPECT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), kAbgewiesen)
        << LiesDatei(Pfad("input.txt"));
    const std::string input = LiesDatei(Pfad("input.txt"));
    EXPECT_NE(input.find("Skript Zeile 2"), std::string::npos) << input;
    EXPECT_NE(input.find(
                  "Platte 1 Achsabstand oben u d2u (RegionCox): 3.10 cm ist kleiner als 4.75 cm = cnom 35 mm "
                  "+ ø 25 mm / 2"),
              std::string::npos)
        << input;
    EXPECT_TRUE(LiesDatei(pos) == vorher);
}

// The 14 cm slab with the column, under 45 kN/m², needs stirrups beside it. EN 1992-1-1, 9.3.2(1), admits
// shear reinforcement in slabs from h = 200 mm: the node counts as not designed, named in the summary and the
// report, and the commands exit with 4. The stirrups stay readable, marked "n. z.": by hand asw = vEd / (cot
// θ · z · fyd) with cot θ = 2.5, z = 0.9 · d = 0.9 · 0.11 m, fyd = 500 / 1.15 N/mm². The design basis states
// cot θ and z. At 20 cm the same column is no failure of this kind.
TEST_F(GespeicherteUrteile, StirrupsInASlabThinnerThanTheCodeAdmitsAreADesignThatFailed) {
    const std::string pos = Kopiere("platte_14cm_stuetze.qxx");
    ASSERT_EQ(Berechne(pos), kNichtBemessen) << LiesDatei(Pfad("calc.txt"));
    const std::string calc = LiesDatei(Pfad("calc.txt"));
    std::smatch s;
    ASSERT_TRUE(std::regex_search(
        calc, s,
        std::regex(
            R"(Bügel in Platten dünner als 20\.00 cm \(EN 1992-1-1, 9\.3\.2\(1\), nicht zulässig\): (\d+) \((\d+))")))
        << calc;
    const int knoten = std::stoi(s[2]);
    const auto m = Lies(pos);
    ASSERT_TRUE(m->HatErgebnisse());
    // Some combination asks stirrups there: their sum is asw of its vEd.
    const double fyd = 500.0 / 1.15, z = 0.9 * 0.11;
    int geprueft = 0;
    for (int k = 1; k < static_cast<int>(m->Kollektive.size()); ++k) {
        const int slot = m->AnzahlLastfaelle + k;
        const double asw =
            m->Ergebnis.Get(knoten, slot, rk::kAsStirrupsU) + m->Ergebnis.Get(knoten, slot, rk::kAsStirrupsV);
        if (!(asw > 0.05)) continue;
        const double ved = std::fabs(m->Ergebnis.Get(knoten, slot, rk::kVed)) / 1000.0;  // MN/m
        EXPECT_NEAR(asw, ved / (2.5 * z * fyd) * 1e4, 0.1) << "LK " << k;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 0);

    EXPECT_EQ(Kelf({"checks", pos}, "checks.txt"), kNichtBemessen) << LiesDatei(Pfad("checks.txt"));
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("b.rtf"), "--all"}, "report.txt"), kNichtBemessen)
        << LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(LiesDatei(Pfad("b.rtf")));
    EXPECT_NE(text.find("Bügel nötig"), std::string::npos);
    EXPECT_NE(text.find("Querkraftbewehrung erst ab einer Plattendicke von 20 cm zulässig, EN 1992-1-1, "
                        "9.3.2(1)"),
              std::string::npos);
    EXPECT_NE(text.find("n. z. = nicht zulässig"), std::string::npos);
    EXPECT_NE(text.find(" n. z."), std::string::npos);
    EXPECT_NE(text.find("Druckstrebenneigung cot θ = 2.50 (θ = 21.8°), innerer Hebelarm z = 0.9·d"),
              std::string::npos);

    // The same slab 20 cm thick.
    std::string dick = LiesDatei(daten_ / "platte_14cm_stuetze.qxx");
    dick.replace(dick.find("RegionDicke=\"14\""), 16, "RegionDicke=\"20\"");
    const std::string pos20 = Pfad("platte_20cm.qxx");
    std::ofstream(pos20) << dick;
    Berechne(pos20);
    EXPECT_EQ(LiesDatei(Pfad("calc.txt")).find("Bügel in Platten dünner"), std::string::npos)
        << LiesDatei(Pfad("calc.txt"));
}

}  // namespace
