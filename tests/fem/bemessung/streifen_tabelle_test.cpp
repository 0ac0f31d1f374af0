// Bending design of a slab strip under moment and axial force, per design code, against values
// worked out by hand. The section core finds the ratio whose safety is 1 within its iteration
// tolerance (|gamma - 1| < 1e-4), so the areas agree with the hand values to about 1e-3.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "design/material/bem_norm.h"
#include "design/section/stb3d.h"
#include "tests/design/section/querschnitt_fixture.h"

namespace design {
namespace {

using namespace design::test;

// Strip b = 1.0 m, h = 0.28 m, bottom bars at d = 0.25 m (designed, group 2), top bars of
// negligible area. Steel B500 (fyd = 434.78 N/mm², eps_su = 25 per mille), concrete
// parabola-rectangle with eps_cu2 = 3.5 per mille.
//
// Hand values (domain 3: concrete at -3.5, steel yielding; N tension positive, M sagging):
//   Ms = M - N zs with zs = d - h/2 = 0.11 m (moment about the bars),
//   mu = Ms / (b d² fcd) = alpha_R xi (1 - k_a xi), alpha_R = 17/21, k_a = 99/238  ->  xi,
//   As = (alpha_R xi b d fcd + N) / fyd,  checked: eps_s = 3.5 (1 - xi) / xi within 2.17 ... 25,
//   As above the code's minimum ratio (0.2 % of b h for EN 1992-1-1, 0.4 % for the others).
struct Fall {
    int norm;
    double fcd;  // kN/m²
    double M;    // kNm/m
    double N;    // kN/m
    double as;   // cm²/m by hand
};
constexpr Fall kFaelle[] = {
    // code            fcd      M      N       As      (mu, xi, eps_s)
    {NORM_EC2, 20000.0, 150.0, 0.0, 14.7755},           // 0.12000, 0.15871, 18.55
    {NORM_EC2, 20000.0, 150.0, -200.0, 12.5361},        // 0.13760, 0.18407, 15.51
    {NORM_EC2, 20000.0, 150.0, 100.0, 15.9164},         // 0.11120, 0.14626, 20.43
    {NORM_EC2, 20000.0, 220.0, -400.0, 18.5218},        // 0.21120, 0.29778, 8.25
    {NORM_EC2_NA_DE, 17000.0, 160.0, -100.0, 15.0064},  // 0.16094, 0.21871, 12.50
    {NORM_EC2_NA_DE, 17000.0, 140.0, 100.0, 15.0183},   // 0.12141, 0.16072, 18.28
    {NORM_DIN1045_1, 17000.0, 200.0, 0.0, 20.6392},     // 0.18824, 0.26082, 9.92
    {NORM_SIA262, 20000.0, 180.0, -150.0, 16.3861},     // 0.15720, 0.21307, 12.93
};

TEST(Streifenbemessung, MomentAndAxialForcePerCodeAgainstHandValues) {
    for (const Fall& f : kFaelle) {
        CSTB3D q;
        ASSERT_EQ(BaueRechteck(
                      q, 100, 28,
                      {{-45, -3, 1.13e-4, 2}, {45, -3, 1.13e-4, 2}, {-45, -25, 1e-9, 1}, {45, -25, 1e-9, 1}},
                      Beton(f.fcd)),
                  0);
        q.SetzeNorm(f.norm);
        ASSERT_EQ(q.stbm3d(4, kParameter, Last(f.N, f.M, 0.0)), STB_OK) << f.norm << " " << f.M << " " << f.N;
        std::array<double, 5> as;
        const int bild = q.AsBewehrung(as);
        ASSERT_EQ(bild, 1) << f.norm << " " << f.M << " " << f.N;
        EXPECT_NEAR(as[1], f.as, 1e-3 * f.as) << f.norm << " " << f.M << " " << f.N;
        EXPECT_NEAR(q.ErgebnisBlock()[12], 1.0, 1e-4);
        EXPECT_NEAR(q.Eps1b(), -3.5, 1e-3);
    }
}

// The same strip designed twice in one object, and after designs of other forces, gives the
// same areas to the last bit: what the core keeps between designs changes no result.
TEST(Streifenbemessung, KeptStatesChangeNoResult) {
    auto bemesse = [](CSTB3D& q, const Fall& f) {
        EXPECT_EQ(BaueRechteck(
                      q, 100, 28,
                      {{-45, -3, 1.13e-4, 2}, {45, -3, 1.13e-4, 2}, {-45, -25, 1e-9, 1}, {45, -25, 1e-9, 1}},
                      Beton(f.fcd)),
                  0);
        q.SetzeNorm(f.norm);
        EXPECT_EQ(q.stbm3d(4, kParameter, Last(f.N, f.M, 0.0)), STB_OK);
        std::array<double, 5> as;
        q.AsBewehrung(as);
        return as[1];
    };
    CSTB3D geteilt;
    for (const Fall& f : kFaelle) bemesse(geteilt, f);
    for (const Fall& f : kFaelle) {
        CSTB3D frisch;
        const double a = bemesse(frisch, f);
        EXPECT_EQ(bemesse(geteilt, f), a) << f.norm << " " << f.M << " " << f.N;
        EXPECT_EQ(bemesse(geteilt, f), a) << f.norm << " " << f.M << " " << f.N;
    }
}

}  // namespace
}  // namespace design
