/*
 * Supplies rounding, angle classification, segment counts, ordering, sorting and polynomial roots
 * as free functions that keep no state. The angle functions build on NormaliseAngle, the decimal
 * ones on RoundDecimals, and the sort overloads on one template. SolveCubic falls through to the
 * quadratic and then the linear case as leading coefficients vanish.
 */
#include "foundation/geometry/geo_numeric.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/geometry/geo_object.h"
#include "foundation/geometry/geo_vector.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Relative size of the rounding noise that a discriminant may carry and still
// count as zero: far above the few ulps of the arithmetic, far below any
// separation of roots that the coefficients can express.
constexpr double kDiscriminantNoise = 1e-12;

// Insertion sort over elements gap apart, with gap halved each round: n = 10 uses 5, 2 and 1. The
// last round compares neighbours and so completes the order. Here i and j count from 1, hence the
// − 1 in each index.
template <typename T>
int ShellSortImpl(T* a, int n, int ascending) {
    if (a == nullptr || n < 2) return 0;
    auto outOfOrder = [ascending](T x, T y) { return ascending ? x > y : x < y; };
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap + 1; i <= n; ++i) {
            for (int j = i - gap; j > 0 && outOfOrder(a[j - 1], a[j + gap - 1]); j -= gap)
                std::swap(a[j - 1], a[j + gap - 1]);
        }
    }
    return 0;
}

}  // namespace

// The extra 0.01 lifts halves that binary storage left slightly low: 2.345 with two decimals gives
// 34.5 + 0.51, floor 35, result 2.35. Halves of negative numbers also go up: −1.25 with one
// decimal gives floor(−1.99) = −2, result −1.2.
double RoundDecimals(double x, std::uint16_t n) {
    double i = 0.0;
    const double f = std::modf(x, &i);
    const double scale = std::pow(10.0, n);
    return i + std::floor(scale * f + 0.51) / scale;
}

double RoundedFmod(double a, double b, int n) {
    const auto d = static_cast<std::uint16_t>(n);
    return RoundDecimals(std::fmod(RoundDecimals(a, d), RoundDecimals(b, d)), d);
}

int RoundToStep(int n, double& v) {
    // A step of 1/n needs n > 0; anything else would divide by zero.
    if (n <= 0) return 0;
    // Taking off GEO_TOL keeps an exact power of ten from gaining a decimal through rounding: n =
    // 10 gives d = 1.
    const int d = static_cast<int>(std::ceil(std::log10(static_cast<double>(n)) - GEO_TOL));
    const double step = 1.0 / n;
    const double av = std::fabs(v);
    double m = step * std::trunc(av / step);
    // For n = 10 and v = 0.27, m is 0.2 and the remainder 0.07 is not below 0.05, so m becomes
    // 0.3. The sign of v is put back afterwards.
    if (!(step / 2.0 > av - m + GEO_TOL)) m += step;
    v = RoundDecimals(m, static_cast<std::uint16_t>(d < 0 ? 0 : d)) * (v >= 0.0 ? 1.0 : -1.0);
    return d;
}

int QuarterTurnRemainder(double angle, double& r) {
    const double quarter = 0.5 * kPi;
    double ip = 0.0;
    r = std::fabs(std::modf(angle / quarter, &ip)) * quarter;
    return r <= GEO_TOL ? 1 : 0;
}

double NormaliseAngle(double a) {
    double angle = 0.0;
    if (!GeoPolarAngleXY(std::cos(a), std::sin(a), angle)) return a;  // not finite
    return angle;
}

int IsReadableAngle(double a) {
    return (a >= -kPi / 3.0 && (a <= 2.0 * kPi / 3.0 || a >= 5.0 * kPi / 3.0)) ? 1 : 0;
}

// The half turn brings a rejected direction into the accepted range: 3π/4 fails the test and
// becomes 7π/4, which lies above 5π/3.
double GetReadableAngle(double a) {
    return NormaliseAngle(IsReadableAngle(a) ? a : a + kPi);
}

int GetQuadrant(double a) {
    const double b = NormaliseAngle(a);
    if (b < 0.5 * kPi) return 0;
    if (b < kPi) return 1;
    if (b < 1.5 * kPi) return 2;
    return 3;
}

int SegmentCount(double angle, int n) {
    if (n <= 0) return std::abs(n);
    // Converting a non-finite quotient to int would be undefined, so such an angle yields no
    // segments.
    if (!std::isfinite(angle)) return 0;
    int k = static_cast<int>(angle / (2.0 * kPi) * n);
    // A started segment counts in full: with n = 12, π/2 gives exactly 3, while 1.6 gives 3.06,
    // cut to 3 and raised to 4.
    if (std::fabs(angle - 2.0 * kPi / n * k) > GEO_TOL) ++k;
    return k;
}

void SwapValues(double& a, double& b) {
    std::swap(a, b);
}
void SwapValues(int& a, int& b) {
    std::swap(a, b);
}
void SwapValues(char& a, char& b) {
    std::swap(a, b);
}
void OrderAscending(double& a, double& b) {
    if (a > b) std::swap(a, b);
}
void OrderAscending(int& a, int& b) {
    if (a > b) std::swap(a, b);
}
void OrderDescending(double& a, double& b) {
    if (a < b) std::swap(a, b);
}
void OrderDescending(int& a, int& b) {
    if (a < b) std::swap(a, b);
}

int ShellSort(int* a, int n, int ascending) {
    return ShellSortImpl(a, n, ascending);
}
int ShellSort(double* a, int n, int ascending) {
    return ShellSortImpl(a, n, ascending);
}
int ShellSort(int* a, int n) {
    return ShellSortImpl(a, n, 0);
}
int ShellSort(double* a, int n) {
    return ShellSortImpl(a, n, 0);
}

// After division by a3, the substitution x = y − g/3 removes the square term and leaves y³ + p·y +
// q = 0. The sign of D then selects the case, and shift turns y back into x. The roots are not
// sorted.
int SolveCubic(double a3, double a2, double a1, double a0, double roots[3]) {
    if (std::fabs(a3) > GEO_TOL) {
        const double g = a2 / a3;
        const double f = a1 / a3;
        const double h = a0 / a3;
        const double q = 2.0 * g * g * g / 27.0 - f * g / 3.0 + h;
        const double p = f - g * g / 3.0;
        const double D = q * q / 4.0 + p * p * p / 27.0;
        const double shift = g / 3.0;
        // Magnitudes of the terms that q and p are summed from: their rounding
        // noise bounds what D can carry when the true discriminant is zero.
        const double qScale = 2.0 * std::fabs(g * g * g) / 27.0 + std::fabs(f * g) / 3.0 + std::fabs(h);
        const double pScale = std::fabs(f) + g * g / 3.0;
        const double noise = kDiscriminantNoise * (qScale * qScale / 4.0 + pScale * pScale * pScale / 27.0);
        // One real root, by Cardano's formula; the other two are complex and are not reported.
        if (D > noise) {
            const double s = std::sqrt(D);
            roots[0] = std::cbrt(-q / 2.0 + s) + std::cbrt(-q / 2.0 - s) - shift;
            return 1;
        }
        if (D >= 0.0 || p >= 0.0) {
            // A multiple root: the discriminant is zero up to rounding.
            const double c = std::cbrt(-q / 2.0);
            // For x³ − 3x + 2, q = 2 and D = 0, so c = −1 and the roots are −2, 1 and 1.
            roots[0] = 2.0 * c - shift;
            roots[1] = -c - shift;
            roots[2] = -c - shift;
            return 3;
        }
        const double r = std::sqrt(std::fabs(p) * std::fabs(p) * std::fabs(p) / 27.0);
        double cosArg = (-q / 2.0) / r;
        // Rounding can push the ratio just past ±1 when D is barely negative, and acos would then
        // return NaN.
        cosArg = cosArg > 1.0 ? 1.0 : (cosArg < -1.0 ? -1.0 : cosArg);
        const double phi = std::acos(cosArg) / 3.0;
        const double m = std::sqrt(std::fabs(p) / 3.0);
        // For x³ − 6x² + 11x − 6, p = −1, q = 0 and shift = −2, so phi = π/6 and the roots come
        // out as 3, 1, 2.
        roots[0] = 2.0 * m * std::cos(phi) - shift;
        roots[1] = -2.0 * m * std::cos(phi - kPi / 3.0) - shift;
        roots[2] = -2.0 * m * std::cos(phi + kPi / 3.0) - shift;
        return 3;
    }
    if (std::fabs(a2) > GEO_TOL) {
        const double f = a1 / a2;
        const double c = a0 / a2;
        double e = f * f / 4.0 - c;
        // A double root leaves e at zero up to rounding, which may be negative.
        if (e < 0.0 && -e <= kDiscriminantNoise * (f * f / 4.0 + std::fabs(c))) e = 0.0;
        if (e < 0.0) return 0;
        // The larger root comes first: x² − 5x + 6 has e = 0.25 and gives 3, then 2.
        roots[0] = std::sqrt(e) - f / 2.0;
        roots[1] = -f / 2.0 - std::sqrt(e);
        return 2;
    }
    if (std::fabs(a1) > GEO_TOL) {
        roots[0] = -a0 / a1;
        return 1;
    }
    // Only the constant is left; the count is 0 even when a0 is zero too.
    return 0;
}
