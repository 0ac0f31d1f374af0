// The check chapters written into an RTF file from hand-made laying areas,
// deflection rows and robustness records, and the spans of the deflection
// check computed from a result field.

#include "report/nachweise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "evaluation/riss_rechner.h"
#include "graphics/nachweis_ansichten.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistra/scene2d.h"
#include "report/rtf_schreiber.h"
#include "report/verformung_spannweiten.h"
#include "tests/design/plate/test_materialien.h"
#include "tests/graphics/ergebnis_fixture.h"
#include "tests/report/rtf_lesen.h"

namespace {

using namespace kelf::bericht;

// A node entry: a_s,riss, largest admissible spacing and diameter, governing moment magnitude,
// crack moments and combination, the same for all four layers.
CKelfVerlegeKnoten Eintrag(int knoten, double as, double gov, double mxx, int lk) {
    CKelfVerlegeKnoten e;
    e.Knoten = knoten;
    for (int j = 0; j < 4; ++j) {
        e.Werte[j] = as;
        e.Werte[4 + 2 * j] = 150.0;  // spacing
        e.Werte[5 + 2 * j] = 12.0;   // diameter
        e.Werte[12 + j] = gov;
        e.Werte[16 + j] = mxx;
        e.Werte[20 + j] = -1.5;
        e.Werte[24 + j] = 0.25;
        e.IntWerte[j] = lk;
    }
    return e;
}

CKelfVerlegebereich Bereich(int nr, int wkid, std::vector<CKelfVerlegeKnoten> knoten) {
    CKelfVerlegebereich b;
    b.Nummer = nr;
    b.wkid = wkid;
    b.StartX = 1.0;
    b.StartY = 2.0;
    b.DeltaX = 3.0;
    b.DeltaY = 4.0;
    b.asu_idDurch_u = 3;  // 12 mm
    b.asu_abst_u = 150;
    b.asu_idDurch_v = 6;  // 20 mm
    b.asu_abst_v = 200;
    // the top layer has no chosen bar
    b.Knotendaten = std::move(knoten);
    return b;
}

class Nachweise : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        for (int i = 0; i < 3; ++i) {
            CKelfFEKnoten k;
            k.Nummer = i;
            k.x = 0.5 * i;
            k.y = 1.25;
            m_.FEKnoten.push_back(k);
        }
    }

    template <class F>
    std::string Schreibe(F schreiben) {
        const std::string datei = (ordner_.path() / "n.rtf").string();
        RtfSchreiber rtf;
        EXPECT_TRUE(rtf.Beginne(datei, 1, rtfx::HeaderBlock({"Name=Test"})));
        NachweisKapitel k{&rtf, &m_, [this](const std::string& t) { hinweise_.push_back(t); }, staebe_};
        schreiben(k);
        EXPECT_TRUE(rtf.Beende()) << rtf.Fehler();
        return bericht_test::RtfText(bericht_test::LiesDatei(datei));
    }

    CKelfData m_;
    std::vector<std::string> hinweise_;
    std::vector<std::string> staebe_;  // the bar list; empty: 6 … 28 mm
    os::PrivateTempFolder ordner_{"kelf-nachweise-test"};
};

TEST_F(Nachweise, PerNodeTablesListEveryEntryAndZeroTheLimitsWithoutCrackReinforcement) {
    m_.Norm = 1;
    // Node 1 needs 0.50 cm²/m; node 2 exactly the limit 0.01, which needs none.
    m_.Verlegebereiche.AddTail(
        Bereich(7, 1, {Eintrag(1, 0.5, 20.0, 12.5, 3), Eintrag(2, 0.01, 30.0, 8.0, 4)}));
    const std::string t = Schreibe(SchreibeRissnachweisKnoten);
    bericht_test::ErwarteInFolge(
        t, {"Rissnachweis für Einzelknoten", "Winkel x-u=  0.0 Grad", "Verwendete Rissbreite: wk = 0.3 mm",
            "nach Tab. 7.2 EC2:2005", "nach Tab. 7.3 EC2:2005",
            // the first entry carries the area's corner and size, the second blanks
            "7 | 1.00 | 2.00 | 3.00 | 4.00 | 1 | 0.50 | 1.25 | ", "7 |   |   |   |   | 2 | 1.00 | 1.25 | ",
            "VB | Kn. | Lage",
            "7 | 1 | unten | u | 3 | 12.50 | -1.50 | 0.25 | 12 | 150 | 7.54 | 0.50 | 12 | 150 | ",
            "7 | 1 | unten | v | 3 | 12.50 | -1.50 | 0.25 | 20 | 200 | 15.71 | 0.50 | 12 | 150 | ",
            // no bar chosen for the top layer
            "7 | 1 | oben | u | 3 | 12.50 | -1.50 | 0.25 | - | - | - | 0.50 * | 12 | 150 | ",
            "7 | 2 | unten | u | 4 | 8.00 | -1.50 | 0.25 | 12 | 150 | 7.54 | - | - | - | "});
    EXPECT_TRUE(hinweise_.empty());
}

// The chosen bar's diameter comes from the bar list the reinforcement dialog offered: the database
// lists 32 and 40 mm after 28 mm.
TEST_F(Nachweise, ChosenDiameterFromTheBarList) {
    const std::vector<std::string> liste = {"6", "8", "10", "12", "14", "16", "20", "25", "28", "32", "40"};
    const std::tuple<int, std::vector<std::string>, std::optional<int>> faelle[] = {
        {3, {}, 12},
        {9, {}, std::nullopt},
        {9, liste, 32},
        {10, liste, 40},
        {11, liste, std::nullopt},
        {-1, liste, std::nullopt},
        {0, {"Ø8"}, std::nullopt}};
    for (const auto& [index, namen, d] : faelle) EXPECT_EQ(StabDurchmesser(index, namen), d) << index;

    m_.Norm = 1;
    CKelfVerlegebereich b = Bereich(7, 1, {Eintrag(1, 0.5, 20.0, 12.5, 3)});
    b.asu_idDurch_u = 9;
    m_.Verlegebereiche.AddTail(b);
    staebe_ = liste;
    bericht_test::ErwarteInFolge(
        Schreibe(SchreibeRissnachweisKnoten),
        {"7 | 1 | unten | u | 3 | 12.50 | -1.50 | 0.25 | 32 | 150 | 53.62 | 0.50 | 12 | 150 | ",
         "7 | 1 | unten | v | 3 | 12.50 | -1.50 | 0.25 | 20 | 200 | 15.71 | 0.50 | 12 | 150 | "});
}

// The widths the check compared, computed anew from each entry's governing case: a 20 cm plate with
// bar axes 3.5 cm from its faces, C30/37 and B500 of the test materials, bottom u phi10 / 150 mm.
// mxx = 30 kNm/m (EN 1992-1-1 7.3.4, kt = 0.4): As = 523.60 mm²/m, d = 165 mm, alpha_e = 6.0606,
// x = 29.342 mm, sigma_s = 30e6 / (523.60 · (165 − x/3)) = 369.13 N/mm², hc,ef = (200 − x)/3,
// rho_eff = 0.009204, sr,max = 3.4·30 + 0.425·0.8·0.5·10/rho_eff = 286.69 mm,
// eps = (369.13 − 0.4·2.9/rho_eff·(1 + alpha_e rho_eff))/200000 = 1.18035e-3: wk = 0.338 mm.
TEST_F(Nachweise, ComputedWidthsOfTheGoverningCasesEndBothCrackChapters) {
    m_.Norm = 1;
    CKelfRegion platte;
    platte.RegionsNummer = 1;
    platte.RegionDicke = 20.0f;
    platte.RegionCux = platte.RegionCuy = platte.RegionCox = platte.RegionCoy = 3.5f;
    platte.Winkel_xu = 0.0;
    platte.Winkel_xv = 90.0;
    m_.Regionen.AddTail(platte);
    CKelfFEElement el;
    el.RegionsNummer = 1;
    el.Knoten = {0, 1, 2, 2};
    m_.FEElemente.push_back(el);
    CKelfVerlegebereich b = Bereich(7, 1, {});
    b.asu_idDurch_u = 2;  // 10 mm
    b.asu_idDurch_v = 1;  // 8 mm
    // Node 1: 30 kNm/m sagging in u (combination 3), 10 kNm/m hogging in u (combination 4);
    // node 2: 20 kNm/m sagging in u. The top face has no bars.
    CKelfVerlegeKnoten e1, e2;
    e1.Knoten = 1;
    e1.Werte[12] = 30.0;
    e1.Werte[16] = 30.0;
    e1.IntWerte[0] = 3;
    e1.Werte[14] = 10.0;
    e1.Werte[18] = -10.0;
    e1.IntWerte[2] = 4;
    e2.Knoten = 2;
    e2.Werte[12] = 20.0;
    e2.Werte[16] = 20.0;
    e2.IntWerte[0] = 5;
    b.Knotendaten = {e1, e2};
    m_.Verlegebereiche.AddTail(b);
    design::MaterialTabelle material = design::test::TestMaterialien();
    kelf::nachweise::BibliotheksRissRechner rechner(material);
    for (const auto schreibe : {SchreibeRissnachweisKnoten, SchreibeRissnachweisGlobal}) {
        const std::string t = Schreibe([&](NachweisKapitel k) {
            k.rissRechner = &rechner;
            schreibe(k);
        });
        bericht_test::ErwarteInFolge(t, {"Rechnerische Rissbreiten der maßgebenden Lastkollektive",
                                         "7 | unten | u | 3 | 1 | 30.00 | 0.338 | 0.300 | ",
                                         "7 | unten | v | - | - | 0.00 | 0.000 | - | ",
                                         "7 | oben | u | 4 | 1 | 10.00 | ohne Stäbe | 0.300 | ",
                                         "7 | oben | v | - | - | 0.00 | 0.000 | - | "});
    }
    // Without the computation, or under SIA 262, which gives no width: no such table.
    EXPECT_EQ(Schreibe(SchreibeRissnachweisGlobal).find("Rechnerische Rissbreiten"), std::string::npos);
    m_.Norm = 2;
    const std::string sia = Schreibe([&](NachweisKapitel k) {
        k.rissRechner = &rechner;
        SchreibeRissnachweisGlobal(k);
    });
    EXPECT_EQ(sia.find("Rechnerische Rissbreiten"), std::string::npos);
}

TEST_F(Nachweise, PerAreaTableTakesTheFirstLargestGoverningMomentAmongEntriesThatNeedReinforcement) {
    m_.Norm = 0;
    // Node 0 has the largest moment but needs no crack reinforcement; nodes 1 and 2 tie: 1 governs.
    m_.Verlegebereiche.AddTail(Bereich(
        1, 0,
        {Eintrag(0, 0.01, 90.0, 1.0, 1), Eintrag(1, 0.4, 20.0, 2.0, 2), Eintrag(2, 0.6, 20.0, 3.0, 3)}));
    // All entries at or below the limit: four rows without crack reinforcement, "-" where it would be.
    m_.Verlegebereiche.AddTail(Bereich(2, 0, {Eintrag(1, 0.0, 50.0, 5.0, 5)}));
    const std::string t = Schreibe(SchreibeRissnachweisGlobal);
    bericht_test::ErwarteInFolge(
        t, {"Rissnachweis Global", "Verwendete Rissbreite: wk = 0.2 mm", "nach Tab. 20 DIN 1045-1:2008",
            "Verlegebereich | Startpunkt X", "1 | 1.00 | 2.00 | 3.00 | 4.00 | ",
            "2 | 1.00 | 2.00 | 3.00 | 4.00 | ",
            "1 | unten | u | 2 | 2.00 | -1.50 | 0.25 | 12 | 150 | 7.54 | 0.40 | 12 | 150 | ",
            "2 | unten | u | - | 0.00 | 0.00 | 0.00 | 12 | 150 | 7.54 | - | - | - | ",
            "2 | oben | v | - | 0.00 | 0.00 | 0.00 | - | - | - | - | - | - | "});
}

TEST_F(Nachweise, CrackPrefaceFollowsTheDesignCode) {
    struct Fall {
        int norm;
        int wkid;
        std::vector<std::string> texte;
        std::vector<std::string> nicht;
    };
    const std::vector<Fall> faelle = {
        {10,
         2,
         {"Verwendete Rissbreite: wk = 0.4 mm", "nach Tab. 7.2 EC2 NA (DE)", "nach Tab. 7.3 EC2 NA (DE)"},
         {}},
        {12, 0, {"Verwendete Rissbreite: wk = 0.2 mm", "nach Tab. 7.3 EC2 NA (GB)"}, {}},
        {2,
         1,
         {"Verwendete Anforderung: B", "nach Fig. 31 SIA 262 4.4.2.3.10"},
         {"Stabdurchmesser", "Rissbreite"}},
        {2, 2, {"Verwendete Anforderung: C"}, {}},
        // another code: no crack texts, the tables all the same
        {3, 1, {"Rissnachweis Global", "Verlegebereich | Startpunkt X"}, {"Verwendete", "nach "}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("Norm " + std::to_string(f.norm));
        m_.Norm = f.norm;
        m_.Verlegebereiche.RemoveAll();
        m_.Verlegebereiche.AddTail(Bereich(1, f.wkid, {Eintrag(1, 0.5, 20.0, 1.0, 1)}));
        const std::string t = Schreibe(SchreibeRissnachweisGlobal);
        bericht_test::ErwarteInFolge(t, f.texte);
        for (const std::string& n : f.nicht) EXPECT_EQ(t.find(n), std::string::npos) << n;
    }
}

TEST_F(Nachweise, AreasOfDifferentCrackWidthsGetOneTextEachNamingTheirAreas) {
    m_.Norm = 1;
    m_.Verlegebereiche.AddTail(Bereich(1, 0, {Eintrag(1, 0.5, 20.0, 1.0, 1)}));
    m_.Verlegebereiche.AddTail(Bereich(2, 1, {Eintrag(1, 0.5, 20.0, 1.0, 1)}));
    m_.Verlegebereiche.AddTail(Bereich(3, 0, {}));
    const std::string t = Schreibe(SchreibeRissnachweisKnoten);
    bericht_test::ErwarteInFolge(t, {"Verwendete Rissbreite: wk = 0.2 mm für Verlegebereich 1, 3",
                                     "Verwendete Rissbreite: wk = 0.3 mm für Verlegebereich 2"});
    // The area without nodes is named, not printed.
    ASSERT_EQ(hinweise_.size(), 1u);
    EXPECT_NE(hinweise_[0].find("Verlegebereich 3"), std::string::npos);
    EXPECT_EQ(t.find("\n3 | "), std::string::npos);
}

TEST_F(Nachweise, ChaptersWithoutRecordsWriteNothing) {
    const std::string t = Schreibe([](const NachweisKapitel& k) {
        SchreibeRissnachweisKnoten(k);
        SchreibeRissnachweisGlobal(k);
        SchreibeVerformungsnachweis(k, {});
        SchreibeRobustheit(k);
    });
    for (const char* kopf : {"Riss", "Verformung", "Robustheit"}) EXPECT_EQ(t.find(kopf), std::string::npos);
}

TEST(Verformungsnachweis, ResultTextOfTheSlendernessAndItsLimit) {
    struct Fall {
        VerformungsZeile zeile;
        const char* ergebnis;  // nullptr: no result
    };
    const double unbegrenzt = std::numeric_limits<double>::infinity();
    const Fall faelle[] = {
        {{1, 0, 5.0, 20.0, 0.0, true, 35.0, true}, "25.00 < 35.00"},
        {{1, 1, 7.1, 20.0, 0.0, true, 150.0 / 7.1, false}, "35.50 > 21.13 nicht erfüllt"},
        {{1, 0, 2.0, 20.0, 0.0, false, unbegrenzt, true}, "10.00 < ∞"},
        {{1, 0, 0.0, 20.0, 0.0, true, 35.0, true}, nullptr},  // no span found
        {{1, 1, 5.0, 0.0, 0.0, true, 35.0, true}, nullptr},   // no thickness
    };
    for (const Fall& f : faelle) {
        const auto e = VerformungsErgebnis(f.zeile);
        if (f.ergebnis == nullptr) {
            EXPECT_FALSE(e.has_value());
        } else {
            ASSERT_TRUE(e.has_value());
            EXPECT_EQ(*e, f.ergebnis);
        }
    }
}

TEST_F(Nachweise, DeflectionTablePrintsTheRequirementAndNamesPlatesWithoutSpan) {
    const std::string t = Schreibe([](const NachweisKapitel& k) {
        SchreibeVerformungsnachweis(
            k, {{1, 0, 5.0, 20.0, 12.5, true, 35.0, true}, {2, 1, 0.0, 18.0, 0.0, true, 35.0, true}});
    });
    bericht_test::ErwarteInFolge(
        t, {"Verformungsberechnung", "Biegeschlankheit", "Abstand der Momentennullpunkte",
            "größten Hauptmoments m1", "Bewehrungsrichtung (u oder v) mit dem größeren Moment",
            "Platte | Anforderung | M-Fläche | li | Ri. | h | d | as,erf | ρ | ρ0 | Ergebnis li/d",
            "1 | li/d < 35.0 | 12.50 | 5.00 | - | - | 20.00 | - | - | - | 25.00 < 35.00",
            "2 | li/d < 150.0/li | 0.00 | 0.00 | - | - | 18.00 | - | - | - | - | ", "Grenze: li/d ≤ 35"});
    // A plate without a span is a check not made: named under the table.
    ASSERT_EQ(hinweise_.size(), 1u);
    EXPECT_EQ(
        hinweise_[0],
        "Platte 2: keine geschlossene Momentennullinie oder keine Dicke, der Nachweis ist nicht geführt.");
}

TEST_F(Nachweise, DeflectionPictureOnlyWhenTheStoredBytesAreAPicture) {
    const std::string datei = (ordner_.path() / "verformung.emf").string();
    // Nothing stored: nothing inserted, nothing named.
    std::string t = Schreibe([&](const NachweisKapitel& k) { SchreibeVerformungsBild(k, {}, datei, 10.0); });
    EXPECT_EQ(t.find("Hauptmomentennullinie"), std::string::npos);
    EXPECT_TRUE(hinweise_.empty());

    t = Schreibe([&](const NachweisKapitel& k) {
        SchreibeVerformungsBild(k, {'k', 'e', 'i', 'n'}, datei, 10.0);
    });
    EXPECT_EQ(t.find("Hauptmomentennullinie"), std::string::npos);
    EXPECT_EQ(hinweise_.size(), 1u);

    // A 1 × 1 PNG.
    const std::vector<std::uint8_t> png = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
        0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const std::string pfad = (ordner_.path() / "n.rtf").string();
    t = Schreibe([&](const NachweisKapitel& k) { SchreibeVerformungsBild(k, png, datei, 10.0); });
    EXPECT_NE(t.find("Übergang rot/blau Hauptmomentennullinie"), std::string::npos);
    EXPECT_NE(bericht_test::LiesDatei(pfad).find("\\pngblip"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(datei));  // the side file is gone
}

TEST_F(Nachweise, RobustnessFormulaByDesignCode) {
    const std::vector<std::pair<int, const char*>> faelle = {
        {0, "as,min=(fctm * b * h²)/(6 * 0.9 * d * fyk), b = 100 cm"},
        {1, "as,min=max(0.26*fctm/fyk * bt * d, 0.0013 * bt * d)"},
        {11, "as,min=max(0.26*fctm/fyk * bt * d, 0.0013 * bt * d)"},
        {2, "as,min=h² * fctm/(1 + h/600)/600 (h in cm, fctm in N/mm², as,min in cm²/m)"},
        {3, nullptr},
    };
    m_.Robustheit = {{1, 2.346}, {4, 0.0}};
    for (const auto& [norm, formel] : faelle) {
        SCOPED_TRACE(norm);
        m_.Norm = norm;
        const std::string t = Schreibe(SchreibeRobustheit);
        if (formel != nullptr) {
            EXPECT_NE(t.find(formel), std::string::npos) << t;
        } else {
            EXPECT_EQ(t.find("as,min="), std::string::npos);
        }
        // Without laying areas there is no steel laid to compare with.
        bericht_test::ErwarteInFolge(t,
                                     {"Robustheitsbewehrung", "Platte | as,min | as,vorh | Stelle | Nachweis",
                                      "1 | 2.35 | - | - | nicht geführt", "4 | 0.00 | - | - | nicht geführt",
                                      "Nicht geführt: in der Platte liegt kein Verlegebereich"});
    }
}

// Spans from the field: a 4 × 6 m plate (0.5 m elements), lines 1-4 bounding it alone.
class Spannweiten : public ::testing::Test {
protected:
    static constexpr int kEx = 8, kEy = 12;

    void SetUp() override {
        ergebnis_test::Netz(m_, 4.0, 6.0, kEx, kEy);
        // Bottom axis distances of 4 cm in both directions: d = 16 cm whichever way a span runs.
        m_.GetRegion(1)->RegionCux = m_.GetRegion(1)->RegionCuy = 4.0f;
        m_.AnzahlLastfaelle = 1;
        m_.Kollektive.resize(1);
        // Edge codes of the outline: bottom line 1, right 2, top 3, left 4.
        for (int j = 0; j < kEy; ++j)
            for (int i = 0; i < kEx; ++i) {
                CKelfFEElement& e = m_.FEElemente[static_cast<std::size_t>(j * kEx + i)];
                if (j == 0) e.Kantencode[0] = CKelfFEElement::KantencodeAusLinie(1);
                if (i == kEx - 1) e.Kantencode[1] = CKelfFEElement::KantencodeAusLinie(2);
                if (j == kEy - 1) e.Kantencode[2] = CKelfFEElement::KantencodeAusLinie(3);
                if (i == 0) e.Kantencode[3] = CKelfFEElement::KantencodeAusLinie(4);
            }
        CKelfVerformung v;
        v.Platte = m_.Regionen.PosOf(m_.GetRegion(1));
        v.Nummer = 1;
        v.dicke = 16.0;
        v.li = 9.9;  // left by some earlier view
        v.moflaeche = 1.0;
        m_.Verformungen.AddTail(v);
    }

    // Moments at the extremum over the combinations (slot 2: one load case, one combination entry).
    void Momente(const std::function<double(double, double)>& mxx,
                 const std::function<double(double, double)>& myy,
                 const std::function<double(double, double)>& mxy) {
        ergebnis_test::Setze(m_, 1, mxx, 2);
        ergebnis_test::Setze(m_, 2, myy, 2);
        ergebnis_test::Setze(m_, 3, mxy, 2);
    }

    CKelfData m_;
};

TEST_F(Spannweiten, SaggingEverywhereSpansAlongTheLargerPrincipalMoment) {
    // A simply supported slab: m2 > 0 everywhere; the outline is set to 0, so the zero line runs
    // along the edges. The area is the plate's 24 m² less the two corner triangles
    // (0.5 × 0.5 / 2) that the element diagonals at (0, 0) and (4, 6) cut off. m1 = mxx peaks at
    // x = 2 and acts along x: li is the chord across, the 4 m side.
    Momente([](double x, double) { return 10.0 - (x - 2.0) * (x - 2.0); }, [](double, double) { return 5.0; },
            [](double, double) { return 0.0; });
    const std::vector<VerformungsZeile> z = VerformungsZeilen(m_);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_NEAR(z[0].li, 4.0, 1e-6);
    EXPECT_NEAR(z[0].moflaeche, 24.0 - 2 * 0.125, 1e-6);
    EXPECT_DOUBLE_EQ(z[0].dicke, 16.0);
    // The model's record stays as it was.
    EXPECT_DOUBLE_EQ(m_.Verformungen.GetTail()->li, 9.9);
    EXPECT_DOUBLE_EQ(m_.Verformungen.GetTail()->moflaeche, 1.0);
    EXPECT_EQ(VerformungsErgebnis(z[0]), "25.00 < 35.00");
    // A record read from a position names its plate by number only: the same span.
    m_.Verformungen.GetTail()->Platte.Reset();
    EXPECT_NEAR(VerformungsZeilen(m_)[0].li, 4.0, 1e-6);
    EXPECT_TRUE(m_.Verformungen.GetTail()->Platte.IsNull());
    // EC2 judges by (7.16) on the required tension reinforcement: without any, no limit.
    m_.Norm = 1;
    const VerformungsZeile ec2 = VerformungsZeilen(m_)[0];
    EXPECT_FALSE(ec2.nachDin);
    EXPECT_EQ(VerformungsErgebnis(ec2), "25.00 < ∞");
    m_.Norm = 0;
    // The same slab carrying along y (m1 = myy, peaking at y = 3): li is the 6 m length, where the
    // shorter side of the zero line's box would give 4 m. 6/0.16 = 37.5 > 35.
    Momente([](double, double) { return 5.0; }, [](double, double y) { return 10.0 - (y - 3.0) * (y - 3.0); },
            [](double, double) { return 0.0; });
    const VerformungsZeile lang = VerformungsZeilen(m_)[0];
    EXPECT_NEAR(lang.li, 6.0, 1e-6);
    EXPECT_EQ(VerformungsErgebnis(lang), "37.50 > 35.00 nicht erfüllt");
}

// The deflection view on screen and the report's table give one limit and one verdict for every code:
// the screen's text ends with the report's result (4 m span, d = 16 cm: li/d = 25.00; under EC2 a
// required bottom reinforcement of 4 cm²/m gives rho = 0.0025, (7.16) with fck = 30:
// 11 + 1.5·5.4772·2.1909 + 3.2·5.4772·1.1909^1.5 = 11 + 18.00 + 22.78 = 51.78; the German annex caps it at
// 35, with the higher requirement at 150/4 = 37.5, so 35 still; DIN 1045-1 35).
TEST_F(Spannweiten, ScreenAndReportGiveOneLimitAndVerdict) {
    Momente([](double x, double) { return 10.0 - (x - 2.0) * (x - 2.0); }, [](double, double) { return 5.0; },
            [](double, double) { return 0.0; });
    m_.GetRegion(1)->Material.fck = 30.0f;
    const int ext = m_.Ergebnis.SlotCombinationExtremum();
    for (int k = 0; k < m_.maxNode; ++k) m_.Ergebnis.Set(k, ext, 17, 4.0);
    struct Fall {
        int norm, typ;
        const char* ergebnis;
    };
    for (const Fall& f : {Fall{1, 0, "25.00 < 51.78"}, Fall{10, 0, "25.00 < 35.00"},
                          Fall{10, 1, "25.00 < 35.00"}, Fall{0, 0, "25.00 < 35.00"}}) {
        m_.Norm = f.norm;
        m_.Verformungen.GetHead()->Typ = f.typ;
        const VerformungsZeile z = VerformungsZeilen(m_)[0];
        const auto ergebnis = VerformungsErgebnis(z);
        ASSERT_TRUE(ergebnis);
        EXPECT_EQ(*ergebnis, f.ergebnis) << f.norm;
        m_.Verformungen.GetHead()->li = z.li;
        vistra::Scene2D g;
        kelf::grafik::DrawVerformungsAnsicht(g, m_, 1.0);
        std::string text;
        for (const auto& o : g.Objects())
            if (o.kind == vistra::ObjectKind::Text) text = o.text.text;
        // "li/d=4.00/0.16=25.00<51.78" (on the plan in lines) against "25.00 < 51.78": the same numbers
        // and sign.
        std::erase(text, '\n');
        std::string ohneLeer = *ergebnis;
        std::erase(ohneLeer, ' ');
        EXPECT_TRUE(text.ends_with("=" + ohneLeer) ||
                    text.ends_with("=" + ohneLeer.substr(0, ohneLeer.size() - 3)))
            << f.norm << " " << text << " / " << *ergebnis;
    }
}

TEST_F(Spannweiten, TheSmallerPrincipalMomentGivesTheZeroLine) {
    // mxx = myy = 0 and mxy = ±c: the principal moments are ±|mxy|, the smaller one never
    // positive, so no zero line closes and the record gets no span.
    Momente([](double, double) { return 0.0; }, [](double, double) { return 0.0; },
            [](double x, double) { return x - 2.0; });
    EXPECT_DOUBLE_EQ(VerformungsZeilen(m_)[0].li, 0.0);

    // Sagging (m2 > 0) inside the circle of radius 1 m around (2, 3), hogging outside: the span is
    // the circle's diameter as the mesh resolves it.
    Momente([](double x, double y) { return 1.0 - std::hypot(x - 2.0, y - 3.0); },
            [](double x, double y) { return 1.0 - std::hypot(x - 2.0, y - 3.0); },
            [](double, double) { return 0.0; });
    const std::vector<VerformungsZeile> z = VerformungsZeilen(m_);
    EXPECT_NEAR(z[0].li, 2.0, 0.01);
    EXPECT_NEAR(z[0].moflaeche, M_PI, 0.15);
}

}  // namespace
