// Beam element: stiffness rows, the bending-stiffness percentage, the transformation into the
// plate's DOFs, degenerate elements, and whole beams against Euler–Bernoulli beam theory.

#include "fem/beam/balken_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>

#include "fem/beam/balken_elemente.h"
#include "fem/beam/balken_schnittgroessen.h"
#include "tests/fem/beam/balken_fixture.h"

namespace {

using namespace fem;
using balken_test::System;

BalkenQuerschnitt Querschnitt(double E, double Iz, double iyFakt) {
    BalkenQuerschnitt q;
    q.Emod = E;
    q.Gmod = E / 2.4;
    q.IzA = q.IzE = Iz;
    q.ItA = q.ItE = 2.0 * Iz;
    q.IyFakt = iyFakt;
    q.Hoehe = 0.5;
    q.alfat = 1e-5;
    return q;
}

// Element (0, 0)–(2, 0), E = 3e7 kN/m², Iz = 0.001 m⁴: E·Iz = 30000 kNm², scaled by IyFakt / 100.
// Rows 0 and 1 of the Euler–Bernoulli stiffness: 12EI/L³, 6EI/L², 0, −12EI/L³, 6EI/L², 0 and
// 6EI/L², 4EI/L, 0, −6EI/L², 2EI/L, 0; with EI = 30000 and L = 2: 45000, 45000, 60000, 30000.
TEST(BalkenSteifigkeit, LocalRowsReadIyFaktAsPercentage) {
    struct Fall {
        double iyFakt;
        double faktor;  // expected share of E·Iz
    };
    const Fall faelle[] = {
        {100.0, 1.0},  // the default: full stiffness
        {1.0, 0.01},   // 1 %
        {50.0, 0.5},   // a cracked beam at half stiffness
        {0.5, 1.0},    // below 1 %: counts as 100 %
        {-0.5, 1.0},   // likewise by magnitude
        {0.0, 1.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.iyFakt);
        auto q = Querschnitt(3e7, 0.001, f.iyFakt);
        BalkenMatrix K{}, R{};
        ASSERT_EQ(SteifigkeitBalken(q, 0, 0, 2, 0, false, K, R, nullptr), 0);
        EXPECT_DOUBLE_EQ(q.Laenge, 2.0);
        const double s = f.faktor;
        const double row0[6] = {45000 * s, 45000 * s, 0, -45000 * s, 45000 * s, 0};
        const double row1[6] = {45000 * s, 60000 * s, 0, -45000 * s, 30000 * s, 0};
        for (std::size_t j = 0; j < 6; ++j) {
            EXPECT_NEAR(K[j], row0[j], 1e-9 * 45000) << "row 0 col " << j;
            EXPECT_NEAR(K[6 + j], row1[j], 1e-9 * 45000) << "row 1 col " << j;
        }
        // Symmetric, and the bending rows carry no torsion.
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(K[i * 6 + j], K[j * 6 + i]);
    }
}

// Torsion: G·It/L with the flag, else the constant 0.1 whatever the length and section.
TEST(BalkenSteifigkeit, TorsionConstantOrGItOverL) {
    for (const double L : {2.0, 7.0}) {
        auto q = Querschnitt(3e7, 0.004, 100);
        BalkenMatrix K{}, R{};
        ASSERT_EQ(SteifigkeitBalken(q, 1, 1, 1 + L, 1, false, K, R, nullptr), 0);
        EXPECT_DOUBLE_EQ(K[2 * 6 + 2], 0.1);
        EXPECT_DOUBLE_EQ(K[2 * 6 + 5], -0.1);
        ASSERT_EQ(SteifigkeitBalken(q, 1, 1, 1 + L, 1, true, K, R, nullptr), 0);
        const double GT = 3e7 / 2.4 * 0.008 / L;
        EXPECT_NEAR(K[2 * 6 + 2], GT, 1e-9 * GT);
        EXPECT_NEAR(K[5 * 6 + 2], -GT, 1e-9 * GT);
    }
}

// u_global = R·u_local with local (w, θ along the axis, θ across it). Along x R is the identity;
// along y the slope along the axis is βy and the slope across it is −βx.
TEST(BalkenDrehmatrix, AlongXIdentityAlongYSwapsSlopes) {
    BalkenMatrix R{};
    ASSERT_DOUBLE_EQ(DrehmatrixBalken(0, 0, 3, 0, R), 3.0);
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(R[i * 6 + j], i == j ? 1.0 : 0.0);

    ASSERT_DOUBLE_EQ(DrehmatrixBalken(1, 1, 1, 3, R), 2.0);
    auto global = [&](const BalkenVektor& ul) {
        BalkenVektor ug{};
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t k = 0; k < 6; ++k) ug[i] += R[i * 6 + k] * ul[k];
        return ug;
    };
    const auto biegung = global({0, 1, 0, 0, 0, 0});  // unit slope along the axis at node 1
    EXPECT_NEAR(biegung[1], 0.0, 1e-15);
    EXPECT_NEAR(biegung[2], 1.0, 1e-15);
    const auto drillung = global({0, 0, 0, 0, 0, 1});  // unit slope across the axis at node 2
    EXPECT_NEAR(drillung[4], -1.0, 1e-15);
    EXPECT_NEAR(drillung[5], 0.0, 1e-15);
}

// Any direction in space gives an orthonormal T' (a vertical element included).
TEST(BalkenDrehmatrix, OrthonormalInEveryDirection) {
    const std::array<std::array<double, 3>, 4> richtungen{
        {{1, 2, 0}, {0.3, -0.2, 0.9}, {0, 0, 2}, {0, 0, -1}}};
    for (const auto& d : richtungen) {
        BalkenMatrix R{};
        std::array<double, 9> t{};
        const double L = DrehmatrixBalken({0, 0, 0}, d, R, &t);
        EXPECT_NEAR(L, std::hypot(d[0], d[1], d[2]), 1e-14);
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) {
                double s = 0;
                for (std::size_t k = 0; k < 3; ++k) s += t[k * 3 + i] * t[k * 3 + j];
                EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
            }
        // The local axis (column 1 of T', (z, x, y) order) is the element's direction.
        EXPECT_NEAR(t[3 * 1 + 1], d[0] / L, 1e-14);
        EXPECT_NEAR(t[3 * 2 + 1], d[1] / L, 1e-14);
        EXPECT_NEAR(t[3 * 0 + 1], d[2] / L, 1e-14);
    }
}

// An element at 30°: rigid-body motions of the plate (w = 1, w = x, w = y) cause no forces in
// the global packed stiffness.
TEST(BalkenSteifigkeit, GlobalStiffnessFreeOfRigidBodyForces) {
    const double ax = 0.5, ay = 0.25, bx = ax + 3 * std::cos(std::numbers::pi / 6), by = ay + 1.5;
    auto q = Querschnitt(3e7, 0.002, 100);
    BalkenMatrix K{}, R{};
    BalkenGepackt p{};
    ASSERT_EQ(SteifigkeitBalken(q, ax, ay, bx, by, true, K, R, &p), 0);
    BalkenMatrix G{};
    for (std::size_t i = 0, k = 0; i < 6; ++i)
        for (std::size_t j = i; j < 6; ++j, ++k) G[i * 6 + j] = G[j * 6 + i] = p[k];
    const BalkenVektor modi[3] = {{1, 0, 0, 1, 0, 0}, {ax, 1, 0, bx, 1, 0}, {ay, 0, 1, by, 0, 1}};
    for (const auto& u : modi)
        for (std::size_t i = 0; i < 6; ++i) {
            double f = 0;
            for (std::size_t j = 0; j < 6; ++j) f += G[i * 6 + j] * u[j];
            EXPECT_NEAR(f, 0.0, 1e-9 * 3e7 * 0.002);
        }
}

TEST(BalkenSteifigkeit, ZeroLengthElementWritesNothing) {
    auto q = Querschnitt(3e7, 0.001, 100);
    BalkenMatrix K{}, R{};
    K.fill(7.0);
    R.fill(7.0);
    BalkenGepackt p{};
    p.fill(7.0);
    BalkenVektor v{};
    v.fill(7.0);
    EXPECT_EQ(SteifigkeitBalken(q, 1, 1, 1 + 5e-7, 1 + 5e-7, false, K, R, &p), -1);  // |d|² = 5e-13
    EXPECT_EQ(TemperaturlastBalken(q, 1, 1, 1, 1, true, v), -1);
    for (double x : K) EXPECT_EQ(x, 7.0);
    for (double x : R) EXPECT_EQ(x, 7.0);
    for (double x : p) EXPECT_EQ(x, 7.0);
    for (double x : v) EXPECT_EQ(x, 7.0);
}

// A record whose last two nodes coincide: the element is skipped with a message naming the beam
// and its line, keeps its place in the running count, and leaves the last node's results alone.
TEST(BalkenElemente, ZeroLengthElementSkippedWithMessage) {
    CKelfData model;
    balken_test::BaueKette(model, 0, 0, 0, 4, 2);
    model.FEKnoten[2].x = model.FEKnoten[1].x;
    CKelfBalken b;
    b.Nummer = 7;
    b.Liste = "3,1";
    model.Balken.AddTail(b);
    balken_test::Fuege(model, balken_test::Balken({0, 1, 2}, 3e7, 0.001, 100, 0.5));
    model.BalkenErgebnisse[0].vArray.assign(3, -99.0);

    const auto a = BalkenElementeAufstellen(model, model, balken_test::Linien(model));
    ASSERT_FALSE(a.NetzFehler);
    ASSERT_EQ(a.Elemente.size(), 2u);
    EXPECT_TRUE(a.Elemente[0].Aktiv);
    EXPECT_FALSE(a.Elemente[1].Aktiv);
    ASSERT_EQ(a.Meldungen.size(), 1u);
    EXPECT_NE(a.Meldungen[0].find("Balken 7 auf Linie 1"), std::string::npos) << a.Meldungen[0];
    EXPECT_NE(a.Meldungen[0].find("Länge 0"), std::string::npos);

    const std::vector<double> u{0, 0, 0, 0.01, 0, 0, 0.02, 0, 0};
    BalkenRueckrechnung(model, balken_test::Linien(model), a.Elemente, u, 0, {});
    EXPECT_DOUBLE_EQ(model.BalkenErgebnisse[0].vArray[0], 0.0);
    EXPECT_DOUBLE_EQ(model.BalkenErgebnisse[0].vArray[1], 0.01);
    EXPECT_DOUBLE_EQ(model.BalkenErgebnisse[0].vArray[2], -99.0);

    model.BalkenKnoten[0].KnotenArray = {0, 5};
    EXPECT_TRUE(BalkenElementeAufstellen(model, model, balken_test::Linien(model)).NetzFehler);
}

// ---- whole beams against beam theory -------------------------------------------------------

constexpr double kE = 3e7;     // kN/m²
constexpr double kIz = 0.002;  // m⁴
constexpr double kEI = kE * kIz;
constexpr double kL = 4.0;
constexpr int kN = 4;  // elements

struct Balkenmodell {
    CKelfData model;
    BalkenAufstellung a;
    System sys{kN + 1};

    Balkenmodell(double phi, double iyFakt, double hoehe = 0.5, bool torsion = false) {
        balken_test::BaueKette(model, 0, 0, phi, kL, kN);
        balken_test::Fuege(model, balken_test::Balken({0, 1, 2, 3, 4}, kE, kIz, iyFakt, hoehe));
        model.BalkenErgebnisse[0].Torsion = torsion ? 1 : 0;
        a = BalkenElementeAufstellen(model, model, balken_test::Linien(model));
        sys.AddiereBalken(a.Elemente);
    }
    void Temperatur(double dT) {
        for (const auto& e : a.Elemente) {
            const auto lm = BalkenLokalisierung(e);
            for (std::size_t i = 0; i < 6; ++i)
                sys.F[static_cast<std::size_t>(lm[i] - 1)] += dT * e.Temperatur[i];
        }
    }
    std::vector<double> Loese(std::vector<double> dT = {}) {
        auto u = sys.Loese();
        BalkenRueckrechnung(model, balken_test::Linien(model), a.Elemente, u, 0, dT);
        return u;
    }
    const CKelfBalkenErgebnis& rec() const { return model.BalkenErgebnisse[0]; }
};

// Cantilever at 30°, clamped at node 0, P = 10 kN at the tip: w = PL³/(3EI), slope along the
// axis PL²/(2EI), M(s) = −P·(L − s) (hogging), shear −P throughout (the first end's F0).
TEST(BalkenTheorie, CantileverTipLoad) {
    const double phi = std::numbers::pi / 6, P = 10.0;
    Balkenmodell m(phi, 100);
    for (std::size_t i = 0; i < 3; ++i) m.sys.fest[i] = true;
    m.sys.F[3 * kN] = P;
    const auto u = m.Loese();
    EXPECT_NEAR(u[3 * kN], P * kL * kL * kL / (3 * kEI), 1e-12);
    const double theta = P * kL * kL / (2 * kEI);
    // The torsional stiffness 0.1 next to E·I ≈ 6e4 costs a few digits of the dense solve.
    EXPECT_NEAR(u[3 * kN + 1], std::cos(phi) * theta, 1e-8 * theta);
    EXPECT_NEAR(u[3 * kN + 2], std::sin(phi) * theta, 1e-8 * theta);
    for (int k = 0; k <= kN; ++k) {
        const double s = kL * k / kN;
        EXPECT_NEAR(m.rec().MyArray[static_cast<std::size_t>(k)], -P * (kL - s), 1e-9) << k;
        EXPECT_NEAR(m.rec().QArray[static_cast<std::size_t>(k)], -P, 1e-9) << k;
        EXPECT_NEAR(m.rec().MxArray[static_cast<std::size_t>(k)], 0.0, 1e-9) << k;
        EXPECT_NEAR(m.rec().vArray[static_cast<std::size_t>(k)], u[3 * static_cast<std::size_t>(k)], 1e-15);
    }
}

// Simply supported beam along y (w = 0 at both ends; the rigid twist held by βx at node 0).
TEST(BalkenTheorie, SimplySupportedMidspanPointLoad) {
    const double P = 12.0;
    Balkenmodell m(std::numbers::pi / 2, 100);
    m.sys.fest[0] = m.sys.fest[1] = m.sys.fest[3 * kN] = true;
    m.sys.F[3 * (kN / 2)] = P;
    const auto u = m.Loese();
    EXPECT_NEAR(u[3 * (kN / 2)], P * kL * kL * kL / (48 * kEI), 1e-12);  // PL³/48EI
    EXPECT_NEAR(m.rec().MyArray[kN / 2], P * kL / 4, 1e-9);              // PL/4
    EXPECT_NEAR(m.rec().MyArray[0], 0.0, 1e-9);
    EXPECT_NEAR(m.rec().MyArray[kN], 0.0, 1e-9);
    EXPECT_NEAR(m.rec().MyArray[1], P * kL / 8, 1e-9);  // P/2 · L/4
}

// Uniform q with consistent nodal loads (ql/2 and ±ql²/12 per element): the nodal deflections of
// cubic elements are exact, w(L/2) = 5qL⁴/(384EI), at IyFakt 50 twice that.
TEST(BalkenTheorie, SimplySupportedUniformLoad) {
    const double q = 8.0, l = kL / kN;
    for (const double iyFakt : {100.0, 50.0}) {
        Balkenmodell m(std::numbers::pi / 2, iyFakt);
        m.sys.fest[0] = m.sys.fest[1] = m.sys.fest[3 * kN] = true;
        for (int e = 0; e < kN; ++e) {
            m.sys.F[3 * static_cast<std::size_t>(e)] += q * l / 2;
            m.sys.F[3 * static_cast<std::size_t>(e + 1)] += q * l / 2;
            m.sys.F[3 * static_cast<std::size_t>(e) + 2] += q * l * l / 12;  // βy is the slope along y
            m.sys.F[3 * static_cast<std::size_t>(e + 1) + 2] -= q * l * l / 12;
        }
        const auto u = m.Loese();
        EXPECT_NEAR(u[3 * (kN / 2)], 5 * q * std::pow(kL, 4) / (384 * kEI * iyFakt / 100), 1e-12) << iyFakt;
    }
}

// Torsion: cantilever along x with the flag, torque T = 5 kNm on the across-slope (βy) at the
// tip: twist T·L/(G·It); torsional moment −T throughout (the first end's F2).
TEST(BalkenTheorie, TorsionCantilever) {
    const double T = 5.0, GIt = kE / 2.4 * 2 * kIz;
    Balkenmodell m(0.0, 100, 0.5, true);
    for (std::size_t i = 0; i < 3; ++i) m.sys.fest[i] = true;
    m.sys.F[3 * kN + 2] = T;
    const auto u = m.Loese();
    EXPECT_NEAR(u[3 * kN + 2], T * kL / GIt, 1e-14);
    for (int k = 0; k <= kN; ++k) EXPECT_NEAR(m.rec().MxArray[static_cast<std::size_t>(k)], -T, 1e-9) << k;
}

// Temperature difference ΔT = 20 K (bottom warmer), h = 0.5 m, αT = 1e-5: free curvature
// κ = αT·ΔT/h = 4e-4 1/m.
// - simply supported: no moment, sag w(L/2) = κL²/8 whatever the stiffness;
// - clamped at both ends: no deflection, M = −f·E·Iz·κ throughout (hogging), f = IyFakt/100.
TEST(BalkenTheorie, TemperatureFreeCurvesRestrainedCarriesMoment) {
    const double dT = 20.0, h = 0.5, kappa = 1e-5 * dT / h;
    for (const double iyFakt : {100.0, 50.0, 0.5}) {
        SCOPED_TRACE(iyFakt);
        const double f = iyFakt >= 1 ? iyFakt / 100 : 1.0;
        {
            Balkenmodell m(std::numbers::pi / 2, iyFakt, h);
            m.sys.fest[0] = m.sys.fest[1] = m.sys.fest[3 * kN] = true;
            m.Temperatur(dT);
            const auto u = m.Loese(std::vector<double>(kN, dT));
            EXPECT_NEAR(u[3 * (kN / 2)], kappa * kL * kL / 8, 1e-12);
            for (int k = 0; k <= kN; ++k)
                EXPECT_NEAR(m.rec().MyArray[static_cast<std::size_t>(k)], 0.0, 1e-8) << k;
        }
        {
            Balkenmodell m(std::numbers::pi / 6, iyFakt, h);
            for (const std::size_t i : {0u, 1u, 2u, 3u * kN, 3u * kN + 1, 3u * kN + 2}) m.sys.fest[i] = true;
            m.Temperatur(dT);
            const auto u = m.Loese(std::vector<double>(kN, dT));
            for (double x : u) EXPECT_NEAR(x, 0.0, 1e-12);
            for (int k = 0; k <= kN; ++k) {
                EXPECT_NEAR(m.rec().MyArray[static_cast<std::size_t>(k)], -f * kEI * kappa, 1e-8) << k;
                EXPECT_NEAR(m.rec().QArray[static_cast<std::size_t>(k)], 0.0, 1e-8) << k;
                EXPECT_NEAR(m.rec().MxArray[static_cast<std::size_t>(k)], 0.0, 1e-12) << k;
            }
        }
    }
}

// The unit temperature vector has no torsion terms (a gradient over the height does not twist).
TEST(BalkenTemperatur, NoTorsionTerms) {
    auto q = Querschnitt(3e7, 0.001, 100);
    BalkenVektor v{};
    for (const bool global : {false, true}) {
        ASSERT_EQ(TemperaturlastBalken(q, 0, 0, 2, 0, global, v), 0);
        EXPECT_DOUBLE_EQ(v[1], 3e7 * 0.001 * 1e-5 / 0.5);
        EXPECT_DOUBLE_EQ(v[4], -v[1]);
        EXPECT_EQ(v[2], 0.0);
        EXPECT_EQ(v[5], 0.0);
        EXPECT_EQ(v[0], 0.0);
        EXPECT_EQ(v[3], 0.0);
    }
}

}  // namespace

namespace {

// With the FE trace open and switched on the element prints its matrices; never without.
TEST(BalkenTrace, PrintsMatricesOnlyWhileTraceIsOn) {
    auto lesen = [](std::FILE* f) {
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
        return s;
    };
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    fem::BalkenQuerschnitt q;
    q.Emod = 3e7;
    q.IzA = q.IzE = 0.001;
    fem::BalkenMatrix K{}, R{};
    fem::BalkenGepackt p{};
    ASSERT_EQ(fem::SteifigkeitBalken(q, 0, 0, 2, 0, false, K, R, &p), 0);  // no trace given
    EXPECT_EQ(lesen(f), "");
    ASSERT_EQ(fem::SteifigkeitBalken(q, 0, 0, 2, 0, false, K, R, &p, f), 0);
    const auto text = lesen(f);
    std::fclose(f);
    for (const char* titel : {"->T<-", "->P<-", "->T'<-", "->R<-", "->Balkensteifigkeit lokal<-",
                              "->Balkensteifigkeit global (obere Dreiecksmatrix)<-"})
        EXPECT_NE(text.find(titel), std::string::npos) << titel;
    EXPECT_NE(text.find("  4.50e+04  4.50e+04  0.00e+00  -4.50e+04"), std::string::npos) << text;
}

}  // namespace

namespace {

// Storage in the record: slot s of an n-node beam at s·n + j; a two-node beam gets both ends; an
// inner node takes the mean of the end before and the start after it.
TEST(BalkenErgebnisse, SlotLayoutEndsAndInnerMeans) {
    CKelfBalkenErgebnis zwei = balken_test::Balken({0, 1}, 3e7, 0.001, 100, 0.5, 1e-5, 3).ergebnis;
    const std::optional<fem::BalkenEndwerte> e{fem::BalkenEndwerte{{1, 2, 3, 4}, {5, 6, 7, 8}}};
    fem::SpeichereBalkenErgebnisse(zwei, 2, std::span(&e, 1));
    EXPECT_EQ(zwei.vArray, (std::vector<double>{0, 0, 0, 0, 1, 5}));
    EXPECT_EQ(zwei.QArray, (std::vector<double>{0, 0, 0, 0, 2, 6}));
    EXPECT_EQ(zwei.MxArray, (std::vector<double>{0, 0, 0, 0, 3, 7}));
    EXPECT_EQ(zwei.MyArray, (std::vector<double>{0, 0, 0, 0, 4, 8}));

    CKelfBalkenErgebnis drei = balken_test::Balken({0, 1, 2}, 3e7, 0.001, 100, 0.5, 1e-5, 2).ergebnis;
    const std::optional<fem::BalkenEndwerte> ee[2] = {fem::BalkenEndwerte{{0, 0, 0, 0}, {1, 10, 0, 20}},
                                                      fem::BalkenEndwerte{{3, 30, 0, 40}, {0, 0, 0, 0}}};
    fem::SpeichereBalkenErgebnisse(drei, 1, ee);
    EXPECT_EQ(drei.vArray[4], 2.0);
    EXPECT_EQ(drei.QArray[4], 20.0);
    EXPECT_EQ(drei.MyArray[4], 30.0);
    EXPECT_EQ(drei.vArray[1], 0.0);  // slot 0 untouched
    // A slot beyond the arrays writes nothing.
    fem::SpeichereBalkenErgebnisse(drei, 2, ee);
    EXPECT_EQ(drei.vArray.size(), 6u);
}

}  // namespace
