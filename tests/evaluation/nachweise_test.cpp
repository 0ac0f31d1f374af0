// The checks chapter's numbers: crack-check case rules and evaluation, the
// flags, robustness per code against hand calculations, slenderness limits per
// code, and deflection step 1 (normalised m2, outer edges, stored picture).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "design/material/material_kennwerte.h"
#include "evaluation/nachweis_flags.h"
#include "evaluation/nachweis_urteile.h"
#include "evaluation/riss_nachweis.h"
#include "evaluation/robustheit.h"
#include "evaluation/verformung_nachweis.h"
#include "graphics/schlankheit.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "platform/vistra/number_format.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::nachweise;

// 2 × 2 elements on 4 × 4 m, two load cases, combination entries 0 … 3 of the kinds
// 0 (extremum entry), 1 (ultimate), 3 (serviceability) and 4.
void Modell(CKelfData& m) {
    ergebnis_test::Netz(m, 4.0, 4.0, 2, 2);
    m.Ergebnis.Alloc(m.maxNode, 2, 4, CKelfData::kErgebnisKomponenten);
    m.Kollektive = {{"", "", 0}, {"", "LK1", 1}, {"", "LK2", 3}, {"", "LK3", 4}};
    CKelfVerlegebereich b;
    b.Nummer = 1;
    b.Knotendaten.resize(1);
    b.Knotendaten[0].Knoten = 4;
    m.Verlegebereiche.AddTail(b);
}

struct FesterRechner : IRissRechner {
    std::array<RissSeite, 2> seiten{};
    int aufrufe = 0;
    bool Rechne(const RissEingabe&, std::array<RissSeite, 2>& out) override {
        ++aufrufe;
        out = seiten;
        return true;
    }
};

TEST(Rissnachweis, CaseRangeOfEveryKindOfCase) {
    CKelfData m;
    Modell(m);
    const int lf = 2;
    struct Fall {
        int fall;
        std::vector<int> faelle;  // empty: refused
    };
    const Fall tabelle[] = {
        {0, {}},                            // a load case
        {lf, {}},                           // the extreme over the load cases
        {lf + 1, {}},                       // an ultimate-limit-state combination
        {lf + 2, {lf + 2}},                 // serviceability
        {lf + 3, {lf + 3}},                 // kind 4 passes the case test
        {lf + 4, {lf + 1, lf + 2, lf + 3}}  // the extreme over the combinations
    };
    for (const Fall& f : tabelle) {
        m.ErgebnisFall = f.fall;
        const RissFaelle r = BestimmeRissFaelle(m);
        EXPECT_EQ(r.gueltig, !f.faelle.empty()) << f.fall;
        EXPECT_EQ(r.faelle, f.faelle) << f.fall;
        if (!r.gueltig) {
            EXPECT_EQ(r.meldung, "Der Rissnachweis wird nur für Gebrauchstauglichkeitskollektive geführt!");
        }
    }
}

TEST(Rissnachweis, RefusedCaseShowsItsMessageAndChangesNothing) {
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    Modell(m);
    m.ErgebnisFall = 0;
    m.AusgabeCodes = {100000};
    m.Verlegebereiche.GetHead()->Fertig = 0;
    FesterRechner rechner;
    const RissBericht r = FuehreRissnachweis(m, 0, rechner);
    EXPECT_FALSE(r.gefuehrt);
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.meldungen[0].text, "Der Rissnachweis wird nur für Gebrauchstauglichkeitskollektive geführt!");
    EXPECT_TRUE(ui::MessageService::instance().records().empty());  // the caller shows it
    EXPECT_EQ(m.NachweiseVorhanden, 0);
    EXPECT_EQ(m.AusgabeCodes.size(), 1u);
    EXPECT_EQ(m.Verlegebereiche.GetHead()->Fertig, 0);
    EXPECT_EQ(rechner.aufrufe, 0);
}

TEST(Rissnachweis, KindFourCombinationChecksNoNodeAndPassesEveryArea) {
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    Modell(m);
    m.ErgebnisFall = 2 + 3;
    FesterRechner rechner;
    rechner.seiten[0].richtung[0] = {9.0, 0.3, 10.0, 0, 0};  // would fail if it were checked
    const RissBericht r = FuehreRissnachweis(m, 1, rechner);
    EXPECT_TRUE(r.gefuehrt);
    EXPECT_EQ(rechner.aufrufe, 0);
    ASSERT_EQ(r.bereiche.size(), 1u);
    EXPECT_TRUE(r.bereiche[0].bestanden);
    EXPECT_EQ(m.Verlegebereiche.GetHead()->Fertig, 1);
    EXPECT_TRUE(r.meldungen.empty());
    EXPECT_EQ(m.NachweiseVorhanden, 100);
}

TEST(Rissnachweis, WidthAtAllowedPlusToleranceAndFlagsOnlyOnce) {
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    Modell(m);
    m.ErgebnisFall = 2 + 2;
    m.Ergebnis.Set(4, 4, 1, 12.0);
    FesterRechner rechner;
    // Bottom face, kind 0: only direction u is examined; 0.30001 mm against 0.3 mm passes.
    rechner.seiten[0].art = 0;
    rechner.seiten[0].richtung[0] = {0.30001, 0.3, -12.0, 1.5, 2.5, 4.2, 4.2};  // as much laid as needed
    rechner.seiten[0].richtung[1] = {5.0, 0.3, 1.0, 0, 0};                      // not examined for kind 0
    // Top face, kind 2: only direction v is examined.
    rechner.seiten[1].art = 2;
    rechner.seiten[1].richtung[0] = {5.0, 0.3, 1.0, 0, 0};
    rechner.seiten[1].richtung[1] = {0.1, 0.3, 3.0, 0.7, 0.8, 1.1, 2.0};
    m.AusgabeCodes = {100000};
    RissBericht r = FuehreRissnachweis(m, 1, rechner);
    ASSERT_TRUE(r.gefuehrt);
    EXPECT_TRUE(r.bereiche[0].bestanden);
    EXPECT_TRUE(r.meldungen.empty());
    EXPECT_EQ(m.NachweiseVorhanden, 100);
    EXPECT_EQ(m.AusgabeCodes, std::vector<std::int32_t>{100000});  // the engineer's selection stays
    const CKelfVerlegeKnoten& k = m.Verlegebereiche.GetHead()->Knotendaten[0];
    EXPECT_DOUBLE_EQ(k.Werte[0], 4.2);  // bottom u: a_s,riss, steel values, |m|, mxx
    EXPECT_DOUBLE_EQ(k.Werte[4], 1.5);
    EXPECT_DOUBLE_EQ(k.Werte[5], 2.5);
    EXPECT_DOUBLE_EQ(k.Werte[12], 12.0);
    EXPECT_DOUBLE_EQ(k.Werte[16], 12.0);
    EXPECT_EQ(k.IntWerte[0], 2);
    EXPECT_DOUBLE_EQ(k.Werte[3], 1.1);  // top v, with its steel values and moment
    EXPECT_DOUBLE_EQ(k.Werte[4 + 2 * 3], 0.7);
    EXPECT_DOUBLE_EQ(k.Werte[12 + 3], 3.0);
    EXPECT_DOUBLE_EQ(k.Werte[1], 0.0);  // bottom v never examined

    // Just beyond the tolerance fails, with the area's message; the flag is not added twice.
    rechner.seiten[0].richtung[0].wk = 0.30002;
    m.AusgabeCodes = {100000};
    r = FuehreRissnachweis(m, 1, rechner);
    EXPECT_FALSE(r.bereiche[0].bestanden);
    EXPECT_DOUBLE_EQ(r.bereiche[0].wkMax[0], 0.30002);
    ASSERT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.meldungen[0].text, "Nachweis für Verlegebereich 1 nicht erbracht. Bewehrung bitte ändern");
    EXPECT_EQ(r.meldungen[0].objekt, "Verlegebereich 1");
    EXPECT_EQ(m.Verlegebereiche.GetHead()->Fertig, 0);
    EXPECT_EQ(m.NachweiseVorhanden, 100);
    EXPECT_EQ(m.AusgabeCodes.size(), 1u);
}

// The crack width within its bound, but the crack reinforcement above the steel laid: the area fails,
// the message names the layer, and the verdict line sets the two areas side by side. The check sets
// "run" and "passed"; a robustness requirement above a laid layer is a verdict of its own.
TEST(Rissnachweis, CrackReinforcementAboveTheSteelLaidFails) {
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    Modell(m);
    m.ErgebnisFall = 2 + 2;
    m.Ergebnis.Set(4, 4, 1, 12.0);
    CKelfVerlegebereich& b = *m.Verlegebereiche.GetHead();
    b.asu_idDurch_u = 2;
    b.asu_abst_u = 300;
    b.asu_gew_u = 2.618;  // ø10/300: π·10²/4·10/300
    FesterRechner rechner;
    rechner.seiten[0].art = 0;
    rechner.seiten[0].richtung[0] = {0.15, 0.2, 12.0, 150.0, 12.0, 4.46, 2.618};
    const RissBericht r = FuehreRissnachweis(m, 0, rechner);
    ASSERT_TRUE(r.gefuehrt);
    EXPECT_FALSE(r.bereiche[0].bestanden);
    EXPECT_TRUE(r.bereiche[0].zuWenigStahl[0]);
    EXPECT_FALSE(r.bereiche[0].zuWenigStahl[1]);
    EXPECT_EQ(b.Gerechnet, 1);
    EXPECT_EQ(b.Fertig, 0);
    ASSERT_EQ(r.meldungen.size(), 2u);
    EXPECT_EQ(
        r.meldungen[1].text,
        "Verlegebereich 1, unten u: mehr Bewehrung erforderlich, als verlegt ist (a_s,riss > a_s,vorh).");
    m.Robustheit = {{1, 2.90}};
    std::vector<std::string> texte;
    for (const NichtErfuellt& n : NichtErfuellteNachweise(m)) texte.push_back(n.text);
    EXPECT_EQ(texte,
              (std::vector<std::string>{
                  "Rissnachweis Verlegebereich 1: unten u a_s,vorh = 2.62 < a_s,erf = 4.46 cm²/m; nicht "
                  "erfüllt",
                  "Robustheitsbewehrung Platte 1: a_s,vorh = 2.62 < a_s,min = 2.90 cm²/m (Verlegebereich 1, "
                  "unten u) nicht erfüllt"}));
    // Each layer is held to its own demand: bottom u with its larger d asks 2.60 cm²/m, less than the
    // 2.62 laid, while the plate's largest demand (2.90, another layer's) would fail it.
    m.Robustheit = {{1, 2.90, std::array<double, 4>{2.60, 2.90, 2.75, 2.80}}};
    texte.clear();
    for (const NichtErfuellt& n : NichtErfuellteNachweise(m)) texte.push_back(n.text);
    EXPECT_EQ(texte,
              (std::vector<std::string>{"Rissnachweis Verlegebereich 1: unten u a_s,vorh = 2.62 < a_s,erf "
                                        "= 4.46 cm²/m; nicht erfüllt"}));
    m.Robustheit[0].lagen->at(0) = 2.63;
    EXPECT_EQ(
        NichtErfuellteNachweise(m).back().text,
        "Robustheitsbewehrung Platte 1: a_s,vorh = 2.62 < a_s,min = 2.63 cm²/m (Verlegebereich 1, unten u) "
        "nicht erfüllt");
    // Just as much laid as needed (within 0.005 cm²/m) passes.
    rechner.seiten[0].richtung[0].asVorh = 4.456;
    EXPECT_TRUE(FuehreRissnachweis(m, 0, rechner).bereiche[0].bestanden);
    EXPECT_EQ(b.Fertig, 1);
    EXPECT_DOUBLE_EQ(*VerlegteFlaeche(10.0, 150.0), std::numbers::pi * 100.0 / 4.0 * 10.0 / 150.0);  // 5.236
    EXPECT_FALSE(VerlegteFlaeche(10.0, 0.0));
}

// Both faces of kind 3 examine both directions, and every face and direction keeps the data of its
// own governing case (the larger |moment| of two serviceability combinations).
TEST(Rissnachweis, EveryGroupKeepsItsOwnGoverningCase) {
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    Modell(m);
    m.Kollektive.push_back({"", "LK4", 3});
    m.Ergebnis.Alloc(m.maxNode, 2, 5, CKelfData::kErgebnisKomponenten);
    m.ErgebnisFall = 2 + 5;  // the extreme over the combinations: candidates 3, 4, 5
    struct Wechselnder : IRissRechner {
        bool Rechne(const RissEingabe& e, std::array<RissSeite, 2>& out) override {
            out = {};
            const double f = e.fall == 2 + 2 ? 1.0 : 2.0;  // combination 2 has the smaller moments
            for (std::size_t s = 0; s < 2; ++s) {
                out[s].art = 3;
                for (std::size_t r = 0; r < 2; ++r) {
                    // v of the bottom face governs in combination 2, everything else in 4.
                    const double moment = (s == 0 && r == 1) ? 10.0 / f : 10.0 * f;
                    out[s].richtung[r] = {0.1, 0.3, moment, 100.0 + f, 10.0 + f, f + 0.1 * double(2 * s + r),
                                          5.0};
                }
            }
            return true;
        }
    } rechner;
    const RissBericht r = FuehreRissnachweis(m, 1, rechner);
    ASSERT_TRUE(r.gefuehrt);
    EXPECT_EQ(r.gerechneteFaelle, 2);
    EXPECT_TRUE(r.bereiche[0].bestanden);
    const CKelfVerlegeKnoten& k = m.Verlegebereiche.GetHead()->Knotendaten[0];
    const int erwartetLk[4] = {4, 2, 4, 4};
    for (int j = 0; j < 4; ++j) {
        const double f = erwartetLk[j] == 2 ? 1.0 : 2.0;
        EXPECT_EQ(k.IntWerte[static_cast<std::size_t>(j)], erwartetLk[j]) << j;
        EXPECT_DOUBLE_EQ(k.Werte[static_cast<std::size_t>(j)], f + 0.1 * j) << j;
        EXPECT_DOUBLE_EQ(k.Werte[static_cast<std::size_t>(4 + 2 * j)], 100.0 + f) << j;
        EXPECT_DOUBLE_EQ(k.Werte[static_cast<std::size_t>(5 + 2 * j)], 10.0 + f) << j;
        EXPECT_DOUBLE_EQ(k.Werte[static_cast<std::size_t>(12 + j)], j == 1 ? 10.0 : 20.0) << j;
    }
}

// A node the computation cannot handle fails its area with a message that says why; a width that
// is no number fails as well.
TEST(Rissnachweis, NodeThatCannotBeComputedFailsItsArea) {
    struct Versager : IRissRechner {
        bool ok = false;
        bool Rechne(const RissEingabe&, std::array<RissSeite, 2>& out) override {
            out = {};
            out[0].richtung[0] = {std::nan(""), 0.3, 1.0, 0, 0, 0};
            return ok;
        }
    };
    for (const bool ok : {false, true}) {
        ui::ScopedScriptedMessages boxen;
        CKelfData m;
        Modell(m);
        m.ErgebnisFall = 2 + 2;
        Versager rechner;
        rechner.ok = ok;
        const RissBericht r = FuehreRissnachweis(m, 1, rechner);
        EXPECT_FALSE(r.bereiche[0].bestanden) << ok;
        EXPECT_EQ(m.Verlegebereiche.GetHead()->Fertig, 0) << ok;
        const fem::Diagnosen& boxen_ = r.meldungen;
        ASSERT_EQ(boxen_.size(), ok ? 1u : 2u);
        if (!ok) {
            EXPECT_EQ(boxen_[0].text,
                      "Die Rissbreite im Verlegebereich 1 kann nicht berechnet werden (Platte, "
                      "Baustoffe oder Bewehrung prüfen).");
        }
    }
}

TEST(Nachweisflags, EachDigitIsAddedOnce) {
    CKelfData m;
    m.AusgabeCodes = {1};
    EXPECT_TRUE(SetzeNachweisFlag(m, NachweisArt::Verformung));
    // The output selection is the engineer's: a check reaching results keeps it.
    EXPECT_EQ(m.AusgabeCodes, std::vector<std::int32_t>{1});
    EXPECT_FALSE(SetzeNachweisFlag(m, NachweisArt::Verformung));
    EXPECT_TRUE(SetzeNachweisFlag(m, NachweisArt::Robustheit));
    EXPECT_FALSE(SetzeNachweisFlag(m, NachweisArt::Robustheit));
    EXPECT_EQ(m.NachweiseVorhanden, 11);
}

// C30/37 (fctm 2.9 N/mm², EN 1992-1-1 Table 3.1) and C90/105 (fctm 5.0, where
// 0.3·fck^(2/3) would give 6.0), B500 (fyk 500), h = 20 cm, bottom covers 3 cm: d = 17 cm.
design::MaterialTabelle Betone(int bemNorm) {
    design::MaterialTabelle t;
    design::BetonKennwerte c30;
    c30.name = "C30/37";
    c30.fck = 30.0;
    c30.fctm = 2.9;
    c30.gamma_cg = 1.5;
    c30.gamma_ca = 1.3;
    design::BetonKennwerte c90 = c30;
    c90.name = "C90/105";
    c90.fck = 90.0;
    c90.fctm = 5.0;
    t.FuegeBetonHinzu(bemNorm, c30);
    t.FuegeBetonHinzu(bemNorm, c90);
    return t;
}

TEST(Robustheit, PerCodeAndLayerAgainstHandCalculation) {
    struct Fall {
        int norm;
        int beton;
        std::array<double, 4> erwartet;  // cm²/m: bottom u, bottom v, top u, top v
    };
    // h = 20 cm and the axis distances of the example, each layer with its own d = h − its distance:
    // bottom u 3.0 -> 17.0, bottom v 4.0 -> 16.0, top u 3.1 -> 16.9, top v 4.3 -> 15.7 cm.
    // DIN 1045-1: As = Mcr / (fyk·z), Mcr = fctm·b·h²/6 = 2.9·1·0.2²/6 = 0.019333 MNm/m, z = 0.9·d:
    //   d 17: 0.019333 / (0.153·500) = 2.5272e-4 m²/m; 16: 2.6852; 16.9: 2.5422; 15.7: 2.7365 cm²/m.
    // EC2 Eq. (9.1N): max(0.26·fctm/fyk, 0.0013)·b·d = 0.001508·100·d: 2.5636, 2.4128, 2.5485, 2.3676;
    //   C90/105 (fctm 5.0): 0.0026·100·d = 4.42, 4.16, 4.394, 4.082.
    // SIA 262: h²·fctm / (1 + h/600) / 600 = 400·2.9 / (1 + 20/600) / 600 = 1.87097, no d.
    const double sia = 400.0 * 2.9 / (1.0 + 20.0 / 600.0) / 600.0;
    const Fall tabelle[] = {
        {0, 0, {2.52723, 2.68519, 2.54218, 2.73647}}, {10, 0, {2.52723, 2.68519, 2.54218, 2.73647}},
        {1, 0, {2.5636, 2.4128, 2.54852, 2.36756}},   {11, 0, {2.5636, 2.4128, 2.54852, 2.36756}},
        {1, 1, {4.42, 4.16, 4.394, 4.082}},           {2, 0, {sia, sia, sia, sia}}};
    for (const Fall& f : tabelle) {
        CKelfData m;
        ergebnis_test::Netz(m, 4.0, 4.0, 2, 2);
        m.Norm = f.norm;
        CKelfRegion& r = *m.GetRegion(1);
        r.RegionDicke = 20.0f;
        r.RegionCux = 3.0f;
        r.RegionCuy = 4.0f;
        r.RegionCox = 3.1f;
        r.RegionCoy = 4.3f;
        r.RegionBetonID = f.beton;
        r.Material.fyk = 500.0f;
        m.Ergebnis.Set(0, 0, 0, 1.0);
        const design::MaterialTabelle t = Betone(kelf::BemNormVonModell(f.norm));
        const RobustheitsLauf lauf = BerechneRobustheit(m, t);
        ASSERT_TRUE(lauf.ok) << f.norm << " " << lauf.meldung;
        ASSERT_EQ(m.Robustheit.size(), 1u);
        const CKelfRobustheit& e = m.Robustheit[0];
        EXPECT_EQ(e.nummer, 1);
        ASSERT_TRUE(e.lagen.has_value());
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(e.AsDerLage(j), f.erwartet[static_cast<std::size_t>(j)], 1e-4)
                << f.norm << " " << f.beton << " " << j;
        // The plate's one value is the largest of its layers.
        EXPECT_NEAR(e.as, *std::max_element(f.erwartet.begin(), f.erwartet.end()), 1e-4) << f.norm;
        EXPECT_EQ(m.NachweiseVorhanden, 1);
    }
}

TEST(Robustheit, GradeWithoutTensileStrengthFailsAndNamesThePlate) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 2, 2);
    m.Norm = 1;
    m.GetRegion(1)->Material.fyk = 500.0f;
    m.Robustheit = {{7, 1.0}};
    design::MaterialTabelle t;
    design::BetonKennwerte ohne;
    ohne.name = "C30/37";
    ohne.fck = 30.0;
    ohne.gamma_cg = 1.5;  // no fctm in the record
    t.FuegeBetonHinzu(2, ohne);
    const RobustheitsLauf lauf = BerechneRobustheit(m, t);
    EXPECT_FALSE(lauf.ok);
    EXPECT_NE(lauf.meldung.find("Platte 1"), std::string::npos);
    ASSERT_EQ(m.Robustheit.size(), 1u);
    EXPECT_EQ(m.Robustheit[0].nummer, 7);
    EXPECT_EQ(m.NachweiseVorhanden, 0);
}

TEST(Schlankheit, LimitsPerCode) {
    // DIN 1045-1: 35, and 150/li for the higher requirement (li = 5 m: 30).
    EXPECT_DOUBLE_EQ(SchlankheitsGrenzeDin(0, 5.0), 35.0);
    EXPECT_DOUBLE_EQ(SchlankheitsGrenzeDin(1, 5.0), 30.0);
    EXPECT_DOUBLE_EQ(SchlankheitsGrenzeDin(1, 3.0), 35.0);
    // EN 1992-1-1 (7.16), fck = 30: rho0 = 0.0054772.
    //  rho = 0.005 <= rho0: 11 + 1.5·5.4772·1.09545 + 3.2·5.4772·0.09545^1.5 = 11 + 9.0000 + 0.5160 = 20.516
    //  rho = 0.01 > rho0:   11 + 1.5·5.4772·0.54772 = 15.5
    EXPECT_NEAR(SchlankheitsGrenzeEc2(30.0, 0.005), 20.516, 1e-3);
    EXPECT_NEAR(SchlankheitsGrenzeEc2(30.0, 0.01), 15.5, 1e-9);
    EXPECT_TRUE(std::isinf(SchlankheitsGrenzeEc2(30.0, 0.0)));
    for (const int norm : {0, 2}) EXPECT_TRUE(IstSchlankheitNachDin(norm));
    for (const int norm : {1, 10, 11, 12}) EXPECT_FALSE(IstSchlankheitNachDin(norm));
    for (const int norm : {0, 1, 2, 11, 12}) EXPECT_FALSE(HatSchlankheitsKappen(norm));
    EXPECT_TRUE(HatSchlankheitsKappen(10));
}

// The German annex takes (7.16) and caps it at 35, with the higher requirement also at 150/li; the
// verdict is said in the text the screen draws.
TEST(Schlankheit, GermanAnnexCapsTheCodesLimit) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 2, 2);
    m.Norm = 10;
    m.GetRegion(1)->Material.fck = 30.0f;
    const int ext = m.Ergebnis.SlotCombinationExtremum();
    CKelfVerformung v;
    v.Nummer = 1;
    v.dicke = 17.0;
    struct Fall {
        double as;  // cm²/m; rho = as / 1700
        int typ;
        double li, grenze;
        bool erfuellt;
        const char* text;
    };
    // rho = 0.005: (7.16) = 20.516 (see above), below 35: it governs.
    // rho = 0.002: rho0/rho = 2.7386, (7.16) = 11 + 1.5·5.4772·2.7386 + 3.2·5.4772·1.7386^1.5
    //              = 11 + 22.50 + 40.18 = 73.68: capped at 35; higher requirement, li = 6.8 m:
    //              150/6.8 = 22.06 governs.
    const Fall faelle[] = {
        {8.5, 0, 3.4, 20.516, true, "li/d=3.40/0.17=20.00<20.52"},
        {8.5, 0, 3.57, 20.516, false, "li/d=3.57/0.17=21.00>20.52 nicht erfüllt"},
        {3.4, 0, 5.78, 35.0, true, "li/d=5.78/0.17=34.00<35.00"},
        {3.4, 1, 6.8, 150.0 / 6.8, false, "li/d=6.80/0.17=40.00>22.06 nicht erfüllt"},
    };
    for (const Fall& f : faelle) {
        m.Ergebnis.Set(4, ext, 17, f.as);
        v.Typ = f.typ;
        v.li = f.li;
        const SchlankheitsPruefung p = PruefeSchlankheit(m, v);
        EXPECT_NEAR(p.grenze, f.grenze, 1e-3) << f.text;
        EXPECT_EQ(p.erfuellt, f.erfuellt) << f.text;
        EXPECT_EQ(p.text, f.text);
    }
    // EN 1992-1-1 with its recommended values has no caps: 73.68 stands.
    m.Norm = 1;
    v.Typ = 1;
    EXPECT_NEAR(PruefeSchlankheit(m, v).grenze, 73.68, 0.01);
}

TEST(Schlankheit, Ec2CheckTakesRhoOfThePlatesLargestBottomReinforcement) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 2, 2);
    m.Norm = 1;
    m.GetRegion(1)->Material.fck = 30.0f;
    const int ext = m.Ergebnis.SlotCombinationExtremum();
    m.Ergebnis.Set(4, ext, 17, 8.5);  // cm²/m; d = 17 cm: rho = 8.5 / 1700 = 0.005
    m.Ergebnis.Set(3, ext, 18, 2.0);
    CKelfVerformung v;
    v.Nummer = 1;
    v.li = 3.4;
    v.dicke = 17.0;  // li/d = 20 < 20.516
    SchlankheitsPruefung p = PruefeSchlankheit(m, v);
    EXPECT_NEAR(p.grenze, 20.516, 1e-3);
    EXPECT_TRUE(p.erfuellt);
    EXPECT_EQ(p.text, "li/d=3.40/0.17=20.00<20.52");
    // The same span under DIN 1045-1 with the higher requirement: 150/3.4 = 44.1 caps at 35.
    m.Norm = 0;
    v.Typ = 1;
    v.li = 6.8;  // li/d = 40 > 150/6.8 = 22.06
    p = PruefeSchlankheit(m, v);
    EXPECT_FALSE(p.erfuellt);
    EXPECT_EQ(p.text, "li/d=6.80/0.17=40.00>150.0/li=22.06 nicht erfüllt");
}

// A span that says its direction takes ρ from its own steel over its own depth, not from the plate's
// largest bottom steel (a peak at a support or a corner).
TEST(Schlankheit, Ec2CheckTakesRhoOfTheSpansSteelInItsDirection) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 2, 2);
    m.Norm = 12;
    m.GetRegion(1)->Material.fck = 30.0f;
    const int ext = m.Ergebnis.SlotCombinationExtremum();
    m.Ergebnis.Set(4, ext, 17, 8.5);  // the peak: rho = 0.005 would give 20.516
    CKelfVerformung v;
    v.Nummer = 1;
    v.li = 6.0;
    v.dicke = 17.0;
    SetzeSpannweitenBasis(v, 1, 2.6);
    // EN 1992-1-1 (7.16a), K = 1, fck = 30: rho0 = 1e-3·√30 = 0.0054772, rho = 2.6/(100·17) = 0.0015294,
    // rho0/rho = 3.58126: 11 + 1.5·5.4772·3.58126 + 3.2·5.4772·2.58126^1.5 = 11 + 29.423 + 72.687 = 113.11.
    // li/d = 6.00/0.17 = 35.29.
    SchlankheitsPruefung p = PruefeSchlankheit(m, v);
    EXPECT_NEAR(p.rho, 2.6 / 1700.0, 1e-12);
    EXPECT_NEAR(p.grenze, 113.11, 0.01);
    EXPECT_TRUE(p.erfuellt);
    EXPECT_EQ(p.text, "li/d=6.00/0.17=35.29<113.11");
    // The same record in v, or one that does not say its direction (written before it was stored).
    SetzeSpannweitenBasis(v, 2, 2.6);
    EXPECT_NEAR(PruefeSchlankheit(m, v).grenze, 113.11, 0.01);
    SetzeSpannweitenBasis(v, 0, 2.6);
    p = PruefeSchlankheit(m, v);
    EXPECT_NEAR(p.rho, 0.005, 1e-12);
    EXPECT_NEAR(p.grenze, 20.516, 1e-3);
    EXPECT_FALSE(p.erfuellt);
}

// Outer lines 1-4 of the fixture on the element edges of the rectangle's outline.
void RandKanten(CKelfData& m, int ex, int ey) {
    for (CKelfFEElement& e : m.FEElemente) {
        const CKelfFEKnoten& a = m.FEKnoten[static_cast<std::size_t>(e.Knoten[0])];
        const int i = static_cast<int>(std::lround(a.x / (4.0 / ex)));
        const int j = static_cast<int>(std::lround(a.y / (4.0 / ey)));
        if (j == 0) e.Kantencode[0] = CKelfFEElement::KantencodeAusLinie(1);
        if (i == ex - 1) e.Kantencode[1] = CKelfFEElement::KantencodeAusLinie(2);
        if (j == ey - 1) e.Kantencode[2] = CKelfFEElement::KantencodeAusLinie(3);
        if (i == 0) e.Kantencode[3] = CKelfFEElement::KantencodeAusLinie(4);
    }
}

TEST(Verformung, PrincipalMomentNormalisedAndOuterEdgesZeroed) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 2, 2);
    RandKanten(m, 2, 2);
    const int ext = m.Ergebnis.SlotCombinationExtremum();
    // Centre node 4: mxx = 10, myy = 4, mxy = 4: m2 = 7 - sqrt(36 + 64)/2 = 2.
    m.Ergebnis.Set(4, ext, 1, 10.0);
    m.Ergebnis.Set(4, ext, 2, 4.0);
    m.Ergebnis.Set(4, ext, 3, 4.0);
    // Edge node 1: m2 = -8 (the largest |m2|, negative stays); corner node 0: m2 = +4, zeroed.
    m.Ergebnis.Set(1, ext, 1, -8.0);
    m.Ergebnis.Set(1, ext, 2, -8.0);
    m.Ergebnis.Set(0, ext, 1, 4.0);
    m.Ergebnis.Set(0, ext, 2, 4.0);
    const std::vector<double> w = NormierteHauptmomente(m);
    ASSERT_EQ(w.size(), 9u);
    EXPECT_DOUBLE_EQ(w[4], 2.0 / 8.0);
    EXPECT_DOUBLE_EQ(w[1], -1.0);
    EXPECT_DOUBLE_EQ(w[0], 0.0);

    // All principal moments 0: every value 0.
    CKelfData leer;
    ergebnis_test::Netz(leer, 4.0, 4.0, 2, 2);
    for (const double v : NormierteHauptmomente(leer)) EXPECT_EQ(v, 0.0);
}

TEST(Verformung, StepOneFindsTheSpanStoresThePngAndLeavesNothingOnDisk) {
    // A folder of this run alone: suites running side by side do not share it.
    const os::PrivateTempFolder temp{"kelf-verformung-test"};
    ASSERT_TRUE(temp.valid()) << temp.error();
    const std::filesystem::path ordner = temp.path();
    const std::filesystem::path pos = ordner / "platte.qxx";
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(pos.string());
    QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "BildVerform");  // an older picture goes
    CKelfData m;
    m.m_hDoc = doc;
    ergebnis_test::Netz(m, 4.0, 4.0, 8, 8);
    m.GetRegion(1)->RegionCux = 3.0f;
    m.GetRegion(1)->RegionCuy = 4.0f;
    RandKanten(m, 8, 8);
    const int ext = m.Ergebnis.SlotCombinationExtremum();
    // Sagging inside the circle of radius 1.5 m around the centre, hogging outside; a little more
    // in x than in y, so that the span runs in u. The required bottom steel in u peaks at the
    // corners (a support's peak, 9 cm²/m) and is 2.5 cm²/m at the centre, where the span is measured.
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k) {
        const double r = std::hypot(m.FEKnoten[k].x - 2.0, m.FEKnoten[k].y - 2.0);
        m.Ergebnis.Set(static_cast<int>(k), ext, 1, 1.6 - r);
        m.Ergebnis.Set(static_cast<int>(k), ext, 2, 1.5 - r);
        m.Ergebnis.Set(static_cast<int>(k), ext, 17, r < 1e-9 ? 2.5 : r > 2.8 ? 9.0 : 1.0);
        m.Ergebnis.Set(static_cast<int>(k), ext, 18, 7.0);
    }
    const VerformungSchritt1 s = FuehreVerformungSchritt1(m, 1);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(m.NachweisAnsicht, 1);
    ASSERT_EQ(m.Verformungen.GetCount(), 1u);
    const CKelfVerformung& v = *m.Verformungen.GetHead();
    EXPECT_EQ(v.Typ, 1);
    // The span runs in u: d = 20 − 3 = 17 cm (not the 16 cm of the v layer), and its steel is that
    // of u at the centre.
    EXPECT_EQ(SpannRichtung(v), 1);
    EXPECT_DOUBLE_EQ(v.dicke, 17.0);
    EXPECT_DOUBLE_EQ(FeldBewehrung(v), 2.5);
    // The zero line is the circle of diameter 3 m, traced on the 0.5 m mesh: its bounding box is
    // about 3 m wide.
    EXPECT_EQ(s.spannweiten, 1);
    EXPECT_NEAR(v.li, 3.0, 0.35);
    EXPECT_TRUE(s.bildGespeichert);
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE bild = QXDOM_FindFirstChild(root, "BildVerform");
    ASSERT_NE(bild, 0);
    const std::filesystem::path zurueck = ordner / "zurueck.png";
    ASSERT_EQ(QXDOM_LoadFileFromAttr(bild, "Bild", zurueck.string()), 1);
    std::ifstream in(zurueck, std::ios::binary);
    char kopf[8] = {};
    in.read(kopf, 8);
    EXPECT_EQ(std::string(kopf + 1, 3), "PNG");
    in.close();
    std::filesystem::remove(zurueck);
    // One picture element, and nothing beside the document.
    int anzahl = 0;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        (void)e;
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 0);
    QXDOM_DeleteElement(bild);
    EXPECT_EQ(QXDOM_FindFirstChild(root, "BildVerform"), 0);

    // The picture: the zero line over the slab's outline and its support, with the axes, and li drawn
    // as the segment it was measured along, through the centre and as long as li.
    testmodell::Auflager(m, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    vistra::Scene2D szene;
    ZeichneVerformungsbild(m, s.knotenwerte, szene);
    int linien = 0, li = 0, rb = 0;
    for (const auto& o : szene.Objects()) {
        if (o.kind == vistra::ObjectKind::Text) {
            rb += o.text.text == "RB1";
            if (o.text.text.rfind("li = ", 0) != 0) continue;
            ++li;
            EXPECT_EQ(o.text.text, "li = " + vistra::FormatNumber("%.2lf", v.li) + " m");
        }
        if (o.kind != vistra::ObjectKind::Line) continue;
        const auto& p = o.contours[0];
        const double laenge = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
        if (std::fabs(laenge - v.li) < 1e-9 && std::fabs(0.5 * (p[0].x + p[1].x) - 2.0) < 0.3) ++linien;
    }
    EXPECT_EQ(li, 1);
    EXPECT_EQ(linien, 1);
    EXPECT_EQ(rb, 1);  // one connected run of the support: named once
    EXPECT_TRUE(szene.AxesShown().shown);

    EXPECT_TRUE(FuehreVerformungSchritt2(m));
    EXPECT_TRUE(FuehreVerformungSchritt2(m));
    EXPECT_EQ(m.NachweiseVorhanden, 10);
    QXDOM_CloseDoc(doc);
    std::filesystem::remove_all(ordner);
}

}  // namespace
