// The report as its checker reads it, through `kelf calc` and `kelf report`: a case the calculation
// left invalid prints no value, a chapter without content is one line, a punching point its check
// refuses is named and makes the report exit 3, every page heads the position, the date and its
// page count, and the design basis states what the numbers mean.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "graphics/ergebnis_ansicht.h"
#include "platform/os/folders.h"
#include "platform/rtfx/rtfx.h"
#include "report/rtf_ausgabe.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

bool Hat(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The documented 5 × 4 m slab of docs/position-format.md (the position with its corner (5, 4)).
std::string DokumentiertePlatte(const std::string& text) {
    for (std::size_t a = text.find("<root "); a != std::string::npos; a = text.find("<root ", a + 1)) {
        const std::size_t e = text.find("</root>", a);
        if (e == std::string::npos) break;
        std::string position = text.substr(a, e + 7 - a);
        if (position.find("XKoord=\"5\" YKoord=\"4\"") != std::string::npos) return position;
    }
    return {};
}

class KelfBerichtPruefer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        quelle_ = quelle;
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }

    std::string Text(const std::string& rtf) {
        return bericht_test::RtfText(bericht_test::LiesDatei(Pfad(rtf)));
    }

    std::string Schreibe(const std::string& name, const std::string& text) {
        std::ofstream(Pfad(name)) << text;
        return Pfad(name);
    }

    std::string PunchingSeite(const std::string& knopf,
                              const std::function<void(std::string&)>& aendern = {});

    std::string quelle_;
    os::PrivateTempFolder ordner_{"kelf-pruefer"};
};

// The documented slab on soil alone with tension springs switched off (BettungsID 2), no supports,
// and a load case 3 that lifts it (−10 kN/m² against 6.5 kN/m² of load case 1): load case 3 has no
// active spring and is invalid, as are the combinations where it outweighs the dead load.
std::string GehobenePlatte(std::string position) {
    const auto weg = [&](const std::string& von, const std::string& bis) {
        const std::size_t a = position.find(von);
        if (a == std::string::npos) return;
        position.erase(a, position.find(bis, a) + bis.size() - a);
    };
    weg("<Auflager>", "</Auflager>");
    const auto nach = [&](const std::string& stelle, const std::string& neu) {
        position.insert(position.find(stelle) + stelle.size(), neu);
    };
    nach("Lasttext=\"Nutzlast\" LastTyp=\"3\" Pza=\"2\" Liste=\"1\"/>",
         "\n      <LastDaten LastNummer=\"4\" LastFallnummer=\"3\" Lasttext=\"Auftrieb\" LastTyp=\"3\" "
         "Pza=\"-10\" Liste=\"1\"/>");
    nach("<lastfall lf=\"2\" einw=\"2\"/>", "\n        <lastfall lf=\"3\" einw=\"3\"/>");
    nach("indexGruppeHHHH=\"1\" indexKategorie=\"1\"/>",
         "\n        <einwirkung einw=\"3\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexKategorie=\"1\"/>");
    position.insert(position.find("  </input>"),
                    "    <Bettung BettungsID=\"2\">\n      <BettungsDaten>\n        <BettungsWerte "
                    "Nummer=\"1\" BodenName=\"Kies\" RegionsListe=\"1\" Bettungsziffer=\"20000\"/>\n"
                    "      </BettungsDaten>\n    </Bettung>\n");
    return position;
}

TEST_F(KelfBerichtPruefer, InvalidCaseAndMissingSupportsPrintOneLineEachAndTheReportExits3) {
    const std::string doku = DokumentiertePlatte(
        bericht_test::LiesDatei((fs::path(quelle_) / "docs" / "position-format.md").string()));
    ASSERT_FALSE(doku.empty());
    const std::string pos = Schreibe("gehoben.qxx", GehobenePlatte(doku));
    ASSERT_EQ(Kelf({"combinations", pos}, "k.txt"), 0) << bericht_test::LiesDatei(Pfad("k.txt"));
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 3) << bericht_test::LiesDatei(Pfad("calc.txt"));

    ASSERT_EQ(Kelf({"report", pos, "--all", "--out", Pfad("g.rtf")}, "report.txt"), 3)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string text = Text("g.rtf");

    // Load case 3: one line per chapter where its tables and pictures would stand, no value of it.
    EXPECT_TRUE(Hat(text, "Lastfall 3: ungültig, ohne Ergebnisse")) << text.substr(0, 3000);
    for (const char* nie : {"Lastfall 3 alle Knotenwerte", "Lastfall 3 max/min", "Lastfall 3: alle Werte",
                            "Lastfall 3 alle Werte", "Lastfall 3 (Beachte"})
        EXPECT_FALSE(Hat(text, nie)) << nie;
    // Load cases 1 and 2 keep their tables.
    EXPECT_TRUE(Hat(text, "Lastfall 1 alle Knotenwerte"));

    // No supports: one line each, no headings over empty tables, no averaging form.
    for (const char* zeile :
         {"Lagerung: keine Lager (die Platte ruht allein auf der Bettung).", "Auflagerkräfte: keine Lager",
          "Auflagerreaktionen: keine Lager", "Gemittelte Auflagerreaktionen: keine Lager"})
        EXPECT_TRUE(Hat(text, zeile)) << zeile;
    for (const char* nie : {"Extremum max/min pro Lager", "Mittelungsform", "Vorzeichen der Auflagergrößen"})
        EXPECT_FALSE(Hat(text, nie)) << nie;

    // A raft is headed as such on every page.
    EXPECT_TRUE(Hat(text, "Bodenplatte (elastisch gebettet)"));
    EXPECT_FALSE(Hat(text, "Hochbaudeckenplatte"));
}

// A punching point without loads: `kelf punch` refuses it, and the report names it in one line in
// place of its piece and exits 3 as well.
TEST_F(KelfBerichtPruefer, PunchingPointWithoutLoadsIsNamedAndTheReportExits3) {
    const std::string pos = Pfad("deckenplatte.qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos);
    // A second point, at the beam's start (point 5), with no loads chosen.
    const std::string skript = Schreibe("punkt.txt", "tab 8\ncell 14308 2 1 Punkt 5\nok\n");
    ASSERT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), 0)
        << bericht_test::LiesDatei(Pfad("input.txt"));
    ASSERT_EQ(Kelf({"punch", pos}, "punch.txt"), 3) << bericht_test::LiesDatei(Pfad("punch.txt"));
    ASSERT_TRUE(Hat(bericht_test::LiesDatei(Pfad("punch.txt")), "Keine Lasten vorhanden"));

    ASSERT_EQ(Kelf({"report", pos, "--all", "--out", Pfad("d.rtf")}, "report.txt"), 3)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    EXPECT_TRUE(Hat(bericht_test::LiesDatei(Pfad("report.txt")), "Durchstanzpunkte ohne Nachweis"));
    const std::string text = Text("d.rtf");
    EXPECT_TRUE(Hat(text, "Durchstanzpunkt 5: keine Lasten - kein Nachweis geführt.")) << text;
    EXPECT_FALSE(Hat(text, "Keine Lasten vorhanden"));
    // The point with its loads is checked as before.
    EXPECT_TRUE(Hat(text, "Eingabedaten für Durchstanznachweis am Plattenpunkt"));
}

// Every page heads the position's name, the day and "Seite n von m", m the number of pages
// LibreOffice lays out; the design basis says what its numbers mean.
TEST_F(KelfBerichtPruefer, PagesHeadPositionDateAndCountAndTheDesignBasisStatesItsRules) {
    const std::string pos = Pfad("deckenplatte.qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos);
    const int rc = Kelf({"report", pos, "--pdf"}, "report.txt");
    ASSERT_EQ(rc, 0) << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string heute = kelf::bericht::Datumstext(std::chrono::system_clock::now());

    const std::string text = Text("deckenplatte.rtf");
    // The statements, with the numbers a checker recomputes: C30/37 under EN 1992-1-1 with the
    // recommended αcc = 1.0 and γc = 1.5: fcd = 30/1.5 = 20.00 N/mm²; B500B: fyd = 500/1.15 = 434.78.
    bericht_test::ErwarteInFolge(
        text, {"Bemessungsgrundlagen", "Angaben zu Bemessung und Ergebnissen",
               "Normen in der umgesetzten Fassung: EN 1992-1-1:2004", "EN 1990:2002",
               "= 1.00·30.00/1.50 = 20.00 N/mm²", "= 500.00/1.15 = 434.78 N/mm²", "Rissbreite: w",
               "= 0.3 mm vom Anwender vorgegeben", "Extremwerttabellen:", "größten Betrag",
               "Vorzeichen:", "Netz: größte Elementseitenlänge"});
    // Each layer at its own axis distance, the inner layer of a face (v) a bar further in, and the
    // exposure class with its cover, which every layer holds: XC1 under the recommended values gives
    // cnom = max(ø; cmin,dur 15; 10) + Δcdev 10 = 25 mm (EN 1992-1-1, Table 4.4N, S4); bottom ø10: u
    // 25 + 5 = 30 ≤ 30 mm, v 25 + 10 + 5 = 40 ≤ 40 mm; top ø12: u 25 + 6 = 31 ≤ 31 mm, v 25 + 12 + 6 =
    // 43 ≤ 43 mm. Nothing is left for the signer to check.
    EXPECT_TRUE(Hat(text, "1 | 20.00 | C30/37 | B500B | 1.50 | 1.15 | 3.00 | 4.00 | 3.10 | 4.30 | XC1 |"))
        << text;
    bericht_test::ErwarteInFolge(
        text, {"Betondeckung nach den Expositionsklassen XC1: c", "nom = 25 mm", "Tabelle 4.4N",
               "Die Achsabstände enthalten dazu den halben Stabdurchmesser"});
    EXPECT_FALSE(Hat(text, "markierten Achsabstände"));
    EXPECT_FALSE(Hat(text, "die sich kreuzenden Lagen"));
    EXPECT_FALSE(Hat(text, "bitte prüfen")) << text;
    // The example's mesh size is given in the position (0.5 m).
    EXPECT_TRUE(Hat(text, "vom Anwender vorgegeben")) << text;

    if (!fs::exists(Pfad("deckenplatte.pdf"))) GTEST_SKIP() << "LibreOffice fehlt: kein PDF";
    os::RunOptions o;
    o.timeout = std::chrono::seconds(60);
    o.stdoutFile = Pfad("info.txt");
    ASSERT_EQ(os::RunProcess({"pdfinfo", Pfad("deckenplatte.pdf")}, o).exitCode, 0);
    const std::string info = bericht_test::LiesDatei(Pfad("info.txt"));
    const std::size_t p = info.find("Pages:");
    ASSERT_NE(p, std::string::npos) << info;
    const int seiten = std::atoi(info.c_str() + p + 6);
    ASSERT_GT(seiten, 3);
    o.stdoutFile = Pfad("pdf.txt");
    ASSERT_EQ(os::RunProcess({"pdftotext", "-enc", "UTF-8", Pfad("deckenplatte.pdf"), "-"}, o).exitCode, 0);
    const std::string pdf = bericht_test::LiesDatei(Pfad("pdf.txt"));
    // Each page's head, first and last.
    for (const int n : {1, 2, seiten}) {
        const std::string kopf = "Seite " + std::to_string(n) + " von " + std::to_string(seiten);
        EXPECT_TRUE(Hat(pdf, kopf)) << kopf;
    }
    EXPECT_FALSE(Hat(pdf, "Seite " + std::to_string(seiten + 1)));
    std::size_t tage = 0;
    for (std::size_t a = pdf.find(heute); a != std::string::npos; a = pdf.find(heute, a + 1)) ++tage;
    EXPECT_EQ(tage, static_cast<std::size_t>(seiten)) << "das Datum auf jeder Seite";
    std::size_t namen = 0;
    for (std::size_t a = pdf.find("deckenplatte"); a != std::string::npos;
         a = pdf.find("deckenplatte", a + 1))
        ++namen;
    EXPECT_GE(namen, static_cast<std::size_t>(seiten));
    EXPECT_TRUE(Hat(pdf, "Hochbaudeckenplatte"));
}

// The number after `vor` in the first line holding `zeile` (NaN when there is none).
double ZahlNach(const std::string& text, const std::string& zeile, const std::string& vor) {
    std::size_t a = text.find(zeile);
    if (a == std::string::npos) return std::nan("");
    const std::size_t e = text.find('\n', a);
    const std::string z = text.substr(a, e == std::string::npos ? std::string::npos : e - a);
    const std::size_t p = z.find(vor);
    if (p == std::string::npos) return std::nan("");
    std::smatch m;
    const std::string rest = z.substr(p + vor.size());
    if (!std::regex_search(rest, m, std::regex("-?[0-9]+\\.[0-9]+"))) return std::nan("");
    return std::stod(m.str());
}

// The page head with the position: "Seite n von m" where the document starts at page 1, "Seite n"
// alone where it continues another's numbering (NUMPAGES would count its own pages only); the page
// number then stands in the head, not twice.
TEST(SeitenKopf, CountsPagesOnlyFromPageOne) {
    os::PrivateTempFolder ordner("kelf-kopf");
    ASSERT_TRUE(ordner.valid());
    for (const int start : {1, 12}) {
        const std::string pfad = (ordner.path() / ("k" + std::to_string(start) + ".rtf")).string();
        rtfx::Writer w;
        ASSERT_EQ(w.BeginDocument(pfad, start,
                                  rtfx::HeaderBlock({"Name=QX-KELF", "Titel=Bodenplatte", "Version=V 1.00",
                                                     "Position=Position p7", "Datum=17.12.2026"})),
                  rtfx::Status::Ok);
        w.WriteParagraph(0, "Text");
        ASSERT_EQ(w.EndDocument(), rtfx::Status::Ok);
        const std::string rtf = bericht_test::LiesDatei(pfad);
        EXPECT_TRUE(Hat(rtf, "Position p7\\tab 17.12.2026\\tab Seite {\\field{\\*\\fldinst PAGE}")) << rtf;
        EXPECT_EQ(Hat(rtf, "fldinst NUMPAGES"), start == 1) << start;
        EXPECT_FALSE(Hat(rtf, "{\\footer")) << start;
    }
}

// The bounds a legend and a status line print are the real extremes: a deflection of −0.0016 cm is
// not "0.00", while values the usual decimals show keep them.
TEST(LegendenGrenzen, ShowTheRealExtreme) {
    const struct {
        double wert;
        int stellen;
        const char* text;
    } faelle[] = {{-0.0016, 2, "-0.0016"}, {0.004, 2, "0.0040"},     {0.03, 2, "0.03"}, {0.0, 2, "0.00"},
                  {12.346, 2, "12.35"},    {0.00004, 3, "0.000040"}, {1e-12, 2, "0.00"}};
    for (const auto& f : faelle) EXPECT_EQ(kelf::grafik::GrenzeText(f.wert, f.stellen), f.text) << f.wert;
}

// The bundled example's column (point 7, 30 × 30 cm, slab 20 cm, top axis distances 3.1 cm in u
// and 4.3 cm in v, C30/37, EN 1992-1-1 with the recommended values) against a hand calculation of
// every value its punching page prints, the governing load VEd taken from the page:
//   dx = 20 − 3.1 = 16.9 cm, dy = 20 − 4.3 = 15.7 cm, d = (dx + dy)/2 = 16.3 cm; u0 = 4·0.30 =
//   1.20 m; u1 = 1.20 + 2π·2·0.163 = 3.2483 m (β = 1.15, interior)
//   VSd = 1.15·VEd; vSd = VSd/(u1·d); vEd,0 = VSd/(u0·d); vRd,max = 0.4·0.6·(1 − 30/250)·30/1.5 = 4224
//   the steel of the example's laying area over the column, Ø12/150 on top both ways (7.54 cm²/m):
//   ρx = 7.54/(100·16.9), ρy = 7.54/(100·15.7), ρl = √(ρx·ρy) = 0.4629 %; k = 1 + √(200/163) > 2 → 2.00
//   vRd,c = 0.18/1.5·2·(100·ρl·30)^(1/3) = 576.9 kN/m² above vmin = 0.035·2^1.5·√30 = 542.22 kN/m²
TEST_F(KelfBerichtPruefer, ExamplePunchingPageAgreesWithAHandCalculation) {
    const std::string pos = Pfad("deckenplatte.qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos);
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("d.rtf")}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string alles = Text("d.rtf");
    const std::size_t a = alles.find("Eingabedaten für Durchstanznachweis am Plattenpunkt 7");
    ASSERT_NE(a, std::string::npos);
    const std::string t = alles.substr(a, alles.find("Balkenergebnisse", a) - a);

    const double ved = ZahlNach(t, "maßgebende Einwirkung 1", "Ved = ");
    ASSERT_GT(ved, 100.0) << t;
    const double d = 0.163, u0 = 1.20, u1 = 1.20 + 2.0 * 3.14159265358979 * 2.0 * d;
    const double vsd = 1.15 * ved;
    EXPECT_NEAR(ZahlNach(t, "maßgebende Einwirkung 1", "VSd = "), vsd, 0.006);
    EXPECT_NEAR(ZahlNach(t, "Nutzhöhen über der Stütze", "dx = "), 16.9, 0.001);
    EXPECT_NEAR(ZahlNach(t, "Nutzhöhen über der Stütze", "dy = "), 15.7, 0.001);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitt u1", "dm = "), 16.3, 0.001);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitt u1", "u1 = "), u1, 0.005);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitt u1", "vSd = "), vsd / (u1 * d), 0.01);
    EXPECT_NEAR(ZahlNach(t, "Stützenumfang u0", "u0 = "), u0, 0.001);
    EXPECT_NEAR(ZahlNach(t, "Stützenumfang u0", "vEd,0 = "), vsd / (u0 * d), 0.01);
    EXPECT_NEAR(ZahlNach(t, "Stützenumfang u0", "·fcd = "), 0.4 * 0.6 * (1.0 - 30.0 / 250.0) * 20.0 * 1000.0,
                0.006);
    EXPECT_NEAR(ZahlNach(t, "Stützenumfang u0", "fck/250) = "), 0.6 * (1.0 - 30.0 / 250.0), 0.0005);

    // The steel the check used, with its source, and no redesign it did not use.
    EXPECT_TRUE(Hat(t,
                    "Längsbewehrung des Nachweises oben: asx = 7.54 cm2/m, asy = 7.54 cm2/m (verlegte "
                    "Bewehrung des Verlegebereichs 1; die Neubemessung für die vorhandenen Momente ergibt "
                    "weniger)"))
        << t;
    EXPECT_FALSE(Hat(t, "Neubemessung für vorhandene Momente:"));
    const double rx = 7.54 / 1690.0, ry = 7.54 / 1570.0, rl = std::sqrt(rx * ry);
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", ") = "), 100.0 * rl, 0.006);
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", "ρl,max = "), 2.0, 1e-9);
    EXPECT_TRUE(Hat(t, "(Höchstwert 2%)"));
    EXPECT_FALSE(Hat(t, "0.5%"));
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", "ρxl = "), 100.0 * rx, 0.006);
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", "ρyl = "), 100.0 * ry, 0.006);
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "und k = "), 2.0, 1e-9);
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "nach (6.47) = "),
                0.12 * 2.0 * std::cbrt(100.0 * rl * 30.0) * 1000.0, 1.0);
    const double vmin = 0.035 * std::pow(2.0, 1.5) * std::sqrt(30.0) * 1000.0;
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "vmin = "), vmin, 0.006);
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "Grenzwert vRd,c = "),
                0.12 * 2.0 * std::pow(100.0 * rl * 30.0, 0.333) * 1000.0, 0.01);
    EXPECT_FALSE(Hat(t, "(vmin maßgebend)"));
    EXPECT_TRUE(Hat(t, "keine Schubbewehrung nötig, da vSd < vRd,c"));
}

// The example switched to another code in the control-values chapter (as the engineer clicks it),
// its combinations formed by that code and calculated again; `aendern` may edit the saved position
// before the report. The text of the column's punching page.
std::string KelfBerichtPruefer::PunchingSeite(const std::string& knopf,
                                              const std::function<void(std::string&)>& aendern) {
    const std::string pos = Pfad(knopf + ".qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos,
                  fs::copy_options::overwrite_existing);
    const std::string skript = Schreibe(knopf + ".txt", "tab 1\npress " + knopf + "\nok\n");
    EXPECT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), 0)
        << bericht_test::LiesDatei(Pfad("input.txt"));
    EXPECT_EQ(Kelf({"combinations", pos}, "k.txt"), 0) << bericht_test::LiesDatei(Pfad("k.txt"));
    EXPECT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    if (aendern) {
        std::string text = bericht_test::LiesDatei(pos);
        aendern(text);
        Schreibe(knopf + ".qxx", text);
    }
    // The beam was designed under the example's code: the report names it and exits 3.
    const int rc = Kelf({"report", pos, "--out", Pfad(knopf + ".rtf")}, "report.txt");
    EXPECT_TRUE(rc == 0 || rc == 3) << rc << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string alles = Text(knopf + ".rtf");
    const std::size_t a = alles.find("Eingabedaten für Durchstanznachweis am Plattenpunkt 7");
    if (a == std::string::npos) return {};
    return alles.substr(a, alles.find("Balkenergebnisse", a) - a);
}

// DIN 1045-1 by hand (the example's column 30 × 30 cm, dx = 16.9, dy = 15.7, d = 16.3 cm, C30/37,
// BSt 500):
//   ui at 1.5·d: 1.20 + 2π·1.5·0.163 m; β = 1.05 (interior column); κ = 1 + √(200/163) > 2 → 2
//   vRd,ct = (0.21/γc)·κ·(100·ρl·fck)^(1/3)·d with ρl = √(ρx·ρy), ρx = as,x/(100·16.9),
//   ρy = as,y/(100·15.7)
//   ρl,max = min(2 %, 0.40·fcd/fyd) = 0.40·(0.85·30/1.5)/(500/1.15) = 1.564 %
//   VRd,max = 1.5·vRd,ct(ρl,max)·ui: the point may raise its steel to the cap, so the limit is the
//   one of that steel (with the present 0.34 % it would be 398 kN).
TEST_F(KelfBerichtPruefer, PunchingPageUnderDin1045_1AgreesWithAHandCalculation) {
    const std::string t = PunchingSeite("14238");
    ASSERT_FALSE(t.empty());
    const double ved = ZahlNach(t, "maßgebende Einwirkung 1", "Ved = ");
    const double asx = ZahlNach(t, "Längsbewehrung des Nachweises", "asx = ");
    const double asy = ZahlNach(t, "Längsbewehrung des Nachweises", "asy = ");
    ASSERT_GT(ved, 100.0) << t;
    const double pi = 3.14159265358979, d = 0.163, ui = 1.20 + 2.0 * pi * 1.5 * d;
    const double vsd = 1.05 * ved;
    EXPECT_NEAR(ZahlNach(t, "maßgebende Einwirkung 1", "VSd = "), vsd, 0.006);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitt ui", "ui = "), ui, 0.005);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitt ui", "vSd = "), vsd / ui, 0.01);

    const double rl = std::sqrt(asx / 1690.0 * asy / 1570.0);
    const double rmax = 0.40 * (0.85 * 30.0 / 1.5) / (500.0 / 1.15);
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", ") = "), 100.0 * rl, 0.006);
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", "ρl,max = "), 100.0 * rmax, 0.006);
    EXPECT_TRUE(Hat(t, "= min(2%; 0.40·fcd/fyd)")) << t;
    const auto vRdct = [&](double rho) { return 0.21 / 1.5 * 2.0 * std::cbrt(100.0 * rho * 30.0) * 163.0; };
    EXPECT_NEAR(ZahlNach(t, "und κ = ", "und κ = "), 2.0, 1e-9) << t;
    EXPECT_NEAR(ZahlNach(t, "und κ = ", "vRd,ct(ρl = "), 100.0 * rl, 0.006);
    EXPECT_NEAR(ZahlNach(t, "und κ = ", "%) = "), vRdct(rl), 0.002 * vRdct(rl));
    EXPECT_NEAR(ZahlNach(t, "und κ = ", "VR,ct = vRd,ct·ui = "), vRdct(rl) * ui, 0.002 * vRdct(rl) * ui);
    const double vRdmax = 1.5 * vRdct(rmax) * ui;
    EXPECT_NEAR(ZahlNach(t, "und κ = ", "VRdmax = 1.50·vRd,ct(ρl = "), 100.0 * rmax, 0.006);
    EXPECT_NEAR(ZahlNach(t, "und κ = ", ")·ui = "), vRdmax, 0.002 * vRdmax);
    EXPECT_TRUE(Hat(t, "(mit ρl,max, da die Längsbewehrung bis dahin erhöht werden darf)"));
    EXPECT_LT(vsd, vRdct(rl) * ui);
    EXPECT_TRUE(Hat(t, "keine Schubbewehrung nötig, da VSd < VR,ct"));
}

// SIA 262 by hand (C30/37: fcd = 20, τcd = 1.10 N/mm²; B500B: fsd = 434.78 N/mm²; spans 6 m):
//   d = (dx + dy)/2 = (16.9 + 15.7)/2 = 16.3 cm; ui at d/2: 1.20 + π·0.163 m; β = 1.11 (1/ke,
//   ke = 0.90 for an interior column)
//   ms = V/8 (the interior column's minimum moment); mRd = as·fsd·(d − 0.41·as·fsd/(0.81·fcd))
//   ry = max(0.15·6·(ms/mRd)^1.5) over x and y; kr = 1/(0.45 + 0.9·ry) ≥ 1/(1 + 2.2·d)
//   VR = kr·τcd·d·ui, VR,max = 2·VR
// The same column on a raft with a soil pressure of 200 kN/m² under it: the pressure inside the
// perimeter does not cross it and is deducted, over A = 0.30² + 4·0.30·0.0815 + π·0.0815² m².
TEST_F(KelfBerichtPruefer, PunchingPageUnderSia262AgreesWithAHandCalculation) {
    const std::string t = PunchingSeite("14239");
    ASSERT_FALSE(t.empty());
    const double ved = ZahlNach(t, "maßgebende Einwirkung 1", "Ved = ");
    const double asx = ZahlNach(t, "Längsbewehrung des Nachweises", "asx = ");
    const double asy = ZahlNach(t, "Längsbewehrung des Nachweises", "asy = ");
    ASSERT_GT(ved, 100.0) << t;
    const double pi = 3.14159265358979, d = 0.163, ui = 1.20 + pi * d, beta = 1.11;
    EXPECT_NEAR(ZahlNach(t, "maßgebende Einwirkung 1", "VSd = "), beta * ved, 0.006);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitte", "ui = "), ui, 0.005);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitte", "vSd = "), beta * ved / ui, 0.01);

    const double ms = ved / 8.0, fsd = 500.0 / 1.15;
    const auto mRd = [&](double as) {
        const double zug = as * fsd * 0.1;  // kN/m
        return zug * (d - 0.41 * zug / (0.81 * 20.0 * 1000.0));
    };
    const auto r = [&](double as) { return 0.15 * 6.0 * std::pow(ms / mRd(as), 1.5); };
    const double ry = std::max(r(asx), r(asy));
    const double kr = std::max(1.0 / (0.45 + 0.9 * ry), 1.0 / (1.0 + 2.2 * d));
    EXPECT_NEAR(ZahlNach(t, "Rotation:", "msx = "), ms, 0.006);
    EXPECT_NEAR(ZahlNach(t, "Rotation:", "mRd,x = "), mRd(asx), 0.003 * mRd(asx));
    EXPECT_NEAR(ZahlNach(t, "Rotation:", "mRd,y = "), mRd(asy), 0.003 * mRd(asy));
    EXPECT_NEAR(ZahlNach(t, "Rotation:", "^1.5) = "), ry, 0.005 * ry);
    EXPECT_NEAR(ZahlNach(t, "Rotation:", "2.2·d)) = "), kr, 0.003 * kr);
    const double vR = kr * 1.10 * 163.0;
    EXPECT_NEAR(ZahlNach(t, "mit τcd = 1.10", "·d = "), vR, 0.003 * vR);
    EXPECT_NEAR(ZahlNach(t, "mit τcd = 1.10", "·ui = "), vR * ui, 0.003 * vR * ui);
    EXPECT_NEAR(ZahlNach(t, "mit τcd = 1.10", "2·VR = "), 2.0 * vR * ui, 0.006 * vR * ui);
    EXPECT_TRUE(Hat(t, "keine Schubbewehrung nötig, da VSd < VR"));
    // What the page takes without the engineer: the spans of a new point, and β as 1/ke.
    EXPECT_TRUE(Hat(t, "(Stützweiten: Vorgabe eines neuen Durchstanzpunktes, bitte prüfen)")) << t;
    EXPECT_TRUE(Hat(t, "1/ke = 1/0.90 = 1.11 (SIA 262 4.3.6.2.5, ke der Innenstütze)")) << t;

    // On a raft.
    const std::string b = PunchingSeite("14239", [](std::string& qxx) {
        for (const auto& [alt, neu] : {std::pair{"PlattenTyp=\"0\"", "PlattenTyp=\"1\""},
                                       std::pair{"Pressung=\"0\"", "Pressung=\"200\""}}) {
            const std::size_t p = qxx.find(alt);
            ASSERT_NE(p, std::string::npos) << alt;
            qxx.replace(p, std::string(alt).size(), neu);
        }
    });
    ASSERT_FALSE(b.empty());
    const double flaeche = 0.30 * 0.30 + 4.0 * 0.30 * 0.0815 + pi * 0.0815 * 0.0815;
    const double abzug = 200.0 * flaeche, vsd = beta * (ved - abzug);
    EXPECT_NEAR(ZahlNach(b, "Plattentyp = Bodenplatte", "kN/m² · "), flaeche, 0.0001) << b;
    EXPECT_NEAR(ZahlNach(b, "Plattentyp = Bodenplatte", "m² = "), abzug, 0.02);
    EXPECT_NEAR(ZahlNach(b, "Plattentyp = Bodenplatte", "kN) = "), vsd, 0.02);
    EXPECT_NEAR(ZahlNach(b, "krit. Rundschnitte", "vSd = "), vsd / ui, 0.02);
    EXPECT_TRUE(Hat(b, "Längsbewehrung des Nachweises unten"));
    EXPECT_FALSE(Hat(b, "nicht abgezogen"));
}

// The German annex by hand (DIN EN 1992-1-1/NA; fcd = 0.85·30/1.5 = 17, fyd = 434.78 N/mm²):
//   u1 = 1.20 + 2π·2·0.163 m (u0/d = 7.4 ≥ 4: C_Rd,c = 0.18/γc unreduced); β = 1.10
//   vRd,c = 0.12·k·(100·ρl·fck)^(1/3) with k = 2; vmin = (0.0525/γc)·k^1.5·√fck (d ≤ 600 mm)
//   vRd,max = 1.4·vRd,c(ρl,max), ρl,max = min(2 %, 0.5·fcd/fyd) = 1.955 %: the point may raise its steel
TEST_F(KelfBerichtPruefer, PunchingPageUnderTheGermanAnnexAgreesWithAHandCalculation) {
    const std::string t = PunchingSeite("14328");
    ASSERT_FALSE(t.empty());
    const double ved = ZahlNach(t, "maßgebende Einwirkung 1", "Ved = ");
    const double asx = ZahlNach(t, "Längsbewehrung des Nachweises", "asx = ");
    const double asy = ZahlNach(t, "Längsbewehrung des Nachweises", "asy = ");
    ASSERT_GT(ved, 100.0) << t;
    const double pi = 3.14159265358979, d = 0.163, u1 = 1.20 + 2.0 * pi * 2.0 * d, vsd = 1.10 * ved;
    EXPECT_NEAR(ZahlNach(t, "maßgebende Einwirkung 1", "VSd = "), vsd, 0.006);
    EXPECT_NEAR(ZahlNach(t, "krit. Rundschnitt u1", "vSd = "), vsd / (u1 * d), 0.01);
    const double rl = std::sqrt(asx / 1690.0 * asy / 1570.0), rmax = 0.5 * 17.0 / (500.0 / 1.15);
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", ") = "), 100.0 * rl, 0.006);
    EXPECT_NEAR(ZahlNach(t, "Bewehrungsgrad", "ρl,max = "), 100.0 * rmax, 0.006);
    const auto vRdc = [](double rho) { return 0.12 * 2.0 * std::cbrt(100.0 * rho * 30.0) * 1000.0; };
    const double vmin = 0.0525 / 1.5 * std::pow(2.0, 1.5) * std::sqrt(30.0) * 1000.0;
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "nach (6.47) = "), vRdc(rl), 0.002 * vRdc(rl));
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "vmin = "), vmin, 0.006);
    // The check takes the cube root as the power 0.333.
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "Grenzwert vRd,c = "),
                std::max(vmin, 0.12 * 2.0 * std::pow(100.0 * rl * 30.0, 0.333) * 1000.0), 0.01);
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "vRd,c(ρl = "), 100.0 * rmax, 0.006);
    EXPECT_NEAR(ZahlNach(t, "mit fck = 30.00", "%) = "), 1.4 * vRdc(rmax), 0.002 * 1.4 * vRdc(rmax));
    EXPECT_TRUE(Hat(t, "(mit ρl,max, da die Längsbewehrung bis dahin erhöht werden darf)"));
    EXPECT_TRUE(Hat(t, "keine Schubbewehrung nötig, da vSd < vRd,c"));
}

}  // namespace

// A laying area over the example's column (3, 1): its bottom layers are never in tension, so no
// combination governs them. The crack tables print "-" there, as the table of the computed widths
// does; a 0 read as combination 0, which does not exist.
TEST(KelfRissTabelle, ALayerNeverInTensionNamesNoCombination) {
    os::PrivateTempFolder ordner("kelf-riss-lk");
    ASSERT_TRUE(ordner.valid());
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(quelle) / "examples" / "deckenplatte.qxx", pos);
    const fs::path skript = ordner.path() / "stuetze.txt";
    std::ofstream(skript) << "tab 7\ndialog CKelfAsSetzen\ncell 14206 1 1 10\ncell 14206 1 2 150\n"
                             "cell 14206 2 1 10\ncell 14206 2 2 150\ncell 14207 1 1 12\ncell 14207 1 2 150\n"
                             "cell 14207 2 1 12\ncell 14207 2 2 150\nok\nend\ncell 14205 2 2 2,8\n"
                             "cell 14205 2 3 0,8\ncell 14205 2 4 0,4\ncell 14205 2 5 0,4\n"
                             "tree 14204 Lastkollektive\\LK [5]\npress 14214\npress 14156\nok\n";
    const auto lauf = [&](std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), (ordner.path() / log).string());
    };
    ASSERT_EQ(lauf({"input", pos.string(), "--script", skript.string()}, "input.txt"), 0)
        << bericht_test::LiesDatei((ordner.path() / "input.txt").string());
    const std::string rtf = (ordner.path() / "r.rtf").string();
    ASSERT_EQ(lauf({"report", pos.string(), "--all", "--out", rtf}, "report.txt"), 0)
        << bericht_test::LiesDatei((ordner.path() / "report.txt").string());
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(rtf));

    // The rows of area 2 in the table per laying area: area, face, direction, combination, ...
    int unten = 0;
    for (const std::string& zeile : bericht_test::Zeilen(text)) {
        const std::vector<std::string> z = bericht_test::Zellen(zeile);
        if (z.size() != 13 || z[0] != "2" || z[1] != "unten") continue;
        ++unten;
        EXPECT_EQ(z[3], "-") << zeile;
        // No crack steel and no bar limits either.
        EXPECT_EQ(z[10], "-") << zeile;
    }
    EXPECT_EQ(unten, 2) << text;
    // The top layers over the column are governed by LK 5, the combination of the check.
    EXPECT_TRUE(Hat(text, "2 | oben | u | 5 |")) << text;
    EXPECT_FALSE(Hat(text, "2 | unten | u | 0 |")) << text;
}

// The example's column is a rigid point support on one node: the steel the tables print there is
// the peak over that node and grows as the mesh gets finer. The reinforcement chapter says so, as
// `kelf calc` does, naming the support and its point; a slab on line supports alone says nothing.
TEST_F(KelfBerichtPruefer, ReinforcementOverAPointSupportIsNamedAsMeshDependent) {
    const std::string pos = Pfad("deckenplatte.qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "deckenplatte.qxx", pos);
    ASSERT_EQ(Kelf({"report", pos, "--out", Pfad("d.rtf")}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    bericht_test::ErwarteInFolge(
        Text("d.rtf"), {"Bewehrung der Lastkollektive (Bemessung)", "Statische Höhen der Biegebemessung",
                        "Punktlager 2 auf Punkt 7 (x 3.00, y 1.00 m): die Bewehrung dort hängt vom Netz ab "
                        "(je feiner, desto mehr); bemessen wird der Spitzenwert über dem Knoten, nicht der "
                        "Wert am Stützenrand.",
                        "Lastkollektive Extremum max/min pro Platte"});

    const std::string platte = Pfad("platte.qxx");
    fs::copy_file(fs::path(quelle_) / "examples" / "platte.qxx", platte);
    ASSERT_EQ(Kelf({"report", platte, "--out", Pfad("p.rtf")}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string text = Text("p.rtf");
    EXPECT_TRUE(Hat(text, "Statische Höhen der Biegebemessung")) << text;
    EXPECT_FALSE(Hat(text, "hängt vom Netz ab")) << text;
}
