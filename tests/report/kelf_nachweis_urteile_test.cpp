// Checks that are not fulfilled, through `kelf`: the verdict beside the value, the list on the
// report's first page and the exit code of `kelf input` and `kelf report`; the crack check against
// the steel laid; laying areas kept by a calculation; the calculation-document switch of one run.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/settings/reg_settings.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;
using bericht_test::LiesDatei;

constexpr int kNichtErfuellt = 5;

// EN 1992-1-1 (7.16), K = 1: fck in N/mm², rho the tension reinforcement ratio.
double Grenze716(double fck, double rho) {
    const double w = std::sqrt(fck), rho0 = 1e-3 * w;
    if (rho <= rho0) return 11.0 + 1.5 * w * rho0 / rho + 3.2 * w * std::pow(rho0 / rho - 1.0, 1.5);
    return 11.0 + 1.5 * w * rho0 / rho;
}

// Laid steel of bars ø (mm) at s (mm), by hand: π·ø²/4 mm² per bar, 1000/s bars per m, /100 → cm²/m.
double Verlegt(double phi, double s) {
    return std::numbers::pi * phi * phi / 4.0 * (1000.0 / s) / 100.0;
}

class KelfNachweisUrteile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        quelle_ = quelle;
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    std::string Kopiere(const fs::path& von) {
        const std::string ziel = Pfad(von.filename().string());
        fs::copy_file(von, ziel, fs::copy_options::overwrite_existing);
        return ziel;
    }

    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }

    std::string Skript(const std::string& name, const std::string& text) {
        std::ofstream(Pfad(name)) << text;
        return Pfad(name);
    }

    // The calculated example (its combinations stored with it).
    std::string Beispiel() {
        const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "deckenplatte.qxx");
        EXPECT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << LiesDatei(Pfad("calc.txt"));
        return pos;
    }

    std::string quelle_;
    os::PrivateTempFolder ordner_{"kelf-urteile"};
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

std::int32_t Rechendokument() {
    std::int32_t wert = -1;
    settings::CRegSettings().ReadLong("", "bWemo", &wert, 0);
    return wert;
}

// A strip of 6 × 1.5 m, 19 cm (axis distances 3 cm: d = 16 cm), C30/37 after EN 1992-1-1, spanning
// between its two short edges under 7 + 5 kN/m²: li/d about 6/0.16 = 37.5, far above what (7.16)
// allows at the strip's reinforcement ratio.
TEST_F(KelfNachweisUrteile, SlendernessThatFailsIsSaidBesideItsValueOnTheFirstPageAndByTheExitCode) {
    const std::string pos =
        Kopiere(fs::path(quelle_) / "tests" / "report" / "daten" / "schlanker_streifen.qxx");
    ASSERT_EQ(Kelf({"combinations", pos}, "komb.txt"), 0) << LiesDatei(Pfad("komb.txt"));
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << LiesDatei(Pfad("calc.txt"));
    const std::string skript = Skript("verformung.txt", "tab 7\npress 14211\npress 14207\npress 14208\nok\n");
    ASSERT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), kNichtErfuellt)
        << LiesDatei(Pfad("input.txt"));
    const std::string eingabe = LiesDatei(Pfad("input.txt"));
    EXPECT_NE(eingabe.find("Verformungsnachweis Platte 1: li/d = "), std::string::npos) << eingabe;
    EXPECT_NE(eingabe.find("nicht erfüllt"), std::string::npos) << eingabe;

    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 630000}));
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("s.rtf")}, "report.txt"), kNichtErfuellt)
        << LiesDatei(Pfad("report.txt"));
    EXPECT_NE(LiesDatei(Pfad("report.txt")).find("Verformungsnachweis Platte 1"), std::string::npos);
    const std::vector<std::string> zeilen =
        bericht_test::Zeilen(bericht_test::RtfText(LiesDatei(Pfad("s.rtf"))));
    // The row of plate 1: Platte | Anforderung | M-Fläche | li | Ri. | h | d | as,erf | ρ | ρ0 | Ergebnis.
    std::vector<std::string> zeile;
    for (const std::string& z : zeilen)
        if (const auto c = bericht_test::Zellen(z); c.size() == 11 && c[0] == "1") zeile = c;
    ASSERT_EQ(zeile.size(), 11u);
    EXPECT_EQ(zeile[1], "li/d < EC2 (7.16)");
    const double li = bericht_test::Zahl(zeile[3]), d = bericht_test::Zahl(zeile[6]) / 100.0;
    const double rho = bericht_test::Zahl(zeile[8]) / 100.0;
    EXPECT_NEAR(li, 6.0, 0.6);
    EXPECT_DOUBLE_EQ(d, 0.16);
    // The verdict with li/d and the limit by hand from the printed li, d and ρ (three decimals of a
    // percentage: the limit to about ±0.05).
    const double verhaeltnis = li / d, grenze = Grenze716(30.0, rho);
    ASSERT_GT(verhaeltnis, grenze + 1.0);
    const std::string ergebnis = zeile[10];
    ASSERT_NE(ergebnis.find(" > "), std::string::npos) << ergebnis;
    // li printed to 0.005 m: li/d to ±0.03.
    EXPECT_NEAR(std::stod(ergebnis), verhaeltnis, 0.04) << ergebnis;
    EXPECT_NEAR(std::stod(ergebnis.substr(ergebnis.find(" > ") + 3)), grenze, 0.05) << ergebnis;
    EXPECT_NE(ergebnis.find("nicht erfüllt"), std::string::npos) << ergebnis;
    // The first page lists it before any chapter.
    const auto liste = std::find(zeilen.begin(), zeilen.end(), "Nicht erfüllte Nachweise:");
    ASSERT_NE(liste, zeilen.end());
    ASSERT_NE(liste + 1, zeilen.end());
    EXPECT_EQ((liste + 1)->rfind("Verformungsnachweis Platte 1: li/d = ", 0), 0u) << *(liste + 1);
    EXPECT_LT(liste - zeilen.begin(),
              std::find(zeilen.begin(), zeilen.end(), "Verformungsberechnung") - zeilen.begin());
}

// The example with Ø10/300 at the bottom and Ø12/150 at the top laid (a thicker top bar would need more
// than the 3.1 cm axis distance: cnom = max(ø; 15; 10) + 10 mm, ø16: 26 + 8 = 34 mm > 31 mm), crack width
// 0.2 mm, LK 5: the steel laid at the bottom, 2.62 cm²/m, is less than the crack reinforcement the check
// asks for; the check fails and says where. Bars chosen in the dialog are not a check: "OK" stays off until
// one runs.
TEST_F(KelfNachweisUrteile, CrackCheckComparesWithTheSteelLaid) {
    const std::string pos = Beispiel();
    // The calculation kept the example's area with its bars: a new choice replaces them.
    const std::string staebe =
        "tab 7\n"
        "dialog CKelfAsSetzen\n"
        "cell 14206 1 1 10\ncell 14206 1 2 300\ncell 14206 2 1 10\ncell 14206 2 2 300\n"
        "cell 14207 1 1 12\ncell 14207 1 2 150\ncell 14207 2 1 12\ncell 14207 2 2 150\n"
        "ok\nend\n"
        "cell 14205 1 1\n";
    ASSERT_EQ(Kelf({"input", pos, "--script", Skript("staebe.txt", staebe + "ok\n")}, "staebe.log"), 0)
        << LiesDatei(Pfad("staebe.log"));
    {
        const auto m = Lies(pos);
        ASSERT_EQ(m->Verlegebereiche.GetCount(), 1u);
        const CKelfVerlegebereich& b = *m->Verlegebereiche.GetHead();
        EXPECT_NEAR(b.asu_gew_u, Verlegt(10.0, 300.0), 1e-9);  // 2.618
        EXPECT_NEAR(b.aso_gew_v, Verlegt(12.0, 150.0), 1e-9);  // 7.540
        EXPECT_EQ(b.Fertig, 0);
        EXPECT_EQ(b.Gerechnet, 0);
    }
    // The check's two messages (area not passed, the layers short of steel) are confirmed.
    const std::string riss =
        "tab 7\npress 14213\ntree 14204 Lastkollektive\\LK [5]\nanswer ok\nanswer ok\npress 14156\nok\n";
    ASSERT_EQ(Kelf({"input", pos, "--script", Skript("riss.txt", riss)}, "riss.log"), kNichtErfuellt)
        << LiesDatei(Pfad("riss.log"));
    EXPECT_NE(LiesDatei(Pfad("riss.log"))
                  .find("Rissnachweis Verlegebereich 1: unten u a_s,vorh = 2.62 < a_s,erf = "),
              std::string::npos)
        << LiesDatei(Pfad("riss.log"));
    {
        const auto m = Lies(pos);
        const CKelfVerlegebereich& b = *m->Verlegebereiche.GetHead();
        EXPECT_EQ(b.Gerechnet, 1);
        EXPECT_EQ(b.Fertig, 0);
    }
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 620000}));
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("r.rtf")}, "report.txt"), kNichtErfuellt)
        << LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(LiesDatei(Pfad("r.rtf")));
    bericht_test::ErwarteInFolge(
        text, {"Nicht erfüllte Nachweise:", "Rissnachweis Verlegebereich 1:", "Rissnachweis Global"});
    // The table's a_s,vorh is the steel laid: bottom u and v 2.62, top u and v 7.54 (by hand above).
    std::vector<std::vector<std::string>> reihen;
    for (const std::string& z : bericht_test::Zeilen(text))
        if (const auto c = bericht_test::Zellen(z); c.size() == 13 && c[0] == "1") reihen.push_back(c);
    ASSERT_EQ(reihen.size(), 4u) << text;
    for (std::size_t j = 0; j < 4; ++j) {
        const double laid = j < 2 ? Verlegt(10.0, 300.0) : Verlegt(12.0, 150.0);
        EXPECT_NEAR(bericht_test::Zahl(reihen[j][9]), laid, 0.005) << j;
    }
    EXPECT_NE(text.find("cm²/m erforderlich, a"), std::string::npos) << text;
    EXPECT_NE(text.find("Verlegebereich 1: Rissnachweis nicht erfüllt"), std::string::npos);
}

// A calculation keeps the laying area with the bars the engineer chose (aso_gew_u 7.54 cm²/m, Ø12/150:
// π·12²/4·10/150 = 7.540), lays it on the new mesh, and says its check must be run again; the report
// says the check was not run on these results.
TEST_F(KelfNachweisUrteile, CalculationKeepsLayingAreasAndMarksTheirCheckNotRun) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "deckenplatte.qxx");
    const auto vorher = Lies(pos);
    ASSERT_EQ(vorher->Verlegebereiche.GetCount(), 1u);
    ASSERT_NEAR(vorher->Verlegebereiche.GetHead()->aso_gew_u, 7.54, 0.005);
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << LiesDatei(Pfad("calc.txt"));
    const std::string calc = LiesDatei(Pfad("calc.txt"));
    EXPECT_NE(calc.find("Gelöschte Nachweise (mit den neuen Ergebnissen neu zu führen): Rissnachweis "
                        "(Verlegebereich 1 mit den gewählten Stäben behalten)"),
              std::string::npos)
        << calc;
    const auto m = Lies(pos);
    ASSERT_EQ(m->Verlegebereiche.GetCount(), 1u);
    const CKelfVerlegebereich& a = *vorher->Verlegebereiche.GetHead();
    const CKelfVerlegebereich& b = *m->Verlegebereiche.GetHead();
    for (const auto feld :
         {&CKelfVerlegebereich::aso_gew_u, &CKelfVerlegebereich::aso_gew_v, &CKelfVerlegebereich::asu_gew_u,
          &CKelfVerlegebereich::asu_gew_v, &CKelfVerlegebereich::StartX, &CKelfVerlegebereich::StartY,
          &CKelfVerlegebereich::DeltaX, &CKelfVerlegebereich::DeltaY})
        EXPECT_DOUBLE_EQ(b.*feld, a.*feld);
    EXPECT_EQ(b.aso_idDurch_u, a.aso_idDurch_u);
    EXPECT_EQ(b.aso_abst_u, a.aso_abst_u);
    EXPECT_EQ(b.Gerechnet, 0);
    EXPECT_EQ(b.Fertig, 0);
    // On the new mesh, with the new results' requirement.
    EXPECT_FALSE(b.Knotendaten.empty());
    EXPECT_GT(b.aso_req_v, 0.0);
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 620000}));
    EXPECT_EQ(Kelf({"report", pos, "--out", Pfad("k.rtf")}, "report.txt"), 3)
        << LiesDatei(Pfad("report.txt"));
    EXPECT_NE(bericht_test::RtfText(LiesDatei(Pfad("k.rtf")))
                  .find("Der Rissnachweis Global wurde nach der letzten Berechnung nicht neu geführt."),
              std::string::npos);
}

// `kelf input --rechendokument an` with a script of only "ok": the user's setting is as it was
// afterwards, the laying area with its bars and the deflection check stay. Opening the calculation
// document (the example has none) shows it and changes nothing: the file stays byte for byte, whether
// the editor's chapter was shown or another, and the report keeps its results.
TEST_F(KelfNachweisUrteile, CalculationDocumentSwitchOfOneRunChangesNeitherModelNorSetting) {
    const std::string pos = Beispiel();
    const std::string skript =
        (fs::path(quelle_) / "examples" / "aufbau" / "deckenplatte-3-nachweise.txt").string();
    ASSERT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), 0) << LiesDatei(Pfad("input.txt"));
    const std::int32_t vorher = Rechendokument();
    const auto a = Lies(pos);
    const std::string bytes = LiesDatei(pos);
    for (const char* text : {"ok\n", "tab 0\nok\n", "tab 7\nok\n"}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(
            Kelf({"input", pos, "--script", Skript("nur.txt", text), "--rechendokument", "an"}, "an.txt"), 0)
            << LiesDatei(Pfad("an.txt"));
        EXPECT_EQ(Rechendokument(), vorher);
        EXPECT_TRUE(LiesDatei(pos) == bytes) << "the position changed without an edit";
    }
    const auto b = Lies(pos);
    EXPECT_EQ(b->Verlegebereiche.GetCount(), a->Verlegebereiche.GetCount());
    EXPECT_EQ(b->Verformungen.GetCount(), a->Verformungen.GetCount());
    EXPECT_EQ(b->Robustheit.size(), a->Robustheit.size());
    EXPECT_TRUE(b->HatErgebnisse());
    EXPECT_EQ(b->Verlegebereiche.GetHead()->aso_gew_u, a->Verlegebereiche.GetHead()->aso_gew_u);
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 620000}));
    EXPECT_EQ(Kelf({"report", pos, "--out", Pfad("w.rtf")}, "report.txt"), 0)
        << LiesDatei(Pfad("report.txt"));
    EXPECT_EQ(LiesDatei(Pfad("report.txt")).find("nach der Berechnung geändert"), std::string::npos)
        << LiesDatei(Pfad("report.txt"));
}

// A calculation marks the example's checks as not run on its results; `kelf checks` runs all of them
// again in one step: the crack check of the laying area with the bars kept (Ø10/150 bottom, Ø12/150 top,
// wk 0.3 mm: fulfilled), the deflection check with the requirement it had, and the robustness
// reinforcement, by hand after EN 1992-1-1 (9.1N) for C30/37, B500, each layer with its own d = 20 cm −
// its axis distance: 0.26·2.9/500·100·d = 0.1508·d (above 0.13·d), bottom u d 17.0: 2.5636, bottom v
// 16.0: 2.4128, top u 16.9: 2.5485, top v 15.7: 2.3676 cm²/m. The report then names no check as
// not run. With too little steel laid the same step says the crack check is not fulfilled (exit 5);
// without results that belong to the input nothing runs (exit 3, the file byte for byte).
TEST_F(KelfNachweisUrteile, OneStepRunsEveryStoredCheckAgainOnTheNewResults) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "deckenplatte.qxx");
    const auto vorher = Lies(pos);
    ASSERT_FALSE(vorher->Verformungen.IsEmpty());
    ASSERT_FALSE(vorher->Robustheit.empty());
    const int anforderung = vorher->Verformungen.GetHead()->Typ;
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << LiesDatei(Pfad("calc.txt"));
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 620000, 630000, 640000}));
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("vor.rtf")}, "vor.txt"), 3) << LiesDatei(Pfad("vor.txt"));
    bericht_test::ErwarteInFolge(
        bericht_test::RtfText(LiesDatei(Pfad("vor.rtf"))),
        {"Der Rissnachweis Global wurde nach der letzten Berechnung nicht neu geführt.",
         "Der Verformungsnachweis wurde nach der letzten Berechnung nicht neu geführt.",
         "Der Nachweis der Robustheitsbewehrung wurde nach der letzten Berechnung nicht "
         "neu geführt."});

    ASSERT_EQ(Kelf({"checks", pos}, "checks.txt"), 0) << LiesDatei(Pfad("checks.txt"));
    const std::string ausgabe = LiesDatei(Pfad("checks.txt"));
    EXPECT_NE(
        ausgabe.find("Nachweise neu geführt: Rissnachweis (1 von 1 Verlegebereichen), Verformungsnachweis, "
                     "Robustheitsbewehrung"),
        std::string::npos)
        << ausgabe;
    {
        const auto m = Lies(pos);
        const CKelfVerlegebereich& b = *m->Verlegebereiche.GetHead();
        EXPECT_EQ(b.Gerechnet, 1);
        EXPECT_EQ(b.Fertig, 1);
        EXPECT_EQ(b.asu_abst_u, 150);
        ASSERT_FALSE(m->Verformungen.IsEmpty());
        EXPECT_EQ(m->Verformungen.GetHead()->Typ, anforderung);
        EXPECT_GT(m->Verformungen.GetHead()->li, 0.0);
        ASSERT_EQ(m->Robustheit.size(), 1u);
        const CKelfRobustheit& r = m->Robustheit[0];
        ASSERT_TRUE(r.lagen.has_value());
        const std::array<double, 4> d = {17.0, 16.0, 16.9, 15.7};
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(r.AsDerLage(j), 0.26 * 2.9 / 500.0 * 100.0 * d[static_cast<std::size_t>(j)], 1e-3)
                << j;
        EXPECT_NEAR(r.as, 2.5636, 1e-3);  // the largest, bottom u
    }
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("nach.rtf")}, "nach.txt"), 0) << LiesDatei(Pfad("nach.txt"));
    EXPECT_EQ(bericht_test::RtfText(LiesDatei(Pfad("nach.rtf"))).find("nicht neu geführt"),
              std::string::npos);

    // Too little steel laid: the calculation marks the check not run again, the one step fails it.
    const std::string staebe =
        "tab 7\n"
        "dialog CKelfAsSetzen\n"
        "cell 14206 1 1 10\ncell 14206 1 2 300\ncell 14206 2 1 10\ncell 14206 2 2 300\n"
        "cell 14207 1 1 12\ncell 14207 1 2 150\ncell 14207 2 1 12\ncell 14207 2 2 150\n"
        "ok\nend\n"
        "cell 14205 1 1\nok\n";
    ASSERT_EQ(Kelf({"input", pos, "--script", Skript("staebe.txt", staebe)}, "staebe.log"), 0)
        << LiesDatei(Pfad("staebe.log"));
    ASSERT_EQ(Kelf({"calc", pos}, "calc2.txt"), 0) << LiesDatei(Pfad("calc2.txt"));
    EXPECT_NE(LiesDatei(Pfad("calc2.txt")).find("Verformungsnachweis, Robustheitsbewehrung"),
              std::string::npos)
        << LiesDatei(Pfad("calc2.txt"));
    ASSERT_EQ(Kelf({"checks", pos}, "checks2.txt"), kNichtErfuellt) << LiesDatei(Pfad("checks2.txt"));
    EXPECT_NE(LiesDatei(Pfad("checks2.txt"))
                  .find("Rissnachweis Verlegebereich 1: unten u a_s,vorh = 2.62 < a_s,erf = "),
              std::string::npos)
        << LiesDatei(Pfad("checks2.txt"));
    EXPECT_EQ(Lies(pos)->Verlegebereiche.GetHead()->Fertig, 0);
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("r.rtf")}, "r.txt"), kNichtErfuellt)
        << LiesDatei(Pfad("r.txt"));

    // A position without results: nothing runs, nothing is written.
    const std::string streifen =
        Kopiere(fs::path(quelle_) / "tests" / "report" / "daten" / "schlanker_streifen.qxx");
    const std::string unberechnet = LiesDatei(streifen);
    EXPECT_EQ(Kelf({"checks", streifen}, "ohne.txt"), 3) << LiesDatei(Pfad("ohne.txt"));
    EXPECT_NE(LiesDatei(Pfad("ohne.txt")).find("zuerst kelf calc"), std::string::npos);
    EXPECT_TRUE(LiesDatei(streifen) == unberechnet);
}

}  // namespace
