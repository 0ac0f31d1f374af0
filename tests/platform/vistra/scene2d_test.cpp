// The retained 2D scene: pick brackets, delete and highlight by id, fit-all,
// refused input, events, text widths without a window.

#include "platform/vistra/scene2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/vistra/color.h"
#include "platform/vistra/text_box.h"

namespace {

using vistra::Scene2D;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Squares of 1 × 1 at x = 0, 2, 4, 6 under different pick brackets, in a 10 × 2 window.
void DrawPickFixture(Scene2D& s) {
    s.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    s.SetViewWindow(-1, -1, 9, 3);
    s.SetPen(0x00FF00, 0, 0, false);
    s.SetPickId(10, 3);
    s.DrawRectangle(0, 0, 1, 1);  // pickable
    s.SetPickId(11, 0);
    s.DrawRectangle(2, 0, 3, 1);  // delete/highlight only
    s.SetPickId(1, 3);
    s.DrawRectangle(4, 0, 5, 1);  // running input: never picked
    s.SetPickId(0, 0);
    s.DrawRectangle(6, 0, 7, 1);  // outside every bracket
    s.SetPickId(12, 3);
    s.DrawLine(0, 2, 7, 2);  // pickable line
    s.SetPickId(0, 0);
}

TEST(Scene2DPick, OnlyModeThreeObjectsAreHitWithTheirId) {
    Scene2D s;
    DrawPickFixture(s);
    struct Case {
        double x, y;
        std::int32_t id;
    } cases[] = {
        {0.5, 0.5, 10},  {2.5, 0.5, 0}, {4.5, 0.5, 0}, {6.5, 0.5, 0}, {3.5, 2.0, 12},  // on the line
        {3.5, 2.01, 12},  // within the pixel tolerance
        {8.0, 0.5, 0},    // background
    };
    for (const Case& c : cases) EXPECT_EQ(s.PickAt(c.x, c.y), c.id) << c.x << ", " << c.y;
}

TEST(Scene2DPick, TopmostObjectWinsAndOutlinesAreHitOnlyNearTheirEdge) {
    Scene2D s;
    s.SetViewWindow(-1, -1, 11, 11);
    s.SetPen(0xFF, 0, 0, false);
    s.SetPickId(20, 3);
    s.DrawRectangle(0, 0, 10, 10);
    s.SetPickId(21, 3);
    s.DrawCircle(5, 5, 1);  // filled, drawn later: on top
    s.SetPen(0, 0, 3, false);
    s.SetPickId(22, 3);
    s.DrawCircle(8, 8, 1);  // outline
    EXPECT_EQ(s.PickAt(5, 5), 21);
    EXPECT_EQ(s.PickAt(2, 2), 20);
    EXPECT_EQ(s.PickAt(9, 8), 22);
    EXPECT_EQ(s.PickAt(8, 8), 20);  // inside the outlined circle: the plate below
    // Selected, the plate is shown in outline: a click inside still lands on it.
    s.HighlightObject(20, 0x0000FF, 0, 3);
    EXPECT_EQ(s.PickAt(2, 2), 20);
}

// Two labels on one anchor: the second is drawn moved clear of the first, and a click picks each where
// it is drawn (the anchor belongs to the first alone).
TEST(Scene2DPick, ALabelIsPickedWhereTheLayoutDrawsIt) {
    Scene2D s;
    s.SetViewWindow(0, 0, 10, 10);
    s.SetPen(0, 0, 0, false);
    s.SetPickId(31, 3);
    s.DrawText(5, 5, 0, 10, "P1(x=5.00 y=5.00)");
    s.SetPickId(32, 3);
    s.DrawText(5, 5, 0, 10, "P2(x=5.00 y=5.00)");
    const vistra::LabelLayout layout = vistra::LayOutLabels(s, s.ClientWidth(), s.ClientHeight());
    const auto boxen = vistra::PlacedTexts(s, layout);
    ASSERT_EQ(boxen.size(), 2u);
    const auto mitte = [&](const vistra::PlacedText& t) {
        return layout.view.ToDrawing(
            {0.5 * (t.corners[0].x + t.corners[2].x), 0.5 * (t.corners[0].y + t.corners[2].y)});
    };
    const vistra::Pt erste = mitte(boxen[0]), zweite = mitte(boxen[1]);
    ASSERT_GT(std::hypot(erste.x - zweite.x, erste.y - zweite.y) * layout.view.Scale(), 10.0) << "not moved";
    EXPECT_EQ(s.PickAt(erste.x, erste.y), 31);
    EXPECT_EQ(s.PickAt(zweite.x, zweite.y), 32);
}

// A point's label drawn over a line (on it or within the pick tolerance): a click on the line picks the line;
// over a plate's area the click picks the plate it lies in, not the label.
TEST(Scene2DPick, ALineUnderAnotherObjectsLabelIsPickedByTheLine) {
    Scene2D s;
    s.SetViewWindow(-1, -1, 9, 7);
    s.SetPen(0xFF, 0, 0, false);
    s.SetPickId(40, 3);
    s.DrawRectangle(0, 0, 8, 6);  // a filled plate
    s.SetPen(0, 0, 3, false);
    s.SetPickId(41, 3);
    s.DrawLine(0, 3, 8, 3);
    s.SetPickId(42, 3);
    s.DrawText(4, 3, 0, 10, "P3");  // anchored on the line: the label covers it
    s.SetPickId(0, 0);
    const vistra::LabelLayout layout = vistra::LayOutLabels(s, s.ClientWidth(), s.ClientHeight());
    const auto boxen = vistra::PlacedTexts(s, layout);
    ASSERT_EQ(boxen.size(), 1u);
    const auto& ecken = boxen[0].corners;
    const vistra::Pt mitte =
        layout.view.ToDrawing({0.5 * (ecken[0].x + ecken[2].x), 0.5 * (ecken[0].y + ecken[2].y)});
    const vistra::Pt aufDerLinie{mitte.x, 3.0};
    // Placed clear of the line, the label still lies within the pick tolerance (4 pixels) of it.
    const auto [xmin, xmax] = std::minmax({ecken[0].x, ecken[1].x, ecken[2].x, ecken[3].x});
    const auto [ymin, ymax] = std::minmax({ecken[0].y, ecken[1].y, ecken[2].y, ecken[3].y});
    const vistra::Pt px = layout.view.ToPixel(aufDerLinie);
    ASSERT_TRUE(px.x > xmin && px.x < xmax && px.y > ymin - 4.0 && px.y < ymax + 4.0)
        << "the label is not over the line";
    ASSERT_GT(std::abs(mitte.y - 3.0) * layout.view.Scale(), 5.0) << "the label's middle lies on the line";
    EXPECT_EQ(s.PickAt(aufDerLinie.x, aufDerLinie.y), 41);
    EXPECT_EQ(s.PickAt(mitte.x, mitte.y), 40);
    EXPECT_EQ(s.PickAt(1, 1), 40);
}

// Off every figure a label picks its object where it stands next to it (within the pick tolerance of its
// drawing), and nothing where it stands away from it: a point's name 4 m from the point is no pick of it.
TEST(Scene2DPick, ALabelPicksItsObjectOnlyWhereItStandsNextToIt) {
    Scene2D s;
    s.SetViewWindow(-1, -1, 19, 7);
    s.SetPen(0xFF, 0, 0, false);
    s.SetPickId(50, 3);
    s.DrawRectangle(0, 0, 8, 6);
    s.SetPen(0, 0, 3, false);
    s.SetPickId(51, 3);
    s.DrawCircle(10, 3, 0.0);
    s.DrawText(10, 3, 0, 10, "P1");  // at its point
    s.SetPickId(52, 3);
    s.DrawCircle(10, 1, 0.0);
    s.DrawText(14, 1, 0, 10, "P2");  // 4 m from its point
    s.SetPickId(53, 3);
    s.DrawLine(8, 5, 8, 6);
    s.DrawText(4, 4, 0, 10, "L53");  // over the plate, far from its line
    s.SetPickId(0, 0);
    const vistra::LabelLayout layout = vistra::LayOutLabels(s, s.ClientWidth(), s.ClientHeight());
    std::vector<vistra::Pt> mitten;
    for (const vistra::PlacedText& t : vistra::PlacedTexts(s, layout))
        mitten.push_back(layout.view.ToDrawing(
            {0.5 * (t.corners[0].x + t.corners[2].x), 0.5 * (t.corners[0].y + t.corners[2].y)}));
    ASSERT_EQ(mitten.size(), 3u);
    ASSERT_GT(std::hypot(mitten[0].x - 10.0, mitten[0].y - 3.0) * layout.view.Scale(), 5.0) << "on the dot";
    EXPECT_EQ(s.PickAt(mitten[0].x, mitten[0].y), 51);
    EXPECT_EQ(s.PickAt(mitten[1].x, mitten[1].y), 0);
    EXPECT_EQ(s.PickAt(mitten[2].x, mitten[2].y), 50);
    EXPECT_EQ(s.PickAt(10, 1), 52);
}

TEST(Scene2DPick, HoleOfAPolygonIsNotPartOfIt) {
    Scene2D s;
    s.SetViewWindow(-1, -1, 11, 11);
    s.SetPen(0xFF, 0, 0, false);
    s.SetPickId(30, 3);
    const std::vector<std::int32_t> counts{4, 4};
    const std::vector<double> x{0, 10, 10, 0, 4, 6, 6, 4}, y{0, 0, 10, 10, 4, 4, 6, 6};
    s.DrawPolygonWithHoles(counts, x, y);
    EXPECT_EQ(s.PickAt(2, 2), 30);
    EXPECT_EQ(s.PickAt(5, 5), 0);
}

TEST(Scene2DIds, DeleteRemovesOnlyObjectsOfTheId) {
    Scene2D s;
    DrawPickFixture(s);
    const auto before = s.Objects().size();
    s.DeleteObjects(11);
    ASSERT_EQ(s.Objects().size(), before - 1);
    for (const auto& o : s.Objects()) EXPECT_NE(o.pickId, 11);
    EXPECT_EQ(s.PickAt(0.5, 0.5), 10);
    s.DeleteObjects(99);  // no such id
    EXPECT_EQ(s.Objects().size(), before - 1);
}

TEST(Scene2DIds, HighlightRecoloursOnlyThatId) {
    Scene2D s;
    DrawPickFixture(s);
    s.HighlightObject(11, vistra::kSelectionColour, 0, 3);
    for (const auto& o : s.Objects()) {
        EXPECT_EQ(o.highlighted, o.pickId == 11);
        EXPECT_EQ(o.pen.colour, 0x00FF00);
        if (o.pickId == 11) {
            EXPECT_EQ(o.ShownPen().colour, vistra::kSelectionColour);
            EXPECT_EQ(o.ShownPen().fillMode, 3);
        }
    }
    s.Clear();
    EXPECT_TRUE(s.Objects().empty());
}

TEST(Scene2DView, FitAllContainsEveryObject) {
    Scene2D s;
    s.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    s.DrawLine(-3, 1, 2, 1);
    s.DrawCircle(10, 10, 2);
    s.DrawText(-5, -7, 0, 9, "A");
    s.SetPickId(5, 3);
    s.DrawText(12, 12, 0, 12, "Ein langer Beschriftungstext am Rand");
    s.SetPickId(0, 0);
    s.DrawText(-5, 5, 90, 12, "senkrecht");
    s.SetViewWindow(0, 0, 0, 0);
    const vistra::Box w = s.ViewWindow();
    for (const vistra::Pt p : {vistra::Pt{-3, 1}, {12, 12}, {8, 8}, {-5, -7}}) EXPECT_TRUE(w.Contains(p));
    // Every such point lands inside the drawing area.
    const vistra::ViewTransform v = s.View();
    for (const vistra::Pt p : {vistra::Pt{-3, 1}, {12, 12}, {-5, -7}}) {
        const vistra::Pt px = v.ToPixel(p);
        EXPECT_GE(px.x, 0.0);
        EXPECT_LE(px.x, s.ClientWidth());
        EXPECT_GE(px.y, 0.0);
        EXPECT_LE(px.y, s.ClientHeight());
    }
    // The texts' boxes, not only their anchors, lie inside the drawing area.
    for (const auto& o : s.Objects())
        if (o.kind == vistra::ObjectKind::Text)
            for (const vistra::Pt c : vistra::TextBox(o, v)) {
                EXPECT_GE(c.x, 0.0) << o.text.text;
                EXPECT_LE(c.x, s.ClientWidth()) << o.text.text;
                EXPECT_GE(c.y, 0.0) << o.text.text;
                EXPECT_LE(c.y, s.ClientHeight()) << o.text.text;
            }
    // A text is picked anywhere in its box: the middle of the long label, far from its anchor.
    const auto box = vistra::TextBox(s.Objects()[3], v);
    const vistra::Pt mid = v.ToDrawing({0.5 * (box[0].x + box[2].x), 0.5 * (box[0].y + box[2].y)});
    EXPECT_GT(mid.x, 14.0);
    EXPECT_EQ(s.PickAt(mid.x, mid.y), 5);
}

TEST(Scene2DView, EmptyOrDegenerateSceneGetsADefaultWindow) {
    Scene2D s;
    const vistra::Box w = s.ViewWindow();
    EXPECT_EQ(w.xmin, vistra::kDefaultWindow.xmin);
    EXPECT_EQ(w.xmax, vistra::kDefaultWindow.xmax);
    EXPECT_TRUE(std::isfinite(s.View().Scale()));
    // A single dot: a window around it of finite, non-zero size.
    s.DrawCircle(3, 4, 0);
    const vistra::Box d = s.ViewWindow();
    EXPECT_TRUE(d.Contains({3, 4}));
    EXPECT_GT(d.xmax - d.xmin, 0.0);
    EXPECT_TRUE(std::isfinite(s.View().Scale()));
    // The input page's window with its corners in another order is the same window.
    s.SetViewWindow(-1.0, 20.0, 20.0, -1.0);
    const vistra::Pt a = s.View().ToPixel({-1, -1}), b = s.View().ToPixel({20, 20});
    EXPECT_LT(a.x, b.x);
    EXPECT_GT(a.y, b.y);  // y points up
}

TEST(Scene2DInput, NonFiniteAndTooSmallInputIsSkippedAndCounted) {
    Scene2D s;
    s.DrawLine(0, 0, 1, 1);
    s.DrawLine(0, kNaN, 1, 1);
    s.DrawCircle(std::numeric_limits<double>::infinity(), 0, 1);
    const std::vector<double> x2{0, 1}, y2{0, 1};
    s.DrawPolygon(x2, y2);  // two points
    const std::vector<double> x3{0, 1, kNaN}, y3{0, 1, 0};
    s.DrawPolygon(x3, y3);
    const std::vector<double> field{0, 0, 1,    1, 0, 2, 0, 1, 3,  // good triangle
                                    0, 0, kNaN, 1, 0, 2, 0, 1, 3};
    s.DrawIsoAreas(field, 0, 3, 3, 0);
    EXPECT_EQ(s.SkippedCount(), 5);
    ASSERT_EQ(s.Objects().size(), 2u);
    EXPECT_EQ(s.Objects()[1].field->TriangleCount(), 1u);
    // The fitted window is the good geometry only: no spike to infinity.
    const vistra::Box w = s.ViewWindow();
    EXPECT_LT(w.xmax, 2.0);
    EXPECT_GT(w.xmin, -1.0);
}

TEST(Scene2DEvents, GesturesReachTheirHandlers) {
    Scene2D s;
    DrawPickFixture(s);
    s.AddMenuItem("DXF-Export", 10, true, false);
    s.AddMenuItem("gesperrt", 11, false, false);
    std::vector<std::string> log;
    vistra::Graph2DEvents ev;
    ev.Click = [&](double x, double y) {
        log.push_back("Click " + std::to_string(x) + " " + std::to_string(y));
    };
    ev.Drag = [&](double dx, double dy) {
        log.push_back("Drag " + std::to_string(dx) + " " + std::to_string(dy));
    };
    ev.ObjectPicked = [&](std::int32_t id, double, double, bool, bool) {
        log.push_back("Picked " + std::to_string(id));
    };
    ev.EditObject = [&] { log.push_back("Edit"); };
    ev.MouseMove = [&](double x, double) { log.push_back("Move " + std::to_string(x)); };
    ev.Hover = [&](std::int32_t id, double, double) { log.push_back("Hover " + std::to_string(id)); };
    ev.MenuCommand = [&](std::int32_t c) { log.push_back("Menu " + std::to_string(c)); };
    s.SetEventHandlers(ev);

    s.UserDrag(1, 1);       // nothing picked yet: no drag
    s.UserClick(0.5, 0.5);  // pickable object
    s.UserDrag(0.25, -0.5);
    s.UserDoubleClick();
    s.UserClick(8.5, 0.5);  // background
    s.UserMouseMove(1, 1);  // tracking off: nothing
    s.EnableMouseTracking(true);
    s.UserMouseMove(1.5, 1);
    s.UserHover(3.5, 2.0);
    s.UserHover(8.5, 0.5);
    s.UserMenuCommand(10);
    s.UserMenuCommand(11);  // disabled entry
    s.UserMenuCommand(12);  // no such entry
    s.SetInputMode(1);
    s.UserClick(8.5, 0.5);  // the coordinate, then the background pick
    s.UserClick(0.5, 0.5);  // the coordinate, then the object's pick
    s.SetInteractive(false);
    s.UserClick(0.5, 0.5);  // display-only: nothing
    const std::vector<std::string> expected{"Picked 10",
                                            "Drag 0.250000 -0.500000",
                                            "Edit",
                                            "Picked 0",
                                            "Move 1.500000",
                                            "Hover 12",
                                            "Hover 0",
                                            "Menu 10",
                                            "Click 8.500000 0.500000",
                                            "Picked 0",
                                            "Click 0.500000 0.500000",
                                            "Picked 10"};
    EXPECT_EQ(log, expected);
}

TEST(Scene2DEvents, DragOutlivesARedrawThatDrawsThePickedObjectAgain) {
    Scene2D s;
    DrawPickFixture(s);
    std::vector<std::string> log;
    vistra::Graph2DEvents ev;
    ev.Drag = [&](double dx, double) { log.push_back("Drag " + std::to_string(dx)); };
    ev.Key = [&](std::int32_t taste) { log.push_back("Key " + std::to_string(taste)); };
    s.SetEventHandlers(ev);

    s.UserClick(0.5, 0.5);  // picks 10
    s.UserDrag(0.5, 0);
    // The host redraws after each real move: the same object again keeps the drag going.
    s.Clear();
    DrawPickFixture(s);
    s.UserDrag(1.0, 0);
    // Redrawn without it (say it was deleted): the drag ends and stays ended.
    s.Clear();
    s.UserDrag(1.5, 0);
    DrawPickFixture(s);
    s.UserDrag(2.0, 0);
    s.UserKey(vistra::kTasteEscape);
    s.UserKey(vistra::kTasteEnter);
    s.SetInteractive(false);
    s.UserKey(vistra::kTasteEntf);  // display-only: nothing
    const std::vector<std::string> expected{"Drag 0.500000", "Drag 1.000000", "Key 27", "Key 13"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(s.LastPicked(), 0);
}

TEST(Scene2DText, WidthComesFromTheFontAndTheZoom) {
    Scene2D s;
    s.SetClientArea(0, 0, 1000, 1000);
    s.SetViewWindow(0, 0, 10, 10);  // 100 pixels per unit
    const double one = s.GetTextWidth(10, "1");
    const double wide = s.GetTextWidth(10, "WWWW");
    // A digit of a 10-point sans font is 0.556 em = 7.4 pixels at 96 dpi.
    EXPECT_NEAR(one, 0.074, 0.004);
    EXPECT_GT(wide, 4.0 * one);
    // Twice the zoom, half the width in drawing units.
    s.SetViewWindow(0, 0, 5, 5);
    EXPECT_NEAR(s.GetTextWidth(10, "1"), one / 2.0, 1e-9);
    EXPECT_EQ(s.GetTextWidth(10, ""), 0.0);
}

// The value is the distance of the points across the direction that leads to the dimension line:
// square to it, the plain distance (the callers' case); askew, the projection across.
TEST(Scene2DDimension, EmptyTextWritesTheDistanceOfThePoints) {
    const struct {
        double x1, y1, x2, y2, dx, dy;
        int decimals;
        const char* text;
    } faelle[] = {
        {0, 0, 30, 0, 0, -5, 2, "30.00"},     // width of a section, line below it
        {0, 0, 0, 50, -10, 0, 2, "50.00"},    // depth, line left of it
        {0, 50, 0, 46.5, -5, 0, 2, "3.50"},   // cover, measured downwards
        {4, -5, 0, -5, 0, -0.28, 2, "4.00"},  // beam length, right to left
        {1, 1, 4, 5, 0, 0, 3, "5.000"},       // no direction: the line joins the points
        {0, 0, 3, 4, -2, 0, 3, "4.000"},      // askew: across the direction only
        {0, 0, 3.14159, 0, 0, 1, 2, "3.14"},
    };
    for (const auto& f : faelle) {
        Scene2D s;
        s.DrawDimension(f.x1, f.y1, f.x2, f.y2, f.dx, f.dy, 9, 0.5, "", f.decimals, false, 0);
        ASSERT_EQ(s.Objects().size(), 1u);
        EXPECT_EQ(s.Objects()[0].text.text, f.text) << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2;
    }
}

// The line stands at the points plus the direction, square to it; the box reaches past it.
TEST(Scene2DDimension, TheLineStandsWhereTheDirectionLeads) {
    Scene2D s;
    s.DrawDimension(0, 0, 0, 50, -10, 0, 9, 2.5, "", 2, false, 0);
    const vistra::DimensionLine l = vistra::MeasureDimension(s.Objects()[0]);
    EXPECT_DOUBLE_EQ(l.a.x, -10.0);
    EXPECT_DOUBLE_EQ(l.a.y, 0.0);
    EXPECT_DOUBLE_EQ(l.b.x, -10.0);
    EXPECT_DOUBLE_EQ(l.b.y, 50.0);
    // The box reaches the extension lines' ends, 2.5 past the line, where the text stands.
    EXPECT_DOUBLE_EQ(s.Extents().xmin, -12.5);
}

}  // namespace
