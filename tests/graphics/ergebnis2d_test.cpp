// The 2D result view on a small meshed rectangle with hand-set results: status
// texts, the basic-reinforcement reduction, colour ranges, refusals, support
// diagrams and the averaged reaction, the colour legend and the read-out.
#include "graphics/ergebnis2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/ergebnis_ablesung.h"
#include "graphics/ergebnis_bild.h"
#include "graphics/farbskala.h"
#include "model/knoten_am_punkt.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;
using ergebnis_test::Netz;
using ergebnis_test::Setze;
using vistra::ObjectKind;

std::vector<const vistra::Object2D*> Von(const vistra::Scene2D& g, ObjectKind art) {
    std::vector<const vistra::Object2D*> o;
    for (const auto& x : g.Objects())
        if (x.kind == art) o.push_back(&x);
    return o;
}

std::vector<std::string> Texte(const vistra::Scene2D& g) {
    std::vector<std::string> t;
    for (const auto* o : Von(g, ObjectKind::Text)) t.push_back(o->text.text);
    return t;
}

ErgebnisAnsicht Ansicht(int art, int fall = 0) {
    ErgebnisAnsicht a;
    a.ErgebnisTyp = art;
    a.ErgebnisFall = fall;
    return a;
}

TEST(Ergebnis2D, DeflectionStatusInCentimetresAndFieldOverTheStoredRange) {
    CKelfData m;
    Netz(m, 4.0, 2.0, 4, 2);
    // From -0.0123 m at x = 0 to 0.0045 m at x = 4.
    Setze(m, 0, [](double x, double) { return -0.0123 + x / 4.0 * 0.0168; });
    vistra::Scene2D g;
    const Ergebnis2DBericht b = DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(0), g);
    ASSERT_TRUE(b.gezeichnet);
    EXPECT_EQ(g.StatusText(), "Max= 0.45 [cm] / Min= -1.23 [cm]");
    const auto felder = Von(g, ObjectKind::Field);
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0]->field->TriangleCount(), 2u * 8u);
    EXPECT_DOUBLE_EQ(felder[0]->field->vMin, -0.0123);
    EXPECT_DOUBLE_EQ(felder[0]->field->vMax, 0.0045);
    EXPECT_EQ(felder[0]->field->bands, m.Darstellung.DrawAnzColor);
}

TEST(Ergebnis2D, IsoLinesLabelDeflectionsInCentimetresAndOnlyTheColourFieldHasALegend) {
    CKelfData m;
    Netz(m, 4.0, 2.0, 4, 2);
    Setze(m, 0, [](double x, double) { return -0.01 * x; });
    Setze(m, 8, [](double x, double) { return x; });
    m.Darstellung.DrawTyp = 1;
    m.Darstellung.DrawAnzIsoSchrift = 2;
    vistra::Scene2D g;
    ASSERT_TRUE(DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(0), g).gezeichnet);
    const auto felder = Von(g, ObjectKind::Field);
    ASSERT_EQ(felder.size(), 1u);
    const vistra::FieldData& f = *felder[0]->field;
    EXPECT_TRUE(f.labelled);
    EXPECT_EQ(f.numberFormat, "%.2lf");
    EXPECT_DOUBLE_EQ(f.vMin, -4.0);  // cm
    EXPECT_DOUBLE_EQ(f.vMax, 0.0);
    EXPECT_DOUBLE_EQ(*std::min_element(f.triangles.begin(), f.triangles.end()), -4.0);
    EXPECT_DOUBLE_EQ(f.labelSpacing, 2.0);

    struct Fall {
        int drawTyp, art, nachweis;
        bool legende;
    };
    for (const Fall& c :
         {Fall{0, 0, -1, true}, Fall{1, 0, -1, false}, Fall{2, 0, -1, false}, Fall{0, 8, -1, false},
          Fall{0, 0, 0, false}, Fall{0, 0, 1, false}, Fall{0, 0, 2, false}}) {
        m.Darstellung.DrawTyp = c.drawTyp;
        ErgebnisAnsicht a = Ansicht(c.art);
        a.NachweisAnsicht = c.nachweis;
        vistra::Scene2D legende;
        EXPECT_EQ(DrawLegende2D(legende, m, a, {}, 1.0), c.legende)
            << c.drawTyp << " " << c.art << " " << c.nachweis;
        EXPECT_EQ(legende.Objects().empty(), !c.legende);
    }
}

TEST(Ergebnis2D, MeshViewWithElementAndNodeNumbers) {
    CKelfData m;
    Netz(m, 2.0, 1.0, 2, 1);
    m.Darstellung.SchriftLinie = 1;
    m.Darstellung.SchriftPunkt = 1;
    vistra::Scene2D g;
    DrawNetz2D(m, Ansicht2D{}, g);
    EXPECT_EQ(Von(g, ObjectKind::Line).size(), 8u);
    // Element 1 at its centre, then its corners pulled half way towards it; node 1 once per element.
    const std::vector<std::string> texte = Texte(g);
    EXPECT_EQ(texte, (std::vector<std::string>{"1", "0", "1", "4", "3", "2", "1", "2", "5", "4"}));
    EXPECT_EQ(Von(g, ObjectKind::Text)[0]->pen.colour, 0xC04040);
    EXPECT_DOUBLE_EQ(Von(g, ObjectKind::Text)[2]->contours[0][0].x, 0.75);
    EXPECT_DOUBLE_EQ(Von(g, ObjectKind::Text)[2]->contours[0][0].y, 0.25);
}

TEST(Ergebnis2D, BasicReinforcementIsSubtractedPerLayerNeverBelowZero) {
    CKelfData m;
    Netz(m, 2.0, 1.0, 2, 1);
    m.Grundbewehrung.resize(2);
    m.Grundbewehrung[0].Eigene = 1;
    m.Grundbewehrung[0].SchubModus = 1;
    m.Grundbewehrung[1].Eigene = 1;
    m.Grundbewehrung[1].AsVorhanden = {5.0, 5.0, 5.0, 5.0};
    struct Fall {
        int art, schubModus;
        double erforderlich, erwartet;
    };
    const Fall faelle[] = {
        {17, 1, 3.2, 0.0},
        {18, 1, 7.5, 2.5},
        {19, 1, 7.5, 2.5},
        {20, 1, 3.2, 0.0},
        {21, 2, 7.5, 7.5},   // shear by bars counts the basic reinforcement only with
                             // shear option 1
        {21, 1, 12.5, 2.5},  // bottom u + top u
        {22, 1, 9.0, 0.0},
        {23, 1, 7.5, 7.5},  // stirrups never reduced
    };
    for (const Fall& f : faelle) {
        m.Grundbewehrung[1].SchubModus = f.schubModus;
        Setze(m, f.art, [&](double, double) { return f.erforderlich; });
        const std::vector<double> w = Knotenwerte(m, Ansicht(f.art), f.art);
        EXPECT_DOUBLE_EQ(w[0], f.erwartet) << "Art " << f.art;
    }
    // Kinds 17-22 then say that the values are to be added; without the mark nothing is reduced.
    EXPECT_EQ(StatusText(m, Ansicht(22), Knotenwerte(m, Ansicht(22), 22), 0.0),
              "Max= 0.00 [cm²/m] / Min= 0.00 [cm²/m] zur Grundbewehrung zuzulegen");
    m.Grundbewehrung[0].Eigene = 0;
    EXPECT_DOUBLE_EQ(Knotenwerte(m, Ansicht(17), 17)[0], 3.2);
}

TEST(Ergebnis2D, UserRangeColoursTheFieldAndTheLegend) {
    CKelfData m;
    Netz(m, 2.0, 1.0, 2, 1);
    Setze(m, 1, [](double x, double) { return 10.0 * x - 4.0; });
    const int n = m.maxNode;
    const auto bereich = [&] {
        vistra::Scene2D g;
        const Ergebnis2DBericht b = DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(1), g);
        const auto* f = Von(g, ObjectKind::Field).at(0)->field.get();
        EXPECT_DOUBLE_EQ(f->vMin, b.farbbereich.vMin);
        EXPECT_DOUBLE_EQ(f->vMax, b.farbbereich.vMax);
        return b.farbbereich;
    };
    EXPECT_EQ(bereich().vMin, -4.0);  // 0 / 0: no user range
    EXPECT_EQ(bereich().vMax, 16.0);
    m.Ergebnis.Set(n + 3, 0, 1, 5.0);
    EXPECT_EQ(bereich().vMin, 0.0);
    EXPECT_EQ(bereich().vMax, 5.0);
    // Given the wrong way round it is turned: the legend's labels rise with its colours.
    m.Ergebnis.Set(n + 3, 0, 1, 0.0);
    m.Ergebnis.Set(n + 4, 0, 1, 5.0);
    EXPECT_EQ(bereich().vMin, 0.0);
    EXPECT_EQ(bereich().vMax, 5.0);
    vistra::Scene2D legende;
    m.Darstellung.DrawAnzColor = 5;
    ASSERT_TRUE(DrawLegende2D(legende, m, Ansicht(1), {}, 1.0));
    EXPECT_EQ(Texte(legende), (std::vector<std::string>{"0.00", "1.00", "2.00", "3.00", "4.00", "5.00"}));
}

TEST(Ergebnis2D, ViewsThatCannotBeDrawnSaySoAndDrawNoField) {
    CKelfData ohne;
    Netz(ohne, 2.0, 1.0, 2, 1);
    ohne.Ergebnis.Free();
    CKelfData m;
    Netz(m, 2.0, 1.0, 2, 1);
    CKelfData ohneLastart;  // no combination list: no extremum of support forces
    Netz(ohneLastart, 2.0, 1.0, 2, 1);
    ohneLastart.Ergebnis.Alloc(ohneLastart.maxNode, 1, 0, CKelfData::kErgebnisKomponenten);
    struct Fall {
        const CKelfData* model;
        ErgebnisAnsicht ansicht;
        std::string text;
    };
    const Fall faelle[] = {
        {&ohne, Ansicht(1), "Position nicht berechnet: keine Ergebnisse"},
        {&m, Ansicht(30), "Ergebnisart 30 wird nicht dargestellt"},
        {&m, Ansicht(-1), "Ergebnisart -1 wird nicht dargestellt"},
        {&m, Ansicht(1, 3), "Lastfall/Lastkollektiv 3 gibt es nicht"},  // slots: case 1, entry 0, extremum
        {&m, Ansicht(1, -1), "Lastfall/Lastkollektiv -1 gibt es nicht"},
        {&m, Ansicht(37), "keine Bodenspannungen berechnet"},
        {&ohneLastart, Ansicht(11, 1), "Extremum nicht möglich, da keine Lastart angegeben wurde"},
    };
    for (const Fall& f : faelle) {
        vistra::Scene2D g;
        const Ergebnis2DBericht b = DrawErgebnisGraph2D(*f.model, Ansicht2D{}, f.ansicht, g);
        EXPECT_FALSE(b.gezeichnet) << f.text;
        EXPECT_EQ(b.text, f.text);
        EXPECT_EQ(g.StatusText(), f.text);
        EXPECT_TRUE(Von(g, ObjectKind::Field).empty());
        const std::vector<std::string> texte = Texte(g);
        EXPECT_NE(std::find(texte.begin(), texte.end(), f.text), texte.end());
        vistra::Scene2D legende;
        EXPECT_FALSE(DrawLegende2D(legende, *f.model, f.ansicht, {}, 1.0));
        EXPECT_TRUE(legende.Objects().empty());
    }
}

TEST(Ergebnis2D, SoilPressureDrawsFromTheBeddingArray) {
    CKelfData m;
    Netz(m, 2.0, 1.0, 2, 1);
    CErgebnisFeld& bett = m.BettungsErgebnis.Feld;
    ASSERT_TRUE(bett.Alloc(m.maxNode, 1, 1, 4));
    for (int k = 0; k < m.maxNode; ++k) bett.Set(k, 0, 1, -10.0 - k);
    bett.Set(m.maxNode + 1, 0, 1, -10.0);
    bett.Set(m.maxNode + 2, 0, 1, -15.0);
    ErgebnisAnsicht a = Ansicht(37);
    a.BettungsKomponente = 1;
    vistra::Scene2D g;
    const Ergebnis2DBericht b = DrawErgebnisGraph2D(m, Ansicht2D{}, a, g);
    ASSERT_TRUE(b.gezeichnet);
    EXPECT_EQ(g.StatusText(), "Max= -10.00 [kN/m²] / Min= -15.00 [kN/m²]");
    EXPECT_EQ(b.knotenwerte.back(), -15.0);
    a.BettungsKomponente = 2;  // the governing combination is no picture
    EXPECT_FALSE(DrawErgebnisGraph2D(m, Ansicht2D{}, a, g).gezeichnet);
}

TEST(Ergebnis2D, EqualValuesGiveOneBandWithOneLabel) {
    CKelfData m;
    Netz(m, 2.0, 1.0, 2, 1);
    // Round-off below the printed decimals counts as equal: it must not spread over the colours.
    Setze(m, 2, [](double x, double) { return 3.0 + 1e-9 * x; });
    m.Darstellung.DrawAnzColor = 4;
    vistra::Scene2D g;
    ASSERT_TRUE(DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(2), g).gezeichnet);
    EXPECT_EQ(g.StatusText(), "Max= 3.00 [kNm/m] / Min= 3.00 [kNm/m]; alle Werte 3.00 [kNm/m]");
    vistra::Scene2D legende;
    ASSERT_TRUE(DrawLegende2D(legende, m, Ansicht(2), {}, 1.0));
    EXPECT_EQ(Texte(legende), std::vector<std::string>{"3.00"});
}

TEST(ErgebnisBild, ReportEntryDrawsPictureOrLegendIntoTheCallersGraph) {
    CKelfData m;
    Netz(m, 4.0, 2.0, 4, 2);
    Setze(m, 1, [](double x, double) { return x; });
    m.Darstellung.Zoom_xmin_2D = 1.0;
    m.Darstellung.Zoom_ymin_2D = 0.5;
    m.Darstellung.Zoom_xmax_2D = 3.0;
    m.Darstellung.Zoom_ymax_2D = 1.5;
    vistra::Scene2D bild, legende;
    ASSERT_TRUE(ZeichneErgebnisBild2D(m, Ansicht(1), 0.5, false, bild));
    EXPECT_EQ(bild.ViewWindow().xmin, 1.0);
    EXPECT_EQ(bild.ViewWindow().ymax, 1.5);
    ASSERT_TRUE(ZeichneErgebnisBild2D(m, Ansicht(1), 0.5, true, legende));
    const auto texte = Von(legende, ObjectKind::Text);
    ASSERT_EQ(texte.size(), 11u);
    EXPECT_EQ(texte[0]->text.pointSize, 30.0);  // 15 pt divided by the picture scale
    m.Darstellung.DrawTyp = 1;
    vistra::Scene2D ohne;
    EXPECT_FALSE(ZeichneErgebnisBild2D(m, Ansicht(1), 1.0, true, ohne));
    EXPECT_TRUE(ohne.Objects().empty());
    EXPECT_FALSE(ZeichneErgebnisBild2D(m, Ansicht(1, 7), 1.0, false, ohne));
    EXPECT_DOUBLE_EQ(BildFaktor(600, 400), 16.0 / 15.24);
    EXPECT_DOUBLE_EQ(BildFaktor(500, 700), 16.0 / 12.7);   // 1.4 : 1, just inside the 16 × 22.5 cm box
    EXPECT_DOUBLE_EQ(BildFaktor(400, 600), 22.5 / 15.24);  // taller: the height decides
}

TEST(Farbskala, LabelsAtEveryBandBoundaryUpTo33Bands) {
    // Deflection -0.011 m to 0.005 m in 8 bands, shown in cm.
    EXPECT_EQ(SkalenBeschriftung(-0.011, 0.005, 8, 100.0, 2),
              (std::vector<std::string>{"-1.10", "-0.90", "-0.70", "-0.50", "-0.30", "-0.10", "0.10", "0.30",
                                        "0.50"}));
    EXPECT_EQ(SkalenBeschriftung(0.0, 1.0, 32, 1.0, 2).size(), 33u);
    EXPECT_EQ(SkalenBeschriftung(5.0, 0.0, 2, 1.0, 1), (std::vector<std::string>{"0.0", "2.5", "5.0"}));
    // A small range gets the decimals that tell its boundaries apart, each label the value where it
    // stands: 0 to 2 in five bands with no decimals are 0.4 apart.
    EXPECT_EQ(SkalenBeschriftung(0.0, 2.0, 5, 1.0, 0),
              (std::vector<std::string>{"0.0", "0.4", "0.8", "1.2", "1.6", "2.0"}));
    EXPECT_EQ(SkalenBeschriftung(-2.0, 0.0, 5, 1.0, 0),
              (std::vector<std::string>{"-2.0", "-1.6", "-1.2", "-0.8", "-0.4", "0.0"}));
    // A deflection of 0.03 cm (0.0003 m) in ten bands: 0.003 cm apart, not 0.00/0.01/0.01/0.01/0.02.
    EXPECT_EQ(SkalenBeschriftung(0.0, 0.0003, 10, 100.0, 2),
              (std::vector<std::string>{"0.000", "0.003", "0.006", "0.009", "0.012", "0.015", "0.018",
                                        "0.021", "0.024", "0.027", "0.030"}));
    // Whatever the range and count: labels rise strictly, and each reads its boundary's value to half
    // a unit of its last decimal.
    for (const auto& [lo, hi, n] : std::vector<std::tuple<double, double, int>>{
             {0.0, 0.000175, 10}, {-0.000163, 0.0, 8}, {-0.011, 0.005, 33}, {0.01, 0.0101, 12}}) {
        const std::vector<std::string> t = SkalenBeschriftung(lo, hi, n, 100.0, 2);
        const auto zahl = [](const std::string& text) {
            double v = NAN;
            std::from_chars(text.data(), text.data() + text.size(), v);
            return v;
        };
        ASSERT_EQ(t.size(), static_cast<std::size_t>(n) + 1);
        const std::size_t punkt = t.front().find('.');
        ASSERT_NE(punkt, std::string::npos);
        const double halb = 0.5 * std::pow(10.0, -static_cast<double>(t.front().size() - punkt - 1));
        for (int i = 0; i <= n; ++i) {
            const double v = zahl(t[static_cast<std::size_t>(i)]);
            EXPECT_NEAR(v, (lo + i * (hi - lo) / n) * 100.0, halb * 1.0001) << lo << " " << hi << " " << i;
            if (i > 0) {
                EXPECT_GT(v, zahl(t[static_cast<std::size_t>(i) - 1])) << lo << " " << hi << " " << i;
            }
        }
    }
    // A range that prints as zero keeps its decimals (the picture is drawn flat).
    EXPECT_EQ(SkalenBeschriftung(0.0, 0.001, 2, 1.0, 2), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(SkalenBeschriftung(0.0, 1.0, 0, 1.0, 0), (std::vector<std::string>{"0", "1"}));

    // 40 colours: the graph fills the bar with 40 bands, the labels are laid out for 33.
    CKelfData m;
    m.Darstellung.DrawAnzColor = 40;
    vistra::Scene2D g;
    DrawFarbskala(g, m, 1, 33.0, 0.0, 1.0);
    const auto felder = Von(g, ObjectKind::Field);
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0]->field->bands, 40);
    const auto texte = Von(g, ObjectKind::Text);
    ASSERT_EQ(texte.size(), 34u);
    EXPECT_EQ(texte.front()->text.text, "0.00");
    EXPECT_EQ(texte.back()->text.text, "33.00");
    EXPECT_NEAR(texte.back()->contours[0][0].x, 0.12 * 33, 1e-12);
    EXPECT_LT(g.Coordinates().yy, 0.0);  // y up
}

TEST(Ergebnis2D, SupportPieceChangingSignSplitsAtItsZeroPoint) {
    vistra::Scene2D g;
    LagerDiagramm d;
    d.skala = 0.1;
    d.bezugswert = 6.0;  // 6 stands 6 / 6 × 10 × 0.1 = 1 m off the line
    DrawLagerDiagrammStueck(g, d, 0.0, 0.0, 4.0, 0.0, -2.0, 6.0, 3);
    const auto flaechen = Von(g, ObjectKind::Polygon);
    ASSERT_EQ(flaechen.size(), 2u);
    const std::vector<vistra::Pt>& rot = flaechen[0]->contours[0];
    const std::vector<vistra::Pt>& blau = flaechen[1]->contours[0];
    EXPECT_EQ(flaechen[0]->pen.colour, 0x5A5AFF);
    EXPECT_EQ(flaechen[1]->pen.colour, 0xFF5A5A);
    EXPECT_NEAR(rot[2].x, 1.0, 1e-12);        // zero point after a quarter
    EXPECT_NEAR(rot[1].y, 1.0 / 3.0, 1e-12);  // -2 lies on the other side, the normal (sin φ, -cos φ)
    EXPECT_NEAR(blau[2].x, 4.0, 1e-12);
    EXPECT_NEAR(blau[2].y, -1.0, 1e-12);
    EXPECT_EQ(Texte(g), (std::vector<std::string>{"-2.00", "6.00"}));
    EXPECT_DOUBLE_EQ(Von(g, ObjectKind::Text)[0]->text.angle, 90.0);  // along a line below 45°
}

TEST(Ergebnis2D, AveragedTriangleRisesToTwiceTheAverageAtMidLength) {
    // Support line along the bottom edge (4 m, nodes 0-4 every metre) with nodal forces 5, 10, 10,
    // 10, 5 kN: S = 40 kN, average 10 kN/m, triangle peak 20 kN/m at 2 m.
    CKelfData m;
    Netz(m, 4.0, 2.0, 4, 2);
    Setze(m, 8, [](double x, double y) { return y > 0.0 ? 0.0 : (x == 0.0 || x == 4.0 ? 5.0 : 10.0); });
    CKelfLagerLinie l;
    l.Knotendaten = {0, 1, 2, 3, 4};
    l.Laengendaten = {0.5, 1.0, 1.0, 1.0, 0.5};
    l.LinienNummer = 1;
    l.Mittelungstyp = 3;
    l.AnzAnfang = l.AnzEnde = 1;
    l.LinienLaenge = 4.0;
    m.LagerLinien.push_back(l);
    m.Darstellung.SchriftLinie = 0;
    vistra::Scene2D g;
    ASSERT_TRUE(DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(14), g).gezeichnet);
    EXPECT_EQ(g.StatusText(), "Summe Az = 40.00 [kN]");
    const auto texte = Von(g, ObjectKind::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0]->text.text, "20.00");
    EXPECT_NEAR(texte[0]->contours[0][0].x, 2.0, 1e-12);
    const auto flaechen = Von(g, ObjectKind::Polygon);
    ASSERT_EQ(flaechen.size(), 2u);
    EXPECT_NEAR(flaechen[0]->contours[0][1].y, 0.0, 1e-12);  // 0 at the start
    EXPECT_LT(flaechen[0]->contours[0][2].y, 0.0);           // the peak beside the line at 2 m
    EXPECT_NEAR(flaechen[1]->contours[0][2].y, 0.0, 1e-12);  // 0 at the end
    EXPECT_EQ(flaechen[0]->pen.colour, 0xFF5A5A);
}

TEST(Ergebnis2D, SupportLineLabelsAtTheEndsAndEveryLabelSpacing) {
    // 6 m line, nodes every metre, three labels per line: spacing 3 m.
    CKelfData m;
    Netz(m, 6.0, 1.0, 6, 1);
    Setze(m, 11, [](double x, double y) { return y > 0.0 ? 0.0 : 1.0 + x; });
    CKelfLagerLinie l;
    l.Knotendaten = {0, 1, 2, 3, 4, 5, 6};
    l.Laengendaten = {0.5, 1.0, 1.0, 1.0, 1.0, 1.0, 0.5};
    l.LinienNummer = 1;
    l.LinienLaenge = 6.0;
    m.LagerLinien.push_back(l);
    m.AuflagerSchriftAnz = 3;
    m.Darstellung.SchriftLinie = 0;
    vistra::Scene2D g;
    DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(11), g);
    // Running length 0.5, 1.5, 2.5, 3.5 > 3 at node 3, then 1.5, 2.5: labels at 0, 3 and both ends of
    // the last piece (mode 2 writes only its end).
    EXPECT_EQ(Texte(g), (std::vector<std::string>{"1.00", "4.00", "7.00"}));
}

TEST(ErgebnisAblesung, ToolTipTexts) {
    CKelfData m;
    Netz(m, 2.0, 1.0, 2, 1);
    m.Grundbewehrung.resize(2);
    m.Grundbewehrung[0].Eigene = 1;
    m.Grundbewehrung[1].AsVorhanden = {0.0, 0.0, 4.0, 0.0};
    Setze(m, 19, [](double, double) { return 3.1; });
    Setze(m, 0, [](double x, double) { return -0.01 * x; });
    const int lk = m.Ergebnis.SlotCombinationExtremum();
    Setze(
        m, 17, [](double, double) { return 2.5; }, lk);
    Setze(
        m, 25, [](double, double) { return 7.0; }, lk);
    m.Darstellung.SchriftErgebnis = 1;
    struct Fall {
        ErgebnisAnsicht ansicht;
        int typ;
        double x, y;
        std::string text;
    };
    const Fall faelle[] = {
        {Ansicht(19), 5, 0.9, 0.2, "as oben u=0.00 [cm²/m]"},
        {Ansicht(17, lk), 3, 0.9, 0.2, "as unten u [LK7]=2.50"},
        {Ansicht(0), 6, 0.9, 0.2, "-1.00 [cm]"},  // the corner at x = 1 weighs most
        {Ansicht(0), 1, 1.6, 0.9, "-2.00"},
        {Ansicht(0), 4, 0.2, 0.2, "v [cm]"},
        {Ansicht(0), 2, 0.2, 0.2, "[cm]"},
        {Ansicht(0), 9, 0.2, 0.2, ""},
        {Ansicht(0), 5, 2.0 + 0.1 * std::hypot(2.0, 1.0), 0.5, ""},  // on the edge of the extents
        {Ansicht(0), 5, 2.1, 0.5, ""},                               // inside the extents, on no element
        {Ansicht(11), 5, 0.5, 0.5, ""},                              // no read-out of support kinds
        {Ansicht(0, 5), 5, 0.5, 0.5, ""},                            // a case that is not there
    };
    for (const Fall& f : faelle) {
        m.Darstellung.TypSchriftErgebnis = f.typ;
        EXPECT_EQ(ErgebnisTooltip(m, f.ansicht, f.x, f.y), f.text) << f.x << " " << f.y << " " << f.typ;
    }
    vistra::Scene2D g;
    m.Darstellung.TypSchriftErgebnis = 5;
    ShowErgebnisTooltip(g, m, Ansicht(19), 0.9, 0.2);
    EXPECT_EQ(g.ToolTipText(), "as oben u=0.00 [cm²/m]");
    // Off the slab, and where this view reads nothing, the tip of the place read before is gone.
    ShowErgebnisTooltip(g, m, Ansicht(19), 2.1, 0.5);
    EXPECT_EQ(g.ToolTipText(), "");
    ShowErgebnisTooltip(g, m, Ansicht(19), 0.9, 0.2);
    ShowErgebnisTooltip(g, m, Ansicht(11), 0.9, 0.2);
    EXPECT_EQ(g.ToolTipText(), "");
    m.Darstellung.SchriftErgebnis = 0;
    EXPECT_EQ(ErgebnisTooltip(m, Ansicht(0), 0.5, 0.5), "");
    EXPECT_EQ(kelf::KnotenAmPunkt(m, 0.9, 0.2), 1);
    EXPECT_EQ(kelf::KnotenAmPunkt(m, 1.9, 0.8), 5);
    EXPECT_EQ(kelf::KnotenAmPunkt(m, 2.5, 0.5), -1);
}

}  // namespace
