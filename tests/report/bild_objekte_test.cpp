// The report's pictures of the bundled examples as recorded scenes. The names of lines, walls,
// beams and plates stand off every line the picture draws (a name across a wall reads as struck
// through and as naming it); a column whose cross-section is known is drawn as that rectangle in
// every picture that draws its support, not as the support's circle; the 3D pictures hold their
// drawing and labels whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "evaluation/verformung_nachweis.h"
#include "graphics/ansicht2d.h"
#include "graphics/modell2d.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/render3d.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "report/bild_masse.h"
#include "report/rtf_ausgabe.h"
#include "report/system_bild.h"

namespace {

using kelf::bericht::Crtf_Ausgabe;

void Lies(CKelfData& m, const std::string& beispiel) {
    const char* q = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(q, nullptr);
    const QXDOM_HANDLE doc = QXDOM_OpenDoc((std::filesystem::path(q) / "examples" / beispiel).string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(m.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
}

bool Ziffer(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The name of a line ("L7(l=5.00 m)"), a support ("RB2"), a beam ("TR1") or a plate ("Platte1(F=…").
bool NenntObjekt(const std::string& t) {
    return (t.size() > 1 && t[0] == 'L' && Ziffer(t[1])) ||
           (t.size() > 2 && t.rfind("RB", 0) == 0 && Ziffer(t[2])) ||
           (t.size() > 2 && t.rfind("TR", 0) == 0 && Ziffer(t[2])) || t.rfind("Platte", 0) == 0 ||
           t.rfind("Loch", 0) == 0;
}

// Draws the picture as the report does and counts the names checked; every one must cross no line.
int NamenAbseitsDerLinien(const CKelfData& m, int lastfall) {
    const auto [b, h] = kelf::bericht::BildPixelVon(m.Darstellung);
    double bcm = 0.0, hcm = 0.0;
    Crtf_Ausgabe::PixelsToCm(b, h, &bcm, &hcm);
    kelf::grafik::Ansicht2D ansicht;
    ansicht.DargestellterLastfall = lastfall;
    vistra::Scene2D g;
    kelf::bericht::ZeichneModellBild(m, ansicht, Crtf_Ausgabe::CalcBildFaktor(bcm, hcm), g, true, {});
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, b, h);
    const auto striche = vistra::DrawnStrokes(g, layout.view);
    int namen = 0;
    for (const vistra::PlacedText& t : vistra::PlacedTexts(g, layout)) {
        const std::string& text = g.Objects()[t.object].text.text;
        if (!NenntObjekt(text)) continue;
        ++namen;
        vistra::Box box;
        for (const vistra::Pt p : t.corners) box.Add(p);
        // Half a pixel in: a line that only touches the box does not strike the text through.
        box = {box.xmin + 0.5, box.ymin + 0.5, box.xmax - 0.5, box.ymax - 0.5};
        for (const auto& [a, e] : striche)
            EXPECT_FALSE(vistra::SegmentCrossesBox(a, e, box))
                << text << " crosses the line (" << a.x << ", " << a.y << ")-(" << e.x << ", " << e.y << ")";
    }
    return namen;
}

// The system picture and a load picture of both examples (a wall in the middle of platte, the beam
// and the column of deckenplatte), as their reports print them.
TEST(BildObjekte, NamesOfLinesWallsBeamsAndPlatesStandOffTheLines) {
    for (const std::string beispiel : {"platte.qxx", "deckenplatte.qxx"}) {
        SCOPED_TRACE(beispiel);
        CKelfData m;
        Lies(m, beispiel);
        const CKelfDarstellung gespeichert = m.Darstellung;
        kelf::bericht::SetzeSystemBildDarstellung(m);
        EXPECT_GE(NamenAbseitsDerLinien(m, 0), 8);
        m.Darstellung = gespeichert;
        if (const auto it = m.Ausgabe2D.find(150003); it != m.Ausgabe2D.end()) m.Darstellung = it->second;
        m.Darstellung.SymbolLast = 1;
        NamenAbseitsDerLinien(m, 1);
    }
}

// Pixels between the segment from a to b and the box (0 where they meet).
double StreckeBisBox(vistra::Pt a, vistra::Pt b, const vistra::Box& box) {
    const auto drin = [&](vistra::Pt p) {
        return p.x >= box.xmin && p.x <= box.xmax && p.y >= box.ymin && p.y <= box.ymax;
    };
    if (drin(a) || drin(b) || vistra::SegmentCrossesBox(a, b, box)) return 0.0;
    const auto punktBox = [&](vistra::Pt p) {
        return std::hypot(std::max({box.xmin - p.x, 0.0, p.x - box.xmax}),
                          std::max({box.ymin - p.y, 0.0, p.y - box.ymax}));
    };
    const auto punktStrecke = [&](vistra::Pt p) {
        const double dx = b.x - a.x, dy = b.y - a.y, ll = dx * dx + dy * dy;
        const double t = ll > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / ll, 0.0, 1.0) : 0.0;
        return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
    };
    double d = std::min(punktBox(a), punktBox(b));
    for (const vistra::Pt e : {vistra::Pt{box.xmin, box.ymin}, vistra::Pt{box.xmax, box.ymin},
                               vistra::Pt{box.xmax, box.ymax}, vistra::Pt{box.xmin, box.ymax}})
        d = std::min(d, punktStrecke(e));
    return d;
}

// Draws the picture as the report does; every name of a line, a wall or a beam stands beside its own
// line: its box within two text lines of the line's band (0.1 m either side at the default catch
// radius). Names that find no such place are left out and counted; returns the names checked.
int NamenAnIhrenLinien(const CKelfData& m, int lastfall, std::size_t* ausgelassen = nullptr) {
    const auto [b, h] = kelf::bericht::BildPixelVon(m.Darstellung);
    double bcm = 0.0, hcm = 0.0;
    Crtf_Ausgabe::PixelsToCm(b, h, &bcm, &hcm);
    kelf::grafik::Ansicht2D ansicht;
    ansicht.DargestellterLastfall = lastfall;
    vistra::Scene2D g;
    kelf::bericht::ZeichneModellBild(m, ansicht, Crtf_Ausgabe::CalcBildFaktor(bcm, hcm), g, true, {});
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, b, h);
    if (ausgelassen != nullptr) *ausgelassen = layout.leftOut;
    const double band = 0.002 * kelf::grafik::Ansicht2D{}.Fangradius * layout.view.Scale();
    int namen = 0;
    for (const vistra::PlacedText& t : vistra::PlacedTexts(g, layout)) {
        const vistra::Object2D& o = g.Objects()[t.object];
        const std::string& text = o.text.text;
        const bool linie = text.size() > 1 && text[0] == 'L' && Ziffer(text[1]);
        if (!linie &&
            !(text.size() > 2 && (text.rfind("RB", 0) == 0 || text.rfind("TR", 0) == 0) && Ziffer(text[2])))
            continue;
        // Its line: the one named, else (a wall's or a beam's name, drawn at each of its lines) the line
        // whose middle the name is drawn at.
        const CKelfLinie* eigene = nullptr;
        double naechste = INFINITY;
        for (const CKelfLinie& l : m.Linien) {
            if (l.StartPunkt.IsNull() || l.EndPunkt.IsNull()) continue;
            if (linie && text.rfind("L" + std::to_string(l.LinienNummer), 0) == 0 &&
                !Ziffer(text[1 + std::to_string(l.LinienNummer).size()])) {
                eigene = &l;
                break;
            }
            const double mx = 0.5 * (l.StartPunkt.Get()->X.GetValue() + l.EndPunkt.Get()->X.GetValue());
            const double my = 0.5 * (l.StartPunkt.Get()->Y.GetValue() + l.EndPunkt.Get()->Y.GetValue());
            const double d = std::hypot(mx - o.Points()[0].x, my - o.Points()[0].y);
            if (!linie && d < naechste) naechste = d, eigene = &l;
        }
        // (A column's name stands at its point.)
        if (eigene == nullptr || (!linie && naechste > 1e-6)) continue;
        ++namen;
        const vistra::Pt a = layout.view.ToPixel(
            {eigene->StartPunkt.Get()->X.GetValue(), eigene->StartPunkt.Get()->Y.GetValue()});
        const vistra::Pt e =
            layout.view.ToPixel({eigene->EndPunkt.Get()->X.GetValue(), eigene->EndPunkt.Get()->Y.GetValue()});
        vistra::Box box;
        for (const vistra::Pt p : t.corners) box.Add(p);
        EXPECT_LE(StreckeBisBox(a, e, box), band + 2.0 * (box.ymax - box.ymin))
            << text << " at (" << box.xmin << ", " << box.ymin << ") stands away from L"
            << eigene->LinienNummer << " (" << a.x << ", " << a.y << ")-(" << e.x << ", " << e.y << ")";
    }
    return namen;
}

// The system picture and the load pictures of both examples as their reports print them: "L7" beside
// the left edge, not at the top right of the picture.
TEST(BildObjekte, NamesOfLinesWallsAndBeamsStandBesideTheirOwnLine) {
    for (const std::string beispiel : {"platte.qxx", "deckenplatte.qxx"}) {
        SCOPED_TRACE(beispiel);
        CKelfData m;
        Lies(m, beispiel);
        const CKelfDarstellung gespeichert = m.Darstellung;
        kelf::bericht::SetzeSystemBildDarstellung(m);
        std::size_t ausgelassen = 0;
        // The names checked: the lines', and each wall and beam once for its connected lines.
        EXPECT_GE(NamenAnIhrenLinien(m, 0, &ausgelassen), 7);
        m.Darstellung = gespeichert;
        if (const auto it = m.Ausgabe2D.find(150003); it != m.Ausgabe2D.end()) m.Darstellung = it->second;
        m.Darstellung.SymbolLast = 1;
        for (const int lastfall : {1, 2}) {
            SCOPED_TRACE(lastfall);
            const int namen = NamenAnIhrenLinien(m, lastfall, &ausgelassen);
            // Each of platte's seven lines has its name beside it, or it is counted as left out.
            if (beispiel == "platte.qxx") {
                EXPECT_GE(namen + static_cast<int>(ausgelassen), static_cast<int>(m.Linien.GetCount()));
            }
        }
    }
}

// The 30 × 30 cm column of deckenplatte, whose punching point knows it, is a 0.30 m square in the
// deflection picture and the system picture, and no circle stands at its centre.
TEST(BildObjekte, TheColumnIsDrawnAsItsRectangle) {
    CKelfData m;
    Lies(m, "deckenplatte.qxx");
    std::optional<IKelfPurnFall::Ort> ort;
    for (const auto& fall : m.PurnDaten)
        if (fall && fall->Zeichenort()) ort = fall->Zeichenort();
    ASSERT_TRUE(ort);
    ASSERT_EQ(ort->stuetze, IKelfPurnFall::Stuetze::Rechteck);
    ASSERT_DOUBLE_EQ(ort->breiteXCm, 30.0);
    ASSERT_DOUBLE_EQ(ort->breiteYCm, 30.0);
    const auto pruefe = [&](const vistra::Scene2D& g, int mindestens = 2) {
        int rechtecke = 0;
        for (const vistra::Object2D& o : g.Objects()) {
            const auto& p = o.Points();
            if (p.empty()) continue;
            // (A point's dot is a circle of no radius.)
            if ((o.kind == vistra::ObjectKind::Circle && o.radius > 0.0) ||
                o.kind == vistra::ObjectKind::Arc) {
                EXPECT_FALSE(std::hypot(p[0].x - ort->x, p[0].y - ort->y) < 1e-6) << "a circle at the column";
            }
            if (o.kind != vistra::ObjectKind::Polygon || p.size() != 4) continue;
            vistra::Box b;
            for (const vistra::Pt q : p) b.Add(q);
            if (std::fabs(b.xmin - (ort->x - 0.15)) < 1e-9 && std::fabs(b.xmax - (ort->x + 0.15)) < 1e-9 &&
                std::fabs(b.ymin - (ort->y - 0.15)) < 1e-9 && std::fabs(b.ymax - (ort->y + 0.15)) < 1e-9)
                ++rechtecke;
        }
        EXPECT_GE(rechtecke, mindestens);  // filled, then outlined
    };
    {
        SCOPED_TRACE("Verformungsbild");
        vistra::Scene2D g;
        kelf::nachweise::ZeichneVerformungsbild(m, kelf::nachweise::NormierteHauptmomente(m), g);
        pruefe(g);
    }
    {
        // The result pictures (reactions, moments) draw the supports' points as dots: the column is
        // outlined in its shape over the colours.
        SCOPED_TRACE("Ergebnisbild");
        vistra::Scene2D g;
        kelf::grafik::DrawErgebnisSchichten2D(m, kelf::grafik::Ansicht2D{}, kelf::grafik::ErgebnisAnsicht{},
                                              g);
        pruefe(g, 1);
    }
    {
        SCOPED_TRACE("Systembild");
        kelf::bericht::SetzeSystemBildDarstellung(m);
        vistra::Scene2D g;
        kelf::bericht::ZeichneModellBild(m, kelf::grafik::Ansicht2D{}, 1.0, g, true, {});
        pruefe(g);
    }
}

// The 3D support pictures of deckenplatte as the full report prints them (the reactions of the walls
// and the column, extremum over the combinations, from the example's stored view): the drawing and
// every label inside the picture, below its title line, each value on the outer side of its node.
TEST(BildObjekte, The3DSupportPicturesHoldTheirDrawingAndLabels) {
    CKelfData m;
    Lies(m, "deckenplatte.qxx");
    ASSERT_TRUE(m.HatErgebnisse());
    const int nLF = m.AnzahlLastfaelle, nLK = static_cast<int>(m.Kollektive.size());
    for (const auto& [gruppe, art] : {std::pair{32, 8}, std::pair{36, 11}, std::pair{40, 14}}) {
        for (const int fall : {0, nLF, nLF + nLK}) {
            SCOPED_TRACE(::testing::Message() << "Gruppe " << gruppe << " Fall " << fall);
            if (const auto it = m.Ausgabe3D.find(gruppe * 10000 + 4); it != m.Ausgabe3D.end())
                m.Darstellung = it->second;
            const auto [b, h] = kelf::bericht::BildPixelVon(m.Darstellung);
            kelf::grafik::ModellAnsicht2D sicht;
            sicht.ergebnis.ErgebnisTyp = art;
            sicht.ergebnis.ErgebnisFall = fall;
            vistra::Scene3D g;
            ASSERT_TRUE(kelf::bericht::ZeichneModellBild3D(m, kelf::grafik::Ansicht2D{}, sicht, b, h, g, {})
                            .gezeichnet);
            // The slab's corners clear of the edges (at 4 pixels the corner read as cut off).
            const vistra::Box zeichnung = vistra::DrawnBox3D(g, b, h, 1.0);
            const double rand = 0.01 * std::min(b, h);
            EXPECT_GE(zeichnung.xmin, rand);
            EXPECT_LE(zeichnung.xmax, b - rand);
            EXPECT_LE(zeichnung.ymax, h - rand);
            const auto labels = vistra::PlacedLabels3D(g, b, h, 1.0);
            const auto fuehrungen = vistra::LabelLeaders3D(g, b, h, 1.0);
            EXPECT_FALSE(labels.empty());
            const vistra::Pt mitte{0.5 * (zeichnung.xmin + zeichnung.xmax),
                                   0.5 * (zeichnung.ymin + zeichnung.ymax)};
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const vistra::Box& l = labels[i].box;
                const std::string& text = g.Shown().labels[i].text;
                EXPECT_TRUE(l.xmin >= 0.0 && l.xmax <= b && l.ymin >= 0.0 && l.ymax <= h)
                    << text << " at " << l.xmin << ", " << l.ymin;
                // At its object: its box at most a line from its anchor, or a leader leads there.
                const vistra::Pt a = labels[i].anchor;
                const double weg = std::hypot(std::max({l.xmin - a.x, 0.0, a.x - l.xmax}),
                                              std::max({l.ymin - a.y, 0.0, a.y - l.ymax}));
                const bool fuehrung = std::any_of(fuehrungen.begin(), fuehrungen.end(),
                                                  [&](const vistra::LabelLeader& f) { return f.label == i; });
                EXPECT_TRUE(weg <= l.ymax - l.ymin || fuehrung)
                    << text << " is " << weg << " px from its place";
                // A value at its place stands on the side of its node away from the drawing's middle
                // (where the node lies clearly to one side): a wall's value over the slab read as the
                // column's beside it.
                if (fuehrung) continue;
                const double px = 0.5 * (l.xmin + l.xmax), py = 0.5 * (l.ymin + l.ymax);
                const bool seitlich = std::fabs(a.x - mitte.x) > 0.1 * (zeichnung.xmax - zeichnung.xmin);
                const bool hoehe = std::fabs(a.y - mitte.y) > 0.1 * (zeichnung.ymax - zeichnung.ymin);
                EXPECT_TRUE((!seitlich || (px - a.x) * (a.x - mitte.x) >= 0.0) &&
                            (!hoehe || (py - a.y) * (a.y - mitte.y) >= 0.0))
                    << text << " at " << l.xmin << ", " << l.ymin
                    << " stands toward the middle from its node " << a.x << ", " << a.y;
            }
        }
    }
}

}  // namespace
