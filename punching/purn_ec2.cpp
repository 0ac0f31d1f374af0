#include "punching/purn_ec2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace purn::ec2 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Endlich(double x) {
    return std::isfinite(x);
}

}  // namespace

double Beta(double lfakt, int bemV, int fall) {
    if (!Endlich(lfakt)) return kNaN;
    if (std::abs(lfakt) > 0.001) return 1.0 + lfakt * 0.01;
    return BetaStandard(bemV, fall);
}

double GroessenFaktor(double hm) {
    if (!Endlich(hm) || hm <= 0.0) return kNaN;
    return std::min(1.0 + std::sqrt(200.0 / (hm * 10.0)), 2.0);
}

Bewehrungsgrad Laengsbewehrungsgrad(double asx, double asy, double hm, double dboksi, double dboeta,
                                    double kappe) {
    Bewehrungsgrad g;
    const double dx = hm + (dboksi - dboeta) / 2.0;
    const double dy = hm + (dboeta - dboksi) / 2.0;
    if (!Endlich(asx) || !Endlich(asy) || !Endlich(dx) || !Endlich(dy) || !Endlich(kappe) || dx <= 0.0 ||
        dy <= 0.0 || asx < 0.0 || asy < 0.0) {
        g.rholx = g.rholy = g.rhol = kNaN;
        return g;
    }
    // As in cm²/m over d in cm: As/(100·d).
    g.rholx = asx * 0.01 / dx;
    g.rholy = asy * 0.01 / dy;
    g.rhol = std::sqrt(g.rholx * g.rholy);
    if (g.rhol > kappe) {
        g.rhol = kappe;
        g.gekappt = true;
    }
    return g;
}

double RhoKappe(int bemV, double fcd, double fyd) {
    if (bemV != kEc2De) return 0.02;
    if (!Endlich(fcd) || !Endlich(fyd) || fcd <= 0.0 || fyd <= 0.0) return kNaN;
    return std::min(0.02, 0.5 * fcd / fyd);
}

double CRdc(double gammaC, bool deFundament) {
    if (!Endlich(gammaC) || gammaC <= 0.0) return kNaN;
    return (deFundament ? 0.15 : 0.18) / gammaC;
}

double CRdcAussenDe(double gammaC) {
    return CRdc(gammaC, true);
}

double CRdcFaktorDe(double u0, double hm) {
    if (!Endlich(u0) || !Endlich(hm) || hm <= 0.0 || u0 <= 0.0) return kNaN;
    const double verhaeltnis = u0 / hm;
    return verhaeltnis < 4.0 ? 0.1 * verhaeltnis + 0.6 : 1.0;
}

double VRdc(double cRdc, double k, double rhol, double fck) {
    if (!Endlich(cRdc) || !Endlich(k) || !Endlich(rhol) || !Endlich(fck) || rhol < 0.0 || fck <= 0.0)
        return kNaN;
    return cRdc * k * std::pow(100.0 * rhol * fck, 0.333) * 1000.0;
}

double VminBeiwert(int bemV, double hm, double gammaC) {
    if (bemV != kEc2De) return 0.035;
    if (!Endlich(hm) || !Endlich(gammaC) || gammaC <= 0.0) return kNaN;
    double c = 0.0525;
    if (hm > 80.0)
        c = 0.0375;
    else if (hm > 60.0)
        c = 0.0525 - (hm - 60.0) * 0.00075;
    return c / gammaC;
}

double Vmin(double beiwert, double k, double fck) {
    if (!Endlich(beiwert) || !Endlich(k) || !Endlich(fck) || fck <= 0.0) return kNaN;
    return beiwert * std::pow(k, 1.5) * std::sqrt(fck) * 1000.0;
}

double VRdcMitVmin(double vRdc, double vmin, double abstandsfaktor) {
    if (!Endlich(vRdc) || !Endlich(vmin) || !Endlich(abstandsfaktor) || abstandsfaktor <= 0.0) return kNaN;
    return std::max(vRdc, vmin) * 2.0 / abstandsfaktor;
}

double Nu(double fck) {
    return 0.6 * (1.0 - 0.004 * fck);
}

double VRdmaxBeiwert(int bemV) {
    return bemV == purn::kEc2Uk ? 0.5 : 0.4;
}

double VRdmax(double fck, double gammaC, double beiwert) {
    if (!Endlich(fck) || !Endlich(gammaC) || !Endlich(beiwert) || fck <= 0.0 || gammaC <= 0.0) return kNaN;
    return beiwert * Nu(fck) * (fck / gammaC) * 1000.0;
}

double VRdmaxDe(double vRdc) {
    return 1.4 * vRdc;
}

double Schubspannung(double beta, double v, double u, double hm) {
    if (!Endlich(beta) || !Endlich(v) || !Endlich(u) || !Endlich(hm) || u <= 0.0 || hm <= 0.0) return kNaN;
    return beta * std::abs(v) / (u * hm * 1.0e-4);
}

double SchubspannungFundament(double beta, double v, double pressung, double flaeche, double u, double hm) {
    if (!Endlich(pressung) || !Endlich(flaeche) || flaeche < 0.0) return kNaN;
    const double s = Schubspannung(beta, v, u, hm);
    if (!Endlich(s)) return kNaN;
    return beta * (std::abs(v) - pressung * flaeche * 1.0e-4) / (u * hm * 1.0e-4);
}

double U0(int fall, double b, double c, double hm, double schenkel, bool mitKappe) {
    if (!Endlich(b) || !Endlich(c) || !Endlich(hm) || hm <= 0.0 || b < 0.0 || c < 0.0) return kNaN;
    const double pi = std::numbers::pi;
    double u0 = 0.0, kappe = 0.0;
    switch (fall) {
        case 0:
            u0 = 2.0 * (b + c), kappe = 11.0 * hm;
            break;
        case 1:
            u0 = c + std::min(3.0 * hm, 2.0 * b), kappe = 5.5 * hm;
            break;
        case 2:
            u0 = b + std::min(3.0 * hm, 2.0 * c), kappe = 5.5 * hm;
            break;
        case 3:
            u0 = std::min(3.0 * hm, b + c), kappe = 2.8 * hm;
            break;
        case 4:
            u0 = pi * b, kappe = 11.0 * hm;
            break;
        case 5:
            u0 = b + std::min(3.0 * hm, pi * b / 2.0), kappe = 2.8 * hm;
            break;
        case 6:
            u0 = std::min(3.0 * hm, b + pi * b / 4.0), kappe = 2.8 * hm;
            break;
        // Walls: the faces of the loaded area the slab surrounds, no cap.
        case 7:
            return Endlich(schenkel) && schenkel > 0.0 ? 2.0 * schenkel : kNaN;
        case 8:
            return Endlich(schenkel) && schenkel > 0.0 && c > 0.0 ? c + 2.0 * schenkel : kNaN;
        default:
            return kNaN;
    }
    if (u0 <= 0.0) return kNaN;
    return mitKappe ? std::min(u0, kappe) : u0;
}

double LambdaDe(int fall, double lx, double ly, double bst, double dst, double hm) {
    if (!Endlich(lx) || !Endlich(ly) || !Endlich(bst) || !Endlich(dst) || !Endlich(hm) || hm <= 0.0)
        return kNaN;
    const double quer = RechteckStuetze(fall) ? dst : bst;
    const double aLambda = std::min((lx - bst / 100.0) / 2.0, (ly - quer / 100.0) / 2.0);
    if (aLambda <= 0.0) return kNaN;
    return aLambda / (hm / 100.0);
}

}  // namespace purn::ec2
