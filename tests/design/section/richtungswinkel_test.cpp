// The direction angle answers zero arguments itself: it must give the library's atan2 to the
// last bit (signed zeros and the rounded pi included), and pi / 2 for the pair (0, 0).
#include "design/section/richtungswinkel.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// Values the compiler cannot fold: both sides must call the library at run time.
double Laufzeit(double v) {
    volatile double w = v;
    return w;
}

TEST(Richtungswinkel, GleichDerBibliothekBisAufsBit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double klein = std::numeric_limits<double>::denorm_min();
    const double werte[] = {0.0,   -0.0, klein, -klein, 1e-300, -1e-300, 0.75,
                            -0.75, 3.0,  -3.0,  1e300,  -1e300, inf,     -inf};
    for (double y : werte) {
        for (double x : werte) {
            if (y == 0.0 && x == 0.0) continue;
            EXPECT_EQ(Bits(design::Richtungswinkel(Laufzeit(y), Laufzeit(x))),
                      Bits(std::atan2(Laufzeit(y), Laufzeit(x))))
                << "y = " << y << ", x = " << x;
        }
    }
}

TEST(Richtungswinkel, NullpaarUndNaN) {
    for (double y : {0.0, -0.0})
        for (double x : {0.0, -0.0})
            EXPECT_EQ(Bits(design::Richtungswinkel(y, x)), Bits(std::numbers::pi / 2.0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {0.0, -0.0, 1.0, -1.0, nan}) {
        EXPECT_TRUE(std::isnan(design::Richtungswinkel(v, nan)));
        EXPECT_TRUE(std::isnan(design::Richtungswinkel(nan, v)));
    }
}

}  // namespace
