#include "punching/purn_schubbewehrung_ec2.h"

#include <algorithm>
#include <cmath>

#include "punching/purn_ec2.h"
#include "punching/purn_format.h"
#include "punching/purn_norm.h"
#include "punching/purn_rundschnitt.h"

namespace {

using namespace purn::ec2;

constexpr double kSuchSchritt = 0.05;  // search step of the outer perimeter, × hm
constexpr double kSuchGrenze = 20.0;   // the outer perimeter is searched up to 20·hm

bool Endlich(double x) {
    return std::isfinite(x);
}

// The record's perimeter values, restored when the design leaves.
struct UmfangSichern {
    PurnWerte& w;
    double umf, aload, acrit, hm;
    Rundschnitt ukr;
    explicit UmfangSichern(PurnWerte& werte)
        : w(werte), umf(werte.umf), aload(werte.Aload), acrit(werte.Acrit), hm(werte.hm), ukr(werte.ukr) {}
    ~UmfangSichern() {
        w.umf = umf;
        w.Aload = aload;
        w.Acrit = acrit;
        w.hm = hm;
        w.ukr = ukr;
    }
};

}  // namespace

PurnNeigung NeigungAusSauf(int sauf) {
    switch (sauf) {
        case 0:
            return {0.707, 0.707};
        case 1:
            return {0.866, 0.5};
        default:
            return {1.0, 0.0};
    }
}

double FywdEf(double hm, double fyd) {
    return std::min(250.0 + 2.5 * hm, fyd);
}

double AswAusSpannung(double vEd, double vRdc, double u, double w, double fywdEf, double sinA) {
    // kN/m² · cm · cm · 1e-4 = kN; N/mm² · 0.1 = kN/cm².
    return (vEd - 0.75 * vRdc) * u * w * 1.0e-4 / (1.5 * 0.1 * fywdEf * sinA);
}

double RhoWMin(double fck, double fyk) {
    return 0.08 * std::sqrt(fck) / fyk;
}

double AswMin(double rhoWMin, double u, double w, PurnNeigung n) {
    return w * u * rhoWMin / (1.5 * n.sinA + n.cosA);
}

PurnSchnittAnordnung SchnittAnordnung(double lw, double hm, PurnAnordnungsArt art) {
    PurnSchnittAnordnung r;
    const bool fund = art == PurnAnordnungsArt::Ec2Fundament;
    const bool frgb = art == PurnAnordnungsArt::FrGb;
    const double f0 = (fund || frgb) ? 0.3 : 0.5;
    double a = lw;
    int anzahl = 0;
    if (a > f0 * hm) {
        a -= f0 * hm;
        anzahl = 1;
    }
    double s = 0.75 * hm;
    if (a > 1.5 * hm) {
        // ⌊…⌋ + 1 puts one section too many where the length divides exactly: kept, it errs safe.
        const int m = static_cast<int>(std::floor((a - 1.5 * hm) / (0.75 * hm))) + 1;
        anzahl += m;
        if (m > 1) s = (a - 1.5 * hm) / m;
    } else {
        anzahl += 1;
        r.kurz = !frgb;
    }
    r.lagen.reserve(static_cast<std::size_t>(anzahl));
    for (int l = 0; l < anzahl; ++l) {
        PurnSchnittLage z;
        if (frgb) {
            z = l == 0 ? PurnSchnittLage{f0, 0.3 * hm} : PurnSchnittLage{f0 + l * s / hm, s};
        } else if (l == 0) {
            z = {f0, (f0 + (fund ? 0.375 : 0.25)) * hm};
        } else if (l == 1 && fund) {
            z = {f0 + 0.5, 0.5 * hm};
        } else if (l == 1 && r.kurz) {
            z = {f0 + 0.75, 0.75 * hm};
        } else {
            z = {f0 + l * s / hm, s};
        }
        r.lagen.push_back(z);
    }
    return r;
}

PurnNachweis PurnSchubbewehrungEc2(CPurnDaten& fall, int last, const PurnMaterial& m, const PurnNachweis& p) {
    PurnNachweis r = p;
    PurnWerte& w = fall.werte;
    UmfangSichern sichern(w);
    auto ungueltig = [&](std::string text) {
        r.ausgang = PurnAusgang::UngueltigeEingabe;
        r.meldung = std::move(text);
        return r;
    };

    const PurnLast& l = fall.Lasten[static_cast<std::size_t>(last)];
    const double v = std::abs(l.Aufla.GetValue());
    const double pr = p.fundament ? l.Pressung.GetValue() : 0.0;
    const double beta = w.beta;
    const double hm = w.hm;
    const double vRdc = w.VRdct;
    const double vEd = w.VEd;
    const bool de = fall.BemV == purn::kEc2De;
    const bool frgb = fall.BemV == purn::kEc2Fr || fall.BemV == purn::kEc2Uk;
    const PurnNeigung n = NeigungAusSauf(fall.Sauf);
    const double kappa = de && (fall.Sauf == 0 || fall.Sauf == 1) ? 1.3 : 1.0;
    if (!(hm > 0.0) || !(vRdc > 0.0) || !Endlich(vEd) || !(m.fyk > 0.0) || !(m.fck > 0.0))
        return ungueltig("Schubbewehrung: Eingangswerte ungültig.");

    const double fywd = FywdEf(hm, m.fyd);
    const double rhoMin = RhoWMin(m.fck, m.fyk);

    // Stress on the perimeter just asked for, the soil pressure deducted once
    // over the area it encloses.
    auto spannung = [&](double u) {
        return p.fundament ? SchubspannungFundament(beta, v, pr, UmschlosseneFlaeche(w.ukr), u, hm)
                           : Schubspannung(beta, v, u, hm);
    };
    auto umfang = [&](double a, bool flaeche) -> double {
        const PurnUmfang u = KritRundschnitt(fall, 0.0, a, flaeche);
        w.hm = hm;
        return u.status.Ok() && u.u > 0.0 ? u.u : std::nan("");
    };

    // The control perimeter of the check (a foundation's governing step) and
    // the perimeter at the code's distance.
    const double a1 = w.Abstandsfaktor > 0.0 ? w.Abstandsfaktor : purn::Abstandsfaktor(fall.BemV);
    const double aU = p.abstand > 0.0 ? p.abstand : a1;
    const double U = umfang(aU, true);
    if (!Endlich(U)) return ungueltig("Kein kritischer Rundschnitt.");
    const double zwischen = UmschlosseneFlaeche(w.ukr) - w.lastFlaeche;
    const double u1 = std::abs(aU - a1) < 1e-12 ? U : umfang(a1, false);
    if (!Endlich(u1)) return ungueltig("Kein kritischer Rundschnitt.");
    if (!(zwischen > 0.0))
        return ungueltig(
            "Ungültige Geometrie: die Fläche im kritischen Rundschnitt ist nicht größer als die "
            "Lasteinleitungsfläche.");

    // Area in the control perimeter.
    double aswV = 0.0;
    if (de && p.fundament) {
        // Half the reduced force over the steel force per cm² (NA.6.4.5).
        aswV = U * hm * 1.0e-4 * vEd * 5.0 / (fywd * kappa * n.sinA);
    } else {
        aswV = AswAusSpannung(vEd, vRdc, U, 0.75 * hm, fywd, n.sinA);
    }
    const double aswMin =
        frgb ? rhoMin * 1.125 * hm * hm / (1.5 * n.sinA + n.cosA) : AswMin(rhoMin, U, 0.75 * hm, n);
    w.rhow_v = aswV / zwischen * 1000.0;
    w.rhow_e = aswMin / zwischen * 1000.0;
    double asw = aswV;
    if (aswMin > aswV) {
        asw = aswMin;
        w.rhow_v = w.rhow_e;
    }
    w.Asw = de && p.fundament ? 2.0 * asw : asw;
    if (!Endlich(w.Asw) || !Endlich(w.rhow_v)) return ungueltig("Schubbewehrung: Eingangswerte ungültig.");

    // Outer perimeter: the first one whose stress falls below v_Rd,c; the German annex lowers
    // C_Rd,c there to 0.15/γc (a foundation has that value already).
    double vRdcAussen = vRdc;
    if (de && !p.fundament) {
        const double k = GroessenFaktor(hm);
        vRdcAussen = VRdcMitVmin(VRdc(CRdcAussenDe(m.gammaC), k, w.mue, m.fck),
                                 Vmin(VminBeiwert(fall.BemV, hm, m.gammaC), k, m.fck), 2.0);
        if (!Endlich(vRdcAussen) || !(vRdcAussen > 0.0))
            return ungueltig("Schubbewehrung: Eingangswerte ungültig.");
    }
    const int schritte = static_cast<int>(std::lround(kSuchGrenze / kSuchSchritt));
    double uAlt = 0.0;
    bool gefunden = false;
    for (int i = 1; i <= schritte; ++i) {
        const double a = kSuchSchritt * i;
        const double u = umfang(a, true);
        if (!Endlich(u) || u <= uAlt) break;  // the perimeter stopped growing
        uAlt = u;
        const double vn = spannung(u);
        if (!Endlich(vn)) break;
        if (vn < vRdcAussen) {
            w.lw = a * hm;
            w.aussen = {0.0, u / 100.0, frgb && !p.fundament ? Schubspannung(beta, v, u, hm) : vn, w.lw};
            gefunden = true;
            break;
        }
    }
    if (!gefunden) {
        PurnMeldung(fall, PurnSchwere::Fehler,
                    PurnText("Äußerer Rundschnitt bis %.2f cm nicht gefunden.", {kSuchGrenze * hm}));
        r.ausgang = PurnAusgang::AussenschnittFehlt;
        return r;
    }

    // Sections.
    const PurnAnordnungsArt art = frgb          ? PurnAnordnungsArt::FrGb
                                  : p.fundament ? PurnAnordnungsArt::Ec2Fundament
                                                : PurnAnordnungsArt::Ec2;
    const PurnSchnittAnordnung anordnung = SchnittAnordnung(w.lw, hm, art);
    w.schnitte.clear();
    w.schnitte.reserve(anordnung.lagen.size());
    for (std::size_t i = 0; i < anordnung.lagen.size(); ++i) {
        const PurnSchnittLage z = anordnung.lagen[i];
        PurnSchnitt s;
        s.a = z.f * hm;
        if (frgb) {
            const double u = umfang(z.f, false);
            if (!Endlich(u)) return ungueltig("Kein Rundschnitt für die Schubbewehrung.");
            s.u = u / 100.0;
            s.Asw = w.Asw;
            w.schnitte.push_back(s);
            continue;
        }
        const double u = umfang(z.f, true);
        if (!Endlich(u)) return ungueltig("Kein Rundschnitt für die Schubbewehrung.");
        const double vl = spannung(u);
        const double minL = AswMin(rhoMin, u, z.w, n);
        const bool nurMin = i == 1 && anordnung.kurz;
        double a = 0.0;
        if (de) {
            if (p.fundament)
                a = std::max(i <= 1 ? asw : 0.6666 * asw, minL);
            else if (nurMin)
                a = minL;
            else
                a = std::max((i == 0 ? 2.5 : i == 1 ? 1.4 : 1.0) * asw, minL);
        } else if (nurMin) {
            a = minL;
        } else {
            // The section's stress over the control perimeter's length, never
            // less than the control perimeter's area over the section's width.
            const double formel = AswAusSpannung(vl, vRdc, u1, z.w, fywd, n.sinA);
            a = std::max({formel, minL, z.w / (0.75 * hm) * asw});
        }
        s.u = u / 100.0;
        s.v = vl;
        s.Asw = a;
        if (!Endlich(s.Asw) || !Endlich(s.v)) return ungueltig("Schubbewehrung: Eingangswerte ungültig.");
        w.schnitte.push_back(s);
    }
    w.nw = static_cast<int>(w.schnitte.size());
    w.sw = anordnung.lagen.empty() ? 0.0 : anordnung.lagen.back().w;
    r.ausgang = PurnAusgang::Schubbewehrung;
    return r;
}
