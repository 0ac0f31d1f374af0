// The model drawing's entry: which view the state chooses, and the layers the
// result view and the system view add (section lines, punching points, labels
// of chosen nodes), read from a recording graph.
#include "graphics/modell2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "graphics/system2d.h"
#include "graphics/vorschau_anbindung.h"
#include "model/kelf_purn_fall.h"
#include "platform/vistra/recording_graph2d.h"
#include "platform/vistra/recording_graph3d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;

std::vector<std::string> Aufrufe(const vistra::RecordingGraph2D& g, const std::string& name) {
    std::vector<std::string> z;
    for (const std::string& zeile : g.Log())
        if (zeile.rfind(name + "(", 0) == 0) z.push_back(zeile);
    return z;
}

bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& teil) {
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(teil) != std::string::npos; });
}

// A 4 × 2 m plate, 4 × 2 elements, mxx = x in load case 1, one section line along y = 1.
void Modell(CKelfData& m) {
    ergebnis_test::Netz(m, 4.0, 2.0, 4, 2);
    ergebnis_test::Setze(m, 1, [](double x, double) { return x; });
    CKelfSchnittlinie s;
    s.Nummer = 1;
    s.StartX = 0.0;
    s.StartY = 1.0;
    s.EndeX = 4.0;
    s.EndeY = 1.0;
    m.Schnittlinien.AddTail(s);
    m.Darstellung.SchriftPunkt = 1;
    m.Darstellung.SchriftLinie = 1;
    m.Darstellung.TypSchriftPunkt = 1;
    m.Darstellung.TypSchriftLinie = 1;
}

TEST(Modell2D, TheStateChoosesTheView) {
    CKelfData m;
    Modell(m);
    CKelfData ohne;
    testmodell::Rechteck(ohne, 4.0, 2.0);
    struct Fall {
        const CKelfData* modell;
        bool netz;
        int typ, fall, schnitt;
        Sicht2D sicht;
    };
    const Fall faelle[] = {
        {&m, true, 1, 0, 1, Sicht2D::Netz},        // the mesh whatever the result state
        {&m, false, 1, 0, 0, Sicht2D::Ergebnis},   //
        {&m, false, 1, 0, 1, Sicht2D::Schnitt},    //
        {&m, false, -1, 0, 1, Sicht2D::System},    // no kind
        {&m, false, 1, -1, 0, Sicht2D::System},    // no case
        {&ohne, false, 1, 0, 0, Sicht2D::System},  // a kind without calculated results
    };
    for (const Fall& f : faelle) {
        ModellAnsicht2D s;
        s.NetzAnsicht = f.netz;
        s.ergebnis.ErgebnisTyp = f.typ;
        s.ergebnis.ErgebnisFall = f.fall;
        s.SchnittlinieAnsicht = f.schnitt;
        EXPECT_EQ(WaehleSicht2D(*f.modell, s), f.sicht) << f.typ << " " << f.fall << " " << f.schnitt;
    }
}

TEST(Modell2D, ResultViewHasNoPointOrLineLabelsButItsSectionLineAndNodeLabels) {
    CKelfData m;
    Modell(m);
    m.ListeAusKnoten = "7,,x,99,-1,";  // node 7 at (2, 1); the rest is no node of this mesh
    ModellAnsicht2D s;
    s.ergebnis.ErgebnisTyp = 1;
    s.ergebnis.ErgebnisFall = 0;
    vistra::RecordingGraph2D g;
    const Modell2DBericht b = DrawModell2D(m, Ansicht2D{}, s, g);
    EXPECT_EQ(b.sicht, Sicht2D::Ergebnis);
    const std::vector<std::string> texte = Aufrufe(g, "DrawText");
    EXPECT_FALSE(Enthaelt(texte, ", P1")) << "point labels are off in the result view";
    EXPECT_FALSE(Enthaelt(texte, ", L1(")) << "line labels are off in the result view";
    EXPECT_TRUE(Enthaelt(texte, "SL1(l=4.00 m)"));
    EXPECT_TRUE(Enthaelt(texte, "(x=0.00 y=1.00)"));  // the section line's end labels follow SchriftPunkt
    EXPECT_TRUE(Enthaelt(texte, "(x=4.00 y=1.00)"));
    EXPECT_TRUE(Enthaelt(texte, "K7(x=2.00 y=1.00)"));
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [](const std::string& z) { return z.find("\"K") != std::string::npos; }),
              1);
    // The check views of the zero lines and the deflection draw no section lines.
    s.ergebnis.NachweisAnsicht = 2;
    vistra::RecordingGraph2D h;
    DrawModell2D(m, Ansicht2D{}, s, h);
    EXPECT_FALSE(Enthaelt(Aufrufe(h, "DrawText"), "SL1"));
    // Without SchriftPunkt the ends get empty labels and the nodes none.
    m.Darstellung.SchriftPunkt = 0;
    s.ergebnis.NachweisAnsicht = -1;
    vistra::RecordingGraph2D k;
    DrawModell2D(m, Ansicht2D{}, s, k);
    EXPECT_FALSE(Enthaelt(Aufrufe(k, "DrawText"), "(x=0.00 y=1.00)"));
    EXPECT_FALSE(Enthaelt(Aufrufe(k, "DrawText"), "K7"));
}

TEST(Modell2D, SectionViewDrawsTheNamedLinesDiagramOrSaysItIsMissing) {
    CKelfData m;
    Modell(m);
    ModellAnsicht2D s;
    s.ergebnis.ErgebnisTyp = 1;
    s.ergebnis.ErgebnisFall = 0;
    s.SchnittlinieAnsicht = 1;
    vistra::RecordingGraph2D g;
    const Modell2DBericht b = DrawModell2D(m, Ansicht2D{}, s, g);
    EXPECT_EQ(b.sicht, Sicht2D::Schnitt);
    EXPECT_NE(b.text.find("mxx"), std::string::npos) << b.text;
    s.SchnittlinieAnsicht = 7;
    vistra::RecordingGraph2D h;
    EXPECT_EQ(DrawModell2D(m, Ansicht2D{}, s, h).text, "Schnittlinie 7 nicht vorhanden");
}

// A punching case at a position, as the punching library's record offers it to drawings.
struct Fall final : IKelfPurnFall {
    std::optional<Ort> ort;
    std::unique_ptr<IKelfPurnFall> Clone() const override { return std::make_unique<Fall>(*this); }
    void BindVariables(CVariableTable&) override {}
    void WriteData(QXDOM_HANDLE) const override {}
    void ReadData(QXDOM_HANDLE) override {}
    std::optional<Ort> Zeichenort() const override { return ort; }
};

TEST(Modell2D, PunchingPointsAreCirclesOfOneAndAHalfSlabThicknesses) {
    CKelfData m;
    testmodell::Rechteck(m, 4.0, 2.0);
    auto a = std::make_unique<Fall>();
    a->ort = IKelfPurnFall::Ort{1.0, 1.5, 20.0};
    m.PurnDaten.push_back(std::move(a));
    m.PurnDaten.push_back(std::make_unique<Fall>());  // no position: skipped
    const auto boegen = [&] {
        vistra::RecordingGraph2D g;
        DrawGraph2D(m, Ansicht2D{}, g);
        return Aufrufe(g, "DrawArc");
    };
    m.Darstellung.SymbolPurn = 0;
    EXPECT_TRUE(boegen().empty());
    m.Darstellung.SymbolPurn = 1;
    const std::vector<std::string> b = boegen();
    ASSERT_EQ(b.size(), 2u);  // filled, then the black outline
    EXPECT_EQ(b[0], b[1]);
    // r = 0.015 × 20 cm = 0.3 m
    vistra::RecordingGraph2D ref;
    ref.DrawArc(1.0, 1.5, 1.3, 1.5, 1.3, 1.5);
    EXPECT_EQ(b[0], ref.Log().back());
}

// A column the punching case knows is drawn in its shape and size: a 24 × 40 cm rectangle as its
// rectangle (filled, then outlined), a round column of 30 cm as a circle of radius 0.15 m.
TEST(Modell2D, PunchingColumnsInTheirShapeAndSize) {
    CKelfData m;
    testmodell::Rechteck(m, 4.0, 2.0);
    auto rechteck = std::make_unique<Fall>();
    rechteck->ort = IKelfPurnFall::Ort{1.0, 1.5, 20.0, IKelfPurnFall::Stuetze::Rechteck, 24.0, 40.0};
    auto kreis = std::make_unique<Fall>();
    kreis->ort = IKelfPurnFall::Ort{3.0, 0.5, 20.0, IKelfPurnFall::Stuetze::Kreis, 30.0, 30.0};
    m.PurnDaten.push_back(std::move(rechteck));
    m.PurnDaten.push_back(std::move(kreis));
    m.Darstellung.SymbolPurn = 1;
    vistra::RecordingGraph2D g;
    DrawGraph2D(m, Ansicht2D{}, g);
    vistra::RecordingGraph2D ref;
    const std::array<double, 4> xs{0.88, 1.12, 1.12, 0.88}, ys{1.3, 1.3, 1.7, 1.7};
    ref.DrawPolygon(xs, ys);
    ref.DrawArc(3.0, 0.5, 3.15, 0.5, 3.15, 0.5);
    const std::vector<std::string> polygone = Aufrufe(g, "DrawPolygon"), boegen = Aufrufe(g, "DrawArc");
    EXPECT_EQ(std::count(polygone.begin(), polygone.end(), ref.Log()[0]), 2)
        << ::testing::PrintToString(polygone);
    ASSERT_EQ(boegen.size(), 2u);
    EXPECT_EQ(boegen[0], ref.Log()[1]);
}

// Line style: with SymbolLinie clear lines and section lines are dashed (style 4), region outlines
// stay solid; the background points are dots in their own colours.
TEST(Modell2D, LineStyleAndBackgroundPoints) {
    CKelfData m;
    Modell(m);
    ModellAnsicht2D s;
    s.ergebnis.ErgebnisTyp = 1;
    s.ergebnis.ErgebnisFall = 0;
    m.Darstellung.SymbolLinie = 0;
    m.Darstellung.ColorSymbolLinie = 0x123456;
    // The pen before each line drawn in the result view: the four plate lines and the section line.
    vistra::RecordingGraph2D g;
    DrawModell2D(m, Ansicht2D{}, s, g);
    std::string stift;
    int gestrichelt = 0;
    for (const std::string& z : g.Log()) {
        if (z.rfind("SetPen(", 0) == 0) stift = z;
        if (z.rfind("DrawLine(", 0) == 0 && stift.rfind("SetPen(1193046,", 0) == 0) {
            EXPECT_EQ(stift, "SetPen(1193046, 4, 3, true)") << z;
            ++gestrichelt;
        }
    }
    EXPECT_EQ(gestrichelt, 5);

    CKelfData sys;
    testmodell::Rechteck(sys, 4.0, 2.0);
    sys.Darstellung.SymbolLinie = 0;
    sys.Darstellung.ColorSymbolLinie = 0x123456;
    sys.Darstellung.DXFPunkt = 1;
    CKelfDXFPunkt p;
    p.DXFPunktNummer = 1;
    p.DXFPunktColor = 0x00FF00;
    p.X = 3.0;
    p.Y = 0.5;
    sys.DXFPunkte.AddTail(p);
    vistra::RecordingGraph2D h;
    DrawGraph2D(sys, Ansicht2D{}, h);
    const std::vector<std::string>& log = h.Log();
    const auto punkt = std::find(log.begin(), log.end(), "DrawCircle(3, 0.5, 0)");
    ASSERT_NE(punkt, log.end());
    EXPECT_EQ(*(punkt - 1), "SetPen(65280, 0, 3, true)");
    // Region outlines keep the solid pen of the line colour.
    EXPECT_NE(std::find(log.begin(), log.end(), "SetPen(1193046, 0, 3, true)"), log.end());
}

// The preview's connection: the model's redraw draws the view its view state names.
TEST(Modell2D, PreviewConnectionDrawsTheViewTheModelNames) {
    CKelfData m;
    Modell(m);
    vistra::RecordingGraph2D g2;
    vistra::RecordingGraph3D g3;
    VorschauAnbindung vorschau(g2, g3);
    m.AddAnbindung(&vorschau);
    m.ErgebnisKomponente = 1;
    m.ErgebnisFall = 0;
    m.Redraw2D();
    EXPECT_EQ(vorschau.Letzte().sicht, Sicht2D::Ergebnis);
    m.SchnittlinieAnsicht = 1;
    m.Redraw2D();
    EXPECT_EQ(vorschau.Letzte().sicht, Sicht2D::Schnitt);
    m.ErgebnisKomponente = -1;
    m.Redraw2D();
    EXPECT_EQ(vorschau.Letzte().sicht, Sicht2D::System);
    vorschau.NetzAnsicht = true;
    m.Redraw2D();
    EXPECT_EQ(vorschau.Letzte().sicht, Sicht2D::Netz);
    m.RemoveAnbindung(&vorschau);
    g2.ClearLog();
    m.Redraw2D();
    EXPECT_TRUE(g2.Log().empty());
}

}  // namespace
