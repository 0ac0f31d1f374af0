// Labels in pictures: a text anchored at the border of the drawing is never
// cut, whatever the size of the picture, and texts anchored at one place are
// moved apart instead of printing over each other.
#include "platform/vistra/label_layout.h"

#include <gtest/gtest.h>

#include "platform/vistra/scene2d.h"

namespace {

using vistra::PlacedText;

vistra::Box Huelle(const PlacedText& t) {
    vistra::Box b;
    for (const auto p : t.corners) b.Add(p);
    return b;
}

bool Ueberlappen(const PlacedText& a, const PlacedText& b) {
    const vistra::Box x = Huelle(a), y = Huelle(b);
    return std::min(x.xmax, y.xmax) - std::max(x.xmin, y.xmin) > 0.5 &&
           std::min(x.ymax, y.ymax) - std::max(x.ymin, y.ymin) > 0.5;
}

TEST(LabelLayout, TextsAtTheBorderFitAndTextsAtOnePlaceMoveApart) {
    for (const auto& [breite, hoehe] : {std::pair{400, 300}, std::pair{300, 600}, std::pair{1200, 900}}) {
        vistra::Scene2D g;
        g.SetClientArea(0, 0, breite, hoehe);
        g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
        g.SetPen(0, 0, 3, true);
        g.DrawRectangle(0, 0, 10, 5);
        g.DrawText(10, 2.5, 0, 12, "-10.16");          // reaches out on the right
        g.DrawText(10, 0, 90, 12, "-5.74");            // turned, at the lower right corner
        g.DrawText(0, 5, 0, 12, "P3(x=6.00 y=4.00)");  // over the top left corner
        for (int i = 0; i < 6; ++i) g.DrawText(5, 2.5, 0, 10, "Pz" + std::to_string(i) + "(LF1)");
        const vistra::LabelLayout layout = vistra::LayOutLabels(g, breite, hoehe);
        const auto texte = vistra::PlacedTexts(g, layout);
        ASSERT_EQ(texte.size(), 9u);
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const vistra::Box b = Huelle(texte[i]);
            EXPECT_GE(b.xmin, 0.0) << breite << " " << i;
            EXPECT_LE(b.xmax, breite) << breite << " " << i;
            EXPECT_GE(b.ymin, 0.0) << breite << " " << i;
            EXPECT_LE(b.ymax, hoehe) << breite << " " << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Ueberlappen(texte[i], texte[j])) << i << " " << j;
        }
        // The first of the cluster keeps its place; the view is that of the picture.
        EXPECT_EQ(layout.offsets[4].x, 0.0);
        EXPECT_EQ(layout.offsets[4].y, 0.0);
        EXPECT_DOUBLE_EQ(layout.view.Scale(), g.View(breite, hoehe).Scale());
        // The rectangle is still drawn as large as the labels allow: at least half the picture's width.
        EXPECT_GT(10.0 * layout.view.Scale(), 0.5 * breite);
    }
}

TEST(LabelLayout, AWindowSetIsKeptAndMovedTextsStayInside) {
    vistra::Scene2D g;
    g.SetClientArea(0, 0, 200, 100);
    g.SetViewWindow(0, 0, 10, 5);
    for (int i = 0; i < 3; ++i) g.DrawText(9.0, 4.5, 0, 10, "Rxr=" + std::to_string(i));
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, 200, 100);
    EXPECT_DOUBLE_EQ(layout.view.Scale(), 20.0);
    const auto texte = vistra::PlacedTexts(g, layout);
    for (std::size_t i = 1; i < texte.size(); ++i) {
        const vistra::Box b = Huelle(texte[i]);
        EXPECT_GE(b.ymin, 0.0);
        EXPECT_LE(b.xmax, 200.0);
    }
    EXPECT_FALSE(Ueberlappen(texte[1], texte[2]));
}

}  // namespace
