#include "punching/purn_din1045_1.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "punching/purn_duebelleisten.h"
#include "punching/purn_ec2.h"
#include "punching/purn_erhoehung.h"
#include "punching/purn_format.h"
#include "punching/purn_norm.h"
#include "punching/purn_pruefung.h"
#include "punching/purn_rundschnitt.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Table 29 base values ρ (‰) for C12/15 … C55/67; the minimum is half of them.
constexpr double kRhoW[] = {1.02, 1.22, 1.40, 1.66, 1.86, 2.04, 2.24, 2.42, 2.62, 2.68};

bool Endlich(double x) {
    return std::isfinite(x);
}

}  // namespace

double Din1045_1Kappa(double hm) {
    if (!(hm > 0.0)) return kNaN;
    return std::min(1.0 + std::sqrt(20.0 / hm), 2.0);
}

double Din1045_1RhoMax(double fcd, double fyd) {
    return std::min(0.02, 0.40 * fcd / fyd);
}

double Din1045_1VRdct(double gammaC, double rhol, double fck, double hm) {
    // N/mm² × mm = kN/m.
    return 0.21 / gammaC * std::pow(100.0 * rhol * fck, 0.333) * Din1045_1Kappa(hm) * hm * 10.0;
}

double Din1045_1KappaS(double hm) {
    return std::clamp(0.7 + 0.3 * (hm / 40.0 - 1.0), 0.7, 1.0);
}

double Din1045_1RhoWMin(int btg) {
    return btg < 0 || btg > 9 ? kNaN : 0.5 * kRhoW[btg];
}

PurnNachweis PurnaNachweisDin1045_1(CPurnDaten& fall, int last, const PurnMaterial& m) {
    PurnNachweis r;
    PurnWerte& w = fall.werte;
    if (std::string grund = purn::NormUndLastUngueltig(fall, last, purn::kDin1045_1,
                                                       "Die Bemessungsvorschrift ist nicht DIN 1045-1.");
        !grund.empty())
        return purn::Ungueltig(std::move(grund));
    const double rhoWMin = Din1045_1RhoWMin(fall.Btg);
    if (!Endlich(rhoWMin)) return purn::Ungueltig(PurnText("Betongüte ungültig."));
    if (!purn::EndlichPositiv({m.fck, m.gammaC, m.fcd, m.fyd}))
        return purn::Ungueltig(PurnText("Materialwerte ungültig."));
    const double dx = fall.D.GetValue() - fall.Dboeta.GetValue();
    const double dy = fall.D.GetValue() - fall.Dboksi.GetValue();
    if (!(dx > 0.0) || !(dy > 0.0)) return purn::Ungueltig(PurnText("Nutzhöhe ungültig."));
    if (!(w.asx0 > 0.0 && w.asy0 > 0.0 && Endlich(w.asx0 * w.asy0)))
        return purn::Ungueltig(PurnText("Längsbewehrung ungültig."));

    const PurnLast& l = fall.Lasten[static_cast<std::size_t>(last)];
    const double v = std::abs(l.Aufla.GetValue());
    const double sigma = l.Pressung.GetValue();
    w.beta = purn::ec2::Beta(l.Lfakt.GetValue(), fall.BemV, fall.Fall);
    const double beta = w.beta;

    // Perimeters at 1.0·hm and at the code's distance, with the areas they enclose.
    const PurnUmfang p1 = KritRundschnitt(fall, 0.0, 1.0, true);
    if (!p1.status.Ok()) return purn::Ungueltig(p1.status.meldung);
    const double u1 = p1.u, a1 = UmschlosseneFlaeche(w.ukr);
    const PurnUmfang p15 = KritRundschnitt(fall, 0.0, 0.0, true);
    if (!p15.status.Ok()) return purn::Ungueltig(p15.status.meldung);
    const double u15 = p15.u, a15 = UmschlosseneFlaeche(w.ukr);
    const double hm = w.hm;
    const double dra = w.dra;

    w.k = Din1045_1Kappa(hm);
    const double rhoMax = Din1045_1RhoMax(m.fcd, m.fyd);
    w.grmue = rhoMax;
    w.LaengsErhoeht = 0;
    w.nw = 0;
    w.Asw = w.rhow_v = w.rhow_e = w.lw = w.sw = 0.0;

    // Forces on the perimeter u used, in kN.
    auto kraefte = [&w](double u, double f, double vrdct, double grenze) {
        w.VRdct = f * vrdct * u / 100.0;
        w.VRdmax = f * grenze * u / 100.0;
        w.VEd = w.vsd * u / 100.0;
    };

    const bool leisten = fall.IbTyp == 3;
    const double fMax = leisten ? 1.9 : 1.5;
    bool einsHm = false;
    double f = 1.0, u = u15, vred = 0.0, vrdct = 0.0, grenze = 0.0;
    const purn::ErhoehungsRegeln regeln{
        purn::kErhoehungenMax,
        PurnText("Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus. Bitte als Typ der Bewehrung "
                 "\"Längsbew. bis mue-gr und Schubbew.\" wählen."),
        purn::Erschoepft::Scheitert};
    const auto entschieden = purn::ErhoeheLaengsbewehrung(fall, regeln, r, [&](int) -> purn::Durchgang {
        using D = purn::Durchgang;
        w.schnitte.clear();
        w.aussen = {};
        const double v15 = beta * (v - 0.00005 * sigma * a15);
        const double v10 = beta * (v - 0.0001 * sigma * a1);
        vred = v15;
        u = u15;
        f = 1.0;
        einsHm = false;
        w.vsd = v15 / (u15 / 100.0);
        if (std::abs(sigma) > 1e-6 && v15 >= v10) {
            vred = v10;
            u = u1;
            f = std::max(u15 / u1, 1.2);
            einsHm = true;
            w.vsd = v10 / (u1 / 100.0);
        }
        w.umf = u;
        if (w.vsd > w.vEdMax) w.vEdMax = w.vsd, w.iMass = last;

        w.rholx = w.asx0 / 100.0 / dx;
        w.rholy = w.asy0 / 100.0 / dy;
        double rhol = std::sqrt(w.rholx * w.rholy);
        bool amLimit = false;
        if (rhol > rhoMax) rhol = rhoMax, amLimit = true, w.LaengsErhoeht = 1;
        w.mue = rhol;

        vrdct = Din1045_1VRdct(m.gammaC, rhol, m.fck, hm);
        const double vrdct2 = Din1045_1VRdct(m.gammaC, rhoMax, m.fck, hm);
        // A point that may raise its steel is bounded by the cap's resistance, any other by its own.
        const bool erhoehbar = fall.IbTyp == 0 || fall.IbTyp == 2;
        grenze = erhoehbar ? fMax * std::max(vrdct, vrdct2) : fMax * vrdct;
        w.rhoVRdmax = erhoehbar && vrdct2 > vrdct ? rhoMax : rhol;
        w.faktorVRdct = f;
        if (!Endlich(w.vsd) || !Endlich(vrdct) || !Endlich(grenze))
            return D::Ungueltig(PurnText("Widerstand ungültig."));
        kraefte(u, f, vrdct, grenze);

        if (w.vsd < f * vrdct) return D::Traegt();
        if (w.vsd > f * grenze)
            return D::Grenze(
                PurnText("Achtung: vSd = %.2f kN/m > vRdmax(2%%) = %.2f kN/m (Abmessungen verändern)!",
                         {w.vsd, f * grenze}));
        return D::Weiter(amLimit);
    });
    if (entschieden) return *entschieden;
    if (einsHm) KritRundschnitt(fall, 0.0, 1.0, true);  // the record keeps the perimeter used
    w.umf = u;
    w.hm = hm;

    // The outer perimeter: the first a at which the force over κa·u(a) falls below the resistance.
    auto aussen = [&](double kraft, double grenzwert, auto kappaA, double& kA) -> bool {
        for (int n = 1; n <= purn::kAussenSchritteMax; ++n) {
            const double a = n * purn::kAussenSchritt;
            const PurnUmfang ua = KritRundschnitt(fall, 0.0, a, false);
            if (!ua.status.Ok()) return false;
            kA = kappaA(a);
            const double va = kraft / (kA * ua.u / 100.0);
            if (va < grenzwert) {
                w.aussen = PurnSchnitt{va, ua.u / 100.0, va, a * hm};
                w.lw = a * hm;
                return true;
            }
        }
        return false;
    };
    auto restore = [&] {
        KritRundschnitt(fall, 0.0, einsHm ? 1.0 : 0.0, true);
        w.umf = u;
        w.hm = hm;
    };
    auto fehlt = [&] {
        restore();
        w.lw = 0.0;
        PurnMeldung(fall, PurnSchwere::Fehler, PurnText("Äußerer Rundschnitt nicht gefunden."));
        r.ausgang = PurnAusgang::AussenschnittFehlt;
        return r;
    };

    if (leisten) {
        const double vEdL = beta * v;
        double kA = 1.0;
        const bool ok = aussen(
            vEdL, vrdct, [&](double a) { return std::clamp(1.0 / (1.0 + 0.1 * (a - dra)), 0.714, 1.0); }, kA);
        if (!ok) return fehlt();
        restore();
        r.ausgang = DuebelLeisten(fall, vEdL, u, w.aussen.u * 100.0, w.lw);
        return r;
    }

    // Shear reinforcement.
    const double sinA = purn::SinAlpha(fall.Sauf);
    const double kappaS = Din1045_1KappaS(hm);
    w.Asw = (w.vsd - vrdct) * u * 0.1 / (kappaS * m.fyd);
    w.rhow_v = w.Asw * sinA / (u * hm) * 1000.0;
    w.rhow_e = rhoWMin;
    if (w.rhow_e > w.rhow_v) {
        w.Asw = u * hm * w.rhow_e / sinA * 0.001;
        w.rhow_v = w.rhow_e;
    }

    double kappaA = 1.0;
    const bool ok = aussen(
        vred, f * vrdct,
        [&](double a) { return std::clamp(1.0 - 0.29 * (a * hm - dra * hm) / (3.5 * hm), 0.71, 1.0); },
        kappaA);
    if (!ok) return fehlt();

    // Rows: the first at s0·hm, then at most 0.75·hm apart up to 1.5·hm inside the outer perimeter.
    const double s0 = einsHm ? 0.3 : 0.5;
    double rest = w.lw;
    int n = 0;
    if (rest > s0 * hm) rest -= s0 * hm, n = 1;
    double s = 0.75 * hm;
    bool zweiteBei075 = false;
    if (rest > 1.5 * hm) {
        const int mm = static_cast<int>(std::floor((rest - 1.5 * hm) / (0.75 * hm))) + 1;
        n += mm;
        if (mm > 1) s = (rest - 1.5 * hm) / mm;
    } else {
        n += 1;
        zweiteBei075 = true;
    }
    const double t = 2.0 * rhoWMin;
    int gelegt = 0;
    for (int j = 0; j < n; ++j) {
        const double fj = j == 0 ? s0 : (j == 1 && zweiteBei075) ? s0 + 0.75 : j * s / hm + s0;
        const PurnUmfang pj = KritRundschnitt(fall, 0.0, fj, false);
        if (!pj.status.Ok()) return purn::Ungueltig(pj.status.meldung);
        const double uj = pj.u;
        const double vj = vred / (uj / 100.0);
        double asw = 0.0;
        if (j == 0 && fall.Sauf != 2)
            asw = (vj - vrdct) * uj * 0.1 / (sinA * m.fyd * 1.3);
        else if (j == 0)
            asw = (vj - vrdct) * uj * 0.1 / (kappaS * m.fyd);
        else if (j == 1 && zweiteBei075)
            asw = s * t * uj * 0.0003;
        else
            asw = (vj - vrdct) * uj * 0.1 / ((j == n - 1 ? kappaA : kappaS) * m.fyd);
        w.schnitte.push_back(PurnSchnitt{asw, uj / 100.0, vj, fj * hm});
        ++gelegt;
        if (asw < 0.0) break;
    }
    restore();
    w.sw = s;
    w.nw = gelegt;
    kraefte(u, f, vrdct, grenze);
    r.ausgang = PurnAusgang::Schubbewehrung;
    return r;
}
