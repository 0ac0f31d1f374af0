// The report's tables read as the engineer who signs them reads them, through `kelf calc` and
// `kelf report`: support forces that add up to the load (each support place once), extremes with
// the combination that gives them, resistances where they were computed, no heading without its
// table, load cases and combinations in chapters of their own, and checks that a calculation
// cleared named rather than passed over.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;
using bericht_test::Zahl;
using bericht_test::Zellen;

// The table that follows the first line `titel` at or after line `ab`: its first head row and its
// body rows (the two head rows skipped), each as cells.
struct Tabelle {
    std::vector<std::string> kopf;
    std::vector<std::vector<std::string>> zeilen;
};
Tabelle TabelleNach(const std::vector<std::string>& zeilen, const std::string& titel, std::size_t ab = 0) {
    Tabelle t;
    auto it = std::find(zeilen.begin() + static_cast<long>(ab), zeilen.end(), titel);
    if (it == zeilen.end() || it + 3 >= zeilen.end()) return t;
    while (it + 4 < zeilen.end() && (it + 1)->find(" | ") == std::string::npos) ++it;
    t.kopf = Zellen(*(it + 1));
    for (it += 3; it != zeilen.end() && it->find(" | ") != std::string::npos; ++it)
        t.zeilen.push_back(Zellen(*it));
    return t;
}

std::size_t Zeile(const std::vector<std::string>& zeilen, const std::string& text, std::size_t ab = 0) {
    return static_cast<std::size_t>(std::find(zeilen.begin() + static_cast<long>(ab), zeilen.end(), text) -
                                    zeilen.begin());
}

// The support places of a node-value table of the support forces (two places to a row): per
// place its node, coordinates, plates, supports and Az.
struct Stelle {
    std::string knoten, x, y, platten, lager;
    double az = 0.0;
};
std::vector<Stelle> Stellen(const Tabelle& t) {
    std::vector<Stelle> s;
    std::vector<std::size_t> anfang;
    for (std::size_t i = 0; i < t.kopf.size(); ++i)
        if (t.kopf[i] == "Knoten") anfang.push_back(i);
    for (const auto& z : t.zeilen)
        for (const std::size_t a : anfang) {
            if (a + 5 >= z.size() || z[a].empty()) continue;
            s.push_back({z[a], z[a + 1], z[a + 2], z[a + 3], z[a + 4], Zahl(z[a + 5])});
        }
    return s;
}

double Summe(const std::vector<Stelle>& s) {
    double summe = 0.0;
    for (const Stelle& x : s) summe += x.az;
    return summe;
}

class KelfBerichtTabellen : public ::testing::Test {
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

    std::vector<std::string> Bericht(const std::string& pos, const std::string& rtf) {
        EXPECT_EQ(Kelf({"report", pos, "--out", Pfad(rtf)}, "report.txt"), 0)
            << bericht_test::LiesDatei(Pfad("report.txt"));
        return bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(Pfad(rtf))));
    }

    std::string quelle_;
    os::PrivateTempFolder ordner_{"kelf-tabellen"};
};

// The support forces of the load cases, the averaged reactions, and the shear reinforcement of the
// combinations: every table, per load case and over the combinations.
const std::vector<std::int32_t> kAuswahl = {190000, 310000, 320000, 320001, 320002, 320008, 320009,
                                            320010, 321000, 390000, 400000, 400002, 400008, 401000,
                                            500000, 550000, 550001, 550002, 551000};

// A slab of two plates (4 × 3 m and 3 × 3 m) on a line between them, its outer edges supported but
// for the two long edges of the second plate; 10 kN/m² over both plates (load case 1), 4 kN/m² over
// the second (load case 2).
TEST_F(KelfBerichtTabellen, TwoPlatesOnAnInteriorLineListEachSupportPlaceOnce) {
    const std::string pos = Kopiere(fs::path(quelle_) / "tests" / "report" / "daten" / "zwei_platten.qxx");
    ASSERT_EQ(Kelf({"combinations", pos}, "lk.txt"), 0) << bericht_test::LiesDatei(Pfad("lk.txt"));
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, kAuswahl));
    const auto zeilen = Bericht(pos, "zwei.rtf");
    const std::size_t kraefte = Zeile(zeilen, "Auflagerkräfte der Lastfälle (charakteristisch)");
    ASSERT_LT(kraefte, zeilen.size());

    // The printed Az of a load case add up to its load: 10 · (12 + 9) = 210 kN and 4 · 9 = 36 kN
    // (upwards: negative), each place once however many lines and plates meet there.
    for (const auto& [titel, last] :
         {std::pair{"Lastfall 1 alle Knotenwerte", 210.0}, {"Lastfall 2 alle Knotenwerte", 36.0}}) {
        SCOPED_TRACE(titel);
        const std::vector<Stelle> s = Stellen(TabelleNach(zeilen, titel, kraefte));
        ASSERT_GT(s.size(), 10u);
        EXPECT_NEAR(Summe(s), -last, 0.01 * static_cast<double>(s.size()));
        std::set<std::pair<std::string, std::string>> orte;
        for (const Stelle& x : s) EXPECT_TRUE(orte.insert({x.x, x.y}).second) << x.x << ", " << x.y;
    }
    // The corner where the outer edge meets the line between the plates names both lines and both
    // plates; a place inside that line both plates.
    const std::vector<Stelle> s = Stellen(TabelleNach(zeilen, "Lastfall 1 alle Knotenwerte", kraefte));
    const auto stelle = [&](const std::string& x, const std::string& y) {
        const auto it =
            std::find_if(s.begin(), s.end(), [&](const Stelle& a) { return a.x == x && a.y == y; });
        return it == s.end() ? Stelle{} : *it;
    };
    EXPECT_EQ(stelle("4.00", "0.00").lager, "L1/L2");
    EXPECT_EQ(stelle("4.00", "0.00").platten, "1/2");
    EXPECT_EQ(stelle("4.00", "1.50").lager, "L2");
    EXPECT_EQ(stelle("4.00", "1.50").platten, "1/2");
    // Free to rotate everywhere: the support moments are left out with a line that says so.
    EXPECT_LT(Zeile(zeilen, "Rx, Ry: alle Werte 0.00, Spalten nicht gedruckt.", kraefte), zeilen.size());

    // Over the combinations each support keeps its largest and its smallest force apart, each with
    // the combination that gives it; the per-metre averages likewise.
    const std::size_t kombinationen = Zeile(zeilen, "Auflagerkräfte der Lastkollektive (Bemessung)");
    ASSERT_LT(kombinationen, zeilen.size());
    for (const std::size_t ab :
         {kombinationen, Zeile(zeilen, "Gemittelte Auflagerreaktionen der Lastkollektive (Bemessung)")}) {
        const Tabelle t = TabelleNach(zeilen, "Lastkollektive Extremum max/min pro Lager", ab);
        // support, plates, max/min, Az, LK, then the node (and for the averages the nodes' peak)
        ASSERT_GE(t.kopf.size(), 6u);
        ASSERT_EQ(t.kopf[4], "LK");
        ASSERT_FALSE(t.zeilen.empty());
        for (std::size_t i = 0; i + 1 < t.zeilen.size(); i += 2) {
            const auto& max = t.zeilen[i];
            const auto& min = t.zeilen[i + 1];
            ASSERT_EQ(max[2], "max");
            ASSERT_EQ(min[2], "min");
            EXPECT_GT(Zahl(max[3]), Zahl(min[3])) << max[0];
            EXPECT_GE(Zahl(max[4]), 1);
            EXPECT_GE(Zahl(min[4]), 1);
        }
    }

    // Over the load cases the actions act together as the combinations take them: load case 1
    // (permanent) always, load case 2 (variable) where it is unfavourable. Per support and place:
    // max = g + max(q, 0), min = g + min(q, 0) of the two cases' node tables, the extremes over the
    // support's places. (The position assigns its cases in the list of load cases only, as one
    // written by hand does; they once stood alone, each row a single case.)
    {
        const Tabelle t = TabelleNach(zeilen, "Lastfälle Extremum max/min pro Lager", kraefte);
        ASSERT_EQ(t.kopf.size(), 5u);  // support, plates, max/min, Az, its node: no single case to name
        const std::vector<Stelle> g = Stellen(TabelleNach(zeilen, "Lastfall 1 alle Knotenwerte", kraefte));
        const std::vector<Stelle> q = Stellen(TabelleNach(zeilen, "Lastfall 2 alle Knotenwerte", kraefte));
        ASSERT_EQ(g.size(), q.size());
        std::map<std::string, std::pair<double, double>> soll;  // support → max, min
        for (std::size_t i = 0; i < g.size(); ++i) {
            ASSERT_EQ(g[i].knoten, q[i].knoten);
            const double hoch = g[i].az + std::max(q[i].az, 0.0), tief = g[i].az + std::min(q[i].az, 0.0);
            std::stringstream lager(g[i].lager);
            for (std::string l; std::getline(lager, l, '/');) {
                auto [it, neu] = soll.try_emplace(l, hoch, tief);
                if (!neu) it->second = {std::max(it->second.first, hoch), std::min(it->second.second, tief)};
            }
        }
        ASSERT_EQ(t.zeilen.size(), 2 * soll.size());
        for (const auto& z : t.zeilen) {
            ASSERT_EQ(z.size(), 5u);
            const auto it = soll.find(z[0]);
            ASSERT_NE(it, soll.end()) << z[0];
            EXPECT_NEAR(Zahl(z[3]), z[2] == "max" ? it->second.first : it->second.second, 0.011)
                << z[0] << " " << z[2];
        }
        // Load case 2 presses the line between the plates: its min lies below its max.
        EXPECT_LT(soll.at("L2").second, soll.at("L2").first - 1.0);
    }

    // Shear over the combinations: the resistances of the governing combination beside its forces.
    const std::size_t bewehrung = Zeile(zeilen, "Bewehrung der Lastkollektive (Bemessung)");
    ASSERT_LT(bewehrung, zeilen.size());
    const Tabelle schub = TabelleNach(zeilen, "Lastkollektive Extremum max/min pro Platte", bewehrung);
    ASSERT_FALSE(schub.zeilen.empty());
    for (const auto& z : schub.zeilen) {
        ASSERT_EQ(z.size(), 10u);
        EXPECT_NE(z[3], "-") << "LK";
        for (const std::size_t c : {7u, 8u}) EXPECT_GT(Zahl(z[c]), 1.0) << "Widerstand: " << z[c];
    }

    // No heading without its table: every table title is followed by a table.
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        if (z.rfind("Last", 0) != 0 ||
            (z.find("alle Knotenwerte") == std::string::npos && z.find("max/min pro") == std::string::npos))
            continue;
        EXPECT_NE(zeilen[i + 1].find(" | "), std::string::npos) << z << "\n" << zeilen[i + 1];
    }
}

// A calculation replaces the results the stored checks were made on: it says which it cleared, and
// the report of a selection that still asks for them names each instead of passing over it.
TEST_F(KelfBerichtTabellen, ChecksClearedByACalculationAreNamedAndTheReportSaysSo) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "deckenplatte.qxx");
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    EXPECT_NE(bericht_test::LiesDatei(Pfad("calc.txt"))
                  .find("Gelöschte Nachweise (mit den neuen Ergebnissen neu zu führen): Rissnachweis "
                        "(Verlegebereich 1 mit den gewählten Stäben behalten), Verformungsnachweis, "
                        "Robustheitsbewehrung"),
              std::string::npos)
        << bericht_test::LiesDatei(Pfad("calc.txt"));
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {600000, 610000, 630000, 640000}));
    EXPECT_EQ(Kelf({"report", pos, "--out", Pfad("d.rtf")}, "report.txt"), 3)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("d.rtf")));
    bericht_test::ErwarteInFolge(
        text, {"Nachweise",
               "Der Rissnachweis für Einzelknoten wurde nach der letzten Berechnung nicht neu geführt.",
               "Der Verformungsnachweis wurde nach der letzten Berechnung nicht neu geführt.",
               "Der Nachweis der Robustheitsbewehrung wurde nach der letzten Berechnung nicht neu geführt."});
    EXPECT_NE(bericht_test::LiesDatei(Pfad("report.txt")).find("nicht neu geführt"), std::string::npos);
}

// Both examples: the support forces of load case 1 add up to its load (the floor 10 kN/m² over
// 6 × 4 m, on its walls and its column; the two-field slab its self-weight, 25 kN/m³ · 0.22 m over
// 10 × 5 m), and the combinations' resistances are never printed as 0.00 where they were computed.
TEST_F(KelfBerichtTabellen, SupportForcesOfBothExamplesAddUpToTheirLoad) {
    for (const auto& [datei, last] : {std::pair{"deckenplatte.qxx", 240.0}, {"platte.qxx", 275.0}}) {
        SCOPED_TRACE(datei);
        const std::string pos = Kopiere(fs::path(quelle_) / "examples" / datei);
        ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
        ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, kAuswahl));
        const auto zeilen = Bericht(pos, "b.rtf");
        const std::size_t kraefte = Zeile(zeilen, "Auflagerkräfte der Lastfälle (charakteristisch)");
        const std::vector<Stelle> s = Stellen(TabelleNach(zeilen, "Lastfall 1 alle Knotenwerte", kraefte));
        ASSERT_GT(s.size(), 10u);
        EXPECT_NEAR(Summe(s), -last, 0.01 * static_cast<double>(s.size()));
        const Tabelle schub = TabelleNach(zeilen, "Lastkollektive Extremum max/min pro Platte",
                                          Zeile(zeilen, "Bewehrung der Lastkollektive (Bemessung)"));
        ASSERT_FALSE(schub.zeilen.empty());
        for (const auto& z : schub.zeilen)
            for (const std::size_t c : {7u, 8u}) EXPECT_NE(z.at(c), "0.00") << z.at(0) << " " << z.at(1);
    }
}

// The two-field slab's internal forces of load case 1: every place on the supported line between
// the plates (x = 5 m) is a node of each plate, listed once under each with its own number, and the
// shear vx changes its sign there (the two fields hang on the line from either side). A mesh element
// touching the line at a corner only once kept the shared node for its plate: the place was listed
// twice under plate 2, not under plate 1, and its values mixed both plates' elements.
TEST_F(KelfBerichtTabellen, EachPlaceOnTheLineBetweenThePlatesIsListedOncePerPlate) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "platte.qxx");
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {200000, 250000, 250001, 250009}));
    const auto zeilen = Bericht(pos, "v.rtf");
    const Tabelle t = TabelleNach(zeilen, "Lastfall 1 alle Knotenwerte",
                                  Zeile(zeilen, "Schnittgrößen der Lastfälle (charakteristisch)"));
    ASSERT_GT(t.zeilen.size(), 100u);
    // The head's "Koordinaten" spans the two columns x and y.
    ASSERT_EQ(t.kopf.at(1), "Koordinaten");
    const auto vx =
        static_cast<std::size_t>(std::find(t.kopf.begin(), t.kopf.end(), "Querkraft vx") - t.kopf.begin()) +
        1;
    ASSERT_LE(vx, t.kopf.size());
    std::map<std::string, std::map<std::string, std::vector<std::string>>> amStoss;  // y → plate → row
    for (const auto& z : t.zeilen) {
        ASSERT_GT(z.size(), vx);
        if (z[1] != "5.00") continue;
        EXPECT_TRUE(amStoss[z[2]].emplace(z[3], z).second)
            << "y " << z[2] << ", Platte " << z[3] << " zweimal";
    }
    ASSERT_EQ(amStoss.size(), 11u);  // y = 0, 0.5, …, 5
    for (const auto& [y, platten] : amStoss) {
        SCOPED_TRACE("y " + y);
        ASSERT_EQ(platten.size(), 2u);
        ASSERT_TRUE(platten.count("1") && platten.count("2"));
        const auto& links = platten.at("1");
        const auto& rechts = platten.at("2");
        EXPECT_NE(links[0], rechts[0]);
        if (y == "0.00" || y == "5.00") continue;
        EXPECT_LT(Zahl(links[vx]), -1.0);
        EXPECT_GT(Zahl(rechts[vx]), 1.0);
    }
}

// The example's beam among the model data, and its punching point: the extremum load names the
// combination it came from, and the reinforcement taken over from the results is called required.
TEST_F(KelfBerichtTabellen, BeamInputAndPunchingTextSayWhatTheyHold) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "deckenplatte.qxx");
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    ASSERT_EQ(Kelf({"punch", pos}, "punch.txt"), 0) << bericht_test::LiesDatei(Pfad("punch.txt"));
    ASSERT_NO_FATAL_FAILURE(bericht_test::WaehleAus(pos, {100000, 140000, 600000, 650000, 650001}));
    const auto zeilen = Bericht(pos, "p.rtf");
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    // The beam 30/50 cm on line 5, with its plate's materials.
    bericht_test::ErwarteInFolge(text, {"Lagerung", "Balken", "Nr. | Lage | b | h",
                                        "1 | Balkenrost | 30.00 | 50.00 | ", "wie Platte", "Linien: 5"});
    // The column takes the bars of the example's laying area over it (Ø12/150 on top both ways,
    // 7.54 cm²/m), not the requirement at its node, and its extremum load from combination 3
    // (1.35·G + 1.5·Q).
    bericht_test::ErwarteInFolge(text, {"verlegte Bewehrung:", "7.54", "7.54", "(Verlegebereich 1)",
                                        "maßgebende Einwirkung 1 (Extremal: LK 3 Ed)"});
    EXPECT_EQ(text.find("vorh. Bewehrung:"), std::string::npos);
    EXPECT_EQ(text.find("erf. Bewehrung"), std::string::npos);
}

// The example as scripts/run-example leaves it (calculated, checks and punching run again), its
// report of every chapter: the max/min tables a stored selection may hold are there, and the whole
// stays readable in length (pictures of zeros as one line, of single combinations only the design
// ones in 2D).
TEST_F(KelfBerichtTabellen, FullReportOfTheExampleHoldsEveryTableInAtMost250Pages) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "deckenplatte.qxx");
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    const std::string skript =
        (fs::path(quelle_) / "examples" / "aufbau" / "deckenplatte-3-nachweise.txt").string();
    ASSERT_EQ(Kelf({"input", pos, "--script", skript}, "input.txt"), 0)
        << bericht_test::LiesDatei(Pfad("input.txt"));
    ASSERT_EQ(Kelf({"punch", pos}, "punch.txt"), 0) << bericht_test::LiesDatei(Pfad("punch.txt"));
    ASSERT_EQ(Kelf({"report", pos, "--all", "--pdf", "--out", Pfad("alle.rtf")}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("alle.rtf")));
    for (const char* titel :
         {"Lastfälle Extremum max/min pro Platte", "Lastkollektive Extremum max/min pro Platte",
          "Lastfälle Extremum max/min pro Lager", "Lastkollektive Extremum max/min pro Lager",
          "Schnittgrößen der Lastfälle (charakteristisch)", "Bewehrung der Lastkollektive (Bemessung)"})
        EXPECT_NE(text.find(titel), std::string::npos) << titel;
    os::RunOptions o;
    o.timeout = std::chrono::seconds(60);
    o.stdoutFile = Pfad("pdfinfo.txt");
    ASSERT_EQ(os::RunProcess({"pdfinfo", Pfad("alle.pdf")}, o).exitCode, 0);
    const std::string info = bericht_test::LiesDatei(Pfad("pdfinfo.txt"));
    const auto p = info.find("Pages:");
    ASSERT_NE(p, std::string::npos) << info;
    const int seiten = std::atoi(info.c_str() + p + 6);
    EXPECT_GT(seiten, 100);
    EXPECT_LE(seiten, 250);
}

}  // namespace

// The two-field example as shipped: its stored selection prints design values. Both load cases are
// uniform over the whole slab (g = 25 kN/m³ · 0.22 m = 5.5 kN/m², q = 3 kN/m²), so every internal
// force of LK 3 (1.35·G + 1.5·Q) is the characteristic sum G + Q times
// (1.35·5.5 + 1.5·3) / (5.5 + 3) = 1.40294, extremes included. No node table of any case is printed,
// and the checks of its laying area stand with their verdicts.
TEST_F(KelfBerichtTabellen, TwoFieldExampleAsShippedPrintsDesignValuesWithoutNodeTables) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "platte.qxx");
    // Shipped with current results: the report needs no calculation.
    const auto zeilen = Bericht(pos, "platte.rtf");
    std::string text;
    for (const std::string& z : zeilen) {
        EXPECT_FALSE(z.ends_with("alle Knotenwerte")) << z;
        text += z + "\n";
    }
    bericht_test::ErwarteInFolge(
        text, {"Schnittgrößen der Lastkollektive (Bemessung)",
               "Gemittelte Auflagerreaktionen der Lastkollektive (Bemessung)",
               "Bewehrung der Lastkollektive (Bemessung)", "Nachweise",
               "Verlegebereich 1: Rissnachweis erfüllt", "Verformungsberechnung", "Robustheitsbewehrung"});

    const Tabelle lf = TabelleNach(zeilen, "Lastfälle Extremum max/min pro Platte");
    const Tabelle lk = TabelleNach(zeilen, "Lastkollektive Extremum max/min pro Platte");
    ASSERT_FALSE(lf.zeilen.empty());
    ASSERT_EQ(lk.zeilen.size(), lf.zeilen.size());
    const double faktor = (1.35 * 5.5 + 1.5 * 3.0) / (5.5 + 3.0);
    int verglichen = 0;
    for (std::size_t i = 0; i < lf.zeilen.size(); ++i) {
        const auto& c = lf.zeilen[i];
        const auto& d = lk.zeilen[i];
        ASSERT_GE(c.size(), 9u);
        ASSERT_GE(d.size(), 15u);
        ASSERT_EQ(std::vector<std::string>(c.begin(), c.begin() + 3),
                  std::vector<std::string>(d.begin(), d.begin() + 3));
        // mxx, myy, mxy, vx, vy: columns 4 … 8 of the load cases, 5, 7, … 13 of the combinations.
        for (std::size_t k = 0; k < 5; ++k) {
            const double charakteristisch = Zahl(c[4 + k]);
            if (std::fabs(charakteristisch) < 1.0) continue;
            EXPECT_NEAR(Zahl(d[5 + 2 * k]), faktor * charakteristisch, 0.02)
                << c[0] << " " << c[1] << " " << c[2];
            EXPECT_EQ(d[6 + 2 * k], "3");
            ++verglichen;
        }
    }
    EXPECT_GT(verglichen, 20);
    // Robustness per layer: as,min = max(0.26·fctm/fyk, 0.0013)·b·d = 0.26·2.9/500·100·d = 0.1508·d cm²/m,
    // d = 22 cm − the layer's axis distance: bottom u 19.0: 2.87, bottom v 18.0: 2.71, top u 18.9: 2.85,
    // top v 17.7: 2.67.
    for (const char* zeile : {"1 | unten u | 22.00 | 19.00 | 2.900 | 500.0 | 2.87 |",
                              "1 | unten v | 22.00 | 18.00 | 2.900 | 500.0 | 2.71 |",
                              "1 | oben u | 22.00 | 18.90 | 2.900 | 500.0 | 2.85 |",
                              "1 | oben v | 22.00 | 17.70 | 2.900 | 500.0 | 2.67 |"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
}

// The example's full report (`--all`) read as a signer reads it: under a case's support tables each
// note (moment columns left out, a support that takes tension) stands once, though the case has a
// node-value and a max/min table; every deflection column prints its values in one number of
// decimals; and reinforcement designed on the load cases' characteristic forces says so in every
// caption.
TEST_F(KelfBerichtTabellen, FullReportStatesEachNoteOnceAndEachColumnInOneFormat) {
    const std::string pos = Kopiere(fs::path(quelle_) / "examples" / "deckenplatte.qxx");
    ASSERT_EQ(Kelf({"report", pos, "--all", "--out", Pfad("alles.rtf")}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const auto zeilen =
        bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(Pfad("alles.rtf"))));

    // A case's tables: "Lastfall 2 alle Knotenwerte", "Lastfall 2 max/min pro Lager" and the like.
    const auto fallVon = [](const std::string& z) -> std::string {
        for (const char* art : {" alle Knotenwerte", " max/min pro Lager", " max/min pro Platte"})
            if (z.ends_with(art) && z.find(" | ") == std::string::npos &&
                (z.starts_with("Lastfall") || z.starts_with("Lastkollektiv")))
                return z.substr(0, z.size() - std::string(art).size());
        return {};
    };
    const auto notiz = [](const std::string& z) {
        return z.ends_with("alle Werte 0.00, Spalten nicht gedruckt.") ||
               z.find("die Platte hebt dort ab") != std::string::npos;
    };
    std::string fall;
    std::set<std::string> gesehen;
    int bloeckeMitBeidem = 0;
    bool nullZeile = false, zugZeile = false;
    const auto blockEnde = [&] {
        bloeckeMitBeidem += nullZeile && zugZeile ? 1 : 0;
        gesehen.clear();
        nullZeile = zugZeile = false;
    };
    for (const std::string& z : zeilen) {
        if (const std::string f = fallVon(z); !f.empty()) {
            if (f != fall) blockEnde();
            fall = f;
            continue;
        }
        if (z.starts_with("Auflager") || z.starts_with("Gemittelte") || z.starts_with("Schnittgrößen")) {
            blockEnde();
            fall.clear();
        }
        if (!notiz(z)) continue;
        EXPECT_TRUE(gesehen.insert(z).second) << fall << ": " << z;
        (z.find("hebt") != std::string::npos ? zugZeile : nullZeile) = true;
    }
    blockEnde();
    EXPECT_GT(bloeckeMitBeidem, 4);

    // Deflection: node tables (Vz the fifth cell) and extremum tables (the fourth).
    const std::size_t schnitt = Zeile(zeilen, "Schnittgrößen der Lastfälle (charakteristisch)");
    ASSERT_LT(schnitt, zeilen.size());
    const auto stellen = [](const std::string& zahl) {
        const std::size_t p = zahl.find('.');
        return p == std::string::npos ? std::size_t{0} : zahl.size() - p - 1;
    };
    int mitVier = 0;
    for (const auto& [titel, spalte] : std::vector<std::pair<std::string, std::size_t>>{
             {"Lastfälle Extremum alle Knotenwerte", 4},
             {"Lastfall 1 alle Knotenwerte", 4},
             {"Lastkollektiv 5 alle Knotenwerte", 4},
             {"Lastfälle Extremum max/min pro Platte", 3},
             {"Lastkollektive Extremum max/min pro Platte", 3}}) {
        SCOPED_TRACE(titel);
        const Tabelle t = TabelleNach(zeilen, titel, schnitt);
        ASSERT_GT(t.zeilen.size(), 3u);
        std::set<std::size_t> formen;
        for (const auto& z : t.zeilen) formen.insert(stellen(z.at(spalte)));
        EXPECT_EQ(formen.size(), 1u) << t.zeilen.front().at(spalte) << " … " << t.zeilen.back().at(spalte);
        mitVier += formen.count(4) ? 1 : 0;
    }
    // The slab's small deflections beside its supports keep their digits.
    EXPECT_GT(mitVier, 0);

    int bewehrungsBilder = 0;
    for (const std::string& z : zeilen)
        if ((z.starts_with("Bewehrung ") || z.starts_with("Schubbewehrung ")) &&
            z.find("[cm²/m]") != std::string::npos && z.find("Lastf") != std::string::npos) {
            ++bewehrungsBilder;
            EXPECT_NE(z.find("(charakteristisch)"), std::string::npos) << z;
        }
    EXPECT_GT(bewehrungsBilder, 3);
}

// A 4 × 4 m slab, 30 cm thick, on all four edges under 2 kN/m² deflects by a few hundredths of a
// millimetre: its table prints the deflection with four decimals, and its pictures draw the field
// with a legend instead of calling it "alle Werte 0.00".
// A raft under an even load settles evenly: its settlement and soil pressure print alike at every node,
// and a picture of them spread only round-off over the colours, every band labelled alike.
TEST_F(KelfBerichtTabellen, AnEvenSettlementIsOneValueNotAPictureOfRoundOff) {
    const std::string pos =
        Kopiere(fs::path(quelle_) / "tests" / "report" / "daten" / "gleichmaessige_bodenplatte.qxx");
    ASSERT_EQ(Kelf({"combinations", pos}, "komb.txt"), 0) << bericht_test::LiesDatei(Pfad("komb.txt"));
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    ASSERT_EQ(Kelf({"report", pos, "--all", "--out", Pfad("raft.rtf")}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const auto zeilen =
        bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(Pfad("raft.rtf"))));
    // Free slab on springs (ks = 20000 kN/m³), loads g = 10 and q = 4 kN/m² over the whole plate:
    // w = p/ks and σ = p. Lastfall 1: 10/20000 m = 0.05 cm; combination 1.35·g + 1.50·q = 19.5 kN/m²
    // gives 0.0975 cm, the largest; the soil's characteristic combinations 10 and 14 kN/m².
    for (const char* erwartet : {"Verschiebung [cm] Lastfall 1: alle Werte 0.05",
                                 "Verschiebung [cm] extremum Lastkollektive: alle Werte 0.10",
                                 "Bodenspannung max.[kN/m²] extremum Lastkollektive: alle Werte 14.00",
                                 "Bodenspannung min.[kN/m²] extremum Lastkollektive: alle Werte 10.00"})
        EXPECT_LT(Zeile(zeilen, erwartet), zeilen.size()) << erwartet;
    // No picture of them is left: a caption stands only under a picture.
    for (const std::string& z : zeilen) {
        EXPECT_NE(z, "Verschiebung [cm] extremum Lastkollektive");
        EXPECT_NE(z, "Bodenspannung max.[kN/m²] extremum Lastkollektive");
    }
}

TEST_F(KelfBerichtTabellen, SmallDeflectionIsPrintedAndDrawnNotCalledZero) {
    const std::string pos = Kopiere(fs::path(quelle_) / "tests" / "report" / "daten" / "steife_platte.qxx");
    ASSERT_EQ(Kelf({"combinations", pos}, "komb.txt"), 0) << bericht_test::LiesDatei(Pfad("komb.txt"));
    ASSERT_EQ(Kelf({"calc", pos}, "calc.txt"), 0) << bericht_test::LiesDatei(Pfad("calc.txt"));
    ASSERT_EQ(Kelf({"report", pos, "--all", "--out", Pfad("steif.rtf")}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const auto zeilen =
        bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(Pfad("steif.rtf"))));
    for (const std::string& z : zeilen) {
        EXPECT_FALSE(z.starts_with("Verschiebung") && z.find("alle Werte") != std::string::npos) << z;
    }
    // Simply supported square plate (Navier): w = 0.00406·q·a⁴/D, D = E·h³/(12·(1 − ν²))
    // = 33e6·0.3³/11.52 = 77344 kNm, so w = 0.00406·2·256/77344 = 2.69e-5 m = 0.0027 cm.
    const std::size_t schnitt = Zeile(zeilen, "Schnittgrößen der Lastfälle (charakteristisch)");
    ASSERT_LT(schnitt, zeilen.size());
    const Tabelle t = TabelleNach(zeilen, "Lastfall 1 alle Knotenwerte", schnitt);
    ASSERT_GT(t.zeilen.size(), 3u);
    double groesste = 0.0;
    for (const auto& z : t.zeilen) {
        const std::string& vz = z.at(4);
        EXPECT_EQ(vz.size() - vz.find('.'), 5u) << vz;
        groesste = std::max(groesste, std::fabs(Zahl(vz)));
    }
    EXPECT_NEAR(groesste, 0.0027, 0.0004);
    // Each picture of it stands as a picture under its caption.
    EXPECT_LT(Zeile(zeilen, "Verschiebung [cm] Lastfall 1"), zeilen.size());
}
