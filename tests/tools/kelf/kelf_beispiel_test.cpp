// The bundled floor slab as a user meets it: `kelf punch` on the shipped example gives a verdict with
// the column's loads; examples/aufbau/bauen makes the example again from its system with `kelf` alone
// (the crack check among its scripts); and the main job of scripts/run-example on a copy writes a
// report whose PDF, made by LibreOffice, holds the checks, punching and beam chapters.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/kelf_data.h"
#include "model/kelf_last.h"
#include "platform/os/process.h"
#include "tests/tools/kelf/kelf_aufruf.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;
using kelftest::LiesText;

// The number after "NAME = " up to the next "[" or blank in the punching text.
double WertNach(const std::string& text, const std::string& name) {
    const std::size_t p = text.find(name);
    if (p == std::string::npos) return NAN;
    std::size_t a = text.find("= ", p);
    if (a == std::string::npos) return NAN;
    a += 2;
    double v = NAN;
    std::from_chars(text.data() + a, text.data() + text.size(), v);
    return v;
}

// Where two texts part: the line and the first 160 characters of each from the first differing one.
std::string ErsterUnterschied(const std::string& a, const std::string& b) {
    const auto ende = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    const std::size_t p = static_cast<std::size_t>(ende.first - a.begin());
    const std::size_t zeile = 1 + static_cast<std::size_t>(std::count(a.begin(), ende.first, '\n'));
    return "line " + std::to_string(zeile) + ": \"" + a.substr(p, 160) + "\" / \"" + b.substr(p, 160) + "\"";
}

// The finite-element node at (x, y), -1 when there is none.
int KnotenBei(const CKelfData& d, double x, double y) {
    for (std::size_t i = 0; i < d.FEKnoten.size(); ++i)
        if (std::fabs(d.FEKnoten[i].x - x) < 1e-6 && std::fabs(d.FEKnoten[i].y - y) < 1e-6)
            return static_cast<int>(i);
    return -1;
}

class Deckenplatte : public kelftest::KelfProgramm {};

TEST_F(Deckenplatte, PunchGivesAVerdictWithTheColumnsLoads) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    const kelftest::Lauf l = Kelf({"punch", pos.string()});
    ASSERT_EQ(l.rc, 0) << l.aus << l.err;
    EXPECT_NE(l.aus.find("Durchstanzpunkte: 1\n"), std::string::npos) << l.aus;
    EXPECT_NE(l.aus.find("Plattenpunkt 7: keine Durchstanzbewehrung nötig\n"), std::string::npos) << l.aus;
    const double ved = WertNach(l.aus, "Ved\t");
    const double ved2 = WertNach(l.aus, "ved\t");

    // Both load cases are uniform loads on the whole plate (10 and 3 kN/m²), so every reaction of
    // load case 2 is 0.3 times that of load case 1, and the governing ultimate combination is
    // 1.35 G + 1.5 Q: V_Ed = 1.35 R_G + 1.5 R_Q = 1.8 R_G with R_G the column's support force in
    // load case 1 (result slots: 0 and 1 the load cases, component 8 the support force).
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_TRUE(d.HatErgebnisse());
    const int k = KnotenBei(d, 3.0, 1.0);
    ASSERT_GE(k, 0);
    const double rg = std::fabs(d.Ergebnis.Get(k, 0, 8)), rq = std::fabs(d.Ergebnis.Get(k, 1, 8));
    ASSERT_GT(rg, 10.0);
    EXPECT_NEAR(rq / rg, 0.3, 1e-6);
    EXPECT_NEAR(ved, 1.35 * rg + 1.5 * rq, 0.005) << l.aus;
    // EN 1992-1-1 6.4: inner column 30 × 30 cm; d = (dx + dy)/2 with the top layers' axis distances
    // 3.1 (u) and 4.3 cm (v) of the 20 cm slab: (16.9 + 15.7)/2 = 16.3 cm; u1 = 4·0.30 + 2π·2d =
    // 3.2483 m, beta = 1.15 (Fig. 6.21N): v_Ed = beta V_Ed / (u1 d).
    const double dm = (16.9 + 15.7) / 2.0 / 100.0;
    const double u1 = 4.0 * 0.30 + 2.0 * M_PI * 2.0 * dm;
    EXPECT_NEAR(ved2, 1.15 * ved / (u1 * dm), 0.05) << l.aus;
}

// A double click on the plate in the preview opens its parameters at once; on the background it opens
// nothing, so the dialog's answer waits unused and the plate keeps its thickness.
// The load-transfer hint is a box for the screen; `kelf calc` leaves it once, as a line marked
// "Hinweis:", on standard error, however often the calculation writes the position.
TEST_F(Deckenplatte, CalcLeavesTheLoadTransferHintOnceAsALine) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "ohne_titel.qxx");
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        for (CKelfLastfall& f : d.Lastfaelle) f.Titel.clear();
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::Lauf l = Kelf({"calc", pos.string()});
    EXPECT_EQ(l.rc, 0) << l.err;
    const std::string zeile =
        "kelf: Hinweis: Für die Lastweiterleitung bitte die Lastkollektive erneut bilden!\n";
    const std::size_t erste = l.err.find(zeile);
    EXPECT_NE(erste, std::string::npos) << l.err;
    EXPECT_EQ(l.err.find("Lastweiterleitung", erste + zeile.size()), std::string::npos) << l.err;
    EXPECT_EQ(l.aus.find("Lastweiterleitung"), std::string::npos) << l.aus;
}

TEST_F(Deckenplatte, DoubleClickOnThePlateOpensItsParameters) {
    const std::string dialog = "dialog CPlattenParameter\nset 14014 26,5\nok\nend\n";
    for (const auto& [tab, klick, dicke] : std::vector<std::tuple<std::string, std::string, float>>{
             {"", "dblclick 2 3\n", 26.5f},
             {"tab 2\n", "preview dblclick 5.5 0.5\n", 26.5f},
             {"tab 2\n", "dblclick 3 9.5\n", 20.0f}}) {
        SCOPED_TRACE(tab + klick);
        const fs::path pos = Beispiel("deckenplatte.qxx");
        const std::string vorher = kelftest::LiesText(pos);
        const kelftest::Lauf l = Skript(pos, tab + dialog + klick + "ok\n");
        if (dicke == 20.0f) {
            // A double click beside the slab opens nothing: the dialog's lines are not carried out,
            // and the script says so instead of saving as if they had been.
            EXPECT_EQ(l.rc, 1) << l.err;
            EXPECT_NE(l.err.find("der Dialog CPlattenParameter wurde nicht geöffnet"), std::string::npos)
                << l.err;
            EXPECT_EQ(kelftest::LiesText(pos), vorher);
            continue;
        }
        ASSERT_EQ(l.rc, 0) << l.err;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_EQ(d.Regionen.GetCount(), 1);
        EXPECT_EQ(d.Regionen.GetHead()->RegionDicke, dicke);
    }
}

// A dimension chain drawn with the preview's tool under the slab, through P5 (1, 2), P6 (5, 2) and
// P3 (6, 4): the system picture prints the x distances 1, 4 and 1 m as the engineer reads them.
TEST_F(Deckenplatte, ADrawnDimensionChainPrintsTheDistancesItMeasures) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    const kelftest::Lauf l = Skript(pos,
                                    "preview command 44015\n"
                                    "preview click 0 0\npreview click 0 -1\npreview click 3 -1\n"
                                    "preview click 1 2\npreview click 5 2\npreview click 6 4\n"
                                    "preview click 6 4\nok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    const fs::path pdf = Pfad("system.pdf");
    const kelftest::Lauf bild = Kelf({"draw", pos.string(), "--view", "system", "--out", pdf.string()});
    ASSERT_EQ(bild.rc, 0) << bild.err;
    os::RunOptions o;
    o.stdoutFile = Pfad("system.txt").string();
    ASSERT_EQ(os::RunProcess({"pdftotext", "-enc", "UTF-8", pdf.string(), "-"}, o).exitCode, 0);
    std::istringstream text(kelftest::LiesText(Pfad("system.txt")));
    std::vector<std::string> zahlen;
    for (std::string z; std::getline(text, z);)
        if (!z.empty() && z.find_first_not_of("0123456789.") == std::string::npos) zahlen.push_back(z);
    EXPECT_EQ(zahlen, (std::vector<std::string>{"1.00", "4.00", "1.00"}));
}

// A section line typed into the results chapter's grid, drawn as its diagram: the picture is written, and
// a legend asked for with it is not (the diagram has no colour field), which the user is told.
TEST_F(Deckenplatte, ASectionDiagramAskedWithALegendSaysItHasNone) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    const kelftest::Lauf l = Skript(pos,
                                    "tab 6\ncell 14196 1 2 0\ncell 14196 1 3 1\ncell 14196 1 4 6\n"
                                    "cell 14196 1 5 1\ncell 14196 1 6 1\nok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    const fs::path bild = Pfad("schnitt.png"), legende = Pfad("legende.png");
    const kelftest::Lauf d = Kelf({"draw", pos.string(), "--view", "result", "--component", "mxx",
                                   "--section", "1", "--legend", legende.string(), "--out", bild.string()});
    ASSERT_EQ(d.rc, 0) << d.err;
    EXPECT_TRUE(fs::exists(bild));
    EXPECT_FALSE(fs::exists(legende));
    EXPECT_NE(d.err.find("dieses Bild hat keine Legende"), std::string::npos) << d.err;
}

// The expected combinations of EN 1990 (6.10), (6.14b), (6.15b), (6.16b) for one permanent action
// and one imposed load of category A (psi1 = 0.5, psi2 = 0.3): gamma_G 1.35 or 1.00, gamma_Q 1.50.
const std::vector<std::pair<std::string, int>> kKombinationen = {
    {"1,35*(1)", 1},          {"1,00*(1)", 1},         {"1,35*(1)+1,50*(2)", 1}, {"1,00*(1)+1,50*(2)", 1},
    {"1,00*(1)+0,30*(2)", 3}, {"1,00*(1)", 3},         {"1,00*(1)", 4},          {"1,00*(1)+0,50*(2)", 4},
    {"1,00*(1)", 6},          {"1,00*(1)+1,00*(2)", 6}};

TEST_F(Deckenplatte, BuiltByItsScriptsAsShipped) {
    const fs::path neu = Pfad("neu");
    std::vector<std::string> argv{"env",
                                  "-u",
                                  "KELF_DATA_DIR",
                                  "-u",
                                  "KELF_SOURCE_DIR",
                                  std::string("KELF=") + KELF_TOOL_PATH,
                                  "TMPDIR=" + Pfad("").string(),
                                  "bash",
                                  (quelle_ / "examples" / "aufbau" / "bauen").string(),
                                  neu.string()};
    os::RunOptions o;
    o.timeout = std::chrono::seconds(120);
    o.stdoutFile = Pfad("bauen.txt").string();
    o.stderrFile = Pfad("bauen.txt").string();
    ASSERT_EQ(os::RunProcess(argv, o).exitCode, 0) << LiesText(Pfad("bauen.txt"));

    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, neu / "deckenplatte.qxx"));
    // Load 2 is an area load on plate 1; each load case belongs to its action.
    ASSERT_EQ(d.Lasten.GetCount(), 2);
    const CKelfLast& q = *std::next(d.Lasten.begin());
    EXPECT_EQ(q.LastTyp, CKelfLast::kFlaechenlast);
    EXPECT_EQ(q.Liste, "1");
    EXPECT_DOUBLE_EQ(q.Pza.GetValue(), 3.0);
    ASSERT_EQ(d.m_lkData.lastfaelle.size(), 2u);
    for (const LKLastfall& f : d.m_lkData.lastfaelle) EXPECT_EQ(f.einw, f.lf);
    ASSERT_EQ(d.Kollektive.size(), kKombinationen.size() + 1);
    for (std::size_t i = 0; i < kKombinationen.size(); ++i) {
        EXPECT_EQ(d.Kollektive[i + 1].Formel, kKombinationen[i].first) << i + 1;
        EXPECT_EQ(d.Kollektive[i + 1].Typ, kKombinationen[i].second) << i + 1;
    }
    // The crack check of the script ran on LK 5 for the laying area: each node with a moment in a
    // face and direction took its values from LK 5.
    EXPECT_EQ(d.NachweiseVorhanden / 100, 1);
    ASSERT_EQ(d.Verlegebereiche.GetCount(), 1);
    const CKelfVerlegebereich& b = *d.Verlegebereiche.GetHead();
    EXPECT_EQ(b.Fertig, 1);
    ASSERT_FALSE(b.Knotendaten.empty());
    int mitMoment = 0;
    for (const CKelfVerlegeKnoten& n : b.Knotendaten)
        for (std::size_t g = 0; g < 4; ++g)
            if (n.Werte[12 + g] > 0.0) {
                ++mitMoment;
                EXPECT_EQ(n.IntWerte[g], 5) << n.Knoten;
            }
    EXPECT_GT(mitMoment, 0);

    // The beam's record as the document holds it: the line's nodes from the mesh between the section,
    // forces and design from the results.
    auto balken = [](const std::string& text) {
        const std::size_t a = text.find("<BalkenClass>"), e = text.find("</BalkenClass>");
        return a == std::string::npos || e == std::string::npos ? std::string() : text.substr(a, e - a);
    };
    const std::string gebauterBalken = balken(LiesText(neu / "deckenplatte.qxx"));
    for (const char* teil : {"KnotenArray=\"", "AbstandArray=\"", "MyArray=\"", "AsuArray=\""})
        EXPECT_NE(gebauterBalken.find(teil), std::string::npos) << teil;
    // Both shipped files are what their scripts make with this program, byte for byte: the beam's
    // stored report piece, the punching text, the laying areas and the pictures too. The scripts
    // give the same file on every run, so a difference is a stale example (make it again with
    // examples/aufbau/bauen).
    for (const char* name : {"deckenplatte.qxx", "platte.qxx"}) {
        const std::string gebaut = LiesText(neu / name), geliefert = LiesText(quelle_ / "examples" / name);
        EXPECT_TRUE(gebaut == geliefert)
            << name
            << " differs from what examples/aufbau/bauen makes: " << ErsterUnterschied(gebaut, geliefert);
    }

    // The rebuilt slab checks its column as the shipped one does.
    const kelftest::Lauf gebaut = Kelf({"punch", (neu / "deckenplatte.qxx").string()});
    const kelftest::Lauf geliefert = Kelf({"punch", Beispiel("deckenplatte.qxx").string()});
    EXPECT_EQ(gebaut.rc, 0);
    EXPECT_EQ(gebaut.aus, geliefert.aus);
    // The shipped file is what its scripts make with this program: its deflection check takes the
    // span of the current rule, and its beam piece belongs to its results (the report of the stored
    // selection leaves nothing out).
    CKelfData g;
    ASSERT_TRUE(kelftest::LiesPosition(g, Beispiel("deckenplatte.qxx", "geliefert.qxx")));
    ASSERT_FALSE(d.Verformungen.IsEmpty());
    ASSERT_EQ(g.Verformungen.GetCount(), d.Verformungen.GetCount());
    EXPECT_DOUBLE_EQ(g.Verformungen.GetHead()->li, d.Verformungen.GetHead()->li);
    const kelftest::Lauf bericht = Kelf({"report", Pfad("geliefert.qxx").string()});
    EXPECT_EQ(bericht.rc, 0) << bericht.aus << bericht.err;
    // Its output selection is the one its scripts choose.
    const auto sortiert = [](std::vector<std::int32_t> c) {
        std::sort(c.begin(), c.end());
        return c;
    };
    EXPECT_EQ(sortiert(d.AusgabeCodes), sortiert(g.AusgabeCodes));

    // The two-field slab gets the same kind of combinations: four ultimate, two quasi-permanent,
    // two frequent.
    CKelfData p;
    ASSERT_TRUE(kelftest::LiesPosition(p, neu / "platte.qxx"));
    ASSERT_EQ(p.Kollektive.size(), 9u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(p.Kollektive[i + 1].Formel, kKombinationen[i].first) << i;
    CKelfData pg;
    ASSERT_TRUE(kelftest::LiesPosition(pg, Beispiel("platte.qxx", "platte-geliefert.qxx")));
    EXPECT_EQ(sortiert(p.AusgabeCodes), sortiert(pg.AusgabeCodes));
    // Both show reinforcement from design values only: no item of a load case in the reinforcement
    // groups, the combinations' extremum in each.
    for (const CKelfData* m : {&d, &p})
        for (std::int32_t g = 510000; g <= 560000; g += 10000) {
            for (const std::int32_t c : m->AusgabeCodes)
                EXPECT_FALSE(c / 10000 * 10000 == g && c % 10000 >= 8 && c % 10000 < 1000) << c;
            EXPECT_NE(std::find(m->AusgabeCodes.begin(), m->AusgabeCodes.end(), g + 1000),
                      m->AusgabeCodes.end())
                << g;
        }
}

// What scripts/run-example does after the build, on a copy: calculate, run the checks again on the
// new results, check the punching point, write the report as RTF and PDF.
TEST_F(Deckenplatte, MainJobWritesTheChecksPunchingAndBeamChapters) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    kelftest::Lauf l = Kelf({"calc", pos.string()});
    ASSERT_EQ(l.rc, 0) << l.aus << l.err;
    // The summary names the combination that governs each largest reinforcement.
    EXPECT_NE(l.aus.find("(Knoten 79, LK 3 Ed)"), std::string::npos) << l.aus;
    l = Kelf({"input", pos.string(), "--script",
              (quelle_ / "examples" / "aufbau" / "deckenplatte-3-nachweise.txt").string()});
    ASSERT_EQ(l.rc, 0) << l.err;
    l = Kelf({"punch", pos.string()});
    ASSERT_EQ(l.rc, 0) << l.aus << l.err;
    l = Kelf({"report", pos.string(), "--pdf"});
    ASSERT_EQ(l.rc, 0) << l.aus << l.err;

    const fs::path pdf = Pfad("deckenplatte.pdf");
    ASSERT_TRUE(fs::exists(pdf)) << l.aus << l.err;
    os::RunOptions o;
    o.timeout = std::chrono::seconds(60);
    o.stdoutFile = Pfad("bericht.txt").string();
    ASSERT_EQ(os::RunProcess({"pdftotext", "-enc", "UTF-8", pdf.string(), "-"}, o).exitCode, 0);
    const std::string text = LiesText(Pfad("bericht.txt"));
    std::size_t p = 0;
    for (const char* s : {"Lastkollektive", "Ergebnisdaten", "Rissnachweis Global",
                          "Rechnerische Rissbreiten der maßgebenden Lastkollektive", "Verformungsberechnung",
                          "Durchstanznachweise", "Eingabedaten für Durchstanznachweis am Plattenpunkt 7",
                          "Balkenergebnisse", "Balkendaten Linie5", "Beton C30/37, Betonstahl B500B"}) {
        const std::size_t n = text.find(s, p);
        ASSERT_NE(n, std::string::npos) << s << " missing or out of order";
        p = n;
    }
    // EN 1992-1-1 9.2.1.1 (1): As,min = max(0.26 fctm/fyk, 0.0013) b d, C30/37 (fctm 2.9 N/mm²),
    // B500B, b = 30 cm, d = h − the bars' axis distance = 50 − 3.5 = 46.5 cm: 0.001508 · 30 · 46.5 =
    // 2.10 cm²; the piece prints that d with the design.
    const double asMin = 0.26 * 2.9 / 500.0 * 30.0 * 46.5;
    ASSERT_NEAR(asMin, 2.10, 0.005);
    EXPECT_NE(text.find("Mindestbiegebewehrung As,min: unten 2.10 cm², oben 2.10 cm²", p), std::string::npos)
        << text.substr(p, 2000);
    EXPECT_NE(text.find("Statische Höhe d: unten 46.50 cm, oben 46.50 cm", p), std::string::npos)
        << text.substr(p, 2000);
}

}  // namespace
