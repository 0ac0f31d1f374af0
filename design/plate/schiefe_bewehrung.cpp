// Skew reinforcement directions: layered resolution of the plate stresses.
#include "design/plate/schiefe_bewehrung.h"

#include <array>
#include <cmath>
#include <numbers>

namespace design {

namespace {
constexpr double kPi = std::numbers::pi;

double NachNullBis180(double grad) {
    return grad < 0.0 ? grad + 180.0 : grad;
}
}  // namespace

void Hauptwerte(double a, double b, double c, double& winkel, double& p1, double& p2) {
    const double m = 0.5 * (a + b);
    const double r = std::sqrt(0.25 * (a - b) * (a - b) + c * c);
    p1 = m + r;
    p2 = m - r;
    if (std::fabs(a) < 0.001 && std::fabs(b) < 0.001) {
        winkel = c >= 0.0 ? kPi / 4.0 : 3.0 * kPi / 4.0;
    } else if (a == b) {
        winkel = 0.5 * std::atan(2e12 * c);
    } else {
        winkel = 0.5 * std::atan(2.0 * c / (a - b));
    }
}

void Kartesisch(double p1, double p2, double phi, double& a, double& b, double& c) {
    const double co = std::cos(phi), si = std::sin(phi);
    a = p1 * co * co + p2 * si * si;
    b = p1 * si * si + p2 * co * co;
    c = (p1 - p2) * std::sin(2.0 * phi) / 2.0;
}

void SchiefNetz(double p1, double p2, double u, double v, double& Fu, double& Fv, double& Fc) {
    const double m = 0.5 * (u + v);
    const double svu = std::sin(v - u);
    Fu = (p1 * std::sin(v) * std::sin(m) + p2 * std::cos(v) * std::cos(m)) / (std::sin(m - u) * svu);
    Fv = (p1 * std::sin(u) * std::sin(m) + p2 * std::cos(u) * std::cos(m)) / (std::sin(v - m) * svu);
    const double cm = std::cos(m), sm = std::sin(m);
    Fc = p1 * cm * cm + p2 * sm * sm - Fu * std::pow(std::cos(m - u), 2) - Fv * std::pow(std::cos(v - m), 2);
}

void EineRichtung(double p1, double p2, double x, double& F, double& Fc) {
    const double r = p1 != 0.0 ? p2 / p1 : 0.0;
    const double thetaC = x < 1e-8 ? kPi / 2.0 : std::atan(-r / std::tan(x));
    const double sx = std::sin(x), cx = std::cos(x);
    const double nenner = sx * sx + r * cx * cx;
    F = nenner != 0.0 ? p2 / nenner : 0.0;
    const double ct = std::cos(thetaC), st = std::sin(thetaC);
    Fc = p1 * ct * ct + p2 * st * st - F * std::pow(std::cos(thetaC - x), 2);
}

int SchiefeBewehrung(double d, int s, const double m12[2], const double delta[2], const double n12[2],
                     const double alpha00[2], double normalkraft[3], double moment[3]) {
    for (int i = 0; i < 3; ++i) normalkraft[i] = moment[i] = 0.0;
    if (d <= kMindestdicke) return SCHIEF_ZU_DUENN;
    if (std::fabs(alpha00[0]) >= 180.0) return SCHIEF_WINKEL_XI;
    if (std::fabs(alpha00[1]) >= 180.0 || NachNullBis180(alpha00[0]) == NachNullBis180(alpha00[1]))
        return SCHIEF_WINKEL_ETA;
    if (m12[0] == 0.0 && m12[1] == 0.0 && n12[0] == 0.0 && n12[1] == 0.0) return SCHIEF_KEINE_KRAEFTE;
    if (s < 1 || s > kMaxSchichten) return SCHIEF_SCHICHTEN;

    const double aXi = NachNullBis180(alpha00[0]) * kPi / 180.0;
    const double aEta = NachNullBis180(alpha00[1]) * kPi / 180.0;
    const double dM = NachNullBis180(delta[0]) * kPi / 180.0;
    const double dN = NachNullBis180(delta[1]) * kPi / 180.0;

    std::array<double, 3> m{}, n{};
    Kartesisch(m12[0], m12[1], dM, m[0], m[1], m[2]);
    Kartesisch(n12[0], n12[1], dN, n[0], n[1], n[2]);

    // Stress at the layer boundaries k = 0 (bottom face) ... s (top face), per component.
    std::array<std::array<double, kMaxSchichten + 1>, 3> sigma{};
    for (int c = 0; c < 3; ++c) {
        const double unten = n[c] / d + 6.0 * m[c] / (d * d);
        const double oben = n[c] / d - 6.0 * m[c] / (d * d);
        for (int k = 0; k <= s; ++k) sigma[c][k] = unten + (oben - unten) * k / s;
    }

    for (int j = 1; j <= s; ++j) {
        double F[3], zSumme = 0.0;
        for (int c = 0; c < 3; ++c) {
            const double A = sigma[c][j - 1], B = sigma[c][j];
            double z = d / 2.0 - d * (j - 0.5) / s;
            F[c] = 0.0;
            if (A + B != 0.0) {
                // Centroid of the trapezoid of stresses measured from boundary j - 1.
                const double e = d * (2.0 * B + A) / (3.0 * s * (A + B));
                if (std::fabs(e) <= d / s) {
                    F[c] = d * (A + B) / (2.0 * s);
                    z = d / 2.0 - e - d * (j - 1) / s;
                }
            }
            zSumme += z;
        }
        const double zj = zSumme / 3.0;

        // The layer's force tensor is resolved into the two bar directions and a strut on one
        // of their bisectors. The strut is concrete, so it takes the bisector on which it is in
        // compression (the two bisectors give strut forces of opposite sign, equal only when both
        // are zero, so the choice never jumps). The resolution is linear in the layer forces: a
        // layer and its mirror image under pure bending give opposite forces, and pure bending
        // in the mesh axes yields N = 0. A direction whose force comes out negative hands that
        // compression to the concrete of its strip design.
        double p1, p2, unbenutzt;
        Hauptwerte(F[0], F[1], F[2], unbenutzt, p1, p2);
        const double theta = 0.5 * std::atan2(2.0 * F[2], F[0] - F[1]);  // direction of p1
        const double u = aXi - theta, v = aEta - theta;
        double fXi, fEta, Fc, fXi2, fEta2, Fc2;
        SchiefNetz(p1, p2, u, v, fXi, fEta, Fc);
        SchiefNetz(p1, p2, u + kPi, v, fXi2, fEta2, Fc2);
        if (Fc2 < Fc) {
            fXi = fXi2;
            fEta = fEta2;
            Fc = Fc2;
        }
        normalkraft[0] += fXi;
        normalkraft[1] += fEta;
        normalkraft[2] += Fc;
        moment[0] += zj * fXi;
        moment[1] += zj * fEta;
        moment[2] += zj * Fc;
    }
    for (int i = 0; i < 2; ++i)
        if (std::fabs(moment[i]) < 0.001) moment[i] = 1.0;
    return SCHIEF_OK;
}

}  // namespace design
