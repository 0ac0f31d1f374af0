#include "punching/purn_stuetzenkopf.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/tramo/tramo.h"
#include "punching/purn_norm.h"

namespace {

struct Schnitte {
    double X = 0.0;  // outer section
    double Y = 0.0;  // inner section
    double rkopf1 = 0.0;
    double rkopf2 = 0.0;
};

// DIN 1045 (1988): diameters of the critical round sections.
Schnitte Din1045(const CPurnDaten& f, double hm) {
    const double dst = f.Dst.GetValue(), bst = f.Bst.GetValue();
    const double hs = f.Hs.GetValue(), lsx = f.Lsx.GetValue(), lsy = f.Lsy.GetValue();
    const bool rechteck = purn::RechteckStuetze(f.Fall);
    double a = dst, b = bst;
    if (rechteck) {
        if (dst > 1.5 * bst) a = 1.5 * bst;
        if (bst > 1.5 * a) b = 1.5 * a;
    }
    const auto pk1 = [&] {
        return rechteck ? 1.13 * std::sqrt((b + 2.0 * lsy) * (a + 2.0 * lsx)) + hm : dst + 2.0 * lsx + hm;
    };
    Schnitte s;
    if (lsx > 1.5 * (hm + hs)) {  // PK-3
        s.X = pk1();
        double hr = (1.0 - 0.5 * hs / lsx) * (hm + hs);
        if (lsy > 1.5 * (hm + hs)) hr = hm + hs;
        s.Y = (rechteck ? a : dst) + hr;
    } else if (hs < lsx) {  // PK-2
        s.X = rechteck ? 1.13 * std::sqrt((b + 2.0 * hs) * (a + 2.0 * hs)) + hm : dst + 2.0 * hs + hm;
    } else {  // PK-1
        s.X = pk1();
    }
    return s;
}

// The other codes: radii from the column centre. The three EC2 annexes keep
// k = 1.5 although their control perimeter lies at 2·d: the section lies
// closer to the head and the perimeter is shorter, which is on the safe side.
// SIA 262 follows the DIN 1045-1 rules, its steep rectangular head included.
Schnitte Radien(const CPurnDaten& f, double hm) {
    const double dst = f.Dst.GetValue(), bst = f.Bst.GetValue();
    const double hs = f.Hs.GetValue(), lsx = f.Lsx.GetValue(), lsy = f.Lsy.GetValue();
    const double k = f.BemV == purn::kEc2 ? 2.0 : 1.5;
    const double t = k * hs;
    const double L = (f.BemV == purn::kDin1045_1 || f.BemV == purn::kSia262) ? 0.64 : 0.69;
    const bool steil = lsx < t && lsy < t;
    Schnitte s;
    if (purn::RechteckStuetze(f.Fall)) {
        const double A = dst + 2.0 * lsx, B = bst + 2.0 * lsy;
        if (steil) {
            s.X = std::min(0.56 * std::sqrt(A * B), L * std::min(A, B)) + k * hm;
        } else {
            const double r = 0.5 * std::sqrt(bst * dst);
            s.X = k * hm + r + std::max(lsx, lsy);
            s.Y = k * (hm + hs) + r;
            s.rkopf1 = r;
            s.rkopf2 = r + std::max(lsx, lsy);
        }
    } else {
        s.X = k * hm + 0.5 * dst + lsx;
        if (!steil) {
            s.Y = k * (hm + hs) + 0.5 * dst;
            s.rkopf1 = 0.5 * dst;
            s.rkopf2 = 0.5 * dst + lsx;
        }
    }
    return s;
}

}  // namespace

PurnStatus RechneDma(CPurnDaten& f) {
    PurnWerte& w = f.werte;
    const double d = f.D.GetValue(), cy = f.Dboksi.GetValue(), cx = f.Dboeta.GetValue();
    w.hm = d - (cy + cx) / 2.0;
    w.hmi = w.hma = w.hm;
    w.Dx = w.Dxbem = d;
    w.Dy = w.Dybem = d;
    w.Dxnutz = d - cx;
    w.Dynutz = d - cy;
    w.dri = w.dra = w.Abstandsfaktor = purn::Abstandsfaktor(f.BemV);
    w.Rkopf1 = w.Rkopf2 = 0.0;
    w.FallPruef = f.Fall;
    w.kopfStatus = {};

    if (f.StuV == 0) return {};
    const double hs = f.Hs.GetValue();
    if (!(hs > 0.0)) {
        f.StuV = 0;
        return {};
    }
    if (f.Fall != 0 && f.Fall != 4) {
        std::string text = TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Graftool",
                                           "Dieser Fall ist mit Stützenkopfverstärkungen nicht erlaubt %d");
        if (const auto pos = text.find("%d"); pos != std::string::npos)
            text.replace(pos, 2, std::to_string(f.Fall));
        w.kopfStatus = PurnStatus::Fehler(PurnStatusArt::KopfNichtErlaubt, text);
        return w.kopfStatus;
    }

    const Schnitte s = f.BemV == purn::kDin1045 ? Din1045(f, w.hm) : Radien(f, w.hm);
    w.Rkopf1 = s.rkopf1;
    w.Rkopf2 = s.rkopf2;
    w.FallPruef = 4;
    const double o = f.BemV == purn::kDin1045 ? 0.5 : 1.0;  // DIN 1045 (1988) sections are diameters
    w.hmi = (d + hs) - (cy + cx) / 2.0;
    w.hma = w.hm;
    w.dri = o * s.Y / w.hmi;
    w.dra = o * s.X / w.hma;
    w.Dx += hs;
    w.Dy += hs;
    w.Dxbem += hs;
    w.Dybem += hs;
    w.Dxnutz = w.Dxbem - cx;
    w.Dynutz = w.Dybem - cy;
    w.Abstandsfaktor = s.Y > 1e-6 ? w.dri : o * s.X / w.hm;
    return {};
}
