// Where the coordinate input stands beside a plan, on rectangles laid out by hand: a screen of
// 1280 × 800, a drawing and a window of 361 × 160 pixels as at 1280 × 800 in Qt's font.
#include "platform/ui_qt/plan_window_place.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui_qt::PlaceBesidePlan;
using ui_qt::PlanRoom;

constexpr QSize kFenster(361, 160);

// A main window filling the screen, the drawing from (0, 100) to (999, 699) with its status line below
// 670, and nothing that counts as a control over the drawing.
PlanRoom Raum() {
    PlanRoom r;
    r.screen = QRect(0, 0, 1280, 800);
    r.drawing = QRect(0, 100, 1000, 600);
    r.area = QRect(0, 100, 1000, 570);
    return r;
}

TEST(PlanWindowPlace, BesideTheDrawingWhereTheScreenLeavesRoom) {
    // Right of the drawing there are 280 pixels: too few. A drawing ending at 900 leaves 380: the window
    // stands 8 pixels right of it, its lower edge level with the drawing's.
    PlanRoom r = Raum();
    r.plan = QRect(50, 150, 900, 500);
    r.drawing = QRect(0, 100, 900, 600);
    const auto p = PlaceBesidePlan(r, kFenster);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->besideDrawing);
    EXPECT_EQ(p->at, QPoint(900 + 8, 700 - 160));
    EXPECT_EQ(p->overPlan, 0);
}

TEST(PlanWindowPlace, TheCornerOverTheLeastOfThePlan) {
    // Corners (8 pixels in): lower left (8, 502), lower right (631, 502), upper left (8, 108), upper right
    // (631, 108), each 361 × 160. The plan's box decides; the first of equals wins.
    struct Fall {
        std::string was;
        QRect plan;
        QPoint erwartet;
        long long ueber;
    };
    const Fall faelle[] = {
        // No plan drawn: nothing is covered anywhere, the lower left corner.
        {"leer", QRect(), QPoint(8, 502), 0},
        // A plan in the middle, 200 pixels from every edge of the area: no corner reaches it.
        {"mitte", QRect(300, 300, 400, 170), QPoint(8, 502), 0},
        // A plan in the left half, x 10 to 609: the lower right corner (631..991) is free of it.
        {"linke haelfte", QRect(10, 120, 600, 540), QPoint(631, 502), 0},
        // A plan drawn from x 100 to 900, y 150 to 640: lower left covers (100..368) × (502..640) =
        // 269 × 139; lower right (631..900) 270 × 139; upper left (100..368) × (150..267) = 269 × 118, upper
        // right 270 × 118: the upper left is the least.
        {"zentriert", QRect(100, 150, 801, 491), QPoint(8, 108), 269LL * 118},
        // Dimension chains below and left of the slab push the plan to the lower left: the upper right
        // overlaps least, (631..850) × (200..267) = 220 × 68.
        {"masskette unten links", QRect(40, 200, 811, 460), QPoint(631, 108), 220LL * 68},
    };
    for (const Fall& f : faelle) {
        PlanRoom r = Raum();
        r.plan = f.plan;
        const auto p = PlaceBesidePlan(r, kFenster);
        ASSERT_TRUE(p) << f.was;
        EXPECT_FALSE(p->besideDrawing) << f.was;
        EXPECT_EQ(p->at, f.erwartet) << f.was;
        EXPECT_EQ(p->overPlan, f.ueber) << f.was;
    }
}

TEST(PlanWindowPlace, NeverOverThePointDrawnNorOverAControl) {
    PlanRoom r = Raum();
    r.plan = QRect(300, 300, 400, 170);
    // The cursor in the lower left corner and a control (a chapter's lower row) in the lower right: the
    // upper left is next.
    r.drawn = {QPoint(100, 600)};
    r.coversControls = [](const QRect& at) { return at.intersects(QRect(600, 600, 400, 60)); };
    auto p = PlaceBesidePlan(r, kFenster);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at, QPoint(8, 108));
    // The rubber line's end in the upper left too: the upper right.
    r.drawn.push_back(QPoint(200, 200));
    p = PlaceBesidePlan(r, kFenster);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at, QPoint(631, 108));
    // The point drawn in the other corners too: no place (the caller keeps its own). The lower right
    // covers the control only: it is taken where no corner is free of both.
    r.drawn.push_back(QPoint(900, 200));
    p = PlaceBesidePlan(r, kFenster);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at, QPoint(631, 502));
    r.drawn.push_back(QPoint(800, 600));
    EXPECT_FALSE(PlaceBesidePlan(r, kFenster));
    // Controls beside every corner (a window wider than the drawing): the corner over the least of the
    // plan all the same: the upper left here, (8..368) × (108..267), clear of the plan below y 300.
    r.drawn.clear();
    r.plan = QRect(10, 300, 980, 360);
    r.coversControls = [](const QRect&) { return true; };
    p = PlaceBesidePlan(r, kFenster);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at, QPoint(8, 108));
    EXPECT_EQ(p->overPlan, 0);
}

TEST(PlanWindowPlace, AWindowWiderThanTheScreenRoomStaysOnTheScreen) {
    // A drawing of 300 pixels on a screen of 400: the corners are moved onto the screen.
    PlanRoom r;
    r.screen = QRect(0, 0, 400, 800);
    r.drawing = QRect(0, 100, 300, 600);
    r.area = QRect(0, 100, 300, 570);
    const auto p = PlaceBesidePlan(r, kFenster);
    ASSERT_TRUE(p);
    EXPECT_TRUE(r.screen.contains(QRect(p->at, kFenster)));
}

}  // namespace
