// Field-by-field loading of up to six fields through `kelf combinations` and `kelf calc`, against
// the same slab with every loading of the fields written out: one load case per non-empty choice
// of fields (2^n - 1 of them), all in an action whose load cases exclude each other, so that the
// combination extremum of that position is the envelope over every loading by construction.
//
// The split action must reach that envelope at every node where it matters: the required
// reinforcement (four layers) and the support force, largest and smallest, within 1 % wherever the
// envelope reaches a quarter of its largest value. Loadings of a few patterns only (each field
// alone, all, alternating) fall short over the supports, most beside a cantilever.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "tests/common/loadcomb/rasterplatte.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;
using rasterplatte::Art;
using rasterplatte::Raster;

// Per node: the required steel of the combination extremum (bottom u, bottom v, top u, top v,
// cm²/m) and the support force, largest and smallest over the ultimate combinations (kN).
constexpr int kGroessen = 6;
const char* const kNamen[kGroessen] = {"As unten u", "As unten v",        "As oben u",
                                       "As oben v",  "Auflagerkraft max", "Auflagerkraft min"};

struct Knoten {
    double x = 0.0, y = 0.0;
    double wert[kGroessen] = {};
};

struct Lauf {
    std::string ausgabe;
    std::vector<Knoten> knoten;
    int kombinationen = 0;
};

class Feldmuster : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        bin_ = bin;
        ordner_ =
            fs::temp_directory_path() / ("kelf_feldmuster_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    fs::path Schreibe(const std::string& name, const std::string& text) {
        const fs::path pos = ordner_ / (name + ".qxx");
        std::ofstream(pos, std::ios::binary) << text;
        return pos;
    }

    Lauf Rechne(const std::string& name, const std::string& text) {
        Lauf l;
        const fs::path pos = Schreibe(name, text);
        const kelftest::KelfLauf k = kelftest::KelfBefehl(bin_, "combinations", pos, ordner_);
        EXPECT_EQ(kelftest::ExitCode(k), 0) << name << "\n" << k.ausgabe;
        const kelftest::KelfLauf c = kelftest::KelfCalc(bin_, pos, ordner_);
        EXPECT_EQ(kelftest::ExitCode(c), 0) << name << "\n" << c.ausgabe;
        l.ausgabe = k.ausgabe + c.ausgabe;
        CKelfData d;
        EXPECT_TRUE(kelftest::LiesPosition(d, pos));
        l.kombinationen = d.AnzahlKollektive() - 1;
        const int lf = d.AnzahlLastfaelle;
        const int ext = lf + d.AnzahlKollektive();
        for (int j = 0; j < d.maxNode && j < static_cast<int>(d.FEKnoten.size()); ++j) {
            Knoten n;
            n.x = d.FEKnoten[static_cast<std::size_t>(j)].x;
            n.y = d.FEKnoten[static_cast<std::size_t>(j)].y;
            for (int s = 0; s < 4; ++s) n.wert[s] = d.Ergebnis.Get(j, ext, rk::kAsBottomU + s);
            n.wert[4] = -1e300;
            n.wert[5] = 1e300;
            for (int k = 1; k < d.AnzahlKollektive(); ++k) {
                if (d.Kollektive[static_cast<std::size_t>(k)].Typ != 1) continue;
                const double r = d.Ergebnis.Get(j, lf + k, rk::kSupportForce);
                n.wert[4] = std::max(n.wert[4], r);
                n.wert[5] = std::min(n.wert[5], r);
            }
            l.knoten.push_back(n);
        }
        return l;
    }

    fs::path bin_, ordner_;
};

// Every non-empty choice of the fields `felder` (numbers from 1), one load case each.
std::vector<std::vector<int>> JedeAuswahl(int felder) {
    std::vector<std::vector<int>> alle;
    for (int maske = 1; maske < (1 << felder); ++maske) {
        std::vector<int> f;
        for (int i = 0; i < felder; ++i)
            if ((maske >> i) & 1) f.push_back(i + 1);
        alle.push_back(std::move(f));
    }
    return alle;
}

std::vector<std::vector<int>> JedesFeldAllein(int felder) {
    std::vector<std::vector<int>> f;
    for (int i = 1; i <= felder; ++i) f.push_back({i});
    return f;
}

// The split action against the explicit envelope: within 1 % wherever the envelope reaches a
// quarter of its largest magnitude (per quantity), and nowhere above it by more than that.
void ErreichtHuelle(const Lauf& aufgeteilt, const Lauf& explizit) {
    ASSERT_EQ(aufgeteilt.knoten.size(), explizit.knoten.size());
    ASSERT_FALSE(aufgeteilt.knoten.empty());
    for (int g = 0; g < kGroessen; ++g) {
        double groesste = 0.0;
        for (const Knoten& k : explizit.knoten) groesste = std::max(groesste, std::abs(k.wert[g]));
        ASSERT_GT(groesste, 0.0) << kNamen[g];
        int geprueft = 0;
        for (std::size_t j = 0; j < explizit.knoten.size(); ++j) {
            const Knoten& a = aufgeteilt.knoten[j];
            const Knoten& e = explizit.knoten[j];
            ASSERT_NEAR(a.x, e.x, 1e-9);
            ASSERT_NEAR(a.y, e.y, 1e-9);
            if (std::abs(e.wert[g]) < 0.25 * groesste) continue;
            ++geprueft;
            EXPECT_NEAR(a.wert[g], e.wert[g], 0.01 * std::abs(e.wert[g]))
                << kNamen[g] << " at (" << e.x << ", " << e.y << ")";
        }
        EXPECT_GT(geprueft, 0) << kNamen[g];
    }
}

// The largest shortfall of `weniger` against `huelle` in top steel over the nodes where the envelope
// reaches a quarter of its largest value, as a fraction.
double GroessterFehlbetragOben(const Lauf& weniger, const Lauf& huelle) {
    double groesste = 0.0, fehl = 0.0;
    for (const Knoten& k : huelle.knoten) groesste = std::max({groesste, k.wert[2], k.wert[3]});
    for (std::size_t j = 0; j < huelle.knoten.size(); ++j)
        for (const int s : {2, 3}) {
            const double e = huelle.knoten[j].wert[s];
            if (e >= 0.25 * groesste) fehl = std::max(fehl, (e - weniger.knoten[j].wert[s]) / e);
        }
    return fehl;
}

// Five spans of 5 m and a cantilever of 1.5 m, 6 m wide, 22 cm, C30/37 after EC2 with the German
// annex, walls under the span ends, g = 7 kN/m², q = 5 kN/m² per field (category A). The support
// beside the cantilever governs with fields 1, 3 and 6 loaded, which neither alternating nor
// adjacent patterns give.
TEST_F(Feldmuster, SixFieldSlabWithCantileverReachesEveryLoadingOfItsFields) {
    Raster r;
    r.xs = {0, 5, 10, 15, 20, 25, 26.5};
    r.ys = {0, 6};
    r.gelagert = [](double x0, double, double x1, double) { return x0 == x1 && x0 <= 25.0; };
    r.netz = 0.75;

    const Lauf aufgeteilt =
        Rechne("aufgeteilt", rasterplatte::Position(r, JedesFeldAllein(6), Art::Feldweise));
    const Lauf explizit = Rechne("explizit", rasterplatte::Position(r, JedeAuswahl(6), Art::Ausschliessend));
    EXPECT_NE(aufgeteilt.ausgabe.find("Feldweise aufgeteilt: Einwirkung 2 (Lastfälle 2, 3, 4, 5, 6, 7): jede "
                                      "Auswahl der Lastfälle (63 Varianten je Kombination)"),
              std::string::npos)
        << aufgeteilt.ausgabe;
    // Said by both commands: the summary of the combinations and that of the calculation.
    const std::size_t erste = aufgeteilt.ausgabe.find("Feldweise aufgeteilt:");
    EXPECT_NE(aufgeteilt.ausgabe.find("Feldweise aufgeteilt:", erste + 1), std::string::npos);
    EXPECT_EQ(aufgeteilt.kombinationen, explizit.kombinationen);
    ErreichtHuelle(aufgeteilt, explizit);

    // The report's design basis says how the patterns were formed.
    const kelftest::KelfLauf bericht =
        kelftest::KelfBefehl(bin_, "report", ordner_ / "aufgeteilt.qxx", ordner_);
    ASSERT_EQ(kelftest::ExitCode(bericht), 0) << bericht.ausgabe;
    const std::string text =
        bericht_test::RtfText(bericht_test::LiesDatei((ordner_ / "aufgeteilt.rtf").string()));
    bericht_test::ErwarteInFolge(text,
                                 {"Bemessungsgrundlagen", "Feldweise aufgeteilte Einwirkungen",
                                  "Einwirkung 2 (Lastfälle 2, 3, 4, 5, 6, 7): jede Auswahl der Lastfälle "
                                  "(63 Varianten je Kombination)"});

    // The few patterns of a simple rule (all, each alone, the two alternating) written as exclusive
    // load cases: short over the supports by more than the tolerance above.
    const Lauf wenige = Rechne(
        "wenige",
        rasterplatte::Position(r, {{1, 2, 3, 4, 5, 6}, {1}, {2}, {3}, {4}, {5}, {6}, {1, 3, 5}, {2, 4, 6}},
                               Art::Ausschliessend));
    EXPECT_GT(GroessterFehlbetragOben(wenige, explizit), 0.03);
}

// A plate of 2 × 3 fields of 5 × 4 m on walls along its outline and two columns at the inner grid
// points, each field its own load case: two-way action, where a field's neighbours in both
// directions and across the corner act together.
TEST_F(Feldmuster, PlateOfTwoByThreeFieldsReachesEveryLoadingOfItsFields) {
    Raster r;
    r.xs = {0, 5, 10, 15};
    r.ys = {0, 4, 8};
    r.gelagert = [](double x0, double y0, double x1, double y1) {
        return (x0 == x1 && (x0 == 0.0 || x0 == 15.0)) || (y0 == y1 && (y0 == 0.0 || y0 == 8.0));
    };
    r.stuetzen = {{5, 4}, {10, 4}};
    r.netz = 0.75;
    const Lauf aufgeteilt =
        Rechne("aufgeteilt", rasterplatte::Position(r, JedesFeldAllein(6), Art::Feldweise));
    const Lauf explizit = Rechne("explizit", rasterplatte::Position(r, JedeAuswahl(6), Art::Ausschliessend));
    EXPECT_EQ(aufgeteilt.kombinationen, explizit.kombinationen);
    ErreichtHuelle(aufgeteilt, explizit);
}

// Seven field load cases are refused: exit 1, the file byte for byte as it was, the action named
// and the way out said. With the flag set they act together and the combinations are formed.
TEST_F(Feldmuster, SevenFieldLoadCasesAreRefusedUntilGroupedOrTogether) {
    Raster r;
    r.xs = {0, 5, 10, 15, 20, 25, 30, 31.5};
    r.ys = {0, 6};
    r.gelagert = [](double x0, double, double x1, double) { return x0 == x1 && x0 <= 30.0; };
    const fs::path pos = Schreibe("sieben", rasterplatte::Position(r, JedesFeldAllein(7), Art::Feldweise));
    const std::string vorher = kelftest::Bytes(pos);
    const kelftest::KelfLauf k = kelftest::KelfBefehl(bin_, "combinations", pos, ordner_);
    EXPECT_EQ(kelftest::ExitCode(k), 1) << k.ausgabe;
    EXPECT_NE(k.ausgabe.find("Die Einwirkung 2 hat 7 Lastfälle"), std::string::npos) << k.ausgabe;
    EXPECT_NE(k.ausgabe.find("zu höchstens 6 Lastfällen zusammenfassen"), std::string::npos) << k.ausgabe;
    EXPECT_EQ(kelftest::Bytes(pos), vorher);

    // Fields 1 and 7 grouped (far apart): six load cases, every choice of them.
    std::vector<std::vector<int>> gruppiert = {{1, 7}, {2}, {3}, {4}, {5}, {6}};
    const fs::path sechs = Schreibe("gruppiert", rasterplatte::Position(r, gruppiert, Art::Feldweise));
    const kelftest::KelfLauf g = kelftest::KelfBefehl(bin_, "combinations", sechs, ordner_);
    EXPECT_EQ(kelftest::ExitCode(g), 0) << g.ausgabe;
    EXPECT_NE(g.ausgabe.find("jede Auswahl der Lastfälle (63 Varianten je Kombination)"), std::string::npos)
        << g.ausgabe;

    const fs::path zusammen =
        Schreibe("zusammen", rasterplatte::Position(r, JedesFeldAllein(7), Art::Zusammen));
    const kelftest::KelfLauf z = kelftest::KelfBefehl(bin_, "combinations", zusammen, ordner_);
    EXPECT_EQ(kelftest::ExitCode(z), 0) << z.ausgabe;
    EXPECT_EQ(z.ausgabe.find("Feldweise aufgeteilt"), std::string::npos) << z.ausgabe;
}

}  // namespace
