// Labels in pictures: a text anchored at the border of the drawing is never
// cut, whatever the size of the picture, and texts anchored at one place are
// moved apart instead of printing over each other; one moved further than a
// line is led back to its anchor.
#include "platform/vistra/label_layout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/vistra/picture_options.h"
#include "platform/vistra/render2d.h"
#include "platform/vistra/scene2d.h"
#include "tests/platform/vistra/png_probe.h"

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

// The axis cross is drawn over the lower left corner of every picture that shows its axes: a value
// anchored there (a support's reaction at the slab's corner) moves off it instead of being crossed out.
TEST(LabelLayout, LabelsKeepOffTheAxisCross) {
    vistra::Scene2D g;
    g.SetClientArea(0, 0, 400, 300);
    g.SetViewWindow(0, 0, 20, 15);
    g.ShowAxes(true, false, "X", false, "Y");
    g.DrawText(1.0, 1.0, 0, 10, "5.31");  // at pixel (20, 280), on the cross's origin
    g.DrawText(1.0, 1.0, 90, 10, "6.90");
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, 400, 300);
    const vistra::Box kreuz = vistra::AxisCrossBox(g, layout.view);
    ASSERT_FALSE(kreuz.Empty());
    // The arms reach 25 px right of and above the origin 30 px in from the lower left corner.
    EXPECT_LE(kreuz.xmin, 30.0 - 3.0);
    EXPECT_GE(kreuz.xmax, 30.0 + 25.0);
    EXPECT_LE(kreuz.ymin, 300.0 - 30.0 - 25.0);
    EXPECT_GE(kreuz.ymax, 300.0 - 30.0 + 3.0);
    for (const PlacedText& t : vistra::PlacedTexts(g, layout)) {
        const vistra::Box b = Huelle(t);
        EXPECT_FALSE(std::min(b.xmax, kreuz.xmax) - std::max(b.xmin, kreuz.xmin) > 0.0 &&
                     std::min(b.ymax, kreuz.ymax) - std::max(b.ymin, kreuz.ymin) > 0.0)
            << g.Objects()[t.object].text.text;
        EXPECT_TRUE(b.xmin >= 0.0 && b.xmax <= 400.0 && b.ymin >= 0.0 && b.ymax <= 300.0);
    }
}

// More labels at one place than the rings around it hold (a support line's values in a small
// picture): the rest go to the nearest free places further off, never over another label.
TEST(LabelLayout, LabelsBeyondTheNearbyPlacesFindAFreePlaceFurtherOff) {
    vistra::Scene2D g;
    g.SetClientArea(0, 0, 600, 400);
    g.SetViewWindow(0, 0, 60, 40);
    for (int i = 0; i < 140; ++i) g.DrawText(30.0, 20.0, 0, 10, "Az=" + std::to_string(100 + i) + ".00");
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, 600, 400);
    const auto texte = vistra::PlacedTexts(g, layout);
    ASSERT_EQ(texte.size(), 140u);
    EXPECT_EQ(layout.leftOut, 0u);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const vistra::Box b = Huelle(texte[i]);
        EXPECT_TRUE(b.xmin >= 0.0 && b.xmax <= 600.0 && b.ymin >= 0.0 && b.ymax <= 400.0) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(texte[i], texte[j])) << i << " " << j;
    }
}

// Twenty thousand labels at one point of a small picture: searching the whole picture for each took
// minutes. The placing stops after a bounded amount of work; the first labels are placed as in a
// small picture, and those left when the work is spent are left out and counted.
TEST(LabelLayout, APictureOfThousandsOfLabelsLeavesOutWhatItCannotPlaceAndCountsIt) {
    constexpr std::size_t kTexte = 20000;
    vistra::Scene2D g;
    g.SetClientArea(0, 0, 600, 400);
    g.SetViewWindow(0, 0, 60, 40);
    for (std::size_t i = 0; i < kTexte; ++i)
        g.DrawText(30.0, 20.0, 0, 10, "Az=" + std::to_string(100 + i) + ".00");
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, 600, 400);
    const auto texte = vistra::PlacedTexts(g, layout);
    std::size_t weg = 0;
    for (const vistra::Pt v : layout.offsets) weg += vistra::LeftOut(v);
    EXPECT_EQ(layout.leftOut, weg);
    EXPECT_EQ(texte.size() + weg, kTexte);
    EXPECT_GT(weg, kTexte / 2);
    ASSERT_GE(texte.size(), 140u);
    for (std::size_t i = 0; i < 140; ++i) {
        EXPECT_EQ(texte[i].object, i);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(texte[i], texte[j])) << i << " " << j;
    }
    EXPECT_EQ(vistra::LayOutLabels(g, 600, 400, 1.0, false).leftOut, 0u);  // the fit alone leaves none out
}

// A plan of thousands of labels fitted to every label at its anchor showed its drawing as a dot under
// a pile of texts. Once the placing runs out of work the picture is laid out as the screen lays out a
// crowded plan: the drawing at three quarters of its own scale at least, only labels with a free
// place beside their objects drawn, each inside the picture.
TEST(LabelLayout, APlanTooFullToLabelKeepsItsDrawingLarge) {
    vistra::Scene2D g;
    g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    g.SetPen(0, 0, 3, true);
    g.DrawRectangle(0, 0, 100, 100);
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            g.DrawText(i + 0.5, j + 0.5, 0, 10,
                       "P" + std::to_string(100 * i + j) + "(x=" + std::to_string(i) + ")");
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, 600, 400);
    const double allein =
        vistra::ViewTransform(g.Coordinates(), vistra::FitWindow({0, 0, 100, 100}), 600, 400).Scale();
    EXPECT_GE(layout.view.Scale(), 0.75 * allein - 1e-9);
    EXPECT_GT(layout.leftOut, 9000u);
    const auto texte = vistra::PlacedTexts(g, layout);
    EXPECT_EQ(texte.size() + layout.leftOut, 10000u);
    EXPECT_GT(texte.size(), 0u);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const vistra::Box b = Huelle(texte[i]);
        EXPECT_TRUE(b.xmin >= 0.0 && b.xmax <= 600.0 && b.ymin >= 0.0 && b.ymax <= 400.0) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(texte[i], texte[j])) << i << " " << j;
    }
}

// Distance from a point to a text's box (0 inside), and the box's line height.
double Abstand(const PlacedText& t, vistra::Pt p) {
    const vistra::Box b = Huelle(t);
    const double dx = std::max({b.xmin - p.x, 0.0, p.x - b.xmax});
    const double dy = std::max({b.ymin - p.y, 0.0, p.y - b.ymax});
    return std::hypot(dx, dy);
}

// Seven labels of one point in a fixed window: the first keeps its place, the others go a line up,
// a line down, then further. Those more than a line away get a leader from their box's outline to
// the point; the others none. The picture shows the leader's grey where it runs clear of the texts.
TEST(LabelLayout, ALabelMovedFurtherThanALineIsLedBackToItsAnchor) {
    vistra::Scene2D g;
    g.SetClientArea(0, 0, 400, 300);
    g.SetViewWindow(0, 0, 20, 15);
    for (int i = 0; i < 7; ++i) g.DrawText(10.0, 7.5, 0, 10, "Az=" + std::to_string(100 + i) + ".00");
    const vistra::LabelLayout layout = vistra::LayOutLabels(g, 400, 300);
    const auto texte = vistra::PlacedTexts(g, layout);
    const auto leader = vistra::LabelLeaders(g, layout.view, layout.offsets);
    const vistra::Pt anker = layout.view.ToPixel({10.0, 7.5});
    ASSERT_EQ(texte.size(), 7u);
    int gefuehrt = 0;
    for (const PlacedText& t : texte) {
        const double zeile = Huelle(t).ymax - Huelle(t).ymin;
        const auto l = std::find_if(leader.begin(), leader.end(),
                                    [&](const vistra::LabelLeader& x) { return x.label == t.object; });
        if (Abstand(t, anker) <= zeile) {
            EXPECT_EQ(l, leader.end()) << t.object;
            continue;
        }
        ++gefuehrt;
        ASSERT_NE(l, leader.end()) << t.object;
        EXPECT_NEAR(l->to.x, anker.x, 1e-9);
        EXPECT_NEAR(l->to.y, anker.y, 1e-9);
        EXPECT_NEAR(Abstand(t, l->from), 0.0, 1e-6);  // starts on the box
        EXPECT_NEAR(std::hypot(l->from.x - anker.x, l->from.y - anker.y), Abstand(t, anker), 1e-6);
    }
    EXPECT_EQ(layout.offsets[texte[0].object].x, 0.0);
    EXPECT_EQ(layout.offsets[texte[0].object].y, 0.0);
    EXPECT_GE(gefuehrt, 2);
    EXPECT_EQ(leader.size(), static_cast<std::size_t>(gefuehrt));

    // Drawn: the anchor's dot is grey on the white picture.
    const std::filesystem::path pfad =
        std::filesystem::temp_directory_path() / ("leader-" + std::to_string(::getpid()) + ".png");
    vistra::PictureOptions o;
    o.width = 400;
    o.height = 300;
    ASSERT_TRUE(g.SavePicture(pfad.string(), o).ok);
    const vistra_test::PngProbe png(pfad.string());
    std::filesystem::remove(pfad);
    ASSERT_TRUE(png.Ok());
    EXPECT_TRUE(png.At(anker.x, anker.y).Near({89, 89, 89}, 40));
}

}  // namespace

namespace {

// The pile of a slab's labels: a 6 × 4 m slab, a beam from (1, 2) to (5, 2) and, at its middle, the
// plate's, the beam line's, the beam's and the area load's labels; the corner points' coordinates.
void Platte(vistra::Scene2D& g) {
    g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    g.SetPen(0, 0, 3, true);
    g.DrawRectangle(0, 0, 6, 4);
    g.DrawLine(1, 2, 5, 2);
    for (const char* t : {"Platte1(F=24.00 m²)", "L5(l=4.00 m)", "TR1", "Pz1(LF1)=10.00 kN/m²"})
        g.DrawText(3, 2, 0, 12, t);
    g.DrawText(3, 0, 0, 12, "L1(l=6.00 m)");
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{6, 0}, std::pair{6, 4}, std::pair{0, 4}})
        g.DrawText(x, y, 0, 12, "P(x=" + std::to_string(x) + ".00 y=" + std::to_string(y) + ".00)");
}

bool Durchgestrichen(const vistra::Scene2D& g, const vistra::LabelLayout& layout, const PlacedText& t) {
    const vistra::Box b = Huelle(t);
    for (const auto& s : vistra::DrawnStrokes(g, layout.view))
        if (vistra::SegmentCrossesBox(s[0], s[1], {b.xmin + 0.5, b.ymin + 0.5, b.xmax - 0.5, b.ymax - 0.5}))
            return true;
    return false;
}

}  // namespace

// Labels go beside their lines, not across them, in every picture. In a small picture on screen whose
// crowded labels are left out, the slab keeps three quarters of its scale and the labels that find no
// free place beside their objects are not drawn; a printed picture of the same size keeps them all.
TEST(LabelLayout, LabelsKeepOffTheLinesAndAScreensCrowdedLabelsAreLeftOut) {
    for (const bool weglassen : {false, true})
        for (const auto& [breite, hoehe] : {std::pair{340, 600}, std::pair{1200, 900}}) {
            SCOPED_TRACE(std::to_string(weglassen) + " " + std::to_string(breite));
            vistra::Scene2D g;
            g.SetCrowdedLabelsLeftOut(weglassen);
            Platte(g);
            const vistra::LabelLayout layout = vistra::LayOutLabels(g, breite, hoehe);
            const auto texte = vistra::PlacedTexts(g, layout);
            for (std::size_t i = 0; i < texte.size(); ++i) {
                const std::string& text = g.Objects()[texte[i].object].text.text;
                const vistra::Box b = Huelle(texte[i]);
                EXPECT_TRUE(b.xmin >= 0.0 && b.xmax <= breite && b.ymin >= 0.0 && b.ymax <= hoehe) << text;
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Ueberlappen(texte[i], texte[j])) << text;
                // In the large picture every label finds a place clear of the lines.
                if (weglassen || breite == 1200) {
                    EXPECT_FALSE(Durchgestrichen(g, layout, texte[i])) << text;
                }
            }
            const double allein =
                vistra::ViewTransform(g.Coordinates(), vistra::FitWindow({0, 0, 6, 4}), breite, hoehe)
                    .Scale();
            if (!weglassen || breite == 1200) {
                EXPECT_EQ(texte.size(), 9u);
            } else {
                EXPECT_GE(layout.view.Scale(), 0.75 * allein - 1e-9);
                EXPECT_LT(texte.size(), 9u);
                EXPECT_GE(texte.size(), 4u);
                // A text left out is not drawn and gets no leader.
                std::size_t weg = 0;
                for (const vistra::Pt v : layout.offsets) weg += vistra::LeftOut(v);
                EXPECT_EQ(weg, 9u - texte.size());
                for (const vistra::LabelLeader& l : vistra::LabelLeaders(g, layout.view, layout.offsets))
                    EXPECT_FALSE(vistra::LeftOut(layout.offsets[l.label]));
            }
        }
}
