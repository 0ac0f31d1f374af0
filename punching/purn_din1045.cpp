#include "punching/purn_din1045.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "punching/purn_duebelleisten.h"
#include "punching/purn_erhoehung.h"
#include "punching/purn_format.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_norm.h"
#include "punching/purn_pruefung.h"
#include "punching/purn_rundschnitt.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Table 13, MN/m², B 15 … B 55.
constexpr double kTau011Gestaffelt[] = {0.25, 0.35, 0.40, 0.50, 0.55};
constexpr double kTau011Nicht[] = {0.35, 0.50, 0.60, 0.70, 0.80};
constexpr double kTau02[] = {1.2, 1.8, 2.4, 2.7, 3.0};
constexpr double kAlphaS[] = {1.0, 1.3, 1.4};

// 0.75·max Q at βS/1.75 (22.5.2 (1)).
constexpr double kLastAnteil = 0.75;
constexpr double kStahlSicherheit = 1.75;

bool Endlich(double x) {
    return std::isfinite(x);
}

}  // namespace

double Din1045Tau011(int btg, bool gestaffelt) {
    if (btg < 0 || btg > 4) return kNaN;
    return gestaffelt ? kTau011Gestaffelt[btg] : kTau011Nicht[btg];
}

double Din1045BetaWN(int btg) {
    return btg < 0 || btg > 4 ? kNaN : 15.0 + 10.0 * btg;
}

double Din1045Tau02(int btg) {
    return btg < 0 || btg > 4 ? kNaN : kTau02[btg];
}

double Din1045AlphaS(int stg) {
    return stg < 0 || stg > 2 ? kNaN : kAlphaS[stg];
}

double Din1045GrenzMue(double betaWN, double betaS) {
    return std::min(25.0 * betaWN / betaS, 1.5);
}

double Din1045Asw(double taur, double hm, double u, double betaS, int sauf) {
    // τr·hm·u in kN with τr in kN/cm² (MN/m² / 10); βS/1.75 in kN/cm² (N/mm² / 10).
    const double q = taur / 10.0 * hm * u;
    return kLastAnteil * q / (purn::SinAlpha(sauf) * betaS / 10.0 / kStahlSicherheit);
}

PurnNachweis PurnaNachweisDin1045(CPurnDaten& fall, int last, const PurnMaterial& m) {
    PurnNachweis r;
    PurnWerte& w = fall.werte;
    if (std::string grund = purn::NormUndLastUngueltig(fall, last, purn::kDin1045,
                                                       "Die Bemessungsvorschrift ist nicht DIN 1045.");
        !grund.empty())
        return purn::Ungueltig(std::move(grund));
    const double tau011 = Din1045Tau011(fall.Btg, fall.Ischub != 0);
    const double tau02 = Din1045Tau02(fall.Btg);
    if (!Endlich(tau011)) return purn::Ungueltig(PurnText("Betongüte ungültig."));
    const double alphaS = Din1045AlphaS(fall.Stg);
    if (!Endlich(alphaS)) return purn::Ungueltig(PurnText("Stahlgüte ungültig."));
    const double betaWN = Din1045BetaWN(fall.Btg);
    const double betaS = m.fyd;
    if (!purn::EndlichPositiv({betaS})) return purn::Ungueltig(PurnText("Materialwerte ungültig."));
    if (fall.IbTyp != 1 && fall.IbTyp != 3 && !(w.asx0 + w.asy0 > 0.0 && Endlich(w.asx0 + w.asy0)))
        return purn::Ungueltig(PurnText("Längsbewehrung ungültig."));

    const PurnLast& l = fall.Lasten[static_cast<std::size_t>(last)];
    w.tau011 = tau011 / 10.0;
    w.tau02 = tau02 / 10.0;
    w.beta = purn::Wand(fall.Fall) ? 1.5 : 1.0;
    const double q = std::abs(l.Aufla.GetValue() * w.beta);

    w.grmue = Din1045GrenzMue(betaWN, betaS);
    w.kappa1g = 1.3 * alphaS * std::sqrt(w.grmue);
    w.kappa2g = 0.45 * alphaS * std::sqrt(w.grmue);
    w.k = 1.0;
    w.LaengsErhoeht = 0;
    w.nw = 0;
    w.Asw = w.lw = w.sw = 0.0;
    w.schnitte.clear();
    w.aussen = {};

    const double bst = fall.Bst.GetValue(), dst = fall.Dst.GetValue();
    const double flaeche =
        purn::KreisStuetze(fall.Fall) || bst <= 0.001 ? std::numbers::pi * dst * dst / 4.0 : bst * dst;
    const double e = (fall.Fall == 0 || fall.Fall == 4) ? 0.0 : 0.4;
    double eta = 1.0;

    // Raising that never reaches μg within its passes does not suffice for
    // IbTyp 0 either; IbTyp 2 then goes on to shear reinforcement.
    const purn::ErhoehungsRegeln regeln{purn::kErhoehungenMax,
                                        PurnText("nur Erhöhung der Längsbewehrung reicht nicht aus"),
                                        purn::Erschoepft::NurIbTyp0Scheitert};
    const auto entschieden = purn::ErhoeheLaengsbewehrung(fall, regeln, r, [&](int pass) -> purn::Durchgang {
        using D = purn::Durchgang;
        const PurnUmfang u = KritRundschnitt(fall, 0.0, 0.0, true);
        if (!u.status.Ok()) return D::Ungueltig(u.status.meldung);
        w.umf = u.u;
        const double hm = w.hm;

        bool amLimit = false;
        w.mue = (w.asx0 + w.asy0) / 2.0 / hm;
        if (w.mue > w.grmue) w.mue = w.grmue, amLimit = true;

        const double fehlf = fall.Fehlf.GetValue();
        if (pass == 0 && fehlf > flaeche / 4.0)
            PurnMeldung(fall, PurnSchwere::Warnung, PurnText("Deckendurchbrüche > 1/4*Stützenfläche"));
        eta = 1.0 + 0.5 * fehlf / flaeche + e;
        // Q/(u·hm) in kN/cm², × 10 in MN/m².
        w.taur = eta * std::abs(q / w.umf / hm) * 10.0;

        const double wurzel = std::sqrt(std::max(w.mue, 0.0));
        w.kappa1 = 1.3 * alphaS * wurzel;
        w.kappa2 = fall.IbTyp == 3 ? std::min(0.7 * alphaS * wurzel, 1.0) : 0.45 * alphaS * wurzel;
        const double tauR1 = w.kappa1 * tau011;
        const double tauR2 = w.kappa2 * tau02;
        const double tauRmax = (fall.IbTyp == 0 || fall.IbTyp == 2) ? w.kappa2g * tau02 : tauR2;
        if (!Endlich(w.taur) || !Endlich(tauR1) || !Endlich(tauRmax))
            return D::Ungueltig(PurnText("Schubspannung ungültig."));

        w.VEd = w.vsd = w.taur;
        w.VRdct = tauR1;
        w.VRdmax = tauRmax;
        if (w.taur > w.vEdMax) w.vEdMax = w.taur, w.iMass = last;

        if (w.taur <= tauR1) return D::Traegt();
        if (w.taur > tauRmax)
            return D::Grenze(
                PurnText(" vSd = %.2f MN/m² > vRdmax(%.2f%%) = %.2f MN/m² (Abmessungen verändern)!",
                         {w.taur, w.mue, tauRmax}));
        return D::Weiter(amLimit);
    });
    if (entschieden) return *entschieden;

    // The outer perimeter: the first step at which τa = η·Q/(u(a)·hm) < τR1.
    const double tauR1 = w.VRdct;
    const double umf = w.umf;
    const double hmKrit = w.hm;
    bool gefunden = false;
    for (int n = 1; n <= purn::kAussenSchritteMax; ++n) {
        const double a = n * purn::kAussenSchritt;
        const PurnUmfang ua = KritRundschnitt(fall, 0.0, a, false);
        if (!ua.status.Ok()) return purn::Ungueltig(ua.status.meldung);
        const double tauA = eta * q / (ua.u * w.hm) * 10.0;
        if (tauA < tauR1) {
            w.aussen = PurnSchnitt{tauA, ua.u / 100.0, tauA, a * w.hm};
            w.lw = a * w.hm;
            gefunden = true;
            break;
        }
    }
    // The record keeps the critical perimeter for the report and the picture.
    KritRundschnitt(fall, 0.0, 0.0, true);
    w.umf = umf;
    w.hm = hmKrit;
    if (!gefunden) {
        w.lw = 0.0;
        PurnMeldung(fall, PurnSchwere::Fehler, PurnText("Äußerer Rundschnitt nicht gefunden."));
        r.ausgang = PurnAusgang::AussenschnittFehlt;
        return r;
    }
    if (fall.IbTyp == 3) {
        r.ausgang = DuebelLeisten(fall, q, umf, w.aussen.u * 100.0, w.lw);
        return r;
    }
    w.Asw = Din1045Asw(w.taur, hmKrit, umf, betaS, fall.Sauf);
    w.sw = fall.Sauf == 2 ? 0.75 * hmKrit : hmKrit;
    w.nw = Runde(w.lw / w.sw);
    r.ausgang = PurnAusgang::Schubbewehrung;
    return r;
}
