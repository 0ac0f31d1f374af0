/*
 * Builds the stiffness matrix and the temperature load vector of a two-node beam in the slab
 * plane. Both start from the rotation matrix, whose routine also measures the length and reports a
 * degenerate element as length 0. The terms are set up in the beam's own axes and turned into
 * global directions only on request. Each successful call writes the length back into the
 * cross-section it was given.
 */
#include "fem/beam/balken_element.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace fem {

namespace {

// Direction cosines below this count as zero; it decides when an element is treated as vertical.
constexpr double kRichtungNull = 1e-12;

// A 3 × 3 in the node order (z, x, y) from one in (x, y, z): T' = P·T·Pᵀ with
// P = [[0, 0, 1], [1, 0, 0], [0, 1, 0]], i.e. T'[i][j] = T[p(i)][p(j)], p = (2, 0, 1).
std::array<double, 9> Umordnen(const std::array<double, 9>& T) {
    // In the slab plane, T'[1][2] is taken from T[0][1], which is −cy.
    constexpr int p[3] = {2, 0, 1};
    std::array<double, 9> t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t[static_cast<std::size_t>(3 * i + j)] = T[static_cast<std::size_t>(3 * p[i] + p[j])];
    return t;
}

// Trace print of an m × n matrix stored row by row into `f` (none: nothing).
void Drucke(std::FILE* f, const char* titel, const double* a, int m, int n) {
    if (f == nullptr) return;
    std::string text = std::string(" MATRIX ->") + titel + "<- ma = " + std::to_string(m) +
                       " na = " + std::to_string(n) + "\n";
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < n; ++c) {
            // Scientific form with two decimals needs at most ten characters for a finite double,
            // such as -1.23e-308, so 32 always suffice and the result code needs no check.
            std::array<char, 32> zahl{};
            const auto res = std::to_chars(zahl.data(), zahl.data() + zahl.size(), a[r * n + c],
                                           std::chars_format::scientific, 2);
            text += "  ";
            text.append(zahl.data(), res.ptr);
        }
        text += '\n';
    }
    std::fputs(text.c_str(), f);
}

double Biegesteifigkeit(const BalkenQuerschnitt& q) {
    // A beam with differing ends is treated as uniform, with the mean of its two end values: 0.002
    // and 0.004 count as 0.003.
    return q.Emod * (q.IzA + q.IzE) / 2.0 * BiegeFaktor(q.IyFakt);
}

}  // namespace

double DrehmatrixBalken(const std::array<double, 3>& a, const std::array<double, 3>& b, BalkenMatrix& R,
                        std::array<double, 9>* tStrich, std::FILE* trace) {
    R.fill(0.0);
    const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    const double l2 = dx * dx + dy * dy + dz * dz;
    // The negated comparison also catches NaN coordinates, which then count as degenerate.
    if (!(l2 >= kBalkenMinLaenge2)) return 0.0;
    const double L = std::sqrt(l2);
    const double cx = dx / L, cy = dy / L, cz = dz / L;
    std::array<double, 9> T{};
    if (std::abs(cx) >= kRichtungNull || std::abs(cy) >= kRichtungNull) {
        const double f = std::sqrt(cx * cx + cy * cy);
        const double e2x = f > kRichtungNull ? -cy / f : 0.0;
        const double e2y = f > kRichtungNull ? cx / f : 1.0;
        // The columns are the beam axis, a horizontal axis square to it, and their cross product.
        // From (0, 0) to (3, 4), cx = 0.6 and cy = 0.8 give the second column (−0.8, 0.6, 0) and
        // the third (0, 0, 1).
        T = {cx, e2x, -e2y * cz, cy, e2y, e2x * cz, cz, 0.0, e2y * cx - e2x * cy};
    } else {
        // With no horizontal projection cx and cy give no direction for the second axis, so global
        // y is used.
        const double s = cz >= kRichtungNull ? 1.0 : -1.0;  // a vertical element
        T = {0.0, 0.0, -1.0, 0.0, 1.0, 0.0, s, 0.0, 0.0};
    }
    const auto t = Umordnen(T);
    constexpr std::array<double, 9> P{0, 0, 1, 1, 0, 0, 0, 1, 0};
    Drucke(trace, "T", T.data(), 3, 3);
    Drucke(trace, "P", P.data(), 3, 3);
    Drucke(trace, "T'", t.data(), 3, 3);
    // The same block serves both nodes, at offsets 0 and 3; the coupling blocks keep the zeros
    // filled in at the start.
    for (std::size_t blk = 0; blk < 6; blk += 3)
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) R[(blk + i) * 6 + blk + j] = t[3 * i + j];
    Drucke(trace, "R", R.data(), 6, 6);
    if (tStrich != nullptr) *tStrich = t;
    return L;
}

double DrehmatrixBalken(double ax, double ay, double bx, double by, BalkenMatrix& R) {
    return DrehmatrixBalken({ax, ay, 0.0}, {bx, by, 0.0}, R, nullptr);
}

int SteifigkeitBalken(BalkenQuerschnitt& q, double ax, double ay, double bx, double by, bool torsion,
                      BalkenMatrix& K, BalkenMatrix& R, BalkenGepackt* gepacktGlobal, std::FILE* trace) {
    // The rotation goes into a local matrix first, so the caller's R stays untouched if the
    // element is degenerate.
    BalkenMatrix Rn{};
    const double L = DrehmatrixBalken({ax, ay, 0.0}, {bx, by, 0.0}, Rn, nullptr, trace);
    if (L == 0.0) return -1;
    R = Rn;
    q.Laenge = L;
    const double EI = Biegesteifigkeit(q);
    // Without torsion a small constant remains, so the torsion rows and their diagonal terms are
    // not zero.
    const double GT = torsion ? q.Gmod * (q.ItA + q.ItE) / 2.0 / L : kBalkenTorsionOhne;
    // EI 1000 and L 2 give a = 1500, b = 1500, c = 2000, d = 1000. Because a·L = 2b and b·L = c +
    // d, a rigid movement causes no end forces; changing one term alone breaks this.
    const double a = 12.0 * EI / (L * L * L), b = 6.0 * EI / (L * L), c = 4.0 * EI / L, d = 2.0 * EI / L;
    K = {a,   b,   0.0, -a,  b,   0.0,  //
         b,   c,   0.0, -b,  d,   0.0,  //
         0.0, 0.0, GT,  0.0, 0.0, -GT,  //
         -a,  -b,  0.0, a,   -b,  0.0,  //
         b,   d,   0.0, -b,  c,   0.0,  //
         0.0, 0.0, -GT, 0.0, 0.0, GT};
    Drucke(trace, "Balkensteifigkeit lokal", K.data(), 6, 6);
    if (gepacktGlobal != nullptr) {
        BalkenMatrix RK{};
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = 0; j < 6; ++j) {
                double s = 0.0;
                for (std::size_t k = 0; k < 6; ++k) s += R[i * 6 + k] * K[k * 6 + j];
                RK[i * 6 + j] = s;
            }
        std::size_t p = 0;
        // R·K·Rᵀ is symmetric, so only j ≥ i is computed. The packed order is (0,0) to (0,5), then
        // (1,1) at index 6, and so on.
        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = i; j < 6; ++j) {
                double s = 0.0;
                // R is read as row j, column k, which multiplies by its transpose without forming
                // it.
                for (std::size_t k = 0; k < 6; ++k) s += RK[i * 6 + k] * R[j * 6 + k];
                (*gepacktGlobal)[p++] = s;
            }
        Drucke(trace, "Balkensteifigkeit global (obere Dreiecksmatrix)", gepacktGlobal->data(), 1, 21);
    }
    return 0;
}

int TemperaturlastBalken(BalkenQuerschnitt& q, double ax, double ay, double bx, double by, bool global,
                         BalkenVektor& v) {
    BalkenMatrix R{};
    const double L = DrehmatrixBalken(ax, ay, bx, by, R);
    if (L == 0.0) return -1;
    q.Laenge = L;
    // EI 1000, alfat 1e-5 and height 0.5 give 0.02; the test for 0 avoids a division by zero.
    const double mT = q.Hoehe != 0.0 ? Biegesteifigkeit(q) * q.alfat / q.Hoehe : 0.0;
    const BalkenVektor lokal{0.0, mT, 0.0, 0.0, -mT, 0.0};
    if (!global) {
        v = lokal;
        return 0;
    }
    // The end moments split over both global rotations: with cx 0.6 and cy 0.8 the first node gets
    // (0, 0.6·mT, 0.8·mT), the second the same with opposite sign.
    for (std::size_t i = 0; i < 6; ++i) {
        double s = 0.0;
        for (std::size_t k = 0; k < 6; ++k) s += R[i * 6 + k] * lokal[k];
        v[i] = s;
    }
    return 0;
}

}  // namespace fem
