#include "punching/purn_sia262.h"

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
constexpr double kRhoGrenze[] = {0.78, 1.03, 1.32, 1.61, 1.95, 2.15, 2.34, 2.54, 2.74};
constexpr double kRhoGrenzeAusserhalb = 2.0;

bool Endlich(double x) {
    return std::isfinite(x);
}

double CotAlpha(int sauf) {
    return sauf == 0 ? 1.0 : sauf == 1 ? 0.577 : 0.0;
}

// 0.15·L·(ms/mRd)^1.5 (m); no moment, no rotation.
double Rotation(double l, double ms, double mRd) {
    return ms > 0.0 ? 0.15 * l * std::pow(ms / mRd, 1.5) : 0.0;
}

}  // namespace

double Sia262RhoGrenze(int btg) {
    return btg < 0 || btg > 8 ? kNaN : kRhoGrenze[btg];
}

double Sia262MRd(double rho, double hm, double fsd, double fc, double ms) {
    const double d = hm / 100.0;
    const double as = rho * hm;  // cm²/m
    // As·fsd in kN/m (cm²·N/mm² = 0.1 kN); x = As·fsd/(0.81·fc·1 m) in m.
    const double mRd = as * fsd * 0.1 * (d - 0.41 * as * fsd * 0.0001 / (0.81 * fc));
    return std::clamp(mRd, 0.5 * ms, 4.0 * ms);
}

double Sia262Kr(double ry, double hm) {
    return std::max(1.0 / (0.45 + 0.9 * ry), 1.0 / (1.0 + 0.022 * hm));
}

double Sia262Asw(double vsd, double vRd, double u, double fsd, int sauf) {
    const double sinA = purn::SinAlpha(sauf);
    // kN/m × m / kN/cm² = cm².
    return (vsd - vRd) * (u / 100.0) / ((1.0 + CotAlpha(sauf)) * sinA * fsd / 10.0);
}

PurnNachweis PurnaNachweisSia262(CPurnDaten& fall, int last, const PurnMaterial& m) {
    PurnNachweis r;
    PurnWerte& w = fall.werte;
    if (std::string grund = purn::NormUndLastUngueltig(fall, last, purn::kSia262,
                                                       "Die Bemessungsvorschrift ist nicht SIA 262.");
        !grund.empty())
        return purn::Ungueltig(std::move(grund));
    if (fall.Btg < 0) return purn::Ungueltig(PurnText("Betongüte ungültig."));
    if (!purn::EndlichPositiv({m.fcd, m.fyd, m.tauCd}))
        return purn::Ungueltig(PurnText("Materialwerte ungültig."));
    if (!(w.asx0 > 0.0 && w.asy0 > 0.0 && Endlich(w.asx0 * w.asy0)))
        return purn::Ungueltig(PurnText("Längsbewehrung ungültig."));
    const double msx = std::max(w.msdxOben, w.msdxUnten);
    const double msy = std::max(w.msdyOben, w.msdyUnten);
    if (!Endlich(msx) || !Endlich(msy)) return purn::Ungueltig(PurnText("Mindestmomente ungültig."));

    double grenze = Sia262RhoGrenze(fall.Btg);
    if (!Endlich(grenze)) {
        grenze = kRhoGrenzeAusserhalb;
        PurnMeldung(fall, PurnSchwere::Warnung,
                    PurnText("Beton entspricht nicht SIA 262:2003.\nDer max. Langsbewehrungsgrad wird "
                             "auf 2.0 % gesetzt."));
    }

    const PurnLast& l = fall.Lasten[static_cast<std::size_t>(last)];
    const double v = std::abs(l.Aufla.GetValue());
    // A load without its own factor takes the code's default from the table the grid shows too.
    w.beta = purn::ec2::Beta(l.Lfakt.GetValue(), fall.BemV, fall.Fall);
    const double beta = w.beta;
    if (!(beta > 0.0)) return purn::Ungueltig(PurnText("Lasterhöhungsfaktor ungültig."));
    w.tau011 = m.tauCd;

    const PurnUmfang pu = KritRundschnitt(fall, v, 0.0, true);
    if (!pu.status.Ok()) return purn::Ungueltig(pu.status.meldung);
    w.umf = pu.u;
    w.Acrit = 0.0;
    // The design shear force is the force that crosses the control perimeter: on a ground slab the
    // soil pressure inside it does not pass through the section and is deducted (with its sign, so a
    // pull of the soil adds). The column's own force keeps the minimum moments and stud rails.
    const double sigma = l.Pressung.GetValue();
    if (fall.PlattenTyp == 1) {
        if (!Endlich(sigma)) return purn::Ungueltig(PurnText("Bodenpressung ungültig."));
        w.bodenAbzug = sigma * UmschlosseneFlaeche(w.ukr) * 1.0e-4;
    }
    const double vRed = v - w.bodenAbzug;
    const double hm = w.hm;
    const double lx = fall.Lx.GetValue(), ly = fall.Ly.GetValue();
    w.LaengsErhoeht = 0;
    w.nw = 0;
    w.Asw = w.rhow_v = w.rhow_e = w.lw = w.sw = 0.0;

    double vRd = 0.0, vRdmax = 0.0;
    auto kraefte = [&] {
        w.VRdct = vRd * w.umf / 100.0;
        w.VRdmax = vRdmax * w.umf / 100.0;
        w.VEd = w.vsd * w.umf / 100.0;
    };

    const purn::ErhoehungsRegeln regeln{
        purn::kErhoehungenMax,
        PurnText("Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus. Bitte als Typ der Bewehrung "
                 "\"Längsbew. bis mue-gr und Schubbew.\" wählen."),
        purn::Erschoepft::Scheitert};
    const auto entschieden = purn::ErhoeheLaengsbewehrung(fall, regeln, r, [&](int) -> purn::Durchgang {
        using D = purn::Durchgang;
        w.schnitte.clear();
        w.aussen = {};
        w.vsd = beta * vRed / (w.umf / 100.0);
        const double rho = (w.asx0 + w.asy0) / 2.0 / hm;
        const bool ueberGrenze = rho > grenze;
        w.mue = rho;
        w.grmue = grenze;
        w.rholx = w.asx0 / hm;
        w.rholy = w.asy0 / hm;

        const double mRdx = Sia262MRd(w.rholx, hm, m.fyd, m.fcd, msx);
        const double mRdy = Sia262MRd(w.rholy, hm, m.fyd, m.fcd, msy);
        const double ry = std::max(Rotation(lx, msx, mRdx), Rotation(ly, msy, mRdy));
        w.k = Sia262Kr(ry, hm);
        w.msx = msx, w.msy = msy, w.mRdx = mRdx, w.mRdy = mRdy, w.ry = ry;
        if (w.vsd > w.vEdMax) w.vEdMax = w.vsd, w.iMass = last;

        vRd = w.k * m.tauCd * hm * 10.0;
        vRdmax = 2.0 * vRd;
        if (!Endlich(w.vsd) || !Endlich(vRd)) return D::Ungueltig(PurnText("Widerstand ungültig."));
        kraefte();

        if (w.vsd <= vRd) return D::Traegt();
        if (w.vsd > vRdmax)
            return D::Grenze(PurnText(" vSd = %.2f kN/m > vRdmax(%.2f) = %.2f kN/m (Abmessungen verändern)!",
                                      {w.vsd, rho, vRdmax}));
        return D::Weiter(ueberGrenze);
    });
    if (entschieden) return *entschieden;

    // The outer perimeter must be at least u_out long.
    w.sw = fall.D.GetValue() - (fall.Dboeta.GetValue() + fall.Dboksi.GetValue());
    const double uOut = beta * vRed / (w.sw * w.k * m.tauCd * 0.1);
    if (!(w.sw > 0.0) || !Endlich(uOut)) return purn::Ungueltig(PurnText("Nutzhöhe ungültig."));
    double aAussen = -1.0;
    for (int n = 10; n <= purn::kAussenSchritteMax; ++n) {
        const double a = n * purn::kAussenSchritt;
        const PurnUmfang ua = KritRundschnitt(fall, v, a, false);
        if (!ua.status.Ok()) return purn::Ungueltig(ua.status.meldung);
        if (ua.u > uOut) {
            aAussen = a;
            break;
        }
    }
    // The record keeps the critical perimeter for the report and the picture.
    KritRundschnitt(fall, v, 0.0, true);
    w.Acrit = 0.0;
    w.hm = hm;
    kraefte();
    if (aAussen < 0.0) {
        PurnMeldung(fall, PurnSchwere::Fehler, PurnText("Äußerer Rundschnitt nicht gefunden."));
        r.ausgang = PurnAusgang::AussenschnittFehlt;
        return r;
    }

    if (fall.IbTyp == 3) {
        w.aussen = PurnSchnitt{w.vsd, uOut / 100.0, w.vsd, aAussen * hm};
        r.ausgang = DuebelLeisten(fall, beta * v, w.umf, uOut, aAussen * hm);
        return r;
    }
    w.Asw = Sia262Asw(w.vsd, vRd, w.umf, m.fyd, fall.Sauf);
    w.rhow_v = w.rhow_e = 1.0;
    w.aussen = PurnSchnitt{0.0, uOut / 100.0, 0.0, aAussen * hm};
    r.ausgang = PurnAusgang::Schubbewehrung;
    return r;
}
