#include "model/editing/ebenen_geometrie.h"

#include <algorithm>
#include <cmath>

#include "model/kelf_punkt.h"

namespace kelf {

EbenenPunkt PunktLage(const CKelfPunkt& p) {
    return {p.X.GetValue(), p.Y.GetValue()};
}

bool GleicherPunkt(const EbenenPunkt& a, const EbenenPunkt& b) {
    return std::fabs(a.x - b.x) < kGleicherPunkt && std::fabs(a.y - b.y) < kGleicherPunkt;
}

bool Endlich(const EbenenPunkt& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

double Abstand(const EbenenPunkt& a, const EbenenPunkt& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

double Parameter(const EbenenPunkt& p, const EbenenPunkt& a, const EbenenPunkt& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double ll = dx * dx + dy * dy;
    if (ll == 0.0) return 0.0;
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / ll;
}

EbenenPunkt PunktBei(const EbenenPunkt& a, const EbenenPunkt& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

double AbstandVonStrecke(const EbenenPunkt& p, const EbenenPunkt& a, const EbenenPunkt& b) {
    const double t = std::clamp(Parameter(p, a, b), 0.0, 1.0);
    return Abstand(p, PunktBei(a, b, t));
}

bool Schnittparameter(const EbenenPunkt& a, const EbenenPunkt& b, const EbenenPunkt& c, const EbenenPunkt& d,
                      double& t, double& s) {
    const double rx = b.x - a.x, ry = b.y - a.y;
    const double qx = d.x - c.x, qy = d.y - c.y;
    const double nenner = rx * qy - ry * qx;
    if (std::fabs(nenner) <= kParallel) return false;
    const double wx = c.x - a.x, wy = c.y - a.y;
    t = (wx * qy - wy * qx) / nenner;
    s = (wx * ry - wy * rx) / nenner;
    return true;
}

namespace {

// Distance of p from the carrier line a–b.
double AbstandVonGerade(const EbenenPunkt& p, const EbenenPunkt& a, const EbenenPunkt& b) {
    const double l = Abstand(a, b);
    if (l == 0.0) return Abstand(p, a);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / l;
}

bool IstEndpunkt(const EbenenPunkt& p, const EbenenPunkt& a, const EbenenPunkt& b) {
    return GleicherPunkt(p, a) || GleicherPunkt(p, b);
}

}  // namespace

StreckenBeruehrung Beruehrung(const EbenenPunkt& a, const EbenenPunkt& b, const EbenenPunkt& c,
                              const EbenenPunkt& d) {
    StreckenBeruehrung r;
    const double lab = Abstand(a, b);
    if (AbstandVonGerade(c, a, b) < kGleicherPunkt && AbstandVonGerade(d, a, b) < kGleicherPunkt &&
        lab > 0.0) {
        // Collinear: the length both share, measured along a–b.
        const double sc = Parameter(c, a, b) * lab;
        const double sd = Parameter(d, a, b) * lab;
        const double anfang = std::max(0.0, std::min(sc, sd));
        const double ende = std::min(lab, std::max(sc, sd));
        if (ende - anfang > kGleicherPunkt) {
            r.art = StreckenBeruehrung::Ueberlappung;
            r.punkt = PunktBei(a, b, 0.5 * (anfang + ende) / lab);
            return r;
        }
        if (ende - anfang < -kGleicherPunkt) return r;
        r.art = StreckenBeruehrung::Beruehrung;
        r.punkt = PunktBei(a, b, anfang / lab);
        r.innenErste = !IstEndpunkt(r.punkt, a, b);
        r.innenZweite = !IstEndpunkt(r.punkt, c, d);
        return r;
    }
    // End points on the other segment (not collinear: at most one meeting).
    for (const EbenenPunkt& x : {a, b}) {
        if (AbstandVonStrecke(x, c, d) < kGleicherPunkt) {
            r.art = StreckenBeruehrung::Beruehrung;
            r.punkt = x;
            r.innenZweite = !IstEndpunkt(x, c, d);
            return r;
        }
    }
    for (const EbenenPunkt& y : {c, d}) {
        if (AbstandVonStrecke(y, a, b) < kGleicherPunkt) {
            r.art = StreckenBeruehrung::Beruehrung;
            r.punkt = y;
            r.innenErste = !IstEndpunkt(y, a, b);
            return r;
        }
    }
    double t = 0.0, s = 0.0;
    if (Schnittparameter(a, b, c, d, t, s) && t > 0.0 && t < 1.0 && s > 0.0 && s < 1.0) {
        r.art = StreckenBeruehrung::Beruehrung;
        r.punkt = PunktBei(a, b, t);
        r.innenErste = true;
        r.innenZweite = true;
    }
    return r;
}

}  // namespace kelf
