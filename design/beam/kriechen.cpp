// Creep and shrinkage after DIN 1045-1 (formulas) and DIN 1045 (1988) (curves).
#include "design/beam/kriechen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/crack/riss.h"

namespace design {

namespace {

// DIN 1045-1, Annex H, by cement class (slowly, normally, rapidly hardening).
constexpr double kAlphaAs[3] = {800, 700, 600};
// Linear factor of the drying shrinkage, indexed by cement class like the next table, which damps
// the same term exponentially with strength.
constexpr double kAlphaDs1[3] = {3, 4, 6};
constexpr double kAlphaDs2[3] = {0.13, 0.11, 0.12};

// DIN 1045 (1988), Table 8, by environment class.
constexpr double kKef[4] = {30, 5, 1.5, 1.0};
constexpr double kPhiF0[4] = {0.8, 1.3, 2.0, 2.7};
// In units of 1e-5. The positive first value means swelling, the negative ones shrinkage.
constexpr double kEpsS0[4] = {10, -13, -32, -46};

// Ages in days, shared by kKv and the columns of kKs; all three must keep 21 points in the same
// order.
constexpr std::array<double, 21> kAchseV = {1,   2,   4,   6,   8,    10,   20,   40,   60,   80,   100,
                                            200, 400, 600, 800, 1000, 2000, 4000, 6000, 8000, 10000};
constexpr std::array<double, 21> kKv = {0.3,  0.32, 0.34, 0.36, 0.38, 0.4, 0.46, 0.53, 0.6, 0.65, 0.7,
                                        0.82, 0.92, 0.96, 0.98, 0.99, 1.0, 1.0,  1.0,  1.0, 1.0};

// Thicknesses in cm, one for each row of kKf and kKs, in rising order as UeberDicke expects.
constexpr std::array<double, 6> kDw = {5, 10, 20, 40, 80, 160};

// The cement type shifts only the age axis, while the curve values in kKf stay the same. At 100
// days and 5 cm this axis leads to column 7 with 1.4, whereas kAchseF3 leads to column 6 with
// 1.22.
constexpr std::array<double, 14> kAchseF1 = {1, 2, 3, 5, 10, 30, 50, 100, 300, 500, 1000, 3000, 5000, 10000};
constexpr std::array<double, 14> kAchseF2 = {0, 1, 2, 4, 8, 20, 40, 80, 200, 400, 800, 2000, 4000, 8000};
constexpr std::array<double, 14> kAchseF3 = {0,   3,   5,    10,   30,   50,    100,
                                             200, 500, 1000, 3000, 5000, 10000, 30000};

// Rows follow kDw, columns the 14 points of whichever age axis is chosen.
constexpr double kKf[6][14] = {
    {0.18, 0.25, 0.38, 0.52, 0.7, 0.98, 1.22, 1.4, 1.62, 1.72, 1.79, 1.83, 1.84, 1.85},
    {0.16, 0.23, 0.34, 0.45, 0.6, 0.82, 1.05, 1.22, 1.42, 1.53, 1.6, 1.68, 1.69, 1.7},
    {0.14, 0.21, 0.3, 0.38, 0.5, 0.7, 0.86, 1.01, 1.2, 1.35, 1.42, 1.52, 1.54, 1.55},
    {0.13, 0.19, 0.26, 0.31, 0.42, 0.55, 0.69, 0.8, 0.98, 1.11, 1.22, 1.35, 1.38, 1.4},
    {0.12, 0.18, 0.23, 0.26, 0.35, 0.45, 0.52, 0.6, 0.75, 0.9, 1.0, 1.18, 1.24, 1.25},
    {0.1, 0.17, 0.19, 0.23, 0.28, 0.32, 0.38, 0.43, 0.58, 0.7, 0.83, 1.0, 1.09, 1.12},
};

// Rows follow kDw, columns kAchseV. Thicker members shrink later and less, so values fall from row
// to row.
constexpr double kKs[6][21] = {
    {0.16, 0.21, 0.3,  0.35, 0.4,  0.43, 0.58, 0.72, 0.82, 0.88, 0.91,
     1.02, 1.11, 1.14, 1.16, 1.18, 1.19, 1.2,  1.2,  1.2,  1.2},
    {0.07, 0.09, 0.12, 0.18, 0.21, 0.24, 0.35, 0.48, 0.55, 0.62, 0.67,
     0.8,  0.9,  0.93, 0.96, 0.98, 1.02, 1.04, 1.05, 1.05, 1.05},
    {0.05, 0.051, 0.06, 0.08, 0.1,  0.11, 0.19, 0.26, 0.3, 0.35, 0.39,
     0.5,  0.64,  0.71, 0.75, 0.78, 0.83, 0.88, 0.89, 0.9, 0.9},
    {0.05, 0.051, 0.052, 0.053, 0.054, 0.06, 0.08, 0.11, 0.15, 0.18, 0.2,
     0.29, 0.4,   0.48,  0.55,  0.59,  0.7,  0.78, 0.79, 0.79, 0.8},
    {0.05, 0.0505, 0.051, 0.0515, 0.052, 0.0525, 0.053, 0.055, 0.06, 0.07, 0.08,
     0.12, 0.2,    0.25,  0.29,   0.35,  0.5,    0.68,  0.7,   0.73, 0.75},
    {0.05, 0.0505, 0.051, 0.0515, 0.052, 0.0525, 0.053, 0.0535, 0.054, 0.0545, 0.056,
     0.07, 0.09,   0.11,  0.15,   0.19,  0.3,    0.48,  0.55,   0.6,   0.7},
};

// Value of the family of curves at dw: a single curve outside 5 ... 160 cm, else linear between the
// two neighbouring thicknesses.
template <class Kurve>
double UeberDicke(double dw, Kurve wert) {
    if (dw <= kDw.front()) return wert(0);
    if (dw >= kDw.back()) return wert(kDw.size() - 1);
    // Stops at the last but one thickness at the latest, which keeps i + 1 inside the table.
    std::size_t i = 0;
    while (i + 2 < kDw.size() && dw > kDw[i + 1]) ++i;
    const double vi = wert(i), vj = wert(i + 1);
    // For dw = 15, i is 1 and the weight (20 - 15) / (20 - 10) = 0.5. With 1.22 at 10 cm and 1.01
    // at 20 cm the result is 1.115.
    return vj + (vi - vj) * (kDw[i + 1] - dw) / (kDw[i + 1] - kDw[i]);
}

}  // namespace

// Returns string literals, so the caller must not free them; unknown codes get a general text.
const char* KriechText(int status) {
    switch (status) {
        case KRIECH_OK:
            return "Kriechen und Schwinden berechnet";
        case KRIECH_ZU_FRUEH:
            return "Kriechen: das Betonalter t liegt unter einem Tag";
        case KRIECH_VOR_BELASTUNG:
            return "Kriechen: der betrachtete Zeitpunkt liegt nicht nach Belastungs- und Trocknungsbeginn";
        case KRIECH_UNGUELTIGE_WERTE:
            return "Kriechen: Zementklasse, Betonfestigkeit oder Querschnittsabmessungen ungültig";
        default:
            return "Kriechen: unbekannter Fehler";
    }
}

// Creep is a product of factors for humidity, strength, loading age and duration; shrinkage is the
// sum of an autogenous and a drying part in 1e-5, negative for shortening. phi and eps are written
// only when KRIECH_OK is returned.
int KriechenDIN1045_1(int zement, double fcm, double h0, double RH, double t, double t0, double ts,
                      double& phi, double& eps) {
    if (t < 1.0) return KRIECH_ZU_FRUEH;
    // The class indexes the three-entry tables, and the negated comparisons also refuse NaN.
    if (zement < 0 || zement > 2 || !(fcm > 0.0) || !(h0 > 0.0)) return KRIECH_UNGUELTIGE_WERTE;
    // t must lie beyond both t0 and ts, or the fractional power and the root below would get
    // negative arguments.
    if (!(t0 > 0.0) || t <= t0 || t <= ts || ts < 0.0) return KRIECH_VOR_BELASTUNG;
    const auto z = static_cast<std::size_t>(zement);
    // h0 is in mm. RH = 50 and h0 = 200 give about 550; the cap of 1500 takes effect for thick
    // members.
    const double betaH = std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18.0)) * h0 + 250.0, 1500.0);
    const double phiRH = 1.0 + (1.0 - RH / 100.0) / (0.1 * std::pow(h0, 0.333333));
    const double betaFcm = 16.8 / std::sqrt(fcm);
    const double betaT0 = 1.0 / (0.1 + std::pow(t0, 0.2));
    const double betaC = std::pow((t - t0) / (betaH + t - t0), 0.3);
    // Very humid air turns shrinkage into swelling. At fcm = 35 the switch lies at 99 percent, and
    // higher strengths lower it. RH = 50 gives -1.55 * 0.875, about -1.36.
    const double betaRH =
        99.0 * std::pow(35.0 / fcm, 0.1) <= RH ? 0.25 : -1.55 * (1.0 - std::pow(RH / 100.0, 3.0));
    // The factor 0.1 turns the formula's 1e-6 into 1e-5, the unit that KriechenDIN1045 returns
    // too. This part depends on concrete age alone, not on ts.
    const double autogen = -0.1 * kAlphaAs[z] * std::pow((fcm / 10.0) / (6.0 + fcm / 10.0), 2.5) *
                           (1.0 - std::exp(-0.2 * std::sqrt(t)));
    const double trocknung = 0.1 * (220.0 + 110.0 * kAlphaDs1[z]) * std::exp(-0.1 * kAlphaDs2[z] * fcm) *
                             std::sqrt((t - ts) / (0.035 * h0 * h0 + t - ts)) * betaRH;
    phi = phiRH * betaFcm * betaT0 * betaC;
    eps = autogen + trocknung;
    return KRIECH_OK;
}

// Past the end of the axis the delayed elastic strain is complete, so the final value 1.0 is
// returned without interpolation.
double Kriechkurve_kv(double dt) {
    if (dt > 9999.0) return 1.0;
    return InterpoliereLinear(kKv.data(), kAchseV.data(), static_cast<int>(kKv.size()), dt);
}

// Every type other than 1 and 2 uses the third axis.
double Kriechkurve_kf(int zementtyp, double alter, double dw) {
    const double* achse = zementtyp == 1   ? kAchseF1.data()
                          : zementtyp == 2 ? kAchseF2.data()
                                           : kAchseF3.data();
    return UeberDicke(dw, [&](std::size_t i) { return InterpoliereLinear(kKf[i], achse, 14, alter); });
}

double Schwindkurve_ks(double alter, double dw) {
    return UeberDicke(dw,
                      [&](std::size_t i) { return InterpoliereLinear(kKs[i], kAchseV.data(), 21, alter); });
}

// Takes creep and shrinkage as differences of the curves between t0 and t, so that only growth
// after t0 counts. The outputs stay untouched on an error.
int KriechenDIN1045(int klasse, int zementtyp, double t0, double t, double kd, double A, double U,
                    double& phi, double& eps) {
    if (klasse < 0 || klasse > 3 || zementtyp < 0 || !(A > 0.0) || !(U > 0.0)) return KRIECH_UNGUELTIGE_WERTE;
    if (t <= t0 || t0 < 0.0) return KRIECH_VOR_BELASTUNG;
    const auto k = static_cast<std::size_t>(klasse);
    // With A in m² and U in m, 200 * A / U is the thickness 2A/U in cm. Class 2 with A = 0.15 and
    // U = 2 gives 1.5 * 15 = 22.5 cm. The lower bound is the thinnest tabulated curve.
    const double dw = std::max(kKef[k] * 200.0 * A / U, 5.0);
    // Flow scales with the environment class, while the delayed elastic part depends on kd and the
    // load duration t - t0.
    phi = kPhiF0[k] * (Kriechkurve_kf(zementtyp, t, dw) - Kriechkurve_kf(zementtyp, t0, dw)) +
          0.4 * kd * Kriechkurve_kv(t - t0);
    eps = kEpsS0[k] * (Schwindkurve_ks(t, dw) - Schwindkurve_ks(t0, dw));
    return KRIECH_OK;
}

// Yields the index for kKef, kPhiF0 and kEpsS0, within 0 to 3 for any input. Lower bounds are
// inclusive: 80 gives class 1, 79 gives class 2.
int UmgebungsklasseAusFeuchte(int RH) {
    if (RH >= 100) return 0;
    if (RH >= 80) return 1;
    if (RH >= 60) return 2;
    return 3;
}

}  // namespace design
