// Checks of the discrete-Kirchhoff quadrilateral against closed-form plate theory:
// rigid-body modes, constant-curvature patch tests, Kirchhoff solutions and thermal moments.

#include "fem/element/platten_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fem/element/knotengewichte.h"
#include "tests/fem/element/plate_fixture.h"

using fem::CPlattenElement;
using namespace plate_test;

namespace {

// Concrete slab: E = 30 000 MN/m², ν = 0.2, d = 25 cm, αT = 1e-5 1/K.
const Material kBeton = {3.0e7, 0.2, 0.25, 1.0e-5};

// Convex counter-clockwise elements: square, rectangle, parallelogram, general distorted shapes.
const std::vector<Corners> kFormen = {
    {0, 0, 1, 0, 1, 1, 0, 1},
    {2.0, 1.0, 3.5, 1.0, 3.5, 1.8, 2.0, 1.8},
    {0, 0, 2, 0, 2.6, 1.2, 0.6, 1.2},
    {0, 0, 2.0, 0.3, 2.4, 1.9, 0.4, 1.5},
    {-1.0, 0.5, 0.2, -0.4, 1.1, 0.9, -0.3, 1.7},
};

std::array<double, 78> Stiffness(CPlattenElement& el, const Corners& xy, const Material& m = kBeton) {
    std::array<double, 78> p{};
    EXPECT_EQ(el.CalcSteifigkeit(4, xy, m, p, 0), 0);
    return p;
}

std::array<double, 20> Forces(CPlattenElement& el, const Corners& xy, const std::array<double, 12>& u,
                              const Material& m = kBeton) {
    std::array<double, 20> f{};
    EXPECT_EQ(el.CalcSchnittgroessen(4, xy, m, u, 5, f), 0);
    return f;
}

double MaxAbs(const Dense& k) {
    double s = 0.0;
    for (const auto& r : k)
        for (double v : r) s = std::max(s, std::fabs(v));
    return s;
}

}  // namespace

TEST(PlattenElementKonstanten, PoolFollowsGaussAndSerendipityRules) {
    CPlattenElement el;
    const auto& art = el.ArtZeile(4);
    EXPECT_EQ(art[CPlattenElement::kArtKnoten], 4);
    EXPECT_EQ(art[CPlattenElement::kArtTyp], 1);
    const double g = 1.0 / std::sqrt(3.0);

    const auto& steif = el.SchemaZeile(art[CPlattenElement::kArtSchemaSteif]);
    const auto& temp = el.SchemaZeile(art[CPlattenElement::kArtSchemaTemp]);
    const auto& kraft = el.SchemaZeile(art[CPlattenElement::kArtSchemaKraft]);
    const auto& pool = el.Isokon();
    auto at = [&](int pos) { return pool[pos - 1]; };
    for (const auto* s : {&steif, &temp, &kraft}) {
        ASSERT_EQ((*s)[CPlattenElement::kSchemaPunkte], 4);
        ASSERT_LE((*s)[CPlattenElement::kSchemaGeometrie] + 31, CPlattenElement::kIsokonGroesse);
        for (int q = 0; q < 4; ++q) {
            double summe = 0.0, sxi = 0.0, seta = 0.0;
            for (int k = 0; k < 4; ++k) summe += at((*s)[CPlattenElement::kSchemaForm] + 4 * q + k);
            for (int p = 0; p < 8; ++p) {  // the serendipity functions are a partition of unity
                sxi += at((*s)[CPlattenElement::kSchemaInterpol] + 16 * q + 2 * p);
                seta += at((*s)[CPlattenElement::kSchemaInterpol] + 16 * q + 2 * p + 1);
            }
            EXPECT_NEAR(summe, 1.0, 1e-15);
            EXPECT_NEAR(sxi, 0.0, 1e-15);
            EXPECT_NEAR(seta, 0.0, 1e-15);
        }
    }
    // Gauss point 1 is (−1/√3, −1/√3) with weight 1: N1 = ¼(1 + 1/√3)², ∂N1/∂ξ = −¼(1 + 1/√3).
    EXPECT_DOUBLE_EQ(at(steif[CPlattenElement::kSchemaGewicht]), 1.0);
    EXPECT_NEAR(at(steif[CPlattenElement::kSchemaForm]), 0.25 * (1 + g) * (1 + g), 1e-15);
    EXPECT_NEAR(at(steif[CPlattenElement::kSchemaGeometrie]), -0.25 * (1 + g), 1e-15);
    // Gauss point 2 is (+1/√3, −1/√3): N2 = ¼(1 + 1/√3)².
    EXPECT_NEAR(at(steif[CPlattenElement::kSchemaForm] + 4 + 1), 0.25 * (1 + g) * (1 + g), 1e-15);
    // At corner 1 the serendipity corner function has ∂N/∂ξ = ∂N/∂η = −3/2, the edge-midpoint
    // function of edge 1–2 has ∂N/∂ξ = 2 and ∂N/∂η = 0, the one of edge 4–1 ∂N/∂ξ = 0 and ∂N/∂η = 2.
    const int ic = kraft[CPlattenElement::kSchemaInterpol];
    EXPECT_DOUBLE_EQ(at(ic), -1.5);
    EXPECT_DOUBLE_EQ(at(ic + 1), -1.5);
    EXPECT_DOUBLE_EQ(at(ic + 2), 2.0);
    EXPECT_DOUBLE_EQ(at(ic + 3), 0.0);
    EXPECT_DOUBLE_EQ(at(ic + 14), 0.0);
    EXPECT_DOUBLE_EQ(at(ic + 15), 2.0);
    EXPECT_DOUBLE_EQ(el.Drillfakt(), 1.0);
}

TEST(PlattenElementSteifigkeit, ThreeRigidBodyModesAndNinePositiveEigenvalues) {
    CPlattenElement el;
    for (const auto& xy : kFormen) {
        const Dense k = Unpack(Stiffness(el, xy));
        const double scale = MaxAbs(k);
        // Rigid motions w = 1, w = x, w = y and a rotation about an oblique axis through (0.3, −0.2).
        const std::vector<Field> rigid = {{{1}}, {{0, 1}}, {{0, 0, 1}}, {{0.2 + 0.3 * 0.6, -0.6, 0.8}}};
        for (const auto& f : rigid) {
            const auto u = Nodal(f, xy);
            const auto r = Multiply(k, std::vector<double>(u.begin(), u.end()));
            for (double v : r) EXPECT_NEAR(v, 0.0, 1e-9 * scale);
        }
        std::vector<double> ev = JacobiEigenvalues(k);
        std::sort(ev.begin(), ev.end());
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(ev[i], 0.0, 1e-10 * ev[11]);
        EXPECT_GT(ev[3], 1e-6 * ev[11]) << "a fourth zero-energy mode";
    }
}

TEST(PlattenElementSteifigkeit, IndependentOfCornerNumberingAndOfRotation) {
    CPlattenElement el;
    const Corners xy = kFormen[3];
    const Dense k = Unpack(Stiffness(el, xy));

    // Starting at corner 2: the same matrix with the node blocks renumbered.
    const Corners gedreht = {xy[2], xy[3], xy[4], xy[5], xy[6], xy[7], xy[0], xy[1]};
    const Dense k2 = Unpack(Stiffness(el, gedreht));
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b)
            EXPECT_NEAR(k2[a][b], k[(a + 3) % 12][(b + 3) % 12], 1e-9 * MaxAbs(k)) << a << "," << b;

    // Rotating the element by 35° rotates the slope vectors: K = Qᵀ·K'·Q.
    const double c = std::cos(0.61), s = std::sin(0.61);
    Corners r{};
    for (int n = 0; n < 4; ++n) {
        r[2 * n] = c * xy[2 * n] - s * xy[2 * n + 1];
        r[2 * n + 1] = s * xy[2 * n] + c * xy[2 * n + 1];
    }
    const Dense kr = Unpack(Stiffness(el, r));
    Dense q = Zeros(12);
    for (int n = 0; n < 4; ++n) {
        q[3 * n][3 * n] = 1.0;
        q[3 * n + 1][3 * n + 1] = c;
        q[3 * n + 1][3 * n + 2] = -s;
        q[3 * n + 2][3 * n + 1] = s;
        q[3 * n + 2][3 * n + 2] = c;
    }
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b) {
            double v = 0.0;
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j) v += q[i][a] * kr[i][j] * q[j][b];
            EXPECT_NEAR(v, k[a][b], 1e-9 * MaxAbs(k)) << a << "," << b;
        }
}

TEST(PlattenElementSteifigkeit, ConstantCurvatureEnergyIsExact) {
    // For w = x²/2 the bending energy of an element of area A is ½·D·A; for w = x·y it is
    // ½·A·2·D·(1 − ν)·1 = D·(1 − ν)·A (U = ½∫D[κxx² + κyy² + 2νκxxκyy + 2(1 − ν)κxy²]).
    CPlattenElement el;
    const double d = PlateD(kBeton), nu = kBeton[1];
    for (const auto& xy : kFormen) {
        double area = 0.0;
        for (int n = 0; n < 4; ++n)
            area += 0.5 * (xy[2 * n] * xy[(2 * n + 3) % 8] - xy[(2 * n + 2) % 8] * xy[2 * n + 1]);
        const Dense k = Unpack(Stiffness(el, xy));
        auto energy = [&](const Field& f) {
            const auto u = Nodal(f, xy);
            const auto ku = Multiply(k, std::vector<double>(u.begin(), u.end()));
            double e = 0.0;
            for (int i = 0; i < 12; ++i) e += 0.5 * u[i] * ku[i];
            return e;
        };
        EXPECT_NEAR(energy({{0, 0, 0, 0.5}}), 0.5 * d * area, 1e-9 * d * area);
        EXPECT_NEAR(energy({{0, 0, 0, 0, 1.0}}), d * (1 - nu) * area, 1e-9 * d * area);
        EXPECT_NEAR(energy({{0, 0, 0, 0.5, 0, 0.5}}), d * (1 + nu) * area, 1e-9 * d * area);
    }
}

TEST(PlattenElementSchnittgroessen, ConstantCurvatureGivesExactMomentsAtEveryCorner) {
    CPlattenElement el;
    const double d = PlateD(kBeton), nu = kBeton[1];
    struct Fall {
        Field w;
        double mxx, myy, mxy;
    };
    // m = −D·(κ + ν·κ_other), mxy = −D·(1 − ν)·∂²w/∂x∂y.
    const std::vector<Fall> faelle = {
        {{{0, 0, 0, 0.5}}, -d, -nu * d, 0.0},
        {{{0, 0, 0, 0, 0, 0.5}}, -nu * d, -d, 0.0},
        {{{0, 0, 0, 0, 1.0}}, 0.0, 0.0, -d * (1 - nu)},
        {{{1.0, 0.5, 1.0, 0.5, 0.5, 0.5}}, -d * (1 + nu), -d * (1 + nu), -0.5 * d * (1 - nu)},
        {{{1.0}}, 0.0, 0.0, 0.0},
    };
    for (const auto& xy : kFormen) {
        for (const auto& f : faelle) {
            const auto m = Forces(el, xy, Nodal(f.w, xy));
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(m[5 * k], f.mxx, 1e-9 * d);
                EXPECT_NEAR(m[5 * k + 1], f.myy, 1e-9 * d);
                EXPECT_NEAR(m[5 * k + 2], f.mxy, 1e-9 * d);
                EXPECT_NEAR(m[5 * k + 3], 0.0, 1e-9 * d);
                EXPECT_NEAR(m[5 * k + 4], 0.0, 1e-9 * d);
            }
        }
    }
}

TEST(PlattenElementSchnittgroessen, LinearMomentsGiveConstantShearOnRectangle) {
    // w = x³/6: mxx = −D·x, myy = −ν·D·x, so vx = ∂mxx/∂x = −D and vy = 0; w = y³/6 likewise.
    CPlattenElement el;
    const double d = PlateD(kBeton), nu = kBeton[1];
    const Corners xy = kFormen[1];
    const auto mx = Forces(el, xy, Nodal({{0, 0, 0, 0, 0, 0, 1.0 / 6.0}}, xy));
    const auto my = Forces(el, xy, Nodal({{0, 0, 0, 0, 0, 0, 0, 1.0 / 6.0}}, xy));
    for (int k = 0; k < 4; ++k) {
        const double x = xy[2 * k], y = xy[2 * k + 1];
        EXPECT_NEAR(mx[5 * k], -d * x, 1e-9 * d);
        EXPECT_NEAR(mx[5 * k + 1], -nu * d * x, 1e-9 * d);
        EXPECT_NEAR(mx[5 * k + 3], -d, 1e-9 * d);
        EXPECT_NEAR(mx[5 * k + 4], 0.0, 1e-9 * d);
        EXPECT_NEAR(my[5 * k + 1], -d * y, 1e-9 * d);
        EXPECT_NEAR(my[5 * k + 3], 0.0, 1e-9 * d);
        EXPECT_NEAR(my[5 * k + 4], -d, 1e-9 * d);
    }
}

TEST(PlattenElementSchnittgroessen, ShearIsTheBilinearGradientOfTheCornerMoments) {
    // Rectangle a × b: at corner 1 the bilinear functions have ∂N1/∂x = −1/a, ∂N2/∂x = 1/a,
    // ∂N1/∂y = −1/b, ∂N4/∂y = 1/b, so vx1 = (mxx2 − mxx1)/a + (mxy4 − mxy1)/b and
    // vy1 = (mxy2 − mxy1)/a + (myy4 − myy1)/b; at corner 3 likewise with corners 4, 3, 2.
    CPlattenElement el;
    const Corners xy = kFormen[1];
    const double a = 1.5, b = 0.8;
    // Any displacements will do; these give a twist that varies over the element.
    const std::array<double, 12> u = {0.01, 0.02,  -0.03, -0.02, 0.01, 0.04,
                                      0.03, -0.01, 0.02,  0.0,   0.05, -0.02};
    const auto m = Forces(el, xy, u);
    auto mxx = [&](int k) { return m[5 * (k - 1)]; };
    auto myy = [&](int k) { return m[5 * (k - 1) + 1]; };
    auto mxy = [&](int k) { return m[5 * (k - 1) + 2]; };
    const double tol = 1e-9 * PlateD(kBeton);
    ASSERT_GT(std::fabs(mxy(4) - mxy(1)), 1e3 * tol);
    EXPECT_NEAR(m[3], (mxx(2) - mxx(1)) / a + (mxy(4) - mxy(1)) / b, tol);
    EXPECT_NEAR(m[4], (mxy(2) - mxy(1)) / a + (myy(4) - myy(1)) / b, tol);
    EXPECT_NEAR(m[13], (mxx(3) - mxx(4)) / a + (mxy(3) - mxy(2)) / b, tol);
    EXPECT_NEAR(m[14], (mxy(3) - mxy(4)) / a + (myy(3) - myy(2)) / b, tol);
}

TEST(PlattenElementSchnittgroessen, StrideSpacesTheCornerBlocks) {
    CPlattenElement el;
    const Corners xy = kFormen[3];
    const auto u = Nodal({{0, 0, 0, 0.5}}, xy);
    std::vector<double> out(3 * 7 + 5, 99.0);
    ASSERT_EQ(el.CalcSchnittgroessen(4, xy, kBeton, u, 7, out), 0);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(out[7 * k], -PlateD(kBeton), 1e-6);
    EXPECT_EQ(out[5], 99.0);
    EXPECT_EQ(out[6], 99.0);
}

// Several cases of one element at once (the geometry worked out once) give every case exactly the
// forces and the code of its own call, on good and bad elements, with and without the soft twist.
TEST(PlattenElementSchnittgroessen, SeveralCasesAtOnceEqualTheSingleCalls) {
    std::vector<Corners> formen = kFormen;
    formen.push_back({0, 0, 0.4, 1.5, 2.4, 1.9, 2.0, 0.3});  // clockwise: code 2
    formen.push_back({0, 0, 0, 0, 2.4, 1.9, 0.4, 1.5});      // zero edge: code 1
    constexpr int kFaelle = 3;
    constexpr std::size_t kAbstand = 23;  // a case's output block, wider than its 3·6 + 5 values
    for (const double drill : {1.0, CPlattenElement::kDrillfaktWeich}) {
        CPlattenElement einzeln, mehrfach;
        einzeln.SetDrillfakt(drill);
        mehrfach.SetDrillfakt(drill);
        for (std::size_t f = 0; f < formen.size(); ++f) {
            SCOPED_TRACE(f);
            std::vector<double> u(12 * kFaelle);
            for (std::size_t i = 0; i < u.size(); ++i)
                u[i] = std::sin(1.7 * static_cast<double>(i + f) + drill);
            std::vector<double> alle(kAbstand * kFaelle, -7.0);
            const int code =
                mehrfach.CalcSchnittgroessen(4, formen[f], kBeton, u, kFaelle, 6, alle, kAbstand);
            for (int c = 0; c < kFaelle; ++c) {
                std::array<double, 12> uc{};
                std::copy_n(u.begin() + 12 * c, 12, uc.begin());
                std::vector<double> soll(3 * 6 + 5, -7.0);
                EXPECT_EQ(einzeln.CalcSchnittgroessen(4, formen[f], kBeton, uc, 6, soll), code);
                for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_EQ(alle[kAbstand * c + i], soll[i]) << c;
            }
            if (f < kFormen.size()) {
                EXPECT_EQ(code, 0);
            }
        }
    }
}

TEST(PlattenElementDrillweich, FactorScalesLambdaInStiffnessAndTwistInRecovery) {
    CPlattenElement el;
    el.SetDrillfakt(CPlattenElement::kDrillfaktWeich);
    const double e = kBeton[0], nu = kBeton[1], t = kBeton[2];
    const double d = PlateD(kBeton);
    const Corners xy = kFormen[3];
    double area = 0.0;
    for (int n = 0; n < 4; ++n)
        area += 0.5 * (xy[2 * n] * xy[(2 * n + 3) % 8] - xy[(2 * n + 2) % 8] * xy[2 * n + 1]);

    // Twist recovers as −0.01·D·(1 − ν); bending moments keep λ = ν·D.
    const auto twist = Forces(el, xy, Nodal({{0, 0, 0, 0, 1.0}}, xy));
    const auto bend = Forces(el, xy, Nodal({{0, 0, 0, 0.5}}, xy));
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(twist[5 * k + 2], -0.01 * d * (1 - nu), 1e-9 * d);
        EXPECT_NEAR(bend[5 * k], -d, 1e-9 * d);
        EXPECT_NEAR(bend[5 * k + 1], -nu * d, 1e-9 * d);
    }

    // Stiffness: energy of w = x²/2 is ½·A·(λ' + K1) with λ' = 0.01·E·ν·d³/(12(1 − ν)) and
    // K1 = E·d³/(12(1 + ν)); the twist energy D·(1 − ν)·A stays (μ unchanged).
    const Dense k = Unpack(Stiffness(el, xy));
    auto energy = [&](const Field& f) {
        const auto u = Nodal(f, xy);
        const auto ku = Multiply(k, std::vector<double>(u.begin(), u.end()));
        double s = 0.0;
        for (int i = 0; i < 12; ++i) s += 0.5 * u[i] * ku[i];
        return s;
    };
    const double lambda = 0.01 * e * nu * t * t * t / (12 * (1 - nu));
    const double k1 = e * t * t * t / (12 * (1 + nu));
    EXPECT_NEAR(energy({{0, 0, 0, 0.5}}), 0.5 * area * (lambda + k1), 1e-9 * d * area);
    EXPECT_NEAR(energy({{0, 0, 0, 0, 1.0}}), d * (1 - nu) * area, 1e-9 * d * area);

    // Init restores the factor 1.0.
    el.Init();
    EXPECT_EQ(el.Drillfakt(), 1.0);
    const auto twist1 = Forces(el, xy, Nodal({{0, 0, 0, 0, 1.0}}, xy));
    EXPECT_NEAR(twist1[2], -d * (1 - nu), 1e-9 * d);
}

TEST(PlattenElementFehler, BadGeometryOrKindGivesCodeAndLeavesOutputUntouched) {
    CPlattenElement el;
    const Corners ok = kFormen[3];
    const Corners uhrzeiger = {0, 0, 0.4, 1.5, 2.4, 1.9, 2.0, 0.3};
    const Corners nullkante = {0, 0, 0, 0, 2.4, 1.9, 0.4, 1.5};
    const Corners gerade = {0, 0, 1, 0, 2, 0, 1, 1};            // corner 2 on a straight edge 1–3
    const Corners einspringend = {0, 0, 2, 0, 0.5, 0.5, 0, 2};  // corner 3 re-entrant
    struct Fall {
        const char* name;
        int art;
        Corners xy;
        int steif, kraft, temp;
    };
    const std::vector<Fall> faelle = {
        {"clockwise", 4, uhrzeiger, 1, 2, 1},
        {"zero edge", 4, nullkante, 1, 1, 1},
        {"kind 3", 3, ok, 1, 1, 1},
        {"kind 5", 5, ok, 1, 1, 1},
        {"kind 0", 0, ok, 1, 1, 1},
        // det J positive at the Gauss points but not at a corner: the element folds or degenerates.
        {"straight angle", 4, gerade, 1, 2, 1},
        {"re-entrant", 4, einspringend, 1, 2, 1},
    };
    const auto u = Nodal({{0, 0, 0, 0.5}}, ok);
    const std::array<double, 4> temps = {1, 1, 1, 1};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::array<double, 78> p;
        p.fill(-7.0);
        EXPECT_EQ(el.CalcSteifigkeit(f.art, f.xy, kBeton, p, 0), f.steif);
        if (f.steif != 0) {
            EXPECT_TRUE(std::all_of(p.begin(), p.end(), [](double v) { return v == -7.0; }));
        }
        std::array<double, 20> m;
        m.fill(-7.0);
        EXPECT_EQ(el.CalcSchnittgroessen(f.art, f.xy, kBeton, u, 5, m), f.kraft);
        EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](double v) { return v == -7.0; }));
        std::array<double, 12> last;
        last.fill(-7.0);
        EXPECT_EQ(el.CalcTemperaturLast(f.art, f.xy, kBeton, temps, 1, last), f.temp);
        if (f.temp != 0) {
            EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](double v) { return v == -7.0; }));
        }
    }
    std::array<double, 20> m{};
    EXPECT_EQ(el.AddTemperaturMomente(5, kBeton, temps, 1, 5, m), 1);
    EXPECT_EQ(el.AddTemperaturMomente(0, kBeton, temps, 1, 5, m), 1);
    EXPECT_EQ(el.CalcSchnittgroessen(4, ok, kBeton, u, 5, std::span<double>(m.data(), 19)), 1)
        << "short output";
}

TEST(PlattenElementTemperatur, ZeroCoefficientChangesNothing) {
    CPlattenElement el;
    Material m = kBeton;
    m[3] = 0.0;
    const std::array<double, 4> temps = {10, 20, 30, 40};
    std::array<double, 12> last;
    last.fill(3.0);
    EXPECT_EQ(el.CalcTemperaturLast(4, kFormen[3], m, temps, 1, last), 0);
    EXPECT_TRUE(std::all_of(last.begin(), last.end(), [](double v) { return v == 3.0; }));
    std::array<double, 20> kraefte;
    kraefte.fill(3.0);
    EXPECT_EQ(el.AddTemperaturMomente(4, m, temps, 1, 5, kraefte), 0);
    EXPECT_TRUE(std::all_of(kraefte.begin(), kraefte.end(), [](double v) { return v == 3.0; }));
}

TEST(PlattenElementTemperatur, MomentsAddToBendingOnlyAndLoadsAdd) {
    CPlattenElement el;
    // mT = −E·d²·αT/(12(1 − ν)) = −3e7·0.0625·1e-5/9.6 = −1.953125 kNm/m per K.
    const double mT = -3.0e7 * 0.0625 * 1e-5 / (12 * 0.8);
    const std::array<double, 8> temps = {10, 0, 20, 0, 30, 0, 40, 0};  // stride 2
    std::array<double, 20> kraefte{};
    ASSERT_EQ(el.AddTemperaturMomente(4, kBeton, temps, 2, 5, kraefte), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(kraefte[5 * k], mT * 10 * (k + 1), 1e-12);
        EXPECT_NEAR(kraefte[5 * k + 1], mT * 10 * (k + 1), 1e-12);
        EXPECT_EQ(kraefte[5 * k + 2], 0.0);
        EXPECT_EQ(kraefte[5 * k + 3], 0.0);
        EXPECT_EQ(kraefte[5 * k + 4], 0.0);
    }
    // The load vector is added, is self-equilibrated (no work in a rigid motion) and scales with ΔT.
    const std::array<double, 4> eins = {1, 1, 1, 1};
    std::array<double, 12> f1{}, f2{};
    ASSERT_EQ(el.CalcTemperaturLast(4, kFormen[3], kBeton, eins, 1, f1), 0);
    ASSERT_EQ(el.CalcTemperaturLast(4, kFormen[3], kBeton, eins, 1, f2), 0);
    ASSERT_EQ(el.CalcTemperaturLast(4, kFormen[3], kBeton, eins, 1, f2), 0);
    for (const Field& r : {Field{{1}}, Field{{0, 1}}, Field{{0, 0, 1}}}) {
        const auto u = Nodal(r, kFormen[3]);
        double work = 0.0;
        for (int i = 0; i < 12; ++i) work += u[i] * f1[i];
        EXPECT_NEAR(work, 0.0, 1e-9);
    }
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(f2[i], 2 * f1[i], 1e-12);
}

namespace {

// The distorted five-element patch: rectangle 0.24 × 0.12 with four inner nodes.
Mesh FuenfElementPatch() {
    Mesh m;
    m.x = {0.0, 0.24, 0.24, 0.0, 0.04, 0.18, 0.16, 0.08};
    m.y = {0.0, 0.0, 0.12, 0.12, 0.02, 0.03, 0.08, 0.08};
    m.elements = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
    return m;
}

}  // namespace

TEST(PlattenElementPatch, DistortedPatchReproducesConstantMoments) {
    CPlattenElement el;
    const Material m = {1.0e6, 0.25, 0.001, 0.0};
    const double d = PlateD(m), nu = m[1];
    const Mesh patch = FuenfElementPatch();
    Dense k;
    ASSERT_TRUE(patch.Assemble(el, m, k));
    struct Fall {
        Field w;
        double mxx, myy, mxy;
    };
    const std::vector<Fall> faelle = {
        {{{0, 0, 0, 0.5}}, -d, -nu * d, 0.0},
        {{{0, 0, 0, 0, 0, 0.5}}, -nu * d, -d, 0.0},
        {{{0, 0, 0, 0, 1.0}}, 0.0, 0.0, -d * (1 - nu)},
        // w = (1 + x + 2y + x² + xy + y²)/2: κxx = κyy = 1, ∂²w/∂x∂y = 1/2.
        {{{0.5, 0.5, 1.0, 0.5, 0.5, 0.5}}, -d * (1 + nu), -d * (1 + nu), -0.5 * d * (1 - nu)},
    };
    for (const auto& f : faelle) {
        // Boundary nodes 0..3 prescribed from the exact field; the inner nodes are solved for.
        std::vector<double> u(patch.Dofs(), 0.0);
        std::vector<bool> fixed(patch.Dofs(), false);
        for (int n = 0; n < 4; ++n) {
            u[3 * n] = f.w.w(patch.x[n], patch.y[n]);
            u[3 * n + 1] = f.w.wx(patch.x[n], patch.y[n]);
            u[3 * n + 2] = f.w.wy(patch.x[n], patch.y[n]);
            fixed[3 * n] = fixed[3 * n + 1] = fixed[3 * n + 2] = true;
        }
        const auto sol = SolveWithPrescribed(k, std::vector<double>(patch.Dofs(), 0.0), fixed, u);
        for (int n = 4; n < 8; ++n) {
            EXPECT_NEAR(sol[3 * n], f.w.w(patch.x[n], patch.y[n]), 1e-10);
            EXPECT_NEAR(sol[3 * n + 1], f.w.wx(patch.x[n], patch.y[n]), 1e-9);
            EXPECT_NEAR(sol[3 * n + 2], f.w.wy(patch.x[n], patch.y[n]), 1e-9);
        }
        for (const auto& e : patch.elements) {
            std::array<double, 12> ue{};
            for (int a = 0; a < 12; ++a) ue[a] = sol[3 * e[a / 3] + a % 3];
            const auto mm = Forces(el, patch.CornersOf(e), ue, m);
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(mm[5 * c], f.mxx, 1e-7 * d);
                EXPECT_NEAR(mm[5 * c + 1], f.myy, 1e-7 * d);
                EXPECT_NEAR(mm[5 * c + 2], f.mxy, 1e-7 * d);
                EXPECT_NEAR(mm[5 * c + 3], 0.0, 1e-5 * d);
                EXPECT_NEAR(mm[5 * c + 4], 0.0, 1e-5 * d);
            }
        }
    }
}

TEST(PlattenElementTemperatur, FreePatchCurvesWithoutMomentAndClampedPatchGetsRestraintMoment) {
    // Uniform gradient ΔT (bottom minus top) on the distorted patch.
    // Free: curvature κ = −αT·ΔT/d in both directions, total moments zero.
    // Clamped: no deflection, m = mT·ΔT = −E·d²·αT·ΔT/(12(1 − ν)).
    CPlattenElement el;
    const Material m = {3.0e7, 0.2, 0.2, 1.0e-5};
    const double dT = 15.0;
    const Mesh patch = FuenfElementPatch();
    Dense k;
    ASSERT_TRUE(patch.Assemble(el, m, k));
    std::vector<double> f(patch.Dofs(), 0.0);
    const std::array<double, 4> temps = {dT, dT, dT, dT};
    for (const auto& e : patch.elements) {
        std::array<double, 12> fe{};
        ASSERT_EQ(el.CalcTemperaturLast(4, patch.CornersOf(e), m, temps, 1, fe), 0);
        for (int a = 0; a < 12; ++a) f[3 * e[a / 3] + a % 3] += fe[a];
    }
    const double kappa = -m[3] * dT / m[2];
    const double mRestraint = -m[0] * m[2] * m[2] * m[3] * dT / (12 * (1 - m[1]));
    EXPECT_NEAR(mRestraint, -3.0e7 * 0.04 * 1e-5 * 15 / 9.6, 1e-9);  // −18.75 kNm/m

    auto check = [&](const std::vector<double>& sol, double expectMoment) {
        for (const auto& e : patch.elements) {
            std::array<double, 12> ue{};
            for (int a = 0; a < 12; ++a) ue[a] = sol[3 * e[a / 3] + a % 3];
            auto mm = Forces(el, patch.CornersOf(e), ue, m);
            ASSERT_EQ(el.AddTemperaturMomente(4, m, temps, 1, 5, mm), 0);
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(mm[5 * c], expectMoment, 1e-8 * std::fabs(mRestraint));
                EXPECT_NEAR(mm[5 * c + 1], expectMoment, 1e-8 * std::fabs(mRestraint));
                EXPECT_NEAR(mm[5 * c + 2], 0.0, 1e-8 * std::fabs(mRestraint));
            }
        }
    };

    // Free: three DOFs suppress the rigid motions (w at nodes 0 and 1, w at node 3).
    {
        std::vector<bool> fixed(patch.Dofs(), false);
        fixed[0] = fixed[3] = fixed[9] = true;
        const auto sol = SolveWithPrescribed(k, f, fixed, std::vector<double>(patch.Dofs(), 0.0));
        // w = κ/2·(x² + y²) + rigid part: check the curvature through the slopes' differences.
        for (int n = 1; n < 8; ++n) {
            EXPECT_NEAR(sol[3 * n + 1] - sol[1], kappa * (patch.x[n] - patch.x[0]), 1e-9);
            EXPECT_NEAR(sol[3 * n + 2] - sol[2], kappa * (patch.y[n] - patch.y[0]), 1e-9);
        }
        check(sol, 0.0);
    }
    // Clamped boundary: the inner nodes stay at rest.
    {
        std::vector<bool> fixed(patch.Dofs(), false);
        for (int i = 0; i < 12; ++i) fixed[i] = true;
        const auto sol = SolveWithPrescribed(k, f, fixed, std::vector<double>(patch.Dofs(), 0.0));
        for (double v : sol) EXPECT_NEAR(v, 0.0, 1e-12);
        check(sol, mRestraint);
    }
}

namespace {

// Simply supported square plate a × a on an n × n mesh under uniform load q; returns the centre
// deflection and the centre moment mxx (mean of the four elements at the centre).
struct Platte {
    double w, mxx;
};

Platte SimplySupportedSquare(int n, const Material& m, double a, double q, bool hard) {
    CPlattenElement el;
    Mesh mesh;
    const double h = a / n;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            mesh.x.push_back(i * h);
            mesh.y.push_back(j * h);
        }
    auto node = [n](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            mesh.elements.push_back({node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)});
    Dense k;
    EXPECT_TRUE(mesh.Assemble(el, m, k));
    // Uniform load as the slab's area loads are spread: weights of the centroid times the area.
    std::vector<double> f(mesh.Dofs(), 0.0);
    for (const auto& e : mesh.elements) {
        const Corners c = mesh.CornersOf(e);
        const double xs[4] = {c[0], c[2], c[4], c[6]}, ys[4] = {c[1], c[3], c[5], c[7]};
        double w[4] = {};
        EXPECT_EQ(fem::RechneKnotengewichte(0.25 * (xs[0] + xs[1] + xs[2] + xs[3]),
                                            0.25 * (ys[0] + ys[1] + ys[2] + ys[3]), xs, ys, w, 4),
                  1);
        for (int c4 = 0; c4 < 4; ++c4) f[3 * e[c4]] += q * w[c4] * h * h;
    }
    std::vector<bool> fixed(mesh.Dofs(), false);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const int p = node(i, j);
            if (i == 0 || i == n || j == 0 || j == n) fixed[3 * p] = true;
            if (hard && (j == 0 || j == n)) fixed[3 * p + 1] = true;  // slope along the edge
            if (hard && (i == 0 || i == n)) fixed[3 * p + 2] = true;
        }
    const auto u = SolveWithPrescribed(k, f, fixed, std::vector<double>(mesh.Dofs(), 0.0));
    const int mitte = node(n / 2, n / 2);
    double mxx = 0.0;
    for (const auto& e : mesh.elements) {
        for (int c = 0; c < 4; ++c) {
            if (e[c] != mitte) continue;
            std::array<double, 12> ue{};
            for (int a2 = 0; a2 < 12; ++a2) ue[a2] = u[3 * e[a2 / 3] + a2 % 3];
            mxx += 0.25 * Forces(el, mesh.CornersOf(e), ue, m)[5 * c];
        }
    }
    return {u[3 * mitte], mxx};
}

}  // namespace

TEST(PlattenElementNetz, SimplySupportedSquareConvergesToKirchhoffSolution) {
    // Navier series for the simply supported square plate under uniform load (ν = 0.3):
    // w_max = 0.00406·q·a⁴/D, mx,max = 0.0479·q·a² (Timoshenko & Woinowsky-Krieger, Table 8).
    const Material m = {3.0e7, 0.3, 0.2, 0.0};
    const double a = 6.0, q = 10.0, d = PlateD(m);
    const double wRef = 0.00406235 * q * a * a * a * a / d;
    const double mRef = 0.0479 * q * a * a;
    const Platte grob = SimplySupportedSquare(4, m, a, q, true);
    const Platte fein = SimplySupportedSquare(8, m, a, q, true);
    // 8 × 8 elements: deflection within 0.2 %, moment within 1.5 % (the table value has three digits).
    EXPECT_NEAR(fein.w, wRef, 0.002 * wRef);
    EXPECT_NEAR(fein.mxx, mRef, 0.015 * mRef);
    EXPECT_LT(std::fabs(fein.w - wRef), std::fabs(grob.w - wRef));
    EXPECT_LT(std::fabs(fein.mxx - mRef), std::fabs(grob.mxx - mRef));
    // Only w held on the edges: the same Kirchhoff limit.
    const Platte weich = SimplySupportedSquare(8, m, a, q, false);
    EXPECT_NEAR(weich.w, wRef, 0.005 * wRef);
}

TEST(PlattenElementTrace, StiffnessTraceWritesItsMatricesAndKeepsTheResult) {
    CPlattenElement el;
    const auto ohne = Stiffness(el, kFormen[3]);
    std::FILE* datei = std::tmpfile();
    ASSERT_NE(datei, nullptr);
    el.SetTrace(datei);
    const auto mit = Stiffness(el, kFormen[3]);
    el.SetTrace(nullptr);
    EXPECT_EQ(ohne, mit);
    std::rewind(datei);
    std::string text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, datei)) text.append(buf, n);
    std::fclose(datei);
    for (const char* titel :
         {"(i=0) ia = ", "****** m_gabl: Ableitungen *****", " m_isokon[ic] = ", "****** m_ifakt *****",
          "****** iso110: Ableitungen *****", "****** Biegung *****", "******* iso120 ********",
          "nkoor = 2 nknot = 8 nfwkn = 2 fw1 = 1", "(i!=j) l = ", "****** ihilf *****", "****** matrix *****",
          "****** Steifigkeitsmatrix ***** nzeil = 12"})
        EXPECT_NE(text.find(titel), std::string::npos) << titel;
}
