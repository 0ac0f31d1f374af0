// Shear design after SIA 262 (code 3).
#include <algorithm>
#include <cmath>

#include "design/shear/schub.h"
#include "design/shear/schub_gemeinsam.h"

namespace design {

using namespace schub_intern;

namespace {
// Default strut inclination theta = 25°.
constexpr double kTan25 = 0.4663076626146551;
constexpr double kCot25 = 2.1445069;
// SIA 262, 4.3.3.2.1: VRd = kd tau_cd d bw with kd = 1 / (1 + kv d); kv = 2.2 for slabs.
constexpr double kKv = 2.2;

// SIA 262, 5.5.2.2: the least stirrup ratio rho_w,min = 0.001 sqrt(fck / 30) 500 / fsk.
double RhoWMin(const SchubMaterial& m) {
    return m.fyk > 0.0 ? 0.001 * std::sqrt(m.fck / 30.0) * 500.0 / m.fyk : 0.0;
}
}  // namespace

int SchubSIA262(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    if (e.bw == 0.0 && e.b0 > 0.0) e.bw = e.b0;
    const double bw = e.bw;
    const auto& f = e.kraefte;
    const double VEd = std::hypot(f[1], f[2]) / 1000.0;
    const double TEd = std::fabs(f[3]) / 1000.0;
    const double M = std::hypot(f[4], f[5]) / 1000.0;
    const double MR = std::hypot(e.MyR, e.MzR) / 1000.0;
    const double kv = e.sicherheit <= 1.0 || MR == 0.0 ? kKv : kKv * M / MR;
    const double d = f[4] >= 0.0 ? e.h - e.d1Unten / 100.0 : e.h - e.d1Oben / 100.0;
    if (std::fabs(e.z0) < 0.5 * d) e.z0 = d;
    const double z = std::min(e.z0, 0.9 * d);
    double tanTheta;
    if (std::fabs(e.ctgtheta) < 0.1) {
        tanTheta = kTan25;
        e.ctgtheta = kCot25;
    } else {
        tanTheta = 1.0 / e.ctgtheta;
    }
    const double theta = std::atan(tanTheta);
    const double cot = e.ctgtheta;
    const double sc = std::sin(theta) * std::cos(theta);
    const double vrd = d * m.tauCd * bw / (1.0 + kv * d);
    double asw = 0.0, bwReq = 0.0;
    if (VEd > vrd) {
        asw = VEd / (z * cot * m.fyd) * 1e4;   // SIA 262, Eq. (43)
        bwReq = VEd / (sc * z * m.fcd * 0.6);  // Eq. (45) with kc = 0.6
    } else if (e.bauteil != BAUTEIL_BALKEN_OHNE_MIN) {
        asw = RhoWMin(m) * bw * 1e4;
    }
    double vedT = 0.0, aswT = 0.0, bwReqT = 0.0;
    const bool torsion = TEd > 0.001;
    if (torsion) {
        vedT = z * TEd / (2.0 * Boden(e.Ak));
        if (vedT > vrd) {
            aswT = vedT / (z * cot * m.fyd) * 1e4;
            bwReqT = vedT / (sc * z * m.fcd * 0.6);
        }
    }
    r[0] = torsion ? 1.0 : 0.0;
    r[1] = m.tauCd;
    r[2] = z;
    r[3] = asw;
    r[4] = VEd * 1000.0;
    r[5] = vrd * 1000.0;
    r[6] = z;
    r[7] = bwReq * 100.0;
    r[8] = m.fyd;
    r[9] = e.Ak * 1e4;
    r[10] = e.uk;
    r[11] = aswT;
    r[12] = vedT * 1000.0;
    r[13] = vrd * 1000.0;
    r[14] = bwReqT * 100.0;
    r[15] = cot;
    r[24] = z;
    return 0;
}

int SchubSIA262Platte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    e.bw = 1.0;
    const double vx = e.kraefte[1], vy = e.kraefte[2];  // kN/m
    const double v = std::hypot(vx, vy) / 1000.0;
    const double MEd = e.kraefte[4] / 1000.0;
    const double d = MEd >= 0.0 ? e.h - e.d1Unten / 100.0 : e.h - e.d1Oben / 100.0;
    if (std::fabs(e.z0) < 0.5 * d) e.z0 = d;
    const double cv = MEd >= 0.0 ? e.cvUnten : e.cvOben;
    const double z = std::min(e.z0, d - 2.0 * cv / 100.0);
    const double theta = std::atan(kTan25);
    const double vrd = d * m.tauCd / (1.0 + kKv * d);
    // The strut capacity is kept as computed, so that a strut failure shows (R7 < R15, R22 = 1).
    const double vrdmax = std::sin(theta) * std::cos(theta) * z * m.fcd * 0.6;
    // The least ratio holds wherever stirrups are needed, in slabs as in beams: a slab just past vRd
    // would otherwise get fewer stirrups than the code admits (per m² of slab: rho_w,min · 1e4 cm²/m²).
    const double asw = v > vrd ? std::max(v / (z * m.fyd * kCot25) * 1e4, RhoWMin(m) * 1e4) : 0.0;
    r[0] = 1.0;
    r[1] = d;
    r[2] = z;
    r[3] = MEd;
    r[4] = asw;
    r[5] = m.tauCd;
    r[6] = vrd * 1000.0;
    r[7] = vrdmax * 1000.0;
    r[13] = kCot25;
    r[15] = v * 1000.0;
    r[17] = Anteil(asw, vy, std::hypot(vx, vy));
    r[20] = e.z0;
    r[22] = v > vrd && v > vrdmax ? 1.0 : 0.0;
    return 0;
}

}  // namespace design
