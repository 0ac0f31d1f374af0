// Snapping a given point to the raster or to a registered target.
#include "graphics/fang_hilfe.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* name;
    double raster, fang;
    std::vector<std::array<double, 2>> ziele;
    double x, y;
    int art;
    double sx, sy;
};

TEST(FangHilfe, RasterTargetsAndTies) {
    const std::vector<Fall> faelle{
        {"raster rounds both coordinates", 0.5, 0.1, {}, 0.74, -0.26, CSnapHelper::kRaster, 0.5, -0.5},
        {"halves away from zero", 0.5, 0.1, {}, 0.25, -0.25, CSnapHelper::kRaster, 0.5, -0.5},
        {"target within one pitch beats the raster",
         0.5,
         0.5,
         {{1.0, 1.04}},
         1.0,
         1.0,
         CSnapHelper::kZiel,
         1.0,
         1.04},
        {"target farther than one pitch loses",
         0.3,
         0.5,
         {{1.45, 1.0}},
         1.0,
         1.0,
         CSnapHelper::kRaster,
         0.9,
         0.9},
        {"first of two equal targets",
         0.0,
         0.5,
         {{1.25, 1.0}, {0.75, 1.0}},
         1.0,
         1.0,
         CSnapHelper::kZiel,
         1.25,
         1.0},
        {"nearer target wins", 0.0, 0.5, {{1.3, 1.0}, {0.9, 1.0}}, 1.0, 1.0, CSnapHelper::kZiel, 0.9, 1.0},
        {"on the radius is outside", 0.0, 0.5, {{1.5, 1.0}}, 1.0, 1.0, CSnapHelper::kNichts, 1.0, 1.0},
        {"nothing: the point as given", 0.0, 0.1, {}, 0.123, -4.56, CSnapHelper::kNichts, 0.123, -4.56},
        {"one point in the model is a target too",
         0.0,
         0.2,
         {{2.0, 3.0}},
         2.1,
         3.05,
         CSnapHelper::kZiel,
         2.0,
         3.0},
        {"catch radius 0 switches targets off",
         0.0,
         0.0,
         {{2.0, 3.0}},
         2.0,
         3.0,
         CSnapHelper::kNichts,
         2.0,
         3.0},
    };
    for (const Fall& f : faelle) {
        CSnapHelper h;
        h.RemoveAll();
        for (const auto& z : f.ziele) h.AddPoint(z[0], z[1], CSnapHelper::kZiel);
        h.SetRaster(f.raster);
        h.SetFangradius(f.fang);
        double sx = 0.0, sy = 0.0;
        EXPECT_EQ(h.Snap(f.x, f.y, &sx, &sy), f.art) << f.name;
        EXPECT_NEAR(sx, f.sx, 1e-12) << f.name;
        EXPECT_NEAR(sy, f.sy, 1e-12) << f.name;
    }
    // Emptying resets the raster and the catch radius.
    CSnapHelper h;
    h.AddPoint(0, 0, 2);
    h.SetRaster(0.5);
    h.SetFangradius(1.0);
    h.RemoveAll();
    EXPECT_EQ(h.Anzahl(), 0u);
    EXPECT_EQ(h.Raster(), 0.0);
    EXPECT_EQ(h.Fangradius(), 0.1);
}

}  // namespace
