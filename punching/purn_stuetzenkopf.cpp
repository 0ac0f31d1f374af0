/*
 * Derives effective depths and the distances of the critical punching sections for a column with
 * or without a strengthened head, and writes them into the record's calculation values. RechneDma
 * first fills in the values for a plain slab, then stops if no head applies or the column type
 * forbids one. Otherwise one of two geometry routines, chosen by design code, returns an outer and
 * possibly an inner section, which RechneDma divides by the matching depth. The routines only read
 * the record, while RechneDma changes it and can also switch the head off. Tracing runs alongside
 * and does not affect the results.
 */
#include "punching/purn_stuetzenkopf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/tramo/tramo.h"
#include "punching/purn_norm.h"

namespace {

// The trace lines of the column-head dimensioning; silent without an open trace.
class Protokoll {
public:
    // The file is borrowed: it is neither opened nor closed here, so the trace must outlive this
    // object.
    explicit Protokoll(PurnTrace* trace) : datei_(trace != nullptr ? trace->datei : nullptr) {}
    void Zeile(std::string_view text) const {
        if (datei_ != nullptr) std::fwrite(text.data(), 1, text.size(), datei_);
    }
    // "name = 12.34" in C notation, whatever the process locale.
    void Wert(std::string_view name, double wert) const {
        // Testing here as well as in Zeile avoids building the strings when no trace is open.
        if (datei_ != nullptr) Zeile(std::string(name) + " = " + Zahl(wert) + "\n");
    }
    void Paar(std::string_view n1, double w1, std::string_view n2, double w2) const {
        if (datei_ != nullptr)
            Zeile(std::string(n1) + " = " + Zahl(w1) + " " + std::string(n2) + " = " + Zahl(w2) + "\n");
    }

private:
    static std::string Zahl(double wert) {
        char buf[64];
        // to_chars writes no terminating zero, so r.ptr marks the end of the text.
        const auto r = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::fixed, 2);
        return std::string(buf, r.ptr);
    }

    std::FILE* datei_;
};

// Y stays 0 when there is only one section, and RechneDma relies on that. Din1045 returns
// diameters, Radien returns radii.
struct Schnitte {
    double X = 0.0;  // outer section
    double Y = 0.0;  // inner section
    double rkopf1 = 0.0;
    double rkopf2 = 0.0;
};

// DIN 1045 (1988): diameters of the critical round sections.
Schnitte Din1045(const CPurnDaten& f, double hm, const Protokoll& p) {
    const double dst = f.Dst.GetValue(), bst = f.Bst.GetValue();
    const double hs = f.Hs.GetValue(), lsx = f.Lsx.GetValue(), lsy = f.Lsy.GetValue();
    const bool rechteck = purn::RechteckStuetze(f.Fall);
    double a = dst, b = bst;
    if (rechteck) {
        p.Zeile("rechteckstuetze\n");
        // Limits the longer side to 1.5 times the shorter: 100 × 40 counts as 60 × 40, and 40 ×
        // 100 as 40 × 60.
        if (dst > 1.5 * bst) a = 1.5 * bst;
        if (bst > 1.5 * a) b = 1.5 * a;
    }
    const auto pk1 = [&] {
        return rechteck ? 1.13 * std::sqrt((b + 2.0 * lsy) * (a + 2.0 * lsx)) + hm : dst + 2.0 * lsx + hm;
    };
    Schnitte s;
    if (lsx > 1.5 * (hm + hs)) {  // PK-3
        s.X = pk1();
        // With hm = hs = 20 this branch needs lsx above 60; lsx = 80 gives hr = (1 - 10/80) · 40 =
        // 35.
        double hr = (1.0 - 0.5 * hs / lsx) * (hm + hs);
        p.Zeile("Rundstütze mit PK-3: lsx,hr,hs,hm\n");
        p.Wert("lsx", lsx);
        p.Wert("hr ", hr);
        p.Wert("hs ", hs);
        p.Wert("hm ", hm);
        if (lsy > 1.5 * (hm + hs)) {
            hr = hm + hs;
            p.Zeile("neues hr = hr\n");
        }
        s.Y = (rechteck ? a : dst) + hr;
        p.Zeile("dri,dst,hs,hr\n");
        p.Wert("hr ", hr);
        p.Wert("dri ", 0.5 * s.Y / (hm + hs));
        p.Wert("dst ", dst);
        p.Wert("hs ", hs);
    } else if (hs < lsx) {  // PK-2
        // The head counts only as far out as its own height hs, however much farther lsx reaches.
        s.X = rechteck ? 1.13 * std::sqrt((b + 2.0 * hs) * (a + 2.0 * hs)) + hm : dst + 2.0 * hs + hm;
        p.Zeile("Rundstütze mit PK-2: dra,dst,hs,hm\n");
        p.Wert("dra", 0.5 * s.X / hm);
        p.Wert("dst", dst);
        p.Wert("hs ", hs);
        p.Wert("hm ", hm);
    } else {  // PK-1
        s.X = pk1();
        p.Zeile("Rundstütze mit PK-1: dra,dst,lsx,hm\n");
        p.Wert("dra", 0.5 * s.X / hm);
        p.Wert("dst", dst);
        p.Wert("lsx", lsx);
        p.Wert("hm ", hm);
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
    // Both projections must stay below t for a single section. With k = 1.5 and hs = 20, one
    // projection of 30 already adds the inner section.
    const bool steil = lsx < t && lsy < t;
    Schnitte s;
    if (purn::RechteckStuetze(f.Fall)) {
        const double A = dst + 2.0 * lsx, B = bst + 2.0 * lsy;
        if (steil) {
            // The second term governs elongated heads: 160 × 40 gives min(44.8, 25.6) with L =
            // 0.64, while 80 × 80 gives min(44.8, 51.2).
            s.X = std::min(0.56 * std::sqrt(A * B), L * std::min(A, B)) + k * hm;
        } else {
            // Half the side of the square with the column's area: 40 × 90 gives 30.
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

PurnStatus RechneDma(CPurnDaten& f, PurnTrace* trace) {
    const Protokoll p(trace);
    p.Zeile("RechneDma()\n");
    PurnWerte& w = f.werte;
    const double d = f.D.GetValue(), cy = f.Dboksi.GetValue(), cx = f.Dboeta.GetValue();
    // Mean of the two effective depths: d = 25, cy = 3 and cx = 5 give 21, between Dxnutz = 20 and
    // Dynutz = 22.
    w.hm = d - (cy + cx) / 2.0;
    w.hmi = w.hma = w.hm;
    // Assigned afresh on each call, so the later additions of hs do not pile up when the
    // calculation is repeated.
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
    // The negated comparison also catches NaN. The head is then switched off in the record itself,
    // and the plain slab values stand.
    if (!(hs > 0.0)) {
        f.StuV = 0;
        return {};
    }
    if (f.Fall != 0 && f.Fall != 4) {
        std::string text = TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Graftool",
                                           "Dieser Fall ist mit Stützenkopfverstärkungen nicht erlaubt %d");
        // A translation without the placeholder is used unchanged.
        if (const auto pos = text.find("%d"); pos != std::string::npos)
            text.replace(pos, 2, std::to_string(f.Fall));
        w.kopfStatus = PurnStatus::Fehler(PurnStatusArt::KopfNichtErlaubt, text);
        return w.kopfStatus;
    }

    // Needs the slab depth hm, without hs, so it must follow the assignments above.
    const Schnitte s = f.BemV == purn::kDin1045 ? Din1045(f, w.hm, p) : Radien(f, w.hm);
    w.Rkopf1 = s.rkopf1;
    w.Rkopf2 = s.rkopf2;
    w.FallPruef = 4;
    const double o = f.BemV == purn::kDin1045 ? 0.5 : 1.0;  // DIN 1045 (1988) sections are diameters
    w.hmi = (d + hs) - (cy + cx) / 2.0;
    w.hma = w.hm;
    // Example with radii: k = 1.5, hm = hs = 20, round column 40, lsx = lsy = 50. Y = 80 over hmi
    // = 40 gives dri = 2, and X = 100 over hma = 20 gives dra = 5.
    w.dri = o * s.Y / w.hmi;
    w.dra = o * s.X / w.hma;
    w.Dx += hs;
    w.Dy += hs;
    w.Dxbem += hs;
    w.Dybem += hs;
    w.Dxnutz = w.Dxbem - cx;
    w.Dynutz = w.Dybem - cy;
    // The inner section sets the factor where one exists; with Y = 0 the outer one does, since dri
    // is then 0.
    w.Abstandsfaktor = s.Y > 1e-6 ? w.dri : o * s.X / w.hm;
    p.Zeile("Ergebnis bei Vouten RechneDma()\n");
    p.Paar("cPurna1.Dx   ", w.Dx, "cPurna1.Dy   ", w.Dy);
    p.Paar("cPurna1.Dxbem", w.Dxbem, "cPurna1.Dybem", w.Dybem);
    p.Paar("cPurna1.hmi  ", w.hmi, "cPurna1.hma  ", w.hma);
    p.Paar("cPurna1.dri  ", w.dri, "cPurna1.dra  ", w.dra);
    return {};
}
