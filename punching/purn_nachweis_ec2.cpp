#include "punching/purn_nachweis_ec2.h"

#include <algorithm>
#include <cmath>

#include "punching/purn_ec2.h"
#include "punching/purn_eingabe.h"
#include "punching/purn_erhoehung.h"
#include "punching/purn_format.h"
#include "punching/purn_norm.h"
#include "punching/purn_pruefung.h"
#include "punching/purn_rundschnitt.h"
#include "punching/purn_schubbewehrung_ec2.h"

namespace {

using namespace purn::ec2;

constexpr double kSuchSchritt = 0.05;   // search step of the foundation perimeter, × hm
constexpr int kMaxErhoehungen = 10000;  // ρ grows 1.005^n: far beyond any cap

// One control perimeter at a·hm and the stress acting on it.
struct Schnitt {
    double a = 0.0, u = 0.0, hm = 0.0, aload = 0.0, vEd = 0.0;
    bool ok = false;
};

bool Endlich(double x) {
    return std::isfinite(x);
}

}  // namespace

PurnNachweis PurnaNachweisEc2Familie(CPurnDaten& fall, int last, const PurnMaterial& m) {
    PurnNachweis r;
    PurnWerte& w = fall.werte;
    auto ungueltig = [&r](std::string text) {
        r.ausgang = PurnAusgang::UngueltigeEingabe;
        r.meldung = std::move(text);
        return r;
    };
    if (!Ec2Familie(fall.BemV)) return ungueltig("Die Bemessungsvorschrift gehört nicht zu EC2.");
    if (fall.Lf <= 0) return ungueltig("Keine Lasten vorhanden.");
    if (last < 0 || last >= fall.Lf || last >= CPurnDaten::kMaxLasten) return ungueltig("Lastfall ungültig.");
    if (fall.IbTyp < 0 || fall.IbTyp > 3) return ungueltig("Bewehrungsart ungültig.");
    if (!purn::EndlichPositiv({m.fck, m.gammaC, m.fcd, m.fyd})) return ungueltig("Materialwerte ungültig.");

    const PurnLast& l = fall.Lasten[static_cast<std::size_t>(last)];
    const double v = l.Aufla.GetValue();
    const double p = l.Pressung.GetValue();
    if (!Endlich(v) || !Endlich(p) || !Endlich(l.Lfakt.GetValue())) return ungueltig("Last ungültig.");
    const double beta = Beta(l.Lfakt.GetValue(), fall.BemV, fall.Fall);
    if (!Endlich(beta) || beta <= 0.0) return ungueltig("Lasterhöhungsfaktor ungültig.");
    w.beta = beta;

    const bool de = fall.BemV == purn::kEc2De;
    const bool fund = Fundamentlast(p);

    auto schnitt = [&](double a) {
        Schnitt s;
        s.a = a;
        const PurnUmfang u = KritRundschnitt(fall, 0.0, a, true);
        if (!u.status.Ok() || !(u.u > 0.0)) return s;
        s.u = u.u;
        s.hm = w.hm;  // the perimeter may change the depth valid at its distance
        s.aload = w.lastFlaeche;
        s.vEd = fund ? SchubspannungFundament(beta, v, p, UmschlosseneFlaeche(w.ukr), s.u, s.hm)
                     : Schubspannung(beta, v, s.u, s.hm);
        s.ok = Endlich(s.vEd) && s.hm > 0.0;
        return s;
    };

    // The code's perimeter (or the column head's distance) first.
    if (const PurnStatus st = PruefeEingaben(fall); !st.Ok()) return ungueltig(st.meldung);
    Schnitt s = schnitt(0.0);
    if (!s.ok) return ungueltig("Kein kritischer Rundschnitt.");
    const double a0 = w.Abstandsfaktor > 0.0 ? w.Abstandsfaktor : purn::Abstandsfaktor(fall.BemV);

    const double kappe = RhoKappe(fall.BemV, m.fcd, m.fyd);
    const double cRdc0 = CRdc(m.gammaC, de && fund);
    // A circular column is its diameter Dst in every rule; its Bst means nothing.
    const double dst = fall.Dst.GetValue();
    const double bst = purn::KreisStuetze(fall.Fall) ? dst : fall.Bst.GetValue();

    // Resistance without shear reinforcement at perimeter s for ratio ρl, with
    // the enhancement 2d/a for a foundation perimeter; `mitVmin` false gives
    // the bare Eq. 6.47 value the German annex's upper limit uses.
    auto widerstand = [&](const Schnitt& at, double rhol, bool mitVmin) {
        const double k = GroessenFaktor(at.hm);
        double c = cRdc0;
        if (de && (fall.Fall == 0 || fall.Fall == 4))
            c *= CRdcFaktorDe(U0(fall.Fall, bst, dst, at.hm, 0.0, false), at.hm);
        const double vrdc = VRdc(c, k, rhol, m.fck);
        const double vmin = mitVmin ? Vmin(VminBeiwert(fall.BemV, at.hm, m.gammaC), k, m.fck) : 0.0;
        return VRdcMitVmin(vrdc, vmin, fund ? at.a : 2.0);
    };
    auto grad = [&](const Schnitt& at) {
        return Laengsbewehrungsgrad(w.asx0, w.asy0, at.hm, fall.Dboksi.GetValue(), fall.Dboeta.GetValue(),
                                    kappe);
    };

    if (fund) {
        double start = a0;
        bool suchen = true;
        if (de) {
            const double lambda = LambdaDe(fall.Fall, fall.Lx.GetValue(), fall.Ly.GetValue(), bst, dst, s.hm);
            if (!Endlich(lambda)) return ungueltig("Fundamentabmessungen ungültig.");
            if (lambda >= 2.0) {
                start = 1.0;
                suchen = false;
            } else {
                start = lambda;
            }
        }
        // Every step down to the column face; the largest utilisation governs.
        double besteAusnutzung = -1.0;
        double bestesA = start;
        const int schritte = suchen ? static_cast<int>(std::ceil(start / kSuchSchritt)) : 1;
        for (int n = 0; n < schritte; ++n) {
            const double a = start - kSuchSchritt * n;
            if (a <= 1e-9) break;
            const Schnitt t = schnitt(a);
            if (!t.ok) return ungueltig("Kein kritischer Rundschnitt.");
            const double vrdc = widerstand(t, grad(t).rhol, true);
            if (!Endlich(vrdc) || vrdc <= 0.0) return ungueltig("Widerstand ungültig.");
            const double ausnutzung = t.vEd / vrdc;
            if (ausnutzung > besteAusnutzung) besteAusnutzung = ausnutzung, bestesA = a;
        }
        s = schnitt(bestesA);  // leaves the governing perimeter in the record
        if (!s.ok) return ungueltig("Kein kritischer Rundschnitt.");
    }

    r.fundament = fund;
    r.abstand = fund ? s.a : a0;
    w.umf = s.u;
    w.VEd = w.vsd = s.vEd;
    w.k = GroessenFaktor(s.hm);
    w.grmue = kappe;
    if (w.VEd > w.vEdMax) w.vEdMax = w.VEd, w.iMass = last;

    // Stress at the column face for the upper limit (not for the German annex).
    const double u0 = U0(fall.Fall, bst, dst, s.hm, WandSchenkel(fall.BemV, fall.Fall, s.hm, dst),
                         fall.BemV == purn::kEc2Fr || fall.BemV == purn::kEc2Uk);
    if (!Endlich(u0)) return ungueltig("Stützenabmessungen ungültig.");
    r.vu0 = SchubspannungFundament(beta, v, fund ? p : 0.0, s.aload, u0, s.hm);
    if (!de) {
        w.u0 = u0;
        w.vEd0 = r.vu0;
        w.vEd1 = w.VEd;
    }

    if (fall.IbTyp != 1 && fall.IbTyp != 3 && !(w.asx0 > 0.0 && w.asy0 > 0.0))
        return ungueltig("Längsbewehrung ungültig.");

    // Raising stops at the cap of ρl; one that never gets there within its
    // passes does not suffice either.
    const purn::ErhoehungsRegeln regeln{
        kMaxErhoehungen,
        "Achtung: nur Erhöhung der Längsbewehrung reicht nicht aus. Bitte als Typ der Bewehrung "
        "\"Längsbew. bis mue-gr und Schubbew.\" wählen.",
        purn::Erschoepft::ScheitertMitMeldung};
    const auto entschieden = purn::ErhoeheLaengsbewehrung(fall, regeln, r, [&](int) -> purn::Durchgang {
        using D = purn::Durchgang;
        const Bewehrungsgrad g = grad(s);
        if (!Endlich(g.rhol)) return D::Ungueltig("Längsbewehrung ungültig.");
        w.rholx = g.rholx;
        w.rholy = g.rholy;
        w.mue = g.rhol;
        if (g.gekappt) w.LaengsErhoeht = 1;
        w.VRdct = widerstand(s, g.rhol, true);
        w.vRdcFormel = widerstand(s, g.rhol, false);
        w.vRdcMin = Vmin(VminBeiwert(fall.BemV, s.hm, m.gammaC), GroessenFaktor(s.hm), m.fck);
        w.rhoVRdmax = g.rhol;
        if (de) {
            // IbTyp 0 and 2 may raise ρl up to its cap, so the cap's resistance bounds them.
            const double mitKappe = (fall.IbTyp == 0 || fall.IbTyp == 2) ? widerstand(s, kappe, false) : 0.0;
            if (mitKappe > w.VRdct) w.rhoVRdmax = kappe;
            w.VRdmax = VRdmaxDe(std::max(w.VRdct, mitKappe));
        } else {
            w.VRdmax = VRdmax(m.fck, m.gammaC, VRdmaxBeiwert(fall.BemV));
        }
        if (!Endlich(w.VRdct) || !Endlich(w.VRdmax)) return D::Ungueltig("Widerstand ungültig.");

        if (de) {
            if (w.VEd > w.VRdmax)
                return D::Grenze(
                    PurnText("Achtung im krit. Rundschnitt: vsd = %.2f kN/m² > vRdmax(2%%) = %.2f "
                             "kN/m² (Abmessungen verändern)!",
                             {w.VEd, w.VRdmax}));
        } else if (r.vu0 > w.VRdmax) {
            // The failure is at the column face.
            w.VEd = w.vsd = r.vu0;
            w.vEdAnU0 = true;
            return D::Grenze(
                PurnText("Achtung: vsd = %.2f kN/m² > vRdmax(2%%) = %.2f kN/m² (Abmessungen verändern)!",
                         {w.VEd, w.VRdmax}));
        }
        if (w.VEd < w.VRdct) return D::Traegt();
        return D::Weiter(g.gekappt);
    });
    if (entschieden) return *entschieden;
    r.ausgang = PurnAusgang::Schubbewehrung;
    return r;
}

PurnNachweis PurnaNachweisEc2(CPurnDaten& fall, int last, const PurnMaterial& m) {
    PurnWerte& w = fall.werte;
    w.schnitte.clear();
    w.aussen = {};
    w.Asw = w.rhow_v = w.rhow_e = w.lw = w.sw = 0.0;
    w.nw = 0;
    w.vEdAnU0 = false;
    w.u0 = w.vEd0 = w.vEd1 = 0.0;
    w.LaengsErhoeht = 0;
    PurnNachweis r = PurnaNachweisEc2Familie(fall, last, m);
    if (r.ausgang == PurnAusgang::Schubbewehrung) {
        // Stud rails have no design of their own in this family: shear
        // reinforcement within the limits of IbTyp 1.
        w.duebelAlsSchub = fall.IbTyp == 3;
        r = PurnSchubbewehrungEc2(fall, last, m, r);
    }
    return r;
}
