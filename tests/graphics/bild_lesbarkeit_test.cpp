// What an engineer reads off the pictures: results that print as zero drawn
// flat with a note and never as "-0.00"; the largest reaction of a support
// line labelled; loads on their points with labels clear of the point labels;
// points as dots; the print legend legible with its unit; the 3D raster with
// its values and the 3D check views in their two colours with their titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis3d.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/ergebnis_bild.h"
#include "graphics/farbskala.h"
#include "graphics/modell3d.h"
#include "graphics/system2d.h"
#include "platform/vistra/color.h"
#include "platform/vistra/field_bands.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/render3d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;
using ergebnis_test::Netz;
using ergebnis_test::Setze;
using vistra::ObjectKind;

ErgebnisAnsicht Ansicht(int art, int fall = 0) {
    ErgebnisAnsicht a;
    a.ErgebnisTyp = art;
    a.ErgebnisFall = fall;
    return a;
}

std::vector<std::string> Texte(const vistra::Scene2D& g) {
    std::vector<std::string> t;
    for (const auto& o : g.Objects())
        if (o.kind == ObjectKind::Text) t.push_back(o.text.text);
    return t;
}

// A support line along the bottom edge of the 4 × 2 m mesh, nodes 0-4 every metre.
void UntereLagerlinie(CKelfData& m) {
    CKelfLagerLinie l;
    l.Knotendaten = {0, 1, 2, 3, 4};
    l.Laengendaten = {0.5, 1.0, 1.0, 1.0, 0.5};
    l.LinienNummer = 1;
    l.Mittelungstyp = 1;
    l.AnzAnfang = l.AnzEnde = 1;
    l.LinienLaenge = 4.0;
    m.LagerLinien.push_back(l);
    m.AuflagerSchriftAnz = 2;  // labels at the line's ends only
}

bool Ueberlappen(const vistra::PlacedText& a, const vistra::PlacedText& b) {
    vistra::Box x, y;
    for (const auto p : a.corners) x.Add(p);
    for (const auto p : b.corners) y.Add(p);
    return std::min(x.xmax, y.xmax) - std::max(x.xmin, y.xmin) > 0.5 &&
           std::min(x.ymax, y.ymax) - std::max(x.ymin, y.ymin) > 0.5;
}

TEST(Lesbarkeit, SupportReactionsThatPrintAsZeroAreDrawnFlatWithANote) {
    // Rxr of a line free to rotate is round-off (1e-13 kNm/m): at 2 decimals it is 0.00, and must not
    // be blown up to the full diagram height. 0.001 is zero at 2 decimals but not at 3.
    struct Fall {
        double wert;
        int nachkommastellen;
        bool flach;
    };
    for (const Fall f :
         {Fall{1e-13, 2, true}, Fall{-0.004, 2, true}, Fall{0.001, 3, false}, Fall{-0.006, 2, false}}) {
        CKelfData m;
        Netz(m, 4.0, 2.0, 4, 2);
        m.Nachkommastellen = f.nachkommastellen;
        Setze(m, 12, [&](double x, double y) { return y > 0.0 ? 0.0 : (x == 2.0 ? f.wert : -f.wert * 0.5); });
        UntereLagerlinie(m);
        m.Darstellung.SchriftLinie = 0;
        vistra::Scene2D g;
        const Ergebnis2DBericht b = DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(12), g);
        ASSERT_TRUE(b.gezeichnet);
        double hoehe = 0.0;
        for (const auto& o : g.Objects())
            if (o.kind == ObjectKind::Polygon)
                for (const auto p : o.contours[0]) hoehe = std::max(hoehe, std::fabs(p.y));
        const std::string hinweis =
            "alle Werte " + Zahl(0.0, f.nachkommastellen) + " [kNm/m]: als null dargestellt";
        if (f.flach) {
            EXPECT_EQ(hoehe, 0.0) << f.wert;
            EXPECT_NE(b.text.find(hinweis), std::string::npos) << b.text;
            const auto texte = Texte(g);
            EXPECT_NE(std::find(texte.begin(), texte.end(), hinweis),
                      texte.end());  // the note in the picture
            for (const std::string& t : texte) EXPECT_NE(t.rfind("-0.0", 0), 0u) << t;
            // The note says it once; no "0.00" at every labelled place.
            EXPECT_EQ(std::count(texte.begin(), texte.end(), Zahl(0.0, f.nachkommastellen)), 0);
        } else {
            // The largest value stands a tenth of the diagonal (0.447 m) off the line.
            EXPECT_NEAR(hoehe, 0.1 * std::hypot(4.0, 2.0), 1e-9) << f.wert;
            EXPECT_EQ(b.text.find("als null"), std::string::npos);
        }
        // The same in 3D: no height, the note in the title.
        vistra::Scene3D g3;
        const Ergebnis3DBericht b3 = DrawErgebnis3D(m, Ansicht(12), g3);
        g3.CommitFrame();
        double z = 0.0;
        for (const auto& face : g3.Shown().faces)
            for (const auto& c : face.contours)
                for (const auto p : c) z = std::max(z, std::fabs(p.z));
        EXPECT_EQ(z == 0.0, f.flach) << f.wert;
        EXPECT_EQ(b3.text.find(hinweis) != std::string::npos, f.flach) << b3.text;
        int werte3 = 0;
        for (const auto& l : g3.Shown().labels) werte3 += l.text.find("Rxr") != std::string::npos;
        EXPECT_EQ(werte3 == 0, f.flach) << f.wert;  // labelled only where a value is not zero
    }
    EXPECT_EQ(Zahl(-1e-13, 2), "0.00");
    EXPECT_EQ(Zahl(-0.004, 2), "0.00");
    EXPECT_EQ(Zahl(-0.005, 2), "-0.01");  // rounds away from zero: a value of its own
}

TEST(Lesbarkeit, AFieldOfRoundOffIsOneColourWithZeroLabels) {
    CKelfData m;
    Netz(m, 4.0, 2.0, 4, 2);
    Setze(m, 3, [](double x, double) { return x < 2.0 ? -3e-12 : 2e-12; });
    vistra::Scene2D g;
    const Ergebnis2DBericht b = DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(3), g);
    ASSERT_TRUE(b.gezeichnet);
    EXPECT_EQ(b.farbbereich.vMin, 0.0);
    EXPECT_EQ(b.farbbereich.vMax, 0.0);
    EXPECT_EQ(b.text, "Max= 0.00 [kNm/m] / Min= 0.00 [kNm/m]; alle Werte 0.00 [kNm/m]: als null dargestellt");
    vistra::Scene2D legende;
    ASSERT_TRUE(DrawLegende2D(legende, m, Ansicht(3), b.knotenwerte, 1.0));
    for (const std::string& t : Texte(legende)) EXPECT_EQ(t, "0.00");
    EXPECT_EQ(FeldSkala3D(m, Ansicht(3)), 0.0);  // the 3D surface stays flat

    // As the report draws it (600 × 400 pixels, no title band): the picture's note says that all is
    // zero, whole and inside the picture, and the slab keeps its size (the whole status line, wider
    // than the picture, had shrunk the slab to a corner and was cut).
    ErgebnisBildAuftrag auftrag;
    auftrag.ansicht = Ansicht(3);
    vistra::Scene2D bild, leg;
    ASSERT_TRUE(DrawErgebnisBild2D(m, auftrag, bild, leg).bericht.gezeichnet);
    const vistra::LabelLayout layout = vistra::LayOutLabels(bild, 600, 400);
    int hinweise = 0;
    for (const auto& t : vistra::PlacedTexts(bild, layout)) {
        const std::string& text = bild.Objects()[t.object].text.text;
        if (text.find("als null dargestellt") == std::string::npos) continue;
        ++hinweise;
        EXPECT_EQ(text, "alle Werte 0.00 [kNm/m]: als null dargestellt");
        for (const auto p : t.corners) EXPECT_TRUE(p.x >= 0.0 && p.x <= 600.0 && p.y >= 0.0 && p.y <= 400.0);
    }
    EXPECT_EQ(hinweise, 1);
    EXPECT_GT(4.0 * layout.view.Scale(), 300.0);  // the 4 m slab over half the width at least
}

TEST(Lesbarkeit, TheLargestReactionOfALineIsLabelledBetweenTheLabelSpacing) {
    CKelfData m;
    Netz(m, 4.0, 2.0, 4, 2);
    // -31.48 kN/m at the middle node, where no label spacing falls (labels at the ends only).
    Setze(m, 11, [](double x, double y) { return y > 0.0 ? 0.0 : (x == 2.0 ? -31.48 : -10.0 - x); });
    UntereLagerlinie(m);
    m.Darstellung.SchriftLinie = 0;
    vistra::Scene2D g;
    ASSERT_TRUE(DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(11), g).gezeichnet);
    EXPECT_EQ(Texte(g), (std::vector<std::string>{"-10.00", "-31.48", "-14.00"}));
}

TEST(Lesbarkeit, PointLoadsStandOnTheirPointAndTheirLabelsKeepClear) {
    CKelfData m;
    testmodell::Rechteck(m, 6.0, 4.0);
    testmodell::Punkt(m, 7, 6.0, 2.0);  // on the slab's right edge
    testmodell::Last(m, 1, CKelfLast::kPunktlast, "7,", 1);
    testmodell::Last(m, 2, CKelfLast::kPunktlast, "7,", 2);
    CKelfDarstellung& d = m.Darstellung;
    d.SymbolLast = d.SchriftLast = d.SymbolPunkt = d.SchriftPunkt = 1;
    d.TypSchriftPunkt = 1;  // "P7(x=6.00 y=2.00)"
    vistra::Scene2D g;
    g.SetClientArea(0, 0, 600, 400);
    DrawGraph2D(m, Ansicht2D{}, g, {});
    BildFenster(m, g, false);  // as the report and the command line draw pictures
    int tips = 0;
    double tiefste = INFINITY;
    for (const auto& o : g.Objects()) {
        if (o.kind == ObjectKind::Circle) {
            EXPECT_EQ(o.radius, 0.0);  // points as dots
        }
        if (o.kind != ObjectKind::Line || o.pen.colour != d.ColorSymbolLast) continue;
        for (const auto p : o.contours[0]) tiefste = std::min(tiefste, p.y);
        tips += std::hypot(o.contours[0][1].x - 6.0, o.contours[0][1].y - 2.0) < 1e-12;
    }
    EXPECT_EQ(tips, 6);       // shaft and both head strokes of each load end on point 7
    EXPECT_EQ(tiefste, 2.0);  // nothing hangs below the point
    // Every label inside the picture, none on another.
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, 600, 400);
    const auto texte = vistra::PlacedTexts(g, layout);
    ASSERT_GE(texte.size(), 7u);  // 5 points, 2 loads
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (const auto p : texte[i].corners) {
            EXPECT_GE(p.x, 0.0);
            EXPECT_LE(p.x, 600.0);
            EXPECT_GE(p.y, 0.0);
            EXPECT_LE(p.y, 400.0);
        }
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Ueberlappen(texte[i], texte[j]))
                << g.Objects()[texte[i].object].text.text << " / " << g.Objects()[texte[j].object].text.text;
    }
}

// A 0.3 × 0.3 m opening in a 6 × 6 m plate: its four points, four lines and its name are anchored
// within a few pixels of each other. At the size `kelf draw` writes and at a report's, every label
// lies inside the picture and none covers another.
TEST(Lesbarkeit, TheLabelsOfASmallOpeningDoNotPileUp) {
    CKelfData m;
    testmodell::Rechteck(m, 6.0, 6.0);
    const double ecken[4][2] = {{2.85, 2.85}, {3.15, 2.85}, {3.15, 3.15}, {2.85, 3.15}};
    for (int i = 0; i < 4; ++i) testmodell::Punkt(m, 5 + i, ecken[i][0], ecken[i][1]);
    for (int i = 0; i < 4; ++i) testmodell::Linie(m, 5 + i, 5 + i, (i + 1) % 4 + 5, 2);
    m.GetRegion(1)->RegionHatLoch = 1;
    testmodell::Region(m, 2, {5, 6, 7, 8}, 20.0f, 1);
    CKelfDarstellung& d = m.Darstellung;
    d.SchriftPunkt = d.SchriftLinie = d.SymbolPunkt = 1;
    d.TypSchriftPunkt = 1;  // "P5(x=2.85 y=2.85)"
    for (const auto& [breite, hoehe] : {std::pair{1200, 900}, std::pair{600, 450}}) {
        vistra::Scene2D g;
        g.SetClientArea(0, 0, breite, hoehe);
        DrawGraph2D(m, Ansicht2D{}, g, {});
        BildFenster(m, g, false);
        const vistra::LabelLayout layout = vistra::LayOutLabels(g, breite, hoehe);
        const auto texte = vistra::PlacedTexts(g, layout);
        std::vector<std::string> namen;
        for (const auto& t : texte) namen.push_back(g.Objects()[t.object].text.text);
        // 8 points, 8 lines, the plate: a line's name without room beside its line is left out, and
        // counted, rather than moved away from it.
        ASSERT_GE(texte.size() + layout.leftOut, 17u);
        ASSERT_GE(texte.size(), 13u);
        EXPECT_NE(std::find(namen.begin(), namen.end(), "P5(x=2.85 y=2.85)"), namen.end());
        for (std::size_t i = 0; i < texte.size(); ++i) {
            for (const auto p : texte[i].corners)
                EXPECT_TRUE(p.x >= 0.0 && p.x <= breite && p.y >= 0.0 && p.y <= hoehe) << namen[i];
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Ueberlappen(texte[i], texte[j]))
                    << breite << ": " << namen[i] << " / " << namen[j];
        }
    }
}

TEST(Lesbarkeit, ThePrintLegendShowsItsUnitAndLabelsThatDoNotTouch) {
    CKelfData m;
    m.Darstellung.DrawAnzColor = 33;
    const LegendenMass mass{52, 302, 7};  // 1.4 × 8 cm at 96 px per inch
    vistra::Scene2D g;
    g.SetClientArea(0, 0, mass.breitePx, mass.hoehePx);
    DrawDruckLegende(g, m, 1, 456.78, -123.45, mass);
    const auto texte = Texte(g);
    ASSERT_GE(texte.size(), 10u);
    EXPECT_EQ(texte.front(), "[kNm/m]");
    EXPECT_EQ(texte[1], "-123.45");
    EXPECT_EQ(texte.back(), "456.78");
    for (const auto& o : g.Objects()) {
        if (o.kind == ObjectKind::Text) {
            EXPECT_GE(o.text.pointSize, 6.0) << o.text.text;
        }
    }
    // The bar lies whole inside the picture.
    for (const auto& o : g.Objects()) {
        if (o.kind != ObjectKind::Field) continue;
        for (std::size_t i = 0; i + 2 < o.field->triangles.size(); i += 3) {
            EXPECT_GE(o.field->triangles[i], 1.0);
            EXPECT_LE(o.field->triangles[i], mass.breitePx - 1.0);
        }
    }
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, mass.breitePx, mass.hoehePx);
    const auto boxen = vistra::PlacedTexts(g, layout);
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        EXPECT_EQ(layout.offsets[boxen[i].object].y, 0.0);  // every label at its boundary
        for (const auto p : boxen[i].corners) {
            EXPECT_GE(p.x, 0.0);
            EXPECT_LE(p.x, mass.breitePx);
            EXPECT_GE(p.y, 0.0);
            EXPECT_LE(p.y, mass.hoehePx);
        }
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(boxen[i], boxen[j])) << i << " " << j;
    }
    // Every second boundary of 33 bands in 270 px at a 10.7 px text; the top one always, the one just
    // below it gives way.
    const std::vector<int> g33 = GedruckteGrenzen(33, 270.0, 10.7);
    EXPECT_EQ(g33.front(), 0);
    EXPECT_EQ(g33.back(), 33);
    for (std::size_t i = 1; i < g33.size(); ++i) EXPECT_GE((g33[i] - g33[i - 1]) * 270.0 / 33, 10.7);
    EXPECT_EQ(GedruckteGrenzen(8, 270.0, 10.7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// A 4 × 2 m mesh with mxx = x − 2 (−2 … 2 kNm/m) and 1 m raster cells.
void Feld3D(CKelfData& m) {
    Netz(m, 4.0, 2.0, 4, 2);
    Setze(m, 1, [](double x, double) { return x - 2.0; });
    m.Raster_x = m.Raster_y = 1.0;
}

TEST(Lesbarkeit, TheRasterIn3DShowsEachCellsValue) {
    CKelfData m;
    Feld3D(m);
    m.Darstellung.DrawTyp = 2;
    vistra::Scene3D g;
    const Ergebnis3DBericht b = DrawErgebnis3D(m, Ansicht(1), g);
    ASSERT_TRUE(b.gezeichnet);
    g.CommitFrame();
    EXPECT_EQ(g.Titles().at(2), "Max= 2.00 [kNm/m] / Min= -2.00 [kNm/m]");
    std::multiset<std::string> texte;
    for (const auto& l : g.Shown().labels) texte.insert(l.text);
    // Each cell shows the value of largest magnitude of its four nodes: columns x 0-1, 1-2, 2-3, 3-4.
    EXPECT_EQ(texte, (std::multiset<std::string>{"-2.00", "-2.00", "-1.00", "-1.00", "1.00", "1.00", "2.00",
                                                 "2.00"}));
    int umrisse = 0;
    for (const auto& l : g.Shown().lines)
        umrisse += l.points.size() == 5 && l.points.front().x == l.points.back().x;
    EXPECT_EQ(umrisse, 8);
}

TEST(Lesbarkeit, TheCheckViewsIn3DHaveTwoColoursAndTheirTitles) {
    struct Fall {
        int ansicht;
        std::string titel;
    };
    for (const Fall& f : {Fall{0, "Rot: Verlegebereich notwendig / Blau: Verlegebereich nicht notwendig"},
                          Fall{1, "Übergang ROT/BLAU Hauptmomentennullinie"}}) {
        CKelfData m;
        Feld3D(m);
        // The check views draw the extremum over the combinations, whatever the view's case: where
        // bending reinforcement is needed (view 0), the smaller principal moment (view 1); both change
        // at x = 2.
        const int ext = m.Ergebnis.SlotCombinationExtremum();
        if (f.ansicht == 0)
            Setze(
                m, 17, [](double x, double) { return x > 2.0 + 1e-9 ? 1.0 : 0.0; }, ext);
        else
            for (const int c : {1, 2})
                Setze(
                    m, c, [](double x, double) { return x - 2.0; }, ext);
        ErgebnisAnsicht a = Ansicht(1);
        a.NachweisAnsicht = f.ansicht;

        vistra::Scene3D g;
        ASSERT_TRUE(DrawErgebnis3D(m, a, g).gezeichnet);
        g.CommitFrame();
        EXPECT_EQ(g.Titles().at(2), f.titel);
        std::set<std::int32_t> farben;
        for (const auto& face : g.Shown().faces) {
            farben.insert(face.colour);
            // Split at the sign: the negative half (x < 2) in the lower colour.
            double x = 0.0;
            for (const auto p : face.contours[0]) x += p.x / static_cast<double>(face.contours[0].size());
            if (std::fabs(x - 2.0) < 1e-5) continue;  // a sliver at the zero line (float coordinates)
            EXPECT_EQ(face.colour, vistra::BandColour(x < 2.0 + 1e-6 ? 0 : 1, 2, false))
                << x << " view " << f.ansicht;
        }
        EXPECT_EQ(farben.size(), 2u);
    }
}

// The raster of a 3D result with points among its cells, at the size `kelf draw` writes and at a
// report's: the points' long names would fall on the cells' values. Every label is placed inside
// the picture and none covers another's text.
TEST(Lesbarkeit, LabelsOfThe3DPictureKeepClearOfEachOther) {
    CKelfData m;
    Netz(m, 4.0, 2.0, 8, 4);
    Setze(m, 1, [](double x, double y) { return 10.0 * (x - 2.0) * (y + 1.0); });
    m.Raster_x = m.Raster_y = 0.5;
    for (int i = 0; i < 4; ++i) testmodell::Punkt(m, 5 + i, 0.75 + i, 0.75 + 0.25 * i);
    m.Darstellung.DrawTyp = 2;
    ModellAnsicht2D sicht;
    sicht.ergebnis = Ansicht(1);
    vistra::Scene3D g;
    ASSERT_TRUE(DrawModell3D(m, Ansicht2D{}, sicht, g).gezeichnet);
    const auto& labels = g.Shown().labels;
    ASSERT_GE(labels.size(), 32u);  // 32 cell values (the points and lines are named in 2D only)
    for (const double breite : {800.0, 1200.0}) {
        const double hoehe = 0.75 * breite;
        const std::vector<vistra::PlacedLabel3D> platziert = vistra::PlacedLabels3D(g, breite, hoehe, 1.0);
        ASSERT_EQ(platziert.size(), labels.size());
        std::vector<vistra::Box> boxen;
        for (const auto& p : platziert) boxen.push_back(p.box);
        for (std::size_t i = 0; i < boxen.size(); ++i) {
            const vistra::Box& a = boxen[i];
            EXPECT_TRUE(a.xmin >= -0.5 && a.xmax <= breite + 0.5 && a.ymax <= hoehe + 0.5) << labels[i].text;
            for (std::size_t j = 0; j < i; ++j) {
                // Text boxes include the line's leading: a sliver of a tenth of the height still
                // reads apart, more covers glyphs.
                const vistra::Box& b = boxen[j];
                const double tief = std::min(std::min(a.xmax, b.xmax) - std::max(a.xmin, b.xmin),
                                             std::min(a.ymax, b.ymax) - std::max(a.ymin, b.ymin));
                EXPECT_LE(tief, 0.1 * std::min(a.ymax - a.ymin, b.ymax - b.ymin))
                    << breite << ": " << labels[i].text << " / " << labels[j].text;
            }
        }
        // A label placed further than a line from the point it names is led back to it by a line
        // from its box; one at or next to its point has none.
        const std::vector<vistra::LabelLeader> leader = vistra::LabelLeaders3D(g, breite, hoehe, 1.0);
        int gefuehrt = 0;
        for (std::size_t i = 0; i < platziert.size(); ++i) {
            const vistra::Box& b = platziert[i].box;
            const vistra::Pt p = platziert[i].anchor;
            const auto abstand = [&](vistra::Pt q) {
                return std::hypot(std::max({b.xmin - q.x, 0.0, q.x - b.xmax}),
                                  std::max({b.ymin - q.y, 0.0, q.y - b.ymax}));
            };
            const auto l = std::find_if(leader.begin(), leader.end(),
                                        [&](const vistra::LabelLeader& x) { return x.label == i; });
            if (abstand(p) <= b.ymax - b.ymin) {
                EXPECT_EQ(l, leader.end()) << breite << ": " << labels[i].text;
                continue;
            }
            ++gefuehrt;
            ASSERT_NE(l, leader.end()) << breite << ": " << labels[i].text;
            EXPECT_NEAR(abstand(l->from), 0.0, 1e-6);
            EXPECT_NEAR(l->to.x, p.x, 1e-6);
            EXPECT_NEAR(l->to.y, p.y, 1e-6);
        }
        EXPECT_EQ(leader.size(), static_cast<std::size_t>(gefuehrt));
        EXPECT_GT(gefuehrt, 0) << breite;  // the crowded picture moves some labels far
        // The axis cross's arms (25 px from its origin 40 px in from the lower left corner) stay clear.
        for (const auto& p : platziert)
            EXPECT_FALSE(p.box.xmin < 40.0 + 25.0 && p.box.xmax > 40.0 - 25.0 &&
                         p.box.ymin < hoehe - 40.0 + 25.0 && p.box.ymax > hoehe - 40.0 - 25.0)
                << breite << ": " << p.box.xmin << " " << p.box.ymax;
    }
}

}  // namespace

namespace {

// Lines 1 (y = 0, nodes 0-4) and 2 (x = 4, nodes 4, 9, 14) of the 4 × 2 m mesh as two line supports
// that share the corner node 4, with support forces Az at their nodes.
void ZweiLagerlinienMitAz(CKelfData& m) {
    Netz(m, 4.0, 2.0, 4, 2);
    testmodell::Auflager(m, 1, CKelfAuflager::kLinienlager, "1");
    testmodell::Auflager(m, 2, CKelfAuflager::kLinienlager, "2");
    CKelfNetz::SetzeKnoten(m.AuflagerKnoten, 0, 1, "0,1,2,3,4");
    CKelfNetz::SetzeKnoten(m.AuflagerKnoten, 1, 2, "4,9,14");
    for (const auto& [linie, knoten] :
         {std::pair{1, std::vector<int>{0, 1, 2, 3, 4}}, std::pair{2, std::vector<int>{4, 9, 14}}}) {
        CKelfLagerLinie l;
        l.Knotendaten = knoten;
        l.Laengendaten.assign(knoten.size(), 1.0);
        l.LinienNummer = linie;
        l.AnzAnfang = l.AnzEnde = 1;
        m.LagerLinien.push_back(l);
    }
    // Uplift at the shared corner, compression elsewhere on the supports, nothing inside.
    Setze(m, 8, [](double x, double y) {
        if (x == 4.0 && y == 0.0) return 7.69;
        return y == 0.0 || x == 4.0 ? -10.0 - x - y : 0.0;
    });
}

}  // namespace

// A support force is a node's: each support node is labelled once, the corner two lines share too,
// in a colour that stands out from its diagram's fill.
TEST(Lesbarkeit, EachSupportNodeIsLabelledOnceInAColourOfItsOwn) {
    CKelfData m;
    ZweiLagerlinienMitAz(m);
    m.Darstellung.SchriftErgebnis3d = 1;
    m.Darstellung.TypSchriftErgebnis = 5;  // "Az=7.69 [kN]"
    const std::size_t knoten = 7;          // 0-4, 9, 14

    vistra::Scene3D g3;
    ASSERT_TRUE(DrawErgebnis3D(m, Ansicht(8), g3).gezeichnet);
    g3.CommitFrame();
    std::vector<std::string> texte3;
    for (const auto& l : g3.Shown().labels) texte3.push_back(l.text);
    EXPECT_EQ(texte3.size(), knoten) << ::testing::PrintToString(texte3);
    EXPECT_EQ(std::count(texte3.begin(), texte3.end(), "Az=7.69 [kN]"), 1);

    vistra::Scene2D g2;
    ASSERT_TRUE(DrawErgebnisGraph2D(m, Ansicht2D{}, Ansicht(8), g2).gezeichnet);
    std::vector<std::string> zahlen;
    for (const auto& o : g2.Objects()) {
        if (o.kind != ObjectKind::Text || o.text.text.find_first_not_of("-0123456789.") != std::string::npos)
            continue;
        zahlen.push_back(o.text.text);
        // The diagrams are filled 0xFF5A5A (uplift) and 0x5A5AFF (compression).
        EXPECT_NE(o.pen.colour, 0xFF5A5A) << o.text.text;
        EXPECT_NE(o.pen.colour, 0x5A5AFF) << o.text.text;
    }
    EXPECT_EQ(zahlen.size(), knoten) << ::testing::PrintToString(zahlen);
    EXPECT_EQ(std::count(zahlen.begin(), zahlen.end(), "7.69"), 1);
}

// The 3D result picture: no names of points, lines, plates or supports over the colours (the system
// picture names them), and the slab drawn across the picture rather than in the middle of the
// bounding sphere's fit.
TEST(Lesbarkeit, The3DResultPictureFillsItsFrameWithoutSystemNames) {
    CKelfData m;
    Netz(m, 6.0, 4.0, 6, 4);
    Setze(m, 1, [](double x, double y) { return x * (6.0 - x) * y * (4.0 - y); });
    testmodell::Auflager(m, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    testmodell::Punkt(m, 5, 3.0, 1.0);
    testmodell::Auflager(m, 2, CKelfAuflager::kPunktlager, "5");
    ModellAnsicht2D sicht;
    sicht.ergebnis = Ansicht(1);
    constexpr double breite = 800.0, hoehe = 600.0;
    const auto flaeche = [&](bool fuellen) {
        vistra::Scene3D g;
        g.SetClientArea(0, 0, static_cast<int>(breite), static_cast<int>(hoehe));
        g.SetFillsFrame(fuellen);
        EXPECT_TRUE(DrawModell3D(m, Ansicht2D{}, sicht, g).gezeichnet);
        for (const auto& l : g.Shown().labels) ADD_FAILURE() << "label over the result: " << l.text;
        const vistra::Box b = vistra::DrawnBox3D(g, breite, hoehe, 1.0);
        EXPECT_GE(b.xmin, 0.0);
        EXPECT_LE(b.xmax, breite);
        EXPECT_LE(b.ymax, hoehe);
        return std::pair{(b.xmax - b.xmin) / breite, (b.ymax - b.ymin) / hoehe};
    };
    const auto [bOhne, hOhne] = flaeche(false);
    const auto [bMit, hMit] = flaeche(true);
    // Filled: the drawing spans the picture in one direction (less its margins of 5 % and the title).
    EXPECT_GT(std::max(bMit, hMit), 0.8) << bMit << " × " << hMit;
    EXPECT_GT(bMit * hMit, 1.5 * bOhne * hOhne) << bOhne << " × " << hOhne;
}

// A deflection of −0.002 to 0.055 cm in ten bands: at the position's two decimals neighbouring labels
// read alike (0.0151 and 0.0208 both "0.02"), so they take three, and the legend says why under its unit:
// the step, (0.055 + 0.002) / 10 = 0.0057 → "0.006" cm. Labels in the position's two decimals carry
// no note.
TEST(Lesbarkeit, ALegendInMoreDecimalsThanThePositionsSaysSo) {
    CKelfData m;
    m.Nachkommastellen = 2;
    m.Darstellung.DrawAnzColor = 10;
    const LegendenMass mass{144, 900, 9};
    const auto zeichne = [&](int art, double vMax, double vMin) {
        vistra::Scene2D g;
        g.SetClientArea(0, 0, mass.breitePx, mass.hoehePx);
        DrawDruckLegende(g, m, art, vMax, vMin, mass);
        return g;
    };
    const vistra::Scene2D w = zeichne(0, 0.00055, -0.00002);  // m, shown in cm
    std::vector<std::string> texte = Texte(w);
    ASSERT_GE(texte.size(), 4u);
    EXPECT_EQ(texte[0], "[cm]");
    // Every text but the unit and the labels (numbers alone) is the note, in as many lines as it took.
    const std::regex zahl("-?[0-9]+(\\.[0-9]+)?");
    std::string hinweis;
    for (std::size_t i = 1; i < texte.size(); ++i)
        if (!std::regex_match(texte[i], zahl)) hinweis += texte[i] + " ";
    EXPECT_EQ(hinweis, "Stufe 0.006 [cm], daher 3 Stellen ") << hinweis;
    EXPECT_NE(std::find(texte.begin(), texte.end(), "0.055"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "-0.002"), texte.end());
    // The note's lines and the labels stand apart.
    const vistra::LabelLayout layout = vistra::LayOutLabels(w, mass.breitePx, mass.hoehePx);
    const auto boxen = vistra::PlacedTexts(w, layout);
    for (std::size_t i = 0; i < boxen.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(boxen[i], boxen[j])) << i << " " << j;

    texte = Texte(zeichne(1, 11.90, -38.14));
    for (const std::string& t : texte) EXPECT_EQ(t.find("Stufe"), std::string::npos) << t;
    EXPECT_EQ(StellenHinweis({"0.00", "0.50"}, 2, 0.5, 1, 1.0, "[m]"), "");
    EXPECT_EQ(StellenHinweis({"0.000", "0.005", "0.010"}, 2, 0.01, 2, 1.0, "[m]"),
              "Stufe 0.005 [m], daher 3 Stellen");
}
