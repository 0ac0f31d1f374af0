// Plate and beam elements in one system, with temperature loads: the load a beam takes from a
// plate strip, a clamped plate under a temperature gradient, and a plate (with a beam) free to
// curve on three point supports.

#include <gtest/gtest.h>

#include <cmath>

#include "fem/beam/balken_elemente.h"
#include "fem/element/platten_element.h"
#include "fem/temperature/temperaturlasten.h"
#include "tests/fem/beam/balken_fixture.h"

namespace {

using namespace fem;
using balken_test::Knoten;

// One plate region (E in kN/m², ν, thickness d in m, αT) on a regular mesh, with beams; solved
// densely for one case of the model's loads.
struct Platte {
    int nx, ny;
    std::array<double, 4> mat;  // E, ν, d, αT
    CKelfData model;
    BalkenAufstellung balken;
    balken_test::System sys;
    std::vector<double> einheit;  // unit temperature vectors, 12 per element
    std::vector<double> u;
    // Nodal means of (mxx, myy, mxy) over the elements at each node.
    std::vector<std::array<double, 3>> m;
    CPlattenElement el;  // the element of this slab's runs

    Platte(double a, double b, int nx_, int ny_, std::array<double, 4> material,
           std::vector<balken_test::BalkenTeile> balkenTeile = {})
        : nx(nx_), ny(ny_), mat(material), sys((nx_ + 1) * (ny_ + 1)) {
        balken_test::BaueRechteck(model, a, b, nx, ny);
        for (auto& teile : balkenTeile) balken_test::Fuege(model, std::move(teile));
        el.Init();
        for (const auto& e : model.FEElemente) {
            const auto xy = balken_test::Ecken(model, e);
            std::array<double, 78> ke{};
            EXPECT_EQ(el.CalcSteifigkeit(CPlattenElement::kArtViereck, xy, mat, ke), 0);
            sys.AddierePlatte(e.Knoten, ke);
            std::array<double, 12> t{};
            const std::array<double, 4> eins{1, 1, 1, 1};
            el.CalcTemperaturLast(CPlattenElement::kArtViereck, xy, mat, eins, 1, t);
            einheit.insert(einheit.end(), t.begin(), t.end());
        }
        balken = BalkenElementeAufstellen(model, model, balken_test::Linien(model));
        EXPECT_FALSE(balken.NetzFehler);
        sys.AddiereBalken(balken.Elemente);
    }

    void Fest(int i, int j, std::initializer_list<int> dofs) {
        for (const int d : dofs)
            sys.fest[3 * static_cast<std::size_t>(Knoten(nx, i, j)) + static_cast<std::size_t>(d)] = true;
    }

    // Solves load case `fall` of the model's loads (temperature loads through the element load
    // vectors) on top of what sys.F already holds, and recovers the forces.
    void Loese(std::vector<double> faktoren) {
        const auto fall = TemperaturenDesFalls(faktoren, model, model.FEElemente, balken.Elemente);
        std::vector<double> lastPlatte(einheit.size(), 0.0), lastBalken(6 * balken.Elemente.size(), 0.0);
        ASSERT_EQ(SetzeTemperaturlasten(fall, einheit, balken.Elemente, lastPlatte, lastBalken), 0);
        for (std::size_t k = 0; k < model.FEElemente.size(); ++k)
            for (std::size_t i = 0; i < 12; ++i)
                sys.F[3 * static_cast<std::size_t>(model.FEElemente[k].Knoten[i / 3]) + i % 3] +=
                    lastPlatte[12 * k + i];
        for (std::size_t e = 0; e < balken.Elemente.size(); ++e) {
            const auto lm = BalkenLokalisierung(balken.Elemente[e]);
            for (std::size_t i = 0; i < 6; ++i)
                sys.F[static_cast<std::size_t>(lm[i] - 1)] += lastBalken[6 * e + i];
        }
        u = sys.Loese();

        m.assign(model.FEKnoten.size(), {0, 0, 0});
        std::vector<int> n(model.FEKnoten.size(), 0);
        for (std::size_t k = 0; k < model.FEElemente.size(); ++k) {
            const auto& e = model.FEElemente[k];
            std::array<double, 12> ue{};
            for (std::size_t i = 0; i < 12; ++i)
                ue[i] = u[3 * static_cast<std::size_t>(e.Knoten[i / 3]) + i % 3];
            std::array<double, 20> kraft{};
            ASSERT_EQ(el.CalcSchnittgroessen(CPlattenElement::kArtViereck, balken_test::Ecken(model, e), mat,
                                             ue, 5, kraft),
                      0);
            const double dT = TemperaturElement(fall, k);
            const std::array<double, 4> t{dT, dT, dT, dT};
            el.AddTemperaturMomente(CPlattenElement::kArtViereck, mat, t, 1, 5, kraft);
            for (std::size_t c = 0; c < 4; ++c) {
                const auto kn = static_cast<std::size_t>(e.Knoten[c]);
                for (std::size_t r = 0; r < 3; ++r) m[kn][r] += kraft[5 * c + r];
                ++n[kn];
            }
        }
        for (std::size_t k = 0; k < m.size(); ++k)
            for (auto& x : m[k]) x /= n[k];
        BalkenRueckrechnung(model, balken_test::Linien(model), balken.Elemente, u, 0, fall.Balken);
    }

    double w(int i, int j) const { return u[3 * static_cast<std::size_t>(Knoten(nx, i, j))]; }
};

std::vector<std::int32_t> Reihe(int nx, int j) {
    std::vector<std::int32_t> k;
    for (int i = 0; i <= nx; ++i) k.push_back(Knoten(nx, i, j));
    return k;
}

// Strip L = 6 m × b = 1 m, d = 0.2 m, E = 3e7 kN/m², ν = 0 (cylindrical bending, D·b = E·d³·b/12
// = 20000 kNm²), on line supports at x = 0 and x = L; a beam along its middle with E·Iz = 20000 kNm².
// q = 10 kN/m² lumped onto the nodes: 11 loads P = q·b·L/12 = 5 kN. Plate and beam deflect
// together, so they share the load in the ratio of their stiffnesses EIb·f : D·b (f = IyFakt/100):
// - midspan moment of the whole section qbL²/8 = 45 kNm (exact for the lumped loads, 12 spans),
//   the beam's share 45·EIb·f/(EIb·f + D·b);
// - midspan deflection (the beam ties the three nodes across the width within 0.1 %) Σ P·a·(3L² −
// 4a²)/(48·EI_tot), a = distance of each load from its nearer support.
TEST(PlatteMitBalken, StripSharesLoadInStiffnessRatio) {
    constexpr double L = 6.0, b = 1.0, q = 10.0, Db = 3e7 * 0.008 / 12 * b, EIb = 20000.0;
    for (const double iyFakt : {100.0, 50.0}) {
        SCOPED_TRACE(iyFakt);
        const double EIbf = EIb * iyFakt / 100, EItot = EIbf + Db;
        Platte p(L, b, 12, 2, {3e7, 0.0, 0.2, 1e-5},
                 {balken_test::Balken(Reihe(12, 1), 3e7, EIb / 3e7, iyFakt, 0.5)});
        for (int j = 0; j <= 2; ++j) {
            p.Fest(0, j, {0});
            p.Fest(12, j, {0});
        }
        for (const auto& e : p.model.FEElemente)
            for (const auto k : e.Knoten) p.sys.F[3 * static_cast<std::size_t>(k)] += q * 0.5 * 0.5 / 4;
        p.Loese({0.0});

        double wRef = 0.0;
        for (int i = 1; i < 12; ++i) {
            const double a = std::min(i * 0.5, L - i * 0.5), P = q * b * L / 12;
            wRef += P * a * (3 * L * L - 4 * a * a) / (48 * EItot);
        }
        const double M = q * b * L * L / 8;
        for (int j = 0; j <= 2; ++j) EXPECT_NEAR(p.w(6, j), wRef, 0.001 * wRef) << j;
        const auto& rec = p.model.BalkenErgebnisse[0];
        EXPECT_NEAR(rec.MyArray[6], M * EIbf / EItot, 0.001 * M * EIbf / EItot);
        EXPECT_NEAR(rec.vArray[6], p.w(6, 1), 1e-15);
        // The plate takes the rest, spread over its width.
        EXPECT_NEAR(p.m[static_cast<std::size_t>(Knoten(12, 6, 0))][0], M * Db / EItot / b,
                    0.001 * M * Db / EItot / b);
    }
}

// Clamped plate 4 m × 3 m under ΔT = T-unten − T-oben = 10 K, d = 0.2 m, αT = 1e-5, ν = 0.2,
// E = 3e7 kN/m²: no deflection, and the restraint moment everywhere
// mxx = myy = −E·d²·αT·ΔT/(12(1 − ν)) = −3e7·0.04·1e-4/9.6 = −12.5 kNm/m (hogging), mxy = 0.
TEST(PlatteTemperatur, ClampedPlateCarriesRestraintMoment) {
    Platte p(4.0, 3.0, 4, 3, {3e7, 0.2, 0.2, 1e-5});
    p.model.Lasten.AddTail(balken_test::Temperaturlast(1, 0.0, 10.0, "1"));
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 3; ++j)
            if (i == 0 || i == 4 || j == 0 || j == 3) p.Fest(i, j, {0, 1, 2});
    p.Loese({1.0});
    for (double x : p.u) EXPECT_NEAR(x, 0.0, 1e-12);
    for (const auto& mk : p.m) {
        EXPECT_NEAR(mk[0], -12.5, 1e-9);
        EXPECT_NEAR(mk[1], -12.5, 1e-9);
        EXPECT_NEAR(mk[2], 0.0, 1e-9);
    }
}

// The same plate on three point supports, (0, 0), (4, 0) and (0, 3), under ΔT = 10 K: free to
// curve, so no moments, and a spherical deflection with curvature κ = αT·ΔT/d = 5e-4 1/m
// (warmer bottom: the plate sags): w = κ·(2x + 1.5y − (x² + y²)/2) through the three supports.
// A beam along y = 1 m of the plate's own height (0.2 m) wants the same curvature and stays free
// of moment too, also at IyFakt 50 %.
TEST(PlatteTemperatur, PlateOnThreePointsCurvesWithoutMoments) {
    const double kappa = 1e-5 * 10.0 / 0.2;
    for (const double iyFakt : {0.0, 100.0, 50.0}) {  // 0: without a beam
        SCOPED_TRACE(iyFakt);
        std::vector<balken_test::BalkenTeile> balken;
        if (iyFakt > 0) balken.push_back(balken_test::Balken(Reihe(4, 1), 3e7, 0.001, iyFakt, 0.2));
        Platte p(4.0, 3.0, 4, 3, {3e7, 0.2, 0.2, 1e-5}, std::move(balken));
        p.model.Lasten.AddTail(balken_test::Temperaturlast(1, 5.0, 15.0, "1"));
        p.Fest(0, 0, {0});
        p.Fest(4, 0, {0});
        p.Fest(0, 3, {0});
        p.Loese({1.0});
        for (int j = 0; j <= 3; ++j)
            for (int i = 0; i <= 4; ++i) {
                const double x = i, y = j;
                EXPECT_NEAR(p.w(i, j), kappa * (2 * x + 1.5 * y - (x * x + y * y) / 2), 1e-12)
                    << i << "," << j;
                const auto& mk = p.m[static_cast<std::size_t>(Knoten(4, i, j))];
                for (double v : mk) EXPECT_NEAR(v, 0.0, 1e-8);
            }
        if (iyFakt > 0) {
            for (double M : p.model.BalkenErgebnisse[0].MyArray) EXPECT_NEAR(M, 0.0, 1e-8);
        }
    }
}

}  // namespace
