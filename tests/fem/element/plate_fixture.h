#pragma once
// Small dense tools for checking the plate element: unpacking, assembly of a few elements, a dense
// solve and a Jacobi eigenvalue routine. Deliberately plain and independent of the element code.

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fem/element/platten_element.h"

namespace plate_test {

using Corners = std::array<double, 8>;
using Material = std::array<double, 4>;
using Dense = std::vector<std::vector<double>>;

inline Dense Zeros(std::size_t n) {
    return Dense(n, std::vector<double>(n, 0.0));
}

// Full 12 × 12 from the packed lower triangle (column by column).
inline Dense Unpack(const std::array<double, 78>& p) {
    Dense k = Zeros(12);
    for (int j = 0; j < 12; ++j)
        for (int i = j; i < 12; ++i) k[i][j] = k[j][i] = p[j * 12 - j * (j + 1) / 2 + i];
    return k;
}

inline double PlateD(const Material& m) {
    return m[0] * m[2] * m[2] * m[2] / (12.0 * (1.0 - m[1] * m[1]));
}

// Nodal values (w, ∂w/∂x, ∂w/∂y) of w = c0 + c1·x + c2·y + c3·x² + c4·x·y + c5·y² + c6·x³ + c7·y³.
struct Field {
    std::array<double, 8> c{};
    double w(double x, double y) const {
        return c[0] + c[1] * x + c[2] * y + c[3] * x * x + c[4] * x * y + c[5] * y * y + c[6] * x * x * x +
               c[7] * y * y * y;
    }
    double wx(double x, double y) const { return c[1] + 2 * c[3] * x + c[4] * y + 3 * c[6] * x * x; }
    double wy(double x, double y) const { return c[2] + c[4] * x + 2 * c[5] * y + 3 * c[7] * y * y; }
};

inline std::array<double, 12> Nodal(const Field& f, const Corners& xy) {
    std::array<double, 12> u{};
    for (int k = 0; k < 4; ++k) {
        const double x = xy[2 * k], y = xy[2 * k + 1];
        u[3 * k] = f.w(x, y);
        u[3 * k + 1] = f.wx(x, y);
        u[3 * k + 2] = f.wy(x, y);
    }
    return u;
}

inline std::vector<double> Multiply(const Dense& a, const std::vector<double>& x) {
    std::vector<double> y(a.size(), 0.0);
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t c = 0; c < x.size(); ++c) y[r] += a[r][c] * x[c];
    return y;
}

// Gaussian elimination with partial pivoting; a and b are consumed.
inline std::vector<double> Solve(Dense a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t r = k + 1; r < n; ++r)
            if (std::fabs(a[r][k]) > std::fabs(a[p][k])) p = r;
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (std::size_t r = k + 1; r < n; ++r) {
            const double f = a[r][k] / a[k][k];
            if (f == 0.0) continue;
            for (std::size_t c = k; c < n; ++c) a[r][c] -= f * a[k][c];
            b[r] -= f * b[k];
        }
    }
    std::vector<double> x(n, 0.0);
    for (std::size_t k = n; k-- > 0;) {
        double s = b[k];
        for (std::size_t c = k + 1; c < n; ++c) s -= a[k][c] * x[c];
        x[k] = s / a[k][k];
    }
    return x;
}

// Eigenvalues of a symmetric matrix by cyclic Jacobi rotations.
inline std::vector<double> JacobiEigenvalues(Dense a) {
    const std::size_t n = a.size();
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0.0;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) off += a[p][q] * a[p][q];
        if (off < 1e-30) break;
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                if (a[p][q] == 0.0) continue;
                const double theta = (a[q][q] - a[p][p]) / (2.0 * a[p][q]);
                const double t =
                    (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (std::size_t k = 0; k < n; ++k) {  // columns p, q
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                for (std::size_t k = 0; k < n; ++k) {  // rows p, q
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
            }
        }
    }
    std::vector<double> ev(n);
    for (std::size_t i = 0; i < n; ++i) ev[i] = a[i][i];
    return ev;
}

// A mesh of quadrilaterals assembled into a dense matrix, three DOFs per node.
struct Mesh {
    std::vector<double> x, y;
    std::vector<std::array<int, 4>> elements;

    Corners CornersOf(const std::array<int, 4>& e) const {
        Corners c{};
        for (int k = 0; k < 4; ++k) {
            c[2 * k] = x[e[k]];
            c[2 * k + 1] = y[e[k]];
        }
        return c;
    }
    std::size_t Dofs() const { return 3 * x.size(); }

    // Returns false when an element refuses.
    bool Assemble(fem::CPlattenElement& el, const Material& m, Dense& k) const {
        k = Zeros(Dofs());
        for (const auto& e : elements) {
            std::array<double, 78> p{};
            if (el.CalcSteifigkeit(4, CornersOf(e), m, p, 0) != 0) return false;
            const Dense ke = Unpack(p);
            for (int a = 0; a < 12; ++a)
                for (int b = 0; b < 12; ++b) k[3 * e[a / 3] + a % 3][3 * e[b / 3] + b % 3] += ke[a][b];
        }
        return true;
    }
};

// Solves K·u = f with u prescribed at the DOFs marked `fixed` (values taken from `u`).
inline std::vector<double> SolveWithPrescribed(const Dense& k, const std::vector<double>& f,
                                               const std::vector<bool>& fixed, std::vector<double> u) {
    std::vector<std::size_t> freeDofs;
    for (std::size_t i = 0; i < fixed.size(); ++i)
        if (!fixed[i]) freeDofs.push_back(i);
    Dense a = Zeros(freeDofs.size());
    std::vector<double> b(freeDofs.size(), 0.0);
    for (std::size_t r = 0; r < freeDofs.size(); ++r) {
        b[r] = f[freeDofs[r]];
        for (std::size_t c = 0; c < fixed.size(); ++c)
            if (fixed[c]) b[r] -= k[freeDofs[r]][c] * u[c];
        for (std::size_t c = 0; c < freeDofs.size(); ++c) a[r][c] = k[freeDofs[r]][freeDofs[c]];
    }
    const std::vector<double> x = Solve(a, b);
    for (std::size_t r = 0; r < freeDofs.size(); ++r) u[freeDofs[r]] = x[r];
    return u;
}

}  // namespace plate_test
