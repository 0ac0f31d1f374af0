// Shear design after EN 1992-1-1 with the recommended values (code 2) and the
// French and British annex variants (codes 12, 13).
#include <algorithm>
#include <cmath>

#include "design/shear/schub.h"
#include "design/shear/schub_gemeinsam.h"

namespace design {

using namespace schub_intern;

namespace {

// EN 1992-1-1, 6.2.2 (1): k = 1 + sqrt(200 / d) <= 2.0, d in m.
double FaktorK(double d) {
    // The cap applies up to d = 0.2 m; d = 0.5 m gives 1.63.
    return std::min(1.0 + std::sqrt(0.2 / d), 2.0);
}

// cot(theta) within 1.0 ... 2.5 (EN 1992-1-1, 6.2.3 (2), recommended values).
double CotTheta(double nutzer) {
    // Zero means no user value and selects 2.5. A user value of 3 is cut to 2.5, and one of 0.5 is
    // raised to 1.
    return std::clamp(nutzer != 0.0 ? nutzer : 2.5, 1.0, 2.5);
}

// EN 1992-1-1, Eq. (6.2a): VRd,c per unit width [MN/m²·m]; the exponent is 0.3333.
double VRdc1(double cRdc, double k, double rho, double fck, double sigmaCp) {
    // sigmaCp is positive in compression and then raises the resistance. Callers multiply by d,
    // and for members also by bw.
    return cRdc * k * std::pow(100.0 * rho * fck, 0.3333) + 0.15 * sigmaCp;
}

// EN 1992-1-1, Eq. (6.3N): v_min + k1 sigma_cp.
double VRdcMin(double k, double fck, double sigmaCp) {
    // Independent of the reinforcement, so it governs at low ratios: k = 2 and fck = 25 give 0.495
    // without axial stress.
    return 0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * sigmaCp;
}

// EN 1992-1-1, Eq. (6.6N): strength reduction factor of cracked concrete.
double Nu(double fck) {
    // Falls linearly with strength: fck = 30 gives 0.528.
    return 0.6 * (1.0 - fck / 250.0);
}

}  // namespace

// Compares shear and torsion with the resistances without reinforcement and with the strut limits,
// then passes marker and resistances to FuelleEc2Bauteil for the steel.
int SchubEC2(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    const Vorbereitung v = BereiteBauteilVor(e);
    const double d = v.d, bw = v.bw;
    // Reads e.z0 only after BereiteBauteilVor has written it back.
    const double z = std::min(e.z0, 0.9 * d);
    const double fck = m.fck, fcd = fck / m.gammaC;
    const double cRdc = 0.18 / m.gammaC;
    const double k = FaktorK(d);
    const double rho = std::min(v.Asl / (bw * d), 0.02);
    const double cot = CotTheta(e.ctgtheta);
    const double nu = Nu(fck);
    const double vrdc1 = VRdc1(cRdc, k, rho, fck, v.sigmaCp) * bw * d;
    const double vrdcMin = VRdcMin(k, fck, v.sigmaCp) * bw * d;
    const double vrdc = std::max(vrdc1, vrdcMin);
    const double fctd = 0.7 * m.fctm / m.gammaC;
    // Torsional cracking moment of the thin-walled section: the walls reach the design tensile
    // strength fctd.
    const double trdc = 2.0 * fctd * v.Ak * v.tef;
    // EN 1992-1-1, Eq. (6.9) and (6.30).
    const double vrdmax = nu * z * bw * fcd / (cot + 1.0 / cot);
    const double theta = std::atan(1.0 / cot);
    const double trdmax = 2.0 * nu * fcd * v.Ak * v.tef * std::sin(theta) * std::cos(theta);
    const double VEd = v.k.VEd, TEd = v.k.TEd;

    // The tests run in sequence and a later one overwrites the marker, so exceeded struts take
    // precedence over needed reinforcement.
    int marker = 0;
    if (std::fabs(VEd) > std::fabs(vrdc)) marker = 1;
    if (std::fabs(VEd / vrdc) + std::fabs(TEd / trdc) > 1.0) marker = 2;
    if (std::fabs(VEd) > std::fabs(vrdmax)) marker = 3;
    if (std::fabs(VEd / vrdmax) + std::fabs(TEd / trdmax) > 1.0) marker = 4;

    Ec2Bauteil w;
    w.marker = marker;
    w.z = z;
    w.cot = cot;
    w.k = k;
    w.rho = rho;
    // fck = 25 and fyk = 500 give 0.0008.
    w.rhoMin = 0.08 * std::sqrt(fck) / m.fyk;  // Eq. (9.5N)
    w.vrdc = vrdc;
    w.vrdcMin = vrdcMin;
    w.vrdmax = vrdmax;
    w.trdmax = trdmax;
    // Only the displayed sign changes with the code; the resistances above use sigmaCp as
    // prepared.
    w.sigmaAnzeige = e.norm == NORM_EC2 ? -v.sigmaCp : v.sigmaCp;
    FuelleEc2Bauteil(e, m, v, w, r);
    return 0;
}

int SchubEC2Platte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    PlattenSchub p = BereitePlatteVor(e);
    // Leaves all slots zero and skips the later steps that rely on a nonzero shear force.
    if (p.v == 0.0) return 0;
    const double fck = m.fck, fcd = fck / m.gammaC;
    const double cRdc = 0.18 / m.gammaC;
    p.k = FaktorK(p.d);
    p.cot = CotTheta(e.ctgtheta);
    const double vrdc1 = VRdc1(cRdc, p.k, p.rho, fck, p.sigmaCp) * p.d;
    p.vrdcMin = VRdcMin(p.k, fck, p.sigmaCp) * p.d;
    p.vrdc = std::max(vrdc1, p.vrdcMin);
    p.vrdmax = Nu(fck) * p.z * fcd / (p.cot + 1.0 / p.cot);
    // cRdc and 0.15 repeat the factors of VRdc1, so that the longitudinal ratio derived there fits
    // p.vrdc. The sign switch affects the display only.
    FuellePlattenErgebnis(e, m, p, cRdc, 0.15, e.norm == NORM_EC2 ? -p.sigmaCp : p.sigmaCp, r);
    return 0;
}

}  // namespace design
