// Bedded plates solved by the finite-element calculation, against closed forms
// of the Winkler foundation (Hetényi, Beams on Elastic Foundation):
//  - rigid translation of a free plate under uniform load: w = q/k, p = q;
//  - infinite beam under a line load P′: λ = (k/(4D))^¼, w0 = P′λ/(2k), M0 = P′/(4λ);
//  - infinite plate under a point load P (Westergaard / Hertz): w0 = P/(8·√(k·D)).
// Units: kN, m; E in kN/m² (the region stores MN/m², thickness in cm).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "fem/bedding/bettungs_federn.h"
#include "fem/bedding/bodenspannung.h"
#include "fem/driver/fem_berechnen.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/bedding/bettung_modell.h"
#include "tests/fem/driver/fem_lauf.h"

using namespace bettungtest;
namespace rk = kelf::results;

namespace {

// One plate (number 1) on a grid mesh, bedded with modulus k, one load case.
struct Platte {
    CKelfData m;
    Platte(double lx, double ly, int nx, int ny, double dickeCm, double eMN, double nu, double k,
           int bettungsID) {
        AddRegion(m, {{0.0, 0.0}, {lx, 0.0}, {lx, ly}, {0.0, ly}});
        CKelfRegion* r = m.GetRegion(1);
        r->RegionDicke = static_cast<float>(dickeCm);
        r->Material.EModulBeton = static_cast<float>(eMN);
        r->Material.nue = static_cast<float>(nu);
        AddNetz(m, 1, 0.0, 0.0, nx, ny, lx / nx, ly / ny);
        m.AnzahlLastfaelle = 1;
        m.Kollektive.resize(1);
        CBettungsWerte w;
        w.Bettungsziffer = k;
        w.RegionsListe = std::to_string(1);
        m.Bettung.Werte.push_back(w);
        m.Bettung.BettungsID = bettungsID;
    }
    void Flaechenlast(double q) {
        CKelfLast l;
        l.LastNummer = static_cast<int>(m.Lasten.GetCount()) + 1;
        l.LastFallnummer = 1;
        l.LastTyp = CKelfLast::kFlaechenlast;
        l.Pza = q;
        l.Liste = std::to_string(1);
        m.Lasten.AddTail(l);
    }
    // A force at every node within 1e-6 of x = x0, times its tributary width.
    void KnotenlastBei(double x0, double kraft) {
        CKelfLast l;
        l.LastNummer = static_cast<int>(m.Lasten.GetCount()) + 1;
        l.LastFallnummer = 1;
        l.LastTyp = CKelfLast::kPunktlast;
        l.Pza = kraft;
        std::string knoten;
        for (std::size_t k = 0; k < m.FEKnoten.size(); ++k)
            if (std::abs(m.FEKnoten[k].x - x0) < 1e-6) {
                if (!knoten.empty()) knoten.push_back(',');
                knoten.append(std::to_string(k));
            }
        m.Lasten.AddTail(l);
        CKelfNetz::SetzeKnoten(m.LastKnoten, m.Lasten.GetCount() - 1, l.LastNummer, knoten);
    }
    int Rechne() {
        fem::FemNachlauf n;
        n.SetzeBettungsFedern = [](const fem::FemTeile& t, fem::Diagnosen& g) {
            bedding::SetzeBettungsFedern(t.Eingabe, t.Netz, g);
        };
        n.RechneBodenspannung = [](const fem::FemTeile& t, fem::Diagnosen& g) {
            bedding::RechneBodenspannung(t.Eingabe, t.Netz, t.Ergebnisse, g);
        };
        return fem::FemLauf{}(m, n);
    }
    int Knoten(double x, double y) const {
        for (std::size_t k = 0; k < m.FEKnoten.size(); ++k)
            if (std::abs(m.FEKnoten[k].x - x) < 1e-6 && std::abs(m.FEKnoten[k].y - y) < 1e-6)
                return static_cast<int>(k);
        return -1;
    }
    double W(int k) const { return m.Ergebnis.Get(k, 0, rk::kDeflection); }
    double P(int k) const { return m.BettungsErgebnis.Feld.Get(k, 0, rk::kSoilPressure); }
};

double Plattensteifigkeit(double eKN, double d, double nu) {
    return eKN * d * d * d / (12.0 * (1.0 - nu * nu));
}

}  // namespace

TEST(BettungFem, FreePlateOnUniformBedSettlesUniformly) {
    ui::ScopedScriptedMessages msgs;
    const double k = 10000.0, q = 10.0;
    Platte p(4.0, 3.0, 8, 6, 20.0, 30000.0, 0.2, k, 1);
    p.Flaechenlast(q);
    ASSERT_EQ(p.Rechne(), fem::kFemFertig);
    // Load and springs are spread with the same weights, so the rigid
    // translation w = q/k solves the system exactly and bends nothing.
    for (int j = 0; j < static_cast<int>(p.m.FEKnoten.size()); ++j) {
        EXPECT_NEAR(p.W(j), q / k, 1e-9) << j;
        EXPECT_NEAR(p.P(j), q, 1e-6) << j;
        EXPECT_NEAR(p.m.Ergebnis.Get(j, 0, rk::kMxx), 0.0, 1e-6) << j;
        EXPECT_NEAR(p.m.Ergebnis.Get(j, 0, rk::kMyy), 0.0, 1e-6) << j;
    }
}

TEST(BettungFem, LongStripUnderLineLoadAgainstBeamOnElasticFoundation) {
    ui::ScopedScriptedMessages msgs;
    // Strip 16 m × 1 m, d = 0.2 m, E = 30000 MN/m², ν = 0: D = E·d³/12 = 20000 kNm/m.
    // k = 50000 kN/m³: λ = (50000/(4·20000))^¼ = 0.8891 1/m; the ends lie 7.1/λ away.
    const double k = 50000.0, pLinie = 100.0, L = 16.0;
    const double D = Plattensteifigkeit(30000.0 * 1000.0, 0.2, 0.0);
    const double lambda = std::pow(k / (4.0 * D), 0.25);
    Platte p(L, 1.0, 128, 2, 20.0, 30000.0, 0.0, k, 1);
    // P′ = 100 kN/m across x = 8: 25, 50, 25 kN at the three nodes (0.5 m apart).
    const double mitte = L / 2;
    p.KnotenlastBei(mitte, pLinie * 0.25);
    CKelfLast innen;
    innen.LastNummer = 99;
    innen.LastFallnummer = 1;
    innen.LastTyp = CKelfLast::kPunktlast;
    innen.Pza = pLinie * 0.25;
    p.m.Lasten.AddTail(innen);
    CKelfNetz::SetzeKnoten(p.m.LastKnoten, p.m.Lasten.GetCount() - 1, innen.LastNummer,
                           std::to_string(p.Knoten(mitte, 0.5)));
    ASSERT_EQ(p.Rechne(), fem::kFemFertig);

    const double w0 = pLinie * lambda / (2.0 * k);  // 8.891e-4 m
    const double m0 = pLinie / (4.0 * lambda);      // 28.12 kNm/m
    for (double y : {0.0, 0.5, 1.0}) {
        const int j = p.Knoten(mitte, y);
        ASSERT_GE(j, 0);
        EXPECT_NEAR(p.W(j), w0, 0.005 * w0) << y;
        EXPECT_NEAR(p.m.Ergebnis.Get(j, 0, rk::kMxx), m0, 0.01 * m0) << y;
        EXPECT_NEAR(p.P(j), k * p.W(j), 1e-9 * k) << y;
    }
    // Deflection near x = π/λ from the load, w(x) = w0·e^(−λx)·(cos λx + sin λx):
    // about −0.043·w0, the strip lifts there.
    const double x1 = mitte + std::round(std::numbers::pi / lambda / 0.125) * 0.125;
    const double bx = lambda * (x1 - mitte);
    const int j1 = p.Knoten(x1, 0.5);
    EXPECT_NEAR(p.W(j1), w0 * std::exp(-bx) * (std::cos(bx) + std::sin(bx)), 0.002 * w0);
    EXPECT_LT(p.W(j1), 0.0);
}

TEST(BettungFem, LargePlateUnderCentralPointLoad) {
    ui::ScopedScriptedMessages msgs;
    // d = 0.2 m, E = 30000 MN/m², ν = 0.2: D = 20833 kNm; k = 100000 kN/m³:
    // radius of relative stiffness l = (D/k)^¼ = 0.676 m; the edges lie 4.4·l away.
    const double k = 100000.0, P = 100.0;
    const double D = Plattensteifigkeit(30000.0 * 1000.0, 0.2, 0.2);
    Platte p(6.0, 6.0, 30, 30, 20.0, 30000.0, 0.2, k, 1);
    CKelfLast l;
    l.LastNummer = 1;
    l.LastFallnummer = 1;
    l.LastTyp = CKelfLast::kPunktlast;
    l.Pza = P;
    p.m.Lasten.AddTail(l);
    CKelfNetz::SetzeKnoten(p.m.LastKnoten, p.m.Lasten.GetCount() - 1, l.LastNummer,
                           std::to_string(p.Knoten(3.0, 3.0)));
    ASSERT_EQ(p.Rechne(), fem::kFemFertig);
    const double w0 = P / (8.0 * std::sqrt(k * D));  // 2.739e-4 m
    EXPECT_NEAR(p.W(p.Knoten(3.0, 3.0)), w0, 0.03 * w0);
    // Equilibrium: the springs carry the load.
    double summe = 0.0;
    for (std::size_t j = 0; j < p.m.FEKnoten.size(); ++j)
        summe += p.m.KnotenFedern[j] * p.W(static_cast<int>(j));
    EXPECT_NEAR(summe, P, 1e-6 * P);
}

TEST(BettungFem, TensionFreeBeddingLiftsOffUnderEccentricLoad) {
    ui::ScopedScriptedMessages msgs;
    // A stiff strip 6 m × 1 m (d = 1.5 m, λL ≈ 0.8: nearly rigid), line load
    // P′ = 300 kN/m across x = 1 m. A rigid strip without tension keeps
    // contact over c = 3·1 m with the triangular pressure 2P′/c at x = 0; the
    // linear bed would pull the far end down with tension.
    const double k = 10000.0, P = 300.0;
    auto rechne = [&](Platte& p) {
        p.KnotenlastBei(1.0, P * 0.25);
        CKelfLast innen;
        innen.LastNummer = 99;
        innen.LastFallnummer = 1;
        innen.LastTyp = CKelfLast::kPunktlast;
        innen.Pza = P * 0.25;
        p.m.Lasten.AddTail(innen);
        CKelfNetz::SetzeKnoten(p.m.LastKnoten, p.m.Lasten.GetCount() - 1, innen.LastNummer,
                               std::to_string(p.Knoten(1.0, 0.5)));
        return p.Rechne();
    };
    Platte linear(6.0, 1.0, 24, 2, 150.0, 30000.0, 0.0, k, 1);
    ASSERT_EQ(rechne(linear), fem::kFemFertig);
    EXPECT_LT(linear.P(linear.Knoten(6.0, 0.5)), 0.0);  // tension at the far end

    Platte zugfrei(6.0, 1.0, 24, 2, 150.0, 30000.0, 0.0, k, 2);
    ASSERT_EQ(rechne(zugfrei), fem::kFemFertig);
    double kraft = 0.0;
    for (std::size_t j = 0; j < zugfrei.m.FEKnoten.size(); ++j) {
        const int n = static_cast<int>(j);
        EXPECT_GE(zugfrei.P(n), 0.0) << n;
        if (zugfrei.W(n) > 0.0) kraft += zugfrei.m.KnotenFedern[j] * zugfrei.W(n);
        if (zugfrei.m.FEKnoten[j].x >= 3.5) {  // beyond the contact length c = 3 m
            EXPECT_LT(zugfrei.W(n), 0.0) << "lifted at x = " << zugfrei.m.FEKnoten[j].x;
            EXPECT_EQ(zugfrei.P(n), 0.0);
        }
        if (zugfrei.m.FEKnoten[j].x <= 2.5) {
            EXPECT_GT(zugfrei.P(n), 0.0);
        }
    }
    EXPECT_NEAR(kraft, P, 0.01 * P);
    EXPECT_NEAR(zugfrei.P(zugfrei.Knoten(0.0, 0.5)), 2.0 * P / 3.0, 0.03 * 2.0 * P / 3.0);
}
