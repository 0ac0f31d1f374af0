// Tables and factors of the crack checks.
#include <algorithm>
#include <cmath>

#include "design/crack/riss.h"

namespace design {

namespace {

// EN 1992-1-1, Table 7.2N: ds* [mm] for wk = 0.2, 0.3, 0.4 mm on the stress axis
// 160 ... 450 N/mm² (450 N/mm² has no value for 0.2 mm).
constexpr double kDsEc2[3][8] = {
    {25, 16, 12, 8, 6, 5, 4, 0}, {32, 25, 16, 12, 10, 8, 6, 5}, {40, 32, 20, 16, 12, 10, 8, 6}};
// NA Germany, Table 7.2DE.
constexpr double kDsNaDe[3][8] = {
    {27, 17, 12, 9, 7, 5, 4, 3}, {41, 26, 18, 13, 10, 8, 7, 5}, {54, 35, 24, 18, 14, 11, 9, 7}};
// DIN 1045-1, Table 20.
constexpr double kDsDin[3][8] = {
    {28, 18, 13, 9, 7, 6, 5, 4}, {42, 28, 19, 14, 11, 8, 7, 5}, {56, 36, 25, 18, 14, 11, 9, 7}};
// EN 1992-1-1, Table 7.3N (the same in DIN 1045-1, Table 21) [mm].
constexpr double kAbstand[3][8] = {{200, 150, 100, 50, 0, 0, 0, 0},
                                   {300, 250, 200, 150, 100, 50, 0, 0},
                                   {300, 300, 250, 200, 150, 100, 0, 0}};

}  // namespace

// The first two abscissas decide the direction, so one routine reads a table both ways: spacing or
// diameter by ascending stress, and stress by descending diameter. Values beyond an end are
// clamped, not extrapolated.
double InterpoliereLinear(const double* y, const double* x, int n, double xv) {
    if (n < 1) return 0.0;
    if (n == 1) return y[0];
    if (x[0] < x[1]) {
        if (xv <= x[0]) return y[0];
        if (xv >= x[n - 1]) return y[n - 1];
        for (int i = 0; i + 1 < n; ++i)
            if (x[i] <= xv && xv <= x[i + 1])
                return y[i] + (y[i + 1] - y[i]) * (xv - x[i]) / (x[i + 1] - x[i]);
    } else {
        if (xv >= x[0]) return y[0];
        if (xv <= x[n - 1]) return y[n - 1];
        for (int i = 0; i + 1 < n; ++i)
            if (x[i] >= xv && xv >= x[i + 1])
                return y[i] + (y[i + 1] - y[i]) * (x[i] - xv) / (x[i] - x[i + 1]);
    }
    // Reached for a NaN argument, for which every comparison above is false.
    return 0.0;
}

// The row returned has eight entries in the order of kRissSpannungsachse. Callers must test for
// nullptr before interpolating.
const double* Grenzdurchmesser(int norm, int iwk) {
    if (iwk < 0 || iwk > 2) return nullptr;
    switch (norm) {
        case 1:
            return kDsDin[iwk];
        case 2:
        case 12:
        case 13:
            return kDsEc2[iwk];
        case 11:
            return kDsNaDe[iwk];
        default:
            return nullptr;
    }
}

// Zero entries mean that no spacing is permitted at that stress; RissFb102 rejects stresses beyond
// the last non-zero entry before it interpolates.
const double* MaxStababstand(int iwk) {
    return iwk >= 0 && iwk <= 2 ? kAbstand[iwk] : nullptr;
}

double FaktorKc(double sigmaC, double h, double fct) {
    const double hStern = std::min(h, 1.0);
    // In tension c = 2/3 makes kc reach its cap exactly at sigmaC = fct: 0.4 (1 + 1.5) = 1.0.
    // Otherwise c is 1.5 up to h = 1 m and grows as 1.5 h above.
    const double c = sigmaC <= 0.0 ? 1.5 * h / hStern : 2.0 / 3.0;
    double kc = fct != 0.0 ? 0.4 * (1.0 + sigmaC / (c * fct)) : 0.4;
    if (kc > 1.0) kc = 1.0;
    if (kc < 0.0) kc = 0.4;
    return kc;
}

double FaktorKEc2(double h) {
    if (h <= 0.3) return 1.0;
    if (h >= 0.8) return 0.65;
    // Meets both end values without a jump; h = 0.5 m gives 1 - 0.7 * 0.2 = 0.86.
    return 1.0 - 0.7 * (h - 0.3);
}

double FaktorKDin(double h) {
    if (h <= 0.3) return 0.8;
    if (h >= 0.8) return 0.5;
    return 0.8 - 0.6 * (h - 0.3);
}

namespace {

// Slab strip: As,min = kc k fct Act / sigma_s with Act = 0.5 h x 1 m and sigma_s from the
// limit diameter ds* = ds f / fct (EN 1992-1-1, Eq. (7.1) and (7.6N)).
int MinbewehrungStreifen(int norm, double N, double fct, double h, std::array<double, 9>& tabelle,
                         int risswahl, double k, double f) {
    tabelle.fill(0.0);
    const double* ds = Grenzdurchmesser(norm, risswahl - 1);
    // The negated comparisons also refuse NaN, and they protect the divisions by h and fct below.
    if (!ds || !(fct > 0.0) || !(h > 0.0)) return -3;
    // kN/m² to N/mm²; the strip is 1 m wide, so its area equals h.
    const double sigmaC = N * 0.001 / h;
    const double kc = FaktorKc(sigmaC, h, fct);
    for (std::size_t i = 0; i < kMinbewehrungDurchmesser.size(); ++i) {
        const double t = kMinbewehrungDurchmesser[i] * f / fct;
        // The table is read backwards, diameter to stress. Diameters above its largest entry get
        // 160 N/mm², those below its smallest 450 N/mm².
        const double sigma = InterpoliereLinear(kRissSpannungsachse.data(), ds, 8, t);
        // The factor 1e4 turns m² into cm². Code 2, risswahl 2, 16 mm, fct = 2.9, h = 0.3, N = 0:
        // t = 16 gives 240 N/mm², and 0.4 * 1.0 * 2.9 * 0.15 / 240 * 1e4 = 7.25 cm²/m.
        tabelle[i] = sigma > 0.0 ? kc * k * fct * 0.5 * h / sigma * 1e4 : 0.0;
    }
    return 0;
}

}  // namespace

int RissMinbewehrung1045_1(int norm, double N, double fct, double h, std::array<double, 9>& tabelle,
                           int risswahl) {
    // The last argument is the concrete strength the diameter table refers to, matching the fct /
    // 3.0 scaling in RissFb102.
    return MinbewehrungStreifen(norm, N, fct, h, tabelle, risswahl, FaktorKDin(h), 3.0);
}

int RissMinbewehrungEC2(int norm, double N, double fct, double h, std::array<double, 9>& tabelle,
                        int risswahl) {
    return MinbewehrungStreifen(norm, N, fct, h, tabelle, risswahl, FaktorKEc2(h), 2.9);
}

int RissMinbewehrungEC2NAD(int norm, double N, double fct, double h, std::array<double, 9>& tabelle,
                           int risswahl) {
    // For code 11 only the diameter table differs from code 2; norm selects it inside
    // MinbewehrungStreifen.
    return MinbewehrungStreifen(norm, N, fct, h, tabelle, risswahl, FaktorKEc2(h), 2.9);
}

int RissMinbewehrung(int norm, double N, double fct, double h, std::array<double, 9>& tabelle, int risswahl) {
    switch (norm) {
        case 1:
            return RissMinbewehrung1045_1(norm, N, fct, h, tabelle, risswahl);
        case 2:
        case 12:
        case 13:
            return RissMinbewehrungEC2(norm, N, fct, h, tabelle, risswahl);
        case 11:
            return RissMinbewehrungEC2NAD(norm, N, fct, h, tabelle, risswahl);
        default:
            // This branch bypasses MinbewehrungStreifen, so it clears the table itself; every -3
            // thus comes with zeros.
            tabelle.fill(0.0);
            return -3;
    }
}

}  // namespace design
