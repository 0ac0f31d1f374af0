#include "design/crack/rissbreite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace design {

namespace {

constexpr double kBreite = 1000.0;  // strip width [mm]

}  // namespace

Rissbreite RechneRissbreite(const RissbreitenEingabe& e) {
    Rissbreite r;
    const double h = e.h * 10.0;  // mm
    const double d = h - e.d1 * 10.0;
    if (!(h > 0.0) || !(d > 0.0) || !(e.fctEff > 0.0) || !(e.Ecm > 0.0) || !(e.Es > 0.0) || e.d1 < 0.0)
        return r;
    const double M = std::fabs(e.M);
    if (M < 1e-6) {
        r.status = RissbreitenStatus::KeinMoment;
        return r;
    }
    if (!(e.phi > 0.0) || !(e.s > 0.0)) {
        r.status = RissbreitenStatus::KeineBewehrung;
        r.wk = std::numeric_limits<double>::infinity();
        return r;
    }
    const double as = std::numbers::pi * e.phi * e.phi / 4.0 * kBreite / e.s;  // mm²/m
    r.As = as / 100.0;
    const double alphaE = e.Es / e.Ecm;
    const double rho = as / (kBreite * d);
    const double n = alphaE * rho;
    r.x = d * n * (-1.0 + std::sqrt(1.0 + 2.0 / n));
    const double z = d - r.x / 3.0;
    r.sigmaS = M * 1e6 / (as * z);
    r.hcEff = std::min({2.5 * (h - d), (h - r.x) / 3.0, h / 2.0});
    r.rhoEff = as / (kBreite * r.hcEff);
    const double c = h - d - e.phi / 2.0;  // clear cover [mm]
    if (e.formel == RissbreitenFormel::Din) {
        r.srMax = std::min(e.phi / (3.6 * r.rhoEff), r.sigmaS * e.phi / (3.6 * e.fctEff));
    } else if (e.s > 5.0 * (c + e.phi / 2.0)) {
        r.srMax = 1.3 * (h - r.x);
    } else {
        r.srMax = 3.4 * std::max(c, 0.0) + 0.425 * 0.8 * 0.5 * e.phi / r.rhoEff;
    }
    const double eps = (r.sigmaS - e.kt * e.fctEff / r.rhoEff * (1.0 + alphaE * r.rhoEff)) / e.Es;
    r.epsDiff = std::max(eps, 0.6 * r.sigmaS / e.Es);
    r.wk = r.srMax * r.epsDiff;
    r.status = RissbreitenStatus::Ok;
    return r;
}

double ZulaessigeRissbreite(int iwk) {
    constexpr double kGrenze[3] = {0.2, 0.3, 0.4};
    return kGrenze[std::clamp(iwk, 0, 2)];
}

}  // namespace design
