// The result text of a punching point: its lines per code and outcome.
#include "punching/purn_ergebnistext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "punching/purn_berechnen.h"
#include "punching/purn_norm.h"
#include "purn_fixture.h"
#include "tests/design/plate/test_materialien.h"

namespace {

// Plain case-sensitive substring search: a match counts anywhere in the text. Callers that care
// about position put "\r\n" in front of `teil` to pin it to the start of a line.
bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// Builds a point as if it had been calculated: outcome and figures go straight into `werte`,
// without a call to `PurnBerechnen`. The figures need not fit each other or the load of 300 kN;
// they only have to be recognisable in the text.
CPurnDaten Gerechnet(int bemV, PurnAusgang ausgang) {
    CPurnDaten f = purntest::Stuetze(bemV);
    f.Lf = 1;
    f.Lasten[0].Aufla = 300.0;
    f.Asx = 10.0;
    f.Asy = 12.0;
    f.Sauf = 2;
    PurnWerte& w = f.werte;
    w.ausgang = ausgang;
    w.beta = 1.15;
    w.fck = 30.0;
    w.k = 2.0;
    w.umf = 411.33;
    w.VEd = 800.0;
    w.VRdct = 744.89;
    w.VRdmax = 5280.0;
    w.Asw = 5.76;
    return f;
}

TEST(PurnErgebnisText, Din1045OldHasNoPerimeterResistanceOrComparison) {
    CPurnDaten f = Gerechnet(purn::kDin1045, PurnAusgang::Schubbewehrung);
    f.werte.beta = 1.0;
    f.werte.fck = 23.0;
    f.werte.k = 1.0;
    f.werte.Asw = 3.5;
    PurnErgebnisText(f);
    // Comparing the whole text also proves what is absent: VEd 800, VRdct 744.89 and the perimeter
    // 411.33 are still set by `Gerechnet` but must not be printed under this code.
    EXPECT_EQ(f.ResultText,
              "Durchstanznachweis Deckenplatte für maßgebende Einwirkung 1 mit:\r\n"
              "Ved\t\t\t = 300.00[kN]\tVsd\t\t = 300.00[kN]\r\n"
              "vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\r\n"
              "oben: as,x\t = 10.00 [cm²/m]\tas,y\t\t = 12.00 [cm²/m]\r\n"
              "Kritischer Rundschnitt:\r\n"
              "mit fck\t\t = 23.00 MN/m²\tk\t\t = 1.00\r\n"
              "erf. Schubbewehrung im kritischen Rundschnitt ASw = 3.50 cm² (senkrechte Bügel)\r\n");
    // Its failures still get a verdict.
    f.werte.ausgang = PurnAusgang::GrenzeUeberschritten;
    PurnErgebnisText(f);
    EXPECT_TRUE(Enthaelt(f.ResultText, "**** Grenztragfähigkeit überschritten ****\r\n"));
}

TEST(PurnErgebnisText, TensionSideAndRedesign) {
    CPurnDaten f = Gerechnet(purn::kEc2, PurnAusgang::OhneBewehrung);
    PurnErgebnisText(f);
    EXPECT_TRUE(Enthaelt(f.ResultText, "\r\noben: as,x\t = 10.00"));
    EXPECT_TRUE(Enthaelt(f.ResultText, "Deckenplatte"));
    // The steel stays at 10.00 and only its label moves from oben to unten. `LastPkt` goes back to
    // 0 before `PlattenTyp` is set, so each of the two is shown to switch the side on its own.
    f.LastPkt = 1;
    PurnErgebnisText(f);
    EXPECT_TRUE(Enthaelt(f.ResultText, "\r\nunten: as,x\t = 10.00"));
    f.LastPkt = 0;
    f.PlattenTyp = 1;
    PurnErgebnisText(f);
    EXPECT_TRUE(Enthaelt(f.ResultText, "Durchstanznachweis Bodenplatte"));
    EXPECT_TRUE(Enthaelt(f.ResultText, "\r\nunten: as,x\t = 10.00"));

    // Redesign: the other side only when it has reinforcement.
    CPurnDaten n = Gerechnet(purn::kEc2, PurnAusgang::OhneBewehrung);
    n.Neubem = 1;
    n.werte.asxErf = 7.5;
    n.werte.asyErf = 6.25;
    PurnErgebnisText(n);
    // The redesigned 7.50 and 6.25 must replace the 10 and 12 still held in `Asx` and `Asy`.
    // Ending the expected string with the next heading shows that no line for the other side comes
    // between.
    EXPECT_TRUE(Enthaelt(n.ResultText,
                         "Neubemessung für vorhandene Momente unter Berücksichtigung der "
                         "Mindestmomente:\r\noben: as,x\t = 7.50 [cm²/m]\tas,y\t\t = 6.25 [cm²/m]\r\n"
                         "Kritischer Rundschnitt:"));
    EXPECT_FALSE(Enthaelt(n.ResultText, "unten:"));
    // Steel in one direction is enough to bring the line for the other side; the direction without
    // any is then printed as 0.00.
    n.werte.asyGegen = 2.0;
    PurnErgebnisText(n);
    EXPECT_TRUE(Enthaelt(n.ResultText, "unten: as,x\t = 0.00 [cm²/m]\tas,y\t\t = 2.00 [cm²/m]\r\n"));

    // "\r\n" only.
    const std::string& t = n.ResultText;
    // Equal counts alone would accept misplaced characters, and the loop below alone would accept
    // a lone '\r'. Together they prove that the two occur only as pairs.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), std::count(t.begin(), t.end(), '\r'));
    for (std::size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1))
        EXPECT_EQ(t[i - 1], '\r');
}

TEST(PurnErgebnisText, AVerdictForEveryOutcome) {
    // Every row uses the same figures from `Gerechnet`, so the "<" or ">" in the line follows from
    // the outcome, not from comparing 800.00 with 744.89. The code decides the wording: the EC2
    // rows print stresses in kN/m², the DIN 1045-1 and SIA 262 rows forces in kN.
    const struct {
        int bemV;
        PurnAusgang ausgang;
        const char* zeile;
    } faelle[] = {
        {purn::kEc2, PurnAusgang::OhneBewehrung,
         "**** keine Schubbewehrung nötig, da ved = 800.00 [kN/m²] < vRd,c = 744.89 [kN/m²] ****"},
        {purn::kEc2, PurnAusgang::Schubbewehrung,
         "**** Schubbewehrung erforderlich, da ved = 800.00 [kN/m²] > vRd,c = 744.89 [kN/m²] ****\r\n"
         "erf. Schubbewehrung im kritischen Rundschnitt ASw = 5.76 cm² (senkrechte Bügel)"},
        {purn::kDin1045_1, PurnAusgang::Schubbewehrung,
         "**** Schubbewehrung erforderlich, da VSd = 800.00 [kN] > VRd,ct = 744.89 [kN] ****"},
        {purn::kEc2, PurnAusgang::ErhoehungReichtNicht,
         "**** Erhöhung der Längsbewehrung reicht nicht aus: Nachweis nicht erbracht! ****"},
        {purn::kEc2, PurnAusgang::GrenzeUeberschritten,
         "**** Grenztragfähigkeit überschritten, da ved = 800.00 [kN/m²] > vRdmax = 5280.00 [kN/m²] ****"},
        {purn::kSia262, PurnAusgang::GrenzeUeberschritten,
         "**** Grenztragfähigkeit überschritten, da VSd = 800.00 [kN] > VRdmax = 5280.00 [kN] ****"},
        {purn::kEc2, PurnAusgang::AussenschnittFehlt,
         "**** Äußerer Rundschnitt nicht gefunden: Nachweis nicht erbracht! ****"},
        {purn::kDin1045_1, PurnAusgang::AnordnungPasstNicht,
         "**** Leistenanordnung passt nicht: Nachweis nicht erbracht! ****"},
    };
    for (const auto& c : faelle) {
        // A fresh point per row, so the absence checks below cannot meet text left by the row
        // before.
        CPurnDaten f = Gerechnet(c.bemV, c.ausgang);
        PurnErgebnisText(f);
        EXPECT_TRUE(Enthaelt(f.ResultText, c.zeile)) << f.ResultText;
        // Exactly one verdict: no other outcome's line.
        EXPECT_EQ(Enthaelt(f.ResultText, "keine Schubbewehrung"), c.ausgang == PurnAusgang::OhneBewehrung);
        EXPECT_EQ(Enthaelt(f.ResultText, "erf. Schubbewehrung"), c.ausgang == PurnAusgang::Schubbewehrung);
    }
    // Kept out of the table because the whole text is compared: a rejected point prints the reason
    // from `grund` and none of the load, steel or perimeter lines, although their values are set.
    CPurnDaten u = Gerechnet(purn::kEc2, PurnAusgang::UngueltigeEingabe);
    u.werte.grund = "Keine Lasten vorhanden.";
    PurnErgebnisText(u);
    EXPECT_EQ(u.ResultText,
              "Durchstanznachweis nicht geführt:\r\n**** Ungültige Eingabe, kein Nachweis: Keine Lasten "
              "vorhanden. ****\r\n");
}

TEST(PurnErgebnisText, ThroughTheCalculation) {
    const design::MaterialTabelle material = design::test::TestMaterialien();
    // French annex, 100 × 100 column at hm 8: fails at u0 = 88 cm (capped),
    // 1.15·350/(0.88·0.08) = 5717.33 > 4224: the stress at u0 is printed and
    // no reinforcement.
    CPurnDaten f = purntest::Stuetze(purn::kEc2Fr, 100.0, 100.0);
    f.Btg = 0;
    // With the fixture's covers of 5 cm this gives hm = 13 − (5 + 5)/2 = 8 cm. The case depends on
    // the capped u0: the full outline of 400 cm would give only 402.5/(4.0·0.08) = 1257.81 kN/m²,
    // below 4224.
    f.D = 13.0;
    f.Asx = f.Asy = 8.0;
    f.IbTyp = 1;
    f.Lf = 1;
    f.Lasten[0].Aufla = 350.0;
    // `PurnBerechnen` also fills `ResultText`, so it has to run before the text is searched.
    EXPECT_EQ(PurnBerechnen(f, material).ausgang, PurnAusgang::GrenzeUeberschritten);
    EXPECT_TRUE(Enthaelt(f.ResultText, "u0\t\t\t = 0.88 m\t\tved\t\t = 5717.33 kN/m²"));
    EXPECT_TRUE(Enthaelt(f.ResultText, "Grenztragfähigkeit überschritten, da ved = 5717.33"));
    EXPECT_FALSE(Enthaelt(f.ResultText, "Schubbewehrung erforderlich"));
    EXPECT_FALSE(Enthaelt(f.ResultText, "ASw"));

    // IbTyp 0 with ρ capped: the failure line, nothing raised.
    CPurnDaten g = purntest::Stuetze(purn::kEc2);
    g.Btg = 0;
    // 50/(100·20) = 2.5 % lies above the 2 % that EN 1992-1-1 allows for ρl, so more longitudinal
    // steel cannot raise the resistance.
    g.Asx = g.Asy = 50.0;
    g.Lf = 1;
    g.Lasten[0].Aufla = 700.0;
    EXPECT_EQ(PurnBerechnen(g, material).ausgang, PurnAusgang::ErhoehungReichtNicht);
    EXPECT_TRUE(Enthaelt(g.ResultText, "Erhöhung der Längsbewehrung reicht nicht aus"));

    // Stud rails under EC2 are designed as shear reinforcement, and the text says so.
    CPurnDaten d = g;
    // 20/(100·20) = 1 % brings the ratio back under the cap, while the load of 700 kN is kept from
    // `g`.
    d.Asx = d.Asy = 20.0;
    d.IbTyp = 3;
    EXPECT_EQ(PurnBerechnen(d, material).ausgang, PurnAusgang::Schubbewehrung);
    EXPECT_TRUE(Enthaelt(d.ResultText, "Dübelleisten: Nachweis als Schubbewehrung"));
    EXPECT_TRUE(Enthaelt(d.ResultText, "ASw = "));
}

}  // namespace
