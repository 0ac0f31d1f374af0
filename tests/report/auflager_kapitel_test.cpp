// The support chapters on the two-element mesh of ergebnis_fixture.h: a line
// support along L1 (nodes 0, 1, 2; 2 m, tributary lengths 0.5, 1.0, 0.5 m) and
// point supports in the field; node values two per row, the maxima and minima
// per support, and the averaged reactions with their worked examples.

#include <gtest/gtest.h>

#include <filesystem>

#include "evaluation/ausgabe_kapitel.h"
#include "graphics/schnitt_diagramm.h"
#include "platform/os/folders.h"
#include "report/gemittelte_reaktionen.h"
#include "tests/report/ergebnis_fixture.h"

namespace {

using namespace kelf::ausgabe;

constexpr std::int32_t LF1 = TeilLastfall + 1;

class Auflager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid());
        ergebnis_test::Netz(m_);
        m_.LagerLinien.push_back(ergebnis_test::LagerL1(1));
        // Az of load case 1: 10, 20, 10 kN along L1, 30 kN at node 4.
        ergebnis_test::Werte(m_, 0, 8, {10, 20, 10, 0, 30, 0});
    }
    void Punktlager(const std::string& knoten) {
        testmodell::Auflager(m_, static_cast<int>(m_.Auflager.GetCount()) + 1, CKelfAuflager::kPunktlager,
                             "");
        CKelfNetz::SetzeKnoten(m_.AuflagerKnoten, m_.Auflager.GetCount() - 1,
                               m_.Auflager.GetTail()->AuflagerNummer, knoten);
    }
    std::string Schreibe(std::int32_t kapitel, std::vector<std::int32_t> codes) {
        text_ = ergebnis_test::Kapitel(m_, kapitel, std::move(codes), (ordner_.path() / "k.rtf").string(),
                                       &hinweise_);
        return text_;
    }

    CKelfData m_;
    os::PrivateTempFolder ordner_{"auflager-test"};
    std::string text_;
    std::vector<std::string> hinweise_;
};

TEST_F(Auflager, SupportNodesTwoPerRowRunningOnToAHalfRow) {
    Punktlager("4");
    Punktlager("5,");
    const std::int32_t G = KapAuflagerkraftAz;
    Schreibe(KapAuflagerkraefte, {G, G + 1, G + LF1});
    const auto t = ergebnis_test::Tabelle(text_, "Lastfall 1 alle Knotenwerte");
    ASSERT_EQ(t.size(), 5u) << text_;
    EXPECT_EQ(t[0], "Knoten | X | Y | Platte | Lager | Az | Knoten | X | Y | Platte | Lager | Az | ");
    EXPECT_EQ(t[1], "Nr. | [m] | [m] | Nr. |  | [kN] | Nr. | [m] | [m] | Nr. |  | [kN] | ");
    EXPECT_EQ(t[2], "0 | 0.00 | 0.00 | 1 | L1 | 10.00 | 1 | 1.00 | 0.00 | 1 | L1 | 20.00 | ");
    EXPECT_EQ(t[3], "2 | 2.00 | 0.00 | 1 | L1 | 10.00 | 4 | 1.00 | 1.00 | 1 | RB1 | 30.00 | ");
    // A point support names the model's point at its place where there is one.
    EXPECT_EQ(t[4], "5 | 2.00 | 1.00 | 1 | RB2 P3 | 0.00 |  |  |  |  |  |  | ");
    // Supports free to rotate: the moment columns are left out with a line saying so.
    EXPECT_NE(text_.find("Rx, Ry: alle Werte 0.00, Spalten nicht gedruckt."), std::string::npos);
    // The reactions per metre carry their own units; the point supports' nodal forces stand apart.
    Schreibe(KapAuflagerreaktionen,
             {KapAuflagerreaktionAzr, KapAuflagerreaktionAzr + 1, KapAuflagerreaktionAzr + LF1});
    bericht_test::ErwarteInFolge(text_, {"Nr. | [m] | [m] | Nr. |  | [kN/m] |", "Punktlager: Knotenkräfte",
                                         "RB1 | 30.00", "RB2 P3 | 0.00"});
}

TEST_F(Auflager, MaxMinRowsPerSupportLineAndPointSupport) {
    const std::int32_t G = KapAuflagerkraftAz;
    // The field's extreme Az lies at node 4, which no support holds: only the line has rows.
    Schreibe(KapAuflagerkraefte, {G, G + 2, G + LF1});
    auto t = ergebnis_test::Tabelle(text_, "Lastfall 1 max/min pro Lager");
    ASSERT_EQ(t.size(), 4u) << text_;
    // Each extreme with the node where it lies (of equal values the first along the line).
    EXPECT_EQ(t[2], "L1 | 1 | max | 20.00 | 1 | ");
    EXPECT_EQ(t[3], "L1 | 1 | min | 10.00 | 0 | ");

    Punktlager("4");
    Schreibe(KapAuflagerkraefte, {G, G + 2, G + LF1});
    t = ergebnis_test::Tabelle(text_, "Lastfall 1 max/min pro Lager");
    ASSERT_EQ(t.size(), 6u) << text_;
    EXPECT_EQ(t[4], "RB1 | 1 | max | 30.00 | 4 | ");
    EXPECT_EQ(t[5], "RB1 | 1 | min | 30.00 | 4 | ");
    // The forces press upwards here: each support that the slab pulls says so.
    EXPECT_NE(text_.find("L1: Zug +20.00 kN an Knoten 1 (x = 1.00 m, y = 0.00 m)"), std::string::npos)
        << text_;
    EXPECT_NE(text_.find("RB1: Zug +30.00 kN an Knoten 4"), std::string::npos) << text_;
}

// Averaged over L1 from Az = 10, 20, 10 kN (S = 40 kN, L = 2 m).
TEST_F(Auflager, AveragedReactionsOfTheThreeFormsAtTheNodesAndTheirPeak) {
    struct Fall {
        int form;
        int anzAnfang;
        std::vector<std::string> knoten;  // the Az cell of nodes 0, 1, 2
        std::string spitze;
    };
    const std::vector<Fall> faelle = {
        {1, 1, {"20.00", "20.00", "20.00"}, "20.00"},  // S / L
        {3, 1, {"0.00", "40.00", "0.00"}, "40.00"},    // peak 2 S / L at mid-length
        {2, 1, {"0.00", "26.67", "0.00"}, "26.67"},    // 1.3333333 S / L
        // The corner node shared with another line counts half: S = 5 + 20 + 10 = 35.
        {1, 2, {"17.50", "17.50", "17.50"}, "17.50"},
    };
    const std::int32_t G = KapGemReaktionAzm;
    // The reactions per metre at the nodes: 10 / 0.5, 20 / 1.0, 10 / 0.5 kN/m.
    ergebnis_test::Werte(m_, 0, 11, {20, 20, 20, 0, 0, 0});
    for (const Fall& f : faelle) {
        SCOPED_TRACE("form " + std::to_string(f.form) + ", AnzAnfang " + std::to_string(f.anzAnfang));
        m_.LagerLinien = {ergebnis_test::LagerL1(f.form, f.anzAnfang)};
        Schreibe(KapGemittelteReaktionen, {G, G + 1, G + LF1});
        auto t = ergebnis_test::Tabelle(text_, "Lastfall 1 alle Knotenwerte");
        ASSERT_EQ(t.size(), 4u) << text_;
        EXPECT_EQ(t[2], "0 | 0.00 | 0.00 | 1 | L1 | " + f.knoten[0] + " | 1 | 1.00 | 0.00 | 1 | L1 | " +
                            f.knoten[1] + " | ");
        EXPECT_EQ(t[3], "2 | 2.00 | 0.00 | 1 | L1 | " + f.knoten[2] + " |  |  |  |  |  |  | ");
        Schreibe(KapGemittelteReaktionen, {G, G + 2, G + LF1});
        t = ergebnis_test::Tabelle(text_, "Lastfall 1 max/min pro Lager");
        ASSERT_EQ(t.size(), 4u) << text_;
        // The support names the form, so that the value reads as the peak it is.
        const std::string lager = std::string("L1, ") + (f.form == 1   ? "S/L"
                                                         : f.form == 2 ? "1.33·S/L"
                                                                       : "2·S/L");
        // Beside it the nodes' own peak, whatever the form: 20 kN/m at node 0.
        EXPECT_EQ(t[2], lager + " | 1 | max | " + f.spitze + " | 20.00 | 0 | ");
        EXPECT_EQ(t[3], lager + " | 1 | min | " + f.spitze + " | 20.00 | 0 | ");
    }
}

TEST_F(Auflager, AveragingFormTableTwoLinesPerRow) {
    m_.LagerLinien.push_back(ergebnis_test::LagerL1(3));
    m_.LagerLinien.push_back(ergebnis_test::LagerL1(2));
    m_.LagerLinien[1].LinienNummer = 2;
    m_.LagerLinien[2].LinienNummer = 3;
    Schreibe(KapGemittelteReaktionen, {KapGemReaktionAzm, KapGemReaktionAzm + 1, KapGemReaktionAzm + LF1});
    const auto t = ergebnis_test::Tabelle(text_, "Mittelungsform");
    ASSERT_EQ(t.size(), 4u) << text_;
    EXPECT_EQ(t[0], "Rand | Länge | Form | Rand | Länge | Form | ");
    EXPECT_EQ(t[1], "- | [m] | - | - | [m] | - | ");
    EXPECT_EQ(t[2], "L1 | 2.00 |  | L2 | 2.00 |  | ");
    EXPECT_EQ(t[3], "L3 | 2.00 |  |  |  |  | ");
    // Each form is drawn as a picture into the table.
    const std::string rtf = bericht_test::LiesDatei((ordner_.path() / "k.rtf").string());
    std::size_t bilder = 0;
    for (auto p = rtf.find("\\pict"); p != std::string::npos; p = rtf.find("\\pict", p + 1)) ++bilder;
    EXPECT_EQ(bilder, 3u);
}

TEST(Ueberlagerung, LoadCasesJoinTheEnvelopeByActionAndType) {
    using kelf::bericht::UeberlagereLastfaelle;
    struct Fall {
        const char* name;
        std::vector<double> summen;
        std::vector<int> typen;
        std::vector<std::vector<int>> aktionen;
        double max, min;
    };
    const std::vector<Fall> faelle = {
        {"permanent counts in both", {40}, {0}, {{1}}, 40, 40},
        {"permanent named by two actions counts once", {40}, {0}, {{1}, {1}}, 40, 40},
        {"additive: a negative sum lowers only the minimum", {40, -10, 6}, {0, 1, 1}, {{1}, {2, 3}}, 46, 30},
        {"alternative: the worst single case of the action, only when unfavourable",
         {5, 8},
         {2, 2},
         {{1, 2}},
         8,
         0},
        {"alternative on both sides", {5, -3}, {2, 2}, {{1, 2}}, 5, -3},
        {"a load case in no action, or beyond the cases, does not count", {40, 7}, {0, 1}, {{1, 3}}, 40, 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto h = UeberlagereLastfaelle(f.summen, f.typen, f.aktionen);
        EXPECT_DOUBLE_EQ(h.max, f.max);
        EXPECT_DOUBLE_EQ(h.min, f.min);
    }
}

TEST_F(Auflager, ExtremumOverTheLoadCasesSuperposesTheAveragesOfTheActions) {
    // Load case 1 permanent (S = 40 kN), load case 2 additive (Az -5, -10, -5: S = -20 kN).
    ergebnis_test::Werte(m_, 1, 8, {-5, -10, -5, 0, 0, 0});
    // Per metre: 20 kN/m at every node of load case 1, -10 kN/m of load case 2.
    ergebnis_test::Werte(m_, 0, 11, {20, 20, 20, 0, 0, 0});
    ergebnis_test::Werte(m_, 1, 11, {-10, -10, -10, 0, 0, 0});
    m_.Lastfaelle.resize(2);
    m_.Lastfaelle[1].Typ = 1;
    m_.m_lkData.einwirkungen.resize(2);
    m_.m_lkData.einwirkungen[0].lastfaelle = "1";
    m_.m_lkData.einwirkungen[1].lastfaelle = "2";
    const std::int32_t G = KapGemReaktionAzm;
    Schreibe(KapGemittelteReaktionen, {G, G + 2, G + TeilLastfall});
    const auto t = ergebnis_test::Tabelle(text_, "Lastfälle Extremum max/min pro Lager");
    ASSERT_EQ(t.size(), 4u) << text_;
    // max 40 / 2, min (40 - 20) / 2.
    // The nodes superposed alike: 20 and 20 - 10 kN/m.
    EXPECT_EQ(t[2], "L1, S/L | 1 | max | 20.00 | 20.00 | 0 | ");
    EXPECT_EQ(t[3], "L1, S/L | 1 | min | 10.00 | 10.00 | 0 | ");
    // A position without actions knows no load case to act with another: each stands alone
    // (40 / 2 and -20 / 2), never the 0.00 of an empty superposition, and each row names its case.
    m_.m_lkData.einwirkungen.clear();
    Schreibe(KapGemittelteReaktionen, {G, G + 2, G + TeilLastfall});
    const auto o = ergebnis_test::Tabelle(text_, "Lastfälle Extremum max/min pro Lager");
    ASSERT_EQ(o.size(), 4u) << text_;
    EXPECT_EQ(o[0], "Lager | Platte | max/ | Az | LF | Az Knoten | Knoten | LF | ");
    EXPECT_EQ(o[2], "L1, S/L | 1 | max | 20.00 | 1 | 20.00 | 0 | 1 | ");
    EXPECT_EQ(o[3], "L1, S/L | 1 | min | -10.00 | 2 | -10.00 | 0 | 2 | ");
}

TEST_F(Auflager, AveragedSectionValuesComeFromTheSameAveraging) {
    // Triangle on L1 with its first node shared (S = 35 kN, peak 2 S / L = 35 kN/m).
    m_.LagerLinien = {ergebnis_test::LagerL1(3, 2)};
    ergebnis_test::Werte(m_, 0, 14, {0, 0, 0, 2, 4, 0});
    CKelfSchnittlinie s;
    s.Nummer = 3;
    s.StartX = 0.5;
    s.StartY = -0.5;
    s.EndeX = 0.5;
    s.EndeY = 1.5;
    m_.Schnittlinien.AddTail(s);
    const std::int32_t G = KapGemReaktionAzm;
    Schreibe(KapGemittelteReaktionen, {G, G + 3, G + LF1, G + TeilSchnitte + 1});
    const auto t = ergebnis_test::Tabelle(text_, "Schnitt Nr=3 Lastfall Nr=1 gem. Auflagereaktion az");
    ASSERT_EQ(t.size(), 3u) << text_;
    EXPECT_EQ(t[1], "m | m | kN/m | m | m | kN/m | ");
    // At a quarter of L1 the triangle stands at half its peak: 17.50. The edge 3-4 lies off every
    // support line, where no line reaction exists: 0, whatever else the nodes hold.
    EXPECT_EQ(t[2], "0.50 | 0.00 | 17.50 | 0.50 | 1.00 | 0.00 | ");
    ASSERT_NE(m_.SchnittWerteVon(*m_.Schnittlinien.GetHead()), nullptr);
    EXPECT_EQ(*m_.SchnittWerteVon(*m_.Schnittlinien.GetHead()), (std::vector<double>{17.5, 0.0}));
    // The section's diagram follows its table as a picture with the diagram's title.
    EXPECT_TRUE(hinweise_.empty()) << hinweise_.front();
    EXPECT_NE(text_.find("LF 1 Auflagerreaktion Am [kN/m] Start[x=0.50,y=-0.50]  Ende[x=0.50,y=1.50]"),
              std::string::npos)
        << text_;
    bool bild = false;
    for (const auto& e : std::filesystem::directory_iterator(ordner_.path()))
        bild = bild || (e.path().string().ends_with("schnitt.png") && e.file_size() > 1000);
    EXPECT_TRUE(bild);
}

// An oblique cut: it meets L1 at (0.5, 0), then crosses the edge 1-4, which touches L1 at node 1
// only, at (1, 0.667), and the edge 4-5 at (1.25, 1). The table prints the samples of the section
// diagram: L1's triangle at its crossing, nothing off the line, where node 4 carries a point
// support's 30 kN.
TEST_F(Auflager, SectionTableAndDiagramAgreeWhereTheCutTouchesASupportLine) {
    m_.LagerLinien = {ergebnis_test::LagerL1(3)};
    CKelfSchnittlinie s;
    s.Nummer = 4;
    s.StartX = 0.2;
    s.StartY = -0.4;
    s.EndeX = 1.4;
    s.EndeY = 1.2;
    m_.Schnittlinien.AddTail(s);
    const std::int32_t G = KapGemReaktionAzm;
    Schreibe(KapGemittelteReaktionen, {G, G + LF1, G + TeilSchnitte + 1});
    const auto t = ergebnis_test::Tabelle(text_, "Schnitt Nr=4 Lastfall Nr=1 gem. Auflagereaktion az");
    ASSERT_EQ(t.size(), 4u) << text_;
    // S = 10 + 20 + 10 = 40 kN on L = 2 m; the triangle peaks at 2 S / L = 40 kN/m at mid-length
    // and stands at 40 · 0.5 / 1 = 20 kN/m 0.5 m from the first node.
    EXPECT_EQ(t[2], "0.50 | 0.00 | 20.00 | 1.00 | 0.67 | 0.00 | ");
    EXPECT_EQ(t[3], "1.25 | 1.00 | 0.00 |  |  |  | ");

    const auto diagramm = kelf::grafik::BerechneSchnittVerlauf(m_, {14, 0}, s);
    ASSERT_TRUE(diagramm);
    const CKelfSchnittlinie& gedruckt = *m_.Schnittlinien.GetHead();
    ASSERT_NE(m_.SchnittWerteVon(gedruckt), nullptr);
    ASSERT_NE(m_.SchnittKreuzungenVon(gedruckt), nullptr);
    EXPECT_EQ(*m_.SchnittWerteVon(gedruckt), diagramm->Ergebnisdaten);
    EXPECT_EQ(m_.SchnittKreuzungenVon(gedruckt)->Laengendaten, diagramm->Laengendaten);
    ASSERT_EQ(diagramm->Ergebnisdaten.size(), 3u);
    EXPECT_NEAR(diagramm->Ergebnisdaten[0], 20.0, 1e-12);
}

}  // namespace
