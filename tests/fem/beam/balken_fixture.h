#pragma once
// Small dense tools for checking beam elements and temperature loads: a slab model with a regular
// mesh or a chain of nodes, dense assembly of plate and beam elements, fixed DOFs and a dense
// Gauss solve. Deliberately plain and independent of the profile solver of the FE driver.

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "fem/beam/balken_elemente.h"
#include "fem/element/platten_element.h"
#include "model/kelf_data.h"

namespace balken_test {

// Nodes along a straight line from (x0, y0) in direction angle phi (rad), n segments of length
// L / n, node k at position k; DOF node = node.
inline void BaueKette(CKelfData& model, double x0, double y0, double phi, double L, int n) {
    model.FEKnoten.clear();
    for (int k = 0; k <= n; ++k) {
        CKelfFEKnoten kn;
        kn.Nummer = k;
        kn.DOFKnoten = k;
        kn.x = x0 + std::cos(phi) * L * k / n;
        kn.y = y0 + std::sin(phi) * L * k / n;
        model.FEKnoten.push_back(kn);
    }
}

// Regular mesh of a × b with nx × ny elements, region 1, nodes row by row (node (i, j) at
// j·(nx + 1) + i), elements counter-clockwise.
inline int Knoten(int nx, int i, int j) {
    return j * (nx + 1) + i;
}

inline void BaueRechteck(CKelfData& model, double a, double b, int nx, int ny, int region = 1) {
    model.FEKnoten.clear();
    model.FEElemente.clear();
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            CKelfFEKnoten kn;
            kn.Nummer = Knoten(nx, i, j);
            kn.DOFKnoten = kn.Nummer;
            kn.RegionsNummer = region;
            kn.x = a * i / nx;
            kn.y = b * j / ny;
            model.FEKnoten.push_back(kn);
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            CKelfFEElement e;
            e.Nummer = static_cast<int>(model.FEElemente.size()) + 1;
            e.RegionsNummer = region;
            e.Knoten = {Knoten(nx, i, j), Knoten(nx, i + 1, j), Knoten(nx, i + 1, j + 1),
                        Knoten(nx, i, j + 1)};
            model.FEElemente.push_back(e);
        }
}

// A beam on line `linie` over the given nodes: the line's nodes as the mesh holds them, and its
// record with result arrays for `slots` cases.
struct BalkenTeile {
    CKelfBalkenKnoten knoten;
    CKelfBalkenErgebnis ergebnis;
};

inline BalkenTeile Balken(std::vector<std::int32_t> knoten, double emodKN, double iz, double iyFakt,
                          double hoeheM, double alfat = 1e-5, int slots = 1, int linie = 1) {
    CKelfBalkenErgebnis r;
    r.LinienNummer = linie;
    r.Emod = emodKN;
    r.Gmod = emodKN / 2.4;
    r.Iz = iz;
    r.It = 2.0 * iz;
    r.IyFakt = iyFakt;
    r.Hoehe = hoeheM;
    r.alfat = alfat;
    const std::size_t n = knoten.size() * static_cast<std::size_t>(slots);
    r.vArray.assign(n, 0.0);
    r.QArray.assign(n, 0.0);
    r.MxArray.assign(n, 0.0);
    r.MyArray.assign(n, 0.0);
    return {{linie, std::move(knoten), {}}, std::move(r)};
}

// Puts the beam into the model: its nodes into the mesh, its record into the results.
inline void Fuege(CKelfData& model, BalkenTeile b) {
    model.BalkenKnoten.push_back(std::move(b.knoten));
    model.BalkenErgebnisse.push_back(std::move(b.ergebnis));
}

// The beam lines of the records in `ergebnisse`, as the beam set-up hands them to a run beside
// the records it makes.
inline std::vector<fem::BalkenLinie> Linien(const CKelfErgebnisse& ergebnisse) {
    std::vector<fem::BalkenLinie> linien;
    for (const CKelfBalkenErgebnis& b : ergebnisse.BalkenErgebnisse) linien.push_back(fem::BalkenLinieAus(b));
    return linien;
}

struct System {
    explicit System(int knoten)
        : n(3 * static_cast<std::size_t>(knoten)), K(n * n, 0.0), F(n, 0.0), fest(n, false) {}

    std::size_t n;
    std::vector<double> K, F;
    std::vector<bool> fest;

    double& k(std::size_t i, std::size_t j) { return K[i * n + j]; }

    void AddiereBalken(std::span<const fem::BalkenElement> elemente) {
        for (const auto& e : elemente) {
            if (!e.Aktiv) continue;
            const auto lm = fem::BalkenLokalisierung(e);
            std::size_t p = 0;
            for (std::size_t i = 0; i < 6; ++i)
                for (std::size_t j = i; j < 6; ++j, ++p) {
                    const auto r = static_cast<std::size_t>(lm[i] - 1),
                               c = static_cast<std::size_t>(lm[j] - 1);
                    k(r, c) += e.Steifigkeit[p];
                    if (i != j) k(c, r) += e.Steifigkeit[p];
                }
        }
    }

    // Adds the packed lower triangle (column by column) of a plate element.
    void AddierePlatte(const std::array<int, 4>& knoten, const std::array<double, 78>& ke) {
        for (std::size_t j = 0; j < 12; ++j)
            for (std::size_t i = j; i < 12; ++i) {
                const double v = ke[j * 12 - j * (j + 1) / 2 + i];
                const std::size_t r = 3 * static_cast<std::size_t>(knoten[i / 3]) + i % 3;
                const std::size_t c = 3 * static_cast<std::size_t>(knoten[j / 3]) + j % 3;
                k(r, c) += v;
                if (i != j) k(c, r) += v;
            }
    }

    // Gauss elimination with partial pivoting; fixed DOFs are 0.
    std::vector<double> Loese() const {
        std::vector<std::size_t> frei;
        for (std::size_t i = 0; i < n; ++i)
            if (!fest[i]) frei.push_back(i);
        const std::size_t m = frei.size();
        std::vector<double> A(m * (m + 1));
        for (std::size_t r = 0; r < m; ++r) {
            for (std::size_t c = 0; c < m; ++c) A[r * (m + 1) + c] = K[frei[r] * n + frei[c]];
            A[r * (m + 1) + m] = F[frei[r]];
        }
        for (std::size_t p = 0; p < m; ++p) {
            std::size_t best = p;
            for (std::size_t r = p + 1; r < m; ++r)
                if (std::abs(A[r * (m + 1) + p]) > std::abs(A[best * (m + 1) + p])) best = r;
            for (std::size_t c = 0; c <= m; ++c) std::swap(A[p * (m + 1) + c], A[best * (m + 1) + c]);
            for (std::size_t r = p + 1; r < m; ++r) {
                const double f = A[r * (m + 1) + p] / A[p * (m + 1) + p];
                for (std::size_t c = p; c <= m; ++c) A[r * (m + 1) + c] -= f * A[p * (m + 1) + c];
            }
        }
        std::vector<double> x(m);
        for (std::size_t p = m; p-- > 0;) {
            double s = A[p * (m + 1) + m];
            for (std::size_t c = p + 1; c < m; ++c) s -= A[p * (m + 1) + c] * x[c];
            x[p] = s / A[p * (m + 1) + p];
        }
        std::vector<double> u(n, 0.0);
        for (std::size_t r = 0; r < m; ++r) u[frei[r]] = x[r];
        return u;
    }
};

// Corner coordinates of a plate element.
inline std::array<double, 8> Ecken(const CKelfData& model, const CKelfFEElement& e) {
    std::array<double, 8> xy{};
    for (std::size_t i = 0; i < 4; ++i) {
        xy[2 * i] = model.FEKnoten[static_cast<std::size_t>(e.Knoten[i])].x;
        xy[2 * i + 1] = model.FEKnoten[static_cast<std::size_t>(e.Knoten[i])].y;
    }
    return xy;
}

inline CKelfLast Temperaturlast(int lastfall, double oben, double unten, const std::string& regionen) {
    CKelfLast l;
    l.LastFallnummer = lastfall;
    l.LastTyp = CKelfLast::kTemperaturlast;
    l.Pza = oben;
    l.Pze = unten;
    l.Liste = regionen;
    return l;
}

}  // namespace balken_test
