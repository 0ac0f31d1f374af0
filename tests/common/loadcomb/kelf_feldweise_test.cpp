// Field-by-field loading through `kelf combinations` and `kelf calc`, on slabs of n fields of
// 6 × 6 m in a row on walls along every edge and between the fields (24 cm, C25/30, BSt 500 SB,
// DIN 1045-1, so DIN 1055-100 combines): self-weight in load case 1, 3 kN/m² of office load
// (category B) on each field as a load case of its own, all in one variable action.
//
// The reference is the design of every explicit loading, each written as a position of its own in
// which the imposed load is one load case on the loaded fields: field-by-field loading must need at
// every node at least the largest reinforcement any of them needs, and more than all fields loaded
// together somewhere (the span of a field loaded alone, the support between two loaded fields).
// With "Last nicht feldweise aufteilen" set the numbers are those of all fields loaded together.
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
#include "tests/common/loadcomb/feldplatte.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;
using feldplatte::Platte;

// The required bending reinforcement of every node (cm²/m; bottom u, bottom v, top u, top v) in the
// combination extremum, with the node's position.
struct Knoten {
    double x = 0.0, y = 0.0;
    double as[4] = {0.0, 0.0, 0.0, 0.0};
};

class Feldweise : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        bin_ = bin;
        ordner_ =
            fs::temp_directory_path() / ("kelf_feldweise_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Writes the position, forms its combinations and calculates it; the output of both runs.
    std::string Rechne(const std::string& name, const std::string& text, std::vector<Knoten>& knoten,
                       int& kombinationen) {
        const fs::path pos = ordner_ / (name + ".qxx");
        std::ofstream(pos, std::ios::binary) << text;
        const kelftest::KelfLauf k = kelftest::KelfBefehl(bin_, "combinations", pos, ordner_);
        EXPECT_EQ(kelftest::ExitCode(k), 0) << name << "\n" << k.ausgabe;
        const kelftest::KelfLauf c = kelftest::KelfCalc(bin_, pos, ordner_);
        EXPECT_EQ(kelftest::ExitCode(c), 0) << name << "\n" << c.ausgabe;
        CKelfData d;
        EXPECT_TRUE(kelftest::LiesPosition(d, pos));
        kombinationen = d.AnzahlKollektive() - 1;
        const int ext = d.AnzahlLastfaelle + d.AnzahlKollektive();
        knoten.clear();
        EXPECT_EQ(static_cast<int>(d.FEKnoten.size()), d.maxNode);
        for (int j = 0; j < d.maxNode && j < static_cast<int>(d.FEKnoten.size()); ++j) {
            Knoten n;
            n.x = d.FEKnoten[static_cast<std::size_t>(j)].x;
            n.y = d.FEKnoten[static_cast<std::size_t>(j)].y;
            for (int l = 0; l < 4; ++l) n.as[l] = d.Ergebnis.Get(j, ext, rk::kAsBottomU + l);
            knoten.push_back(n);
        }
        return k.ausgabe + c.ausgabe;
    }

    fs::path bin_, ordner_;
};

// Same mesh, node by node.
void GleichesNetz(const std::vector<Knoten>& a, const std::vector<Knoten>& b) {
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t j = 0; j < a.size(); ++j) {
        ASSERT_NEAR(a[j].x, b[j].x, 1e-9) << j;
        ASSERT_NEAR(a[j].y, b[j].y, 1e-9) << j;
    }
}

// Explicit loadings of every non-empty choice of fields, each its own position; the split action
// needs at every node at least the most of them (1e-4 cm²/m: the same forces summed in another
// order), and more than all fields together (the flag set) somewhere.
void PruefeHuelle(const std::vector<Knoten>& aufgeteilt, const std::vector<std::vector<Knoten>>& explizit,
                  const std::vector<Knoten>& zusammen) {
    const char* lagen[4] = {"unten u", "unten v", "oben u", "oben v"};
    for (int l = 0; l < 4; ++l) {
        double mehr = 0.0;
        for (std::size_t j = 0; j < aufgeteilt.size(); ++j) {
            double groesste = 0.0;
            for (const auto& e : explizit) groesste = std::max(groesste, e[j].as[l]);
            EXPECT_GE(aufgeteilt[j].as[l], groesste - 1e-4) << lagen[l] << " Knoten " << j;
            // Nothing beyond the explicit loadings either: the variants are those loadings.
            EXPECT_LE(aufgeteilt[j].as[l], groesste + 1e-4) << lagen[l] << " Knoten " << j;
            mehr = std::max(mehr, aufgeteilt[j].as[l] - zusammen[j].as[l]);
        }
        if (l == 0) {
            EXPECT_GT(mehr, 0.01) << "field by field never exceeded all fields together";
        }
    }
}

// The two-span slab: field 1 alone governs its span, field 2 alone lifts the moment over the
// middle wall of field 1's top face. 4 combinations of DIN 1055-100, 9.4 (γG 1.35 and 1.0, each
// alone and with the office load) become 8: the two with the office load come in three variants.
TEST_F(Feldweise, TwoSpanSlabTakesTheWorstOfEachFieldLoadedAlone) {
    std::vector<Knoten> aufgeteilt, gesetzt, feld1, feld2, beide;
    int n = 0;
    const std::string aus = Rechne("aufgeteilt", Platte(2, {{1}, {2}}, false), aufgeteilt, n);
    EXPECT_EQ(n, 8) << aus;
    EXPECT_NE(aus.find("Lastkombinationen: 8 (4 durch feldweise Aufteilung hinzugefügt)"), std::string::npos)
        << aus;
    EXPECT_NE(aus.find("Feldweise aufgeteilt: Einwirkung 2 (Lastfälle 2, 3): jede Auswahl der Lastfälle"),
              std::string::npos)
        << aus;
    EXPECT_NE(aus.find("LK[4],Ed = 1,35*(1)+1,50*(2)\n"), std::string::npos) << aus;
    EXPECT_NE(aus.find("LK[5],Ed = 1,35*(1)+1,50*(3)\n"), std::string::npos) << aus;

    const std::string flag = Rechne("gesetzt", Platte(2, {{1}, {2}}, true), gesetzt, n);
    EXPECT_EQ(n, 4) << flag;
    EXPECT_EQ(flag.find("durch feldweise"), std::string::npos) << flag;
    EXPECT_EQ(flag.find("Feldweise aufgeteilt"), std::string::npos) << flag;
    Rechne("feld1", Platte(2, {{1}}, false), feld1, n);
    Rechne("feld2", Platte(2, {{2}}, false), feld2, n);
    Rechne("beide", Platte(2, {{1, 2}}, false), beide, n);
    GleichesNetz(aufgeteilt, gesetzt);
    GleichesNetz(aufgeteilt, feld1);
    GleichesNetz(aufgeteilt, beide);
    // The flag set: today's numbers, those of both fields loaded as one load case.
    for (std::size_t j = 0; j < gesetzt.size(); ++j)
        for (int l = 0; l < 4; ++l) EXPECT_NEAR(gesetzt[j].as[l], beide[j].as[l], 1e-4) << j << "/" << l;
    PruefeHuelle(aufgeteilt, {feld1, feld2, beide}, gesetzt);
}

// Three fields, 1 m mesh: the seven choices of loaded fields, among them 1 and 3 together (the
// span of field 1 with field 3 loaded as well) and 1 and 2 (the first inner support).
TEST_F(Feldweise, ThreeFieldSlabCoversEveryChoiceOfFields) {
    std::vector<Knoten> aufgeteilt;
    int n = 0;
    const std::string aus = Rechne("aufgeteilt", Platte(3, {{1}, {2}, {3}}, false, 1.0), aufgeteilt, n);
    EXPECT_EQ(n, 2 + 2 * 7) << aus;
    std::vector<std::vector<Knoten>> explizit;
    std::vector<Knoten> zusammen;
    for (int maske = 1; maske < 8; ++maske) {
        std::vector<int> felder;
        for (int f = 0; f < 3; ++f)
            if ((maske >> f) & 1) felder.push_back(f + 1);
        std::vector<Knoten> k;
        Rechne("explizit" + std::to_string(maske), Platte(3, {felder}, false, 1.0), k, n);
        GleichesNetz(aufgeteilt, k);
        if (maske == 7) zusammen = k;
        explizit.push_back(std::move(k));
    }
    PruefeHuelle(aufgeteilt, explizit, zusammen);
}

}  // namespace
