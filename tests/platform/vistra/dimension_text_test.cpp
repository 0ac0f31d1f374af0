// Where a dimension line's text stands: between the ticks when it fits, past the tick the dimension names
// when it is longer than its line, so that it crosses neither extension line (the beam section's covers of
// 3.50 cm beside its depth of 40.00 cm, drawn at 6 px/cm, their texts towards the section's middle).

#include "platform/vistra/dimension_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vistra::Pt;

// Where along the line from `a` to `b` a point lies (pixels from `a`), and how far beside it.
double Entlang(Pt a, Pt b, Pt p) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    return ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l;
}
double Daneben(Pt a, Pt b, Pt p) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    return ((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / l;
}

struct Fall {
    const char* name;
    Pt pa, pb, p1;
    int side;
    double vonMin, bisMax;  // where the text's box may lie along the line, pixels from pa
};

TEST(DimensionText, StandsBetweenTheTicksOrBeyondTheNamedEnd) {
    const vistra::TextSize text{30.0, 15.0};  // "3.50" at 15 px
    // The section's left edge at x = 100 px, its top at y = 40, its bottom at y = 280 (40 cm); the covers'
    // line 24 px left of it (B = 4 cm), the depth's 48 px.
    const Fall faelle[] = {
        // top cover, (0, 40) to (0, 36.5) cm: 21 px long, the text below its end
        {"top cover", {76, 40}, {76, 61}, {100, 40}, -1, 21.0 + 3.0, 1e9},
        // bottom cover, (0, 3.5) to (0, 0) cm: the text above its start
        {"bottom cover", {76, 259}, {76, 280}, {100, 259}, 1, -1e9, -3.0},
        // depth, 240 px: the text between the ticks, centred
        {"depth", {52, 280}, {52, 40}, {100, 280}, 0, 0.0, 240.0},
    };
    for (const Fall& f : faelle) {
        const vistra::DimensionTextPlace p = vistra::PlaceDimensionText(f.pa, f.pb, f.p1, f.side, text);
        double vorne = 1e9, hinten = -1e9, links = 1e9, rechts = -1e9;
        for (const Pt c : p.corners) {
            vorne = std::min(vorne, Entlang(f.pa, f.pb, c));
            hinten = std::max(hinten, Entlang(f.pa, f.pb, c));
            links = std::min(links, Daneben(f.pa, f.pb, c));
            rechts = std::max(rechts, Daneben(f.pa, f.pb, c));
        }
        EXPECT_GE(vorne, f.vonMin - 1e-9) << f.name;
        EXPECT_LE(hinten, f.bisMax + 1e-9) << f.name;
        // As long as the text and as high, off the line by at least 2 px on one side.
        EXPECT_NEAR(hinten - vorne, text.width, 1e-9) << f.name;
        EXPECT_NEAR(rechts - links, text.height, 1e-9) << f.name;
        EXPECT_TRUE(links >= 2.0 - 1e-9 || rechts <= -2.0 + 1e-9)
            << f.name << ": " << links << ".." << rechts;
        if (f.side == 0) {
            EXPECT_NEAR(vorne + hinten, 240.0, 1e-9) << "centred";
        }
        EXPECT_EQ(p.beyond, f.side != 0) << f.name;
    }
}

}  // namespace
