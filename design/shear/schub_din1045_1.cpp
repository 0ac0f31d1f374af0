// Shear design after DIN 1045-1 (code 1) and EN 1992-1-1 with the German
// national annex (code 11).
#include <algorithm>
#include <cmath>

#include "design/section/trace.h"
#include "design/shear/schub.h"
#include "design/shear/schub_gemeinsam.h"

namespace design {

using namespace schub_intern;

namespace {

// DIN 1045-1, 13.2.3 (5): rho_w,min x 10^4 [cm²/m per m of width] by concrete grade index 0 ... 14.
constexpr double kRhoWMin[15] = {5.1,  6.1,  7.0,  8.3,  9.3,  10.2, 11.2, 12.1,
                                 13.1, 13.4, 14.1, 14.7, 15.4, 16.0, 16.6};

// A grade index outside the table takes its nearest end.
double RhoWMinTabelle(int grad) {
    return kRhoWMin[std::clamp(grad, 0, 14)];
}

// d in m. The cap of 2 applies up to d = 0.2 m; d = 0.45 m gives 1.67.
double Kappa(double d) {
    return std::min(1.0 + std::sqrt(0.2 / d), 2.0);
}

// DIN 1045-1, Eq. (73): cot(theta) from the concrete contribution VRd,c.
double CotFormel(double sigmaCd, double fcd, double vrdc, double v, double grenze) {
    // When the concrete part alone exceeds v, the flattest permitted strut applies. Beyond this
    // test the denominator cannot be negative for positive v, and equality is caught below.
    // Without axial stress, v = 2 vrdc gives 1.2 / 0.5 = 2.4. The quotient is not limited here, so
    // callers clamp it: vrdc = 0.8 v gives 6.0.
    if (vrdc > v) return grenze;
    const double nenner = 1.0 - vrdc / v;
    if (nenner == 0.0) return grenze;
    return (1.2 - 1.4 * sigmaCd / fcd) / nenner;
}

}  // namespace

double Kappa1(double d) {
    if (d < 0.6) return 0.0525;
    if (d <= 0.8) return 0.0525 - 0.075 * (d - 0.6);
    return 0.0375;
}

// Decides first whether reinforcement is needed by calculation (`it`), then finds the strut angle,
// strut resistances and steel. The minima are computed in either case and merged at the end.
// Calculation runs in MN and m; force and moment slots are multiplied by 1000.
int Schub1045N(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    // Must run before e.z0 is read below, because the preparation writes the lever arm and web
    // width back into `e`.
    Vorbereitung v = BereiteBauteilVor(e);
    const double NEd = v.k.N + e.zusatzN;
    const double VEd = v.k.VEd, TEd = v.k.TEd, MEd = v.k.MEd;
    const double bw = v.bw, d = v.d;
    const double sigmaCd = e.Ac != 0.0 ? NEd / e.Ac : 0.0;  // tension positive
    // The cover belongs to the compression side: the top for a positive or zero moment, the bottom
    // for a negative one. With d = 0.5 m and cv = 5 cm the lever arm is limited to max(0.40, 0.42)
    // = 0.42 m.
    const double cv = MEd >= 0.0 ? e.cvOben : e.cvUnten;
    const double z = HebelarmCvGrenze(e.z0, d, cv);
    const double fck = m.fck, fcd = 0.85 * fck / m.gammaC, fyd = m.fyd;
    const double kappa = Kappa(d);
    const double rho = std::min(v.Asl / (d * bw), 0.02);
    const double k1 = Kappa1(d);
    // DIN 1045-1, Eq. (70) and (70a).
    const double vrdctMin = (k1 / m.gammaC * std::pow(kappa, 1.5) * std::sqrt(fck) - 0.12 * sigmaCd) * d * bw;
    // sigmaCd is positive in tension, so the minus sign lets compression raise the resistance. The
    // EC2 functions use the opposite sign convention and add the term.
    const double vrdctRho =
        (0.15 / m.gammaC * std::pow(100.0 * rho * fck, 0.3333) * kappa - 0.12 * sigmaCd) * d * bw;
    const double vrdct = std::max(vrdctRho, vrdctMin);
    const double vrdc = 0.24 * std::cbrt(fck) * (1.0 + 1.2 * sigmaCd / fcd) * bw * z;
    // Same expression as vrdc, but for one torsion wall: tef replaces bw.
    const double vrdcT = 0.24 * std::cbrt(fck) * (1.0 + 1.2 * sigmaCd / fcd) * v.tef * z;
    const bool mitV = VEd != 0.0 && bw != 0.0;
    int it = 0;
    // Either torsion is large relative to shear, or both together exceed the resistance without
    // stirrups. With VEd = 0.1 MN, bw = 0.3 m and TEd = 0.005 MNm, the first limit is 0.00667 and
    // is not passed, but the combined value of 0.175 MN may still exceed vrdct. mitV guards the
    // division by VEd and bw.
    if (mitV && (TEd > VEd * bw / 4.5 || VEd * (1.0 + 4.5 * TEd / (VEd * bw)) > vrdct)) it = 1;
    if (!mitV && TEd > 0.0) it = 1;
    // Shear force in one wall of the torsion section: the torsional part z TEd / (2 Ak) plus the
    // wall's share tef / bw of VEd. With VEd = 0.2 MN, tef = 0.1 m and bw = 0.4 m, that share is
    // 0.05 MN.
    const double VEdT = z * TEd / (2.0 * v.Ak);
    const double VEdTV = v.tef * VEd / bw + VEdT;
    const double grenze = e.strebenGrenze == 0 ? 3.0 : 1.75;
    const double cotV = VEd > 0.0 ? CotFormel(sigmaCd, fcd, vrdc, VEd, grenze) : grenze;
    const double cotT = VEdTV > 0.0 ? CotFormel(sigmaCd, fcd, vrdcT, VEdTV, grenze) : grenze;
    // Web and torsion wall share one strut angle, so the steeper strut (smaller cotangent)
    // governs. A nonzero user value replaces both results, but the clamp still holds it within
    // 0.58 and `grenze`.
    double cot = std::min(cotV, cotT);
    if (e.ctgtheta != 0.0) cot = e.ctgtheta;
    cot = std::clamp(cot, 0.58, grenze);
    // cot + 1/cot is smallest, 2, at cot = 1, so the strut resistance peaks there; at cot = 3 the
    // divisor is 3.33. A flatter strut saves stirrups but lowers both limits.
    const double vrdmax = 0.75 * z * bw * fcd / (cot + 1.0 / cot);
    const double trdmax = 1.05 * v.Ak * v.tef * fcd / (cot + 1.0 / cot);
    Trace* tr = e.trace;
    if (tr) {
        tr->Printf(" ***** SCHUB 1045N ******\n id = %d\n an = %.5f\n qr = %.5f\n my = %.5f\n tm = %.5f\n", 2,
                   NEd, VEd, MEd, TEd);
        tr->Printf(" teff = %.3f\n bw   = %e\n uk   = %.3f\n ak   = %.3f\n hg   = %.3f\n", v.tef, bw, v.uk,
                   v.Ak, e.h);
        tr->Printf(" fck  = %.3f\n fcd  = %.3f\n fyd  = %.3f\n Ac   = %e\n Asl  = %e\n", fck, fcd, fyd, e.Ac,
                   v.Asl);
        tr->Printf(" nue        = %.3f\n alfac= %.3f\n sigcd = %.3f\n hebelarm   = %e\n", 0.75, 0.525,
                   sigmaCd, z);
        tr->Printf(" eta1  = %.5f\n kappa = %.5f\n rhol  = %.5f\n ***** Bemessungswerte ******\n", 1.0, kappa,
                   rho);
        tr->Printf("Bedingung tm >= qr*bw/4.5: tm = %.3f >? r = %.3f\n", TEd, VEd * bw / 4.5);
        tr->Printf("Bedingung qr*(1.+4.5*tm/(qr*bw)) = %.3f >? Vrdct: Vrdct = %.3f\n",
                   mitV ? VEd * (1.0 + 4.5 * TEd / (VEd * bw)) : 0.0, vrdct);
        tr->Printf(" it       = %d\n VRdctmin = %.3f Vrd1 = %.3f VRdc = %.3f --------> Vrdct = %.3f\n", it,
                   vrdctMin, vrdctRho, vrdc, vrdct);
        tr->Printf(" ctv      = %.3f\n VedT = %.3f VedTV = %.3f ctt      = %.3f\n", cotV, VEdT, VEdTV, cotT);
        tr->Printf(" -----> ctgth    = %.3f\n Vrdmax = %.3f\n Trdmax = %.3f\n", cot, vrdmax, trdmax);
    }
    double asw = 0, aswT = 0, aslT = 0, rr = 0;
    if (it == 1) {
        // The factor 1e4 turns m² into cm². The angle acts in opposite ways: a larger cot reduces
        // both stirrup areas but increases the longitudinal torsion steel.
        asw = VEd / (cot * z * fyd) * 1e4;
        aswT = TEd / (2.0 * cot * v.Ak * fyd) * 1e4;
        aslT = cot * v.uk * TEd / (2.0 * v.Ak * fyd) * 1e4;
        // Squared interaction of torsion and shear in the struts. It reaches the caller only
        // through r[22]; neither the marker nor the return value depends on it. Without calculated
        // reinforcement it stays 0.
        rr = std::pow(TEd / trdmax, 2) + std::pow(VEd / vrdmax, 2);
        if (tr)
            tr->Printf(
                " schubbewehrung: it = %d\n - aus Q- Asw = %e\n - aus T- Aswb = %e\n - aus T- Aswl = %e\n r "
                "= %e\n",
                it, asw, aswT, aslT, rr);
    }
    const double rhoTab = RhoWMinTabelle(e.betongrad);
    const double bwT = MindestBreite(e, bw, v.tef);
    // The table value is per metre of width: 5.1 over 0.3 m gives 1.53 cm²/m.
    double aswmin = rhoTab * bwT;
    double aswminT = rhoTab * v.tef;
    // Keeps VEd / tGrenz finite for a member without torsion, whose torsion minima are removed
    // further down anyway.
    const double tGrenz = std::max(TEd, 1e-6);
    // Shear lowers the longitudinal minimum. With VEd / TEd = 10 per metre, bwT = 0.4 m and tef =
    // 0.1 m the divisor is 1 + 2 · 10 · 0.3 · 0.1 / 0.4 = 2.5; without shear it is 1.
    double aslminT = aswminT * cot * cot / (1.0 + 2.0 * (VEd / tGrenz) * (bwT - v.tef) * v.tef / bwT);
    if (tr) tr->Printf(" asminS  = %.3f\n asminT  = %.3f\n asminTl = %.3f\n", aswmin, aswminT, aslminT);
    Schubbewehrung b{asw, aswT, aslT, aswmin, aswminT, aslminT};
    // This call and the next only set values to zero, so their mutual order does not matter, but
    // both must precede the maxima written to r[4], r[19] and r[20]. Otherwise a dropped minimum
    // would still appear there. For slabs the limit is vrdctMin, not the larger vrdct.
    WendeBauteilartAn(e.bauteil, VEd, vrdctMin, b);
    OhneTorsionKeineTorsionsbewehrung(TEd, b);
    // Reads 0.1 without and 1.1 with reinforcement from calculation.
    r[0] = it + 0.1;
    r[1] = cot;
    r[2] = fyd;
    r[4] = std::max(b.asw, b.aswmin);
    r[5] = vrdct * 1000.0;
    r[6] = vrdc * 1000.0;
    r[7] = vrdmax * 1000.0;
    // Input value in cm, as are the unfloored Ak and uk in r[17] and r[18]; the calculation used
    // those in `v`.
    r[8] = e.tef;
    r[9] = vrdctMin * 1000.0;
    r[10] = bwT;
    r[11] = kappa;
    r[12] = rho;
    r[13] = 0.525;
    r[14] = 2.4;
    r[15] = VEd * 1000.0;
    r[16] = sigmaCd;
    r[17] = e.Ak;
    r[18] = e.uk;
    r[19] = std::max(b.aswT, b.aswminT);
    r[20] = std::max(b.aslT, b.aslminT);
    r[21] = trdmax * 1000.0;
    r[22] = rr;
    r[24] = z;
    r[26] = 0.1;
    r[27] = b.aswmin;
    r[28] = b.aswminT;
    r[29] = b.aslminT;
    return 0;
}

// Treats a strip 1 m wide under the resultant of both shear components and splits the steel
// between the directions at the end. Torsion plays no part. Minimum steel appears only where shear
// reinforcement is required, and in its own slot.
int Schub1045NPlatte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    const double vx = e.kraefte[1] / 1000.0, vy = e.kraefte[2] / 1000.0;
    const double v = std::hypot(vx, vy);
    const double MEd = e.kraefte[4] / 1000.0;
    const double NEd = e.kraefte[0] / 1000.0 + e.zusatzN;
    const double Asl = e.Asl * 1e4;  // cm²/m of the 1 m strip
    const double d = MEd >= 0.0 ? e.h - e.d1Unten / 100.0 : e.h - e.d1Oben / 100.0;
    double z0 = e.z0;
    // A lever arm below half the effective depth is replaced by d; the cover limit then applies.
    // With d = 0.2 m, z0 = 0.05 m and cv = 3 cm, z0 becomes 0.2 and z becomes 0.14 m.
    if (std::fabs(z0) < 0.5 * d) z0 = d;
    // Transverse component of the inclined compression chord force. It reduces the steel demand
    // below, but not the shear force compared with vrdct.
    const double vccd = z0 != 0.0 ? std::sin(e.druckgurtwinkel) * std::fabs(MEd / z0) : 0.0;
    const double cv = MEd >= 0.0 ? e.cvOben : e.cvUnten;
    const double z = HebelarmCvGrenze(z0, d, cv);
    const double sigmaCd = e.Ac != 0.0 ? NEd / e.Ac : 0.0;
    const double grenze = e.strebenGrenze == 0 ? 3.0 : 1.75;
    // Has to precede CotFormel, which divides by v. A strip without shear returns 0 with every
    // slot zero.
    if (v == 0.0) return 0;
    const double fck = m.fck, fcd = 0.85 * fck / m.gammaC, fyd = m.fyd;
    const double k1 = Kappa1(d);
    const double vrdc = 0.24 * std::cbrt(fck) * (1.0 + 1.2 * sigmaCd / fcd) * z;
    double cot = CotFormel(sigmaCd, fcd, vrdc, v, grenze);
    if (e.ctgtheta != 0.0) cot = e.ctgtheta;
    cot = std::clamp(cot, 0.58, grenze);
    const double kappa = Kappa(d);
    // Asl is in cm²/m here: 5 cm²/m with d = 0.2 m gives 0.0025.
    const double rho = std::min(Asl / d * 1e-4, 0.02);
    const double vrdctMin = (k1 / m.gammaC * std::pow(kappa, 1.5) * std::sqrt(fck) - 0.12 * sigmaCd) * d;
    const double vrdctRho =
        (0.15 / m.gammaC * kappa * std::pow(100.0 * rho * fck, 0.3333) - 0.12 * sigmaCd) * d;
    const double vrdct = std::max(vrdctRho, vrdctMin);
    const double vrdmax = 0.75 * z * fcd / (cot + 1.0 / cot);
    Trace* tr = e.trace;
    if (tr) {
        tr->Printf(
            " ***** SCHUB 1045N-Platte ******\n VRdc    = %.3f\n ctgth   = %.3f\n m_ctgtheta   = %.3f\n",
            vrdc, cot, e.ctgtheta);
        tr->Printf(" id   = %d\n an   = %.5f\n qr   = %.5f\n bw   = %.3f\n hg   = %.3f\n d    = %.4f\n", 2,
                   NEd, v, 1.0, e.h, d);
        tr->Printf(" fck  = %.3f\n fcd  = %.3f\n fyd  = %.3f\n Ac   = %e\n Asl  = %e\n ctgth   = %.3f\n", fck,
                   fcd, fyd, e.Ac, e.Asl, cot);
        tr->Printf(
            " alfac   = %.3f\n Vgr     = %.3f\n kappa   = %.5f\n rhol    = %.5f\n sigcd   = %.3f\n Vccd    = "
            "%.3f\n",
            0.75, vrdct, kappa, rho, sigmaCd, vccd);
    }
    int marker = 0;
    // aslAlt = -1 means that no alternative longitudinal steel was sought because the strip
    // carries v without stirrups. The negative value passes through Anteil into r[8] and r[18], so
    // with equal components each holds -0.5.
    double asw = 0, aswmin = 0, aslAlt = -1.0, verhaeltnis = rho, vrdctAnzeige = vrdctRho;
    if (vrdct < v) {
        marker = 1;
        asw = (v - vccd) / (cot * z * fyd) * 1e4;
        aswmin = RhoWMinTabelle(e.betongrad);
        aslAlt = 0.0;
        verhaeltnis = 0.0;
        // Searches for the longitudinal ratio that would make stirrups unnecessary, in steps of
        // 0.0001 up to 0.0199. The product 0.01 i fck is 100 rho fck, and i d is the area in
        // cm²/m: i = 50 with d = 0.2 m means a ratio of 0.005 and 10 cm²/m. If no step suffices,
        // aslAlt and verhaeltnis stay 0 and vrdctAnzeige keeps the value of the last step.
        for (int i = 0; i < 200; ++i) {
            vrdctAnzeige = (0.15 / m.gammaC * kappa * std::pow(0.01 * i * fck, 0.3333) - 0.12 * sigmaCd) * d;
            if (vrdctAnzeige > v) {
                aslAlt = i * d;
                verhaeltnis = i * 1e-4;
                break;
            }
        }
    }
    if (tr) {
        tr->Printf(" --------> rhol = %.4f\n --------> VRdctmin = %.4f\n --------> VRdmax   = %.4f\n",
                   verhaeltnis, vrdct, vrdmax);
        tr->Printf(" --------> Vgr      = %.4f\n --------> VRdct    = %.4f\n", vrdctAnzeige,
                   cot * d * asw * fyd * 1e-4);
        tr->Printf(
            " schubbewehrung: it = %d\n - aus Q -> Asw = %.3f\n - laengs-> Aswr= %.3f\n asminS  = %.3f\n",
            marker, asw, aslAlt, aswmin);
        // The squared components add up to v², so the two shares restore the total: vx = 0.03 and
        // vy = 0.04 split it into 0.36 and 0.64.
        tr->Printf(" - aus Q  -> asxq = %.3f asyq = %.3f\n - laengs -> asxl = %.3f asyl = %.3f\n", asw,
                   Anteil(asw, vy, v), Anteil(aslAlt, vx, v), Anteil(aslAlt, vy, v));
    }
    r[0] = marker + 0.1;
    r[1] = d;
    r[2] = z;
    r[3] = MEd * 1000.0;
    // Calculated steel only; unlike in Schub1045N, the minimum is not merged in but stands in
    // r[27].
    r[4] = asw;
    r[5] = vrdctMin * 1000.0;
    // With stirrups this is the resistance at the ratio found by the search, otherwise the one
    // from the existing steel. It is not the governing maximum vrdct.
    r[6] = vrdctAnzeige * 1000.0;
    r[7] = vrdmax * 1000.0;
    r[8] = Anteil(aslAlt, vx, v);
    r[9] = vrdctMin * 1000.0;
    r[10] = 1.0;
    r[11] = kappa;
    r[12] = verhaeltnis;
    r[13] = cot;
    r[14] = 2.4;
    r[15] = v * 1000.0;
    r[16] = sigmaCd;
    r[17] = Anteil(asw, vy, v);
    r[18] = Anteil(aslAlt, vy, v);
    r[19] = NEd * 1000.0;
    r[20] = z0;
    r[26] = 0.1;
    r[27] = aswmin;
    return 0;
}

// Determines resistances, strut angle and marker, then leaves the steel and the result slots to
// FuelleEc2Bauteil. sigmaCp is positive in compression, so its signs are reversed against
// Schub1045N.
int SchubEC2NAD(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    const Vorbereitung v = BereiteBauteilVor(e);
    const double d = v.d, bw = v.bw;
    const double cv = v.k.MEd >= 0.0 ? e.cvOben : e.cvUnten;
    const double z = HebelarmCvGrenze(std::min(e.z0, 0.9 * d), d, cv);
    const double fck = m.fck, fcd = 0.85 * fck / m.gammaC;
    const double sigmaCp = v.sigmaCp;
    const double k = std::min(1.0 + std::sqrt(0.2 / d), 2.0);
    const double rho = std::min(v.Asl / (d * bw), 0.02);
    const double k1 = Kappa1(d);
    // EN 1992-1-1 with NA Germany, Eq. (6.2a), (6.3aDE/bDE).
    const double vrdc1 =
        (0.15 / m.gammaC * k * std::pow(100.0 * rho * fck, 0.3333) + 0.12 * sigmaCp) * bw * d;
    const double vrdcMin = (k1 / m.gammaC * std::pow(k, 1.5) * std::sqrt(fck) + 0.12 * sigmaCp) * bw * d;
    const double vrdc = std::max(vrdc1, vrdcMin);
    const double VEd = v.k.VEd, TEd = v.k.TEd;
    // Eq. (6.7aDE) and (6.7bDE).
    const double vrdcc = 0.24 * std::cbrt(fck) * (1.0 - 1.2 * sigmaCp / fcd) * z * bw;
    // Only the upper limit of 3 is applied here. Tension can push the result below 1: sigmaCp /
    // fcd = -0.2 leaves a numerator of 0.92.
    auto cotAus = [&](double vcc, double ved) {
        if (ved < vcc) return 3.0;
        const double nenner = 1.0 - vcc / ved;
        return nenner == 0.0 ? 3.0 : std::min((1.2 + 1.4 * sigmaCp / fcd) / nenner, 3.0);
    };
    const double cotRechnung = cotAus(vrdcc, VEd);
    double cot = e.ctgtheta != 0.0 ? e.ctgtheta : cotRechnung;
    cot = std::max(cot, 1.0);
    // Applied after the lower bound, so the calculated value wins: a user value of 2.5 with a
    // calculated 1.8 gives 1.8, and a calculated value below 1 also stands.
    cot = std::min(cot, cotRechnung);
    int marker = 0;
    if (std::fabs(VEd) > std::fabs(vrdc)) marker = 1;
    const double wechsel = VEd != 0.0 && bw != 0.0 ? VEd * (1.0 + 4.5 * TEd / (VEd * bw)) : 0.0;
    // Torsion that matters replaces marker 1 by 2 and fixes the angle anew from the user or
    // calculated value, now limited by cotT of the torsion wall.
    if (TEd > VEd * bw / 4.5 || wechsel > vrdc) {
        marker = 2;
        const double vedTV = v.tef * VEd / bw + z * TEd / (2.0 * v.Ak);
        const double vrdccT = 0.24 * std::cbrt(fck) * (1.0 - 1.2 * sigmaCp / fcd) * z * v.tef;
        const double cotT = cotAus(vrdccT, vedTV);
        cot = e.ctgtheta != 0.0 ? e.ctgtheta : cotRechnung;
        cot = std::min(std::max(cot, 1.0), cotT);
    }
    const double theta = std::atan(1.0 / cot);
    // Reduces the strut strength only above fck = 50; fck = 80 gives 0.94.
    const double nu2 = std::min(1.1 - 0.002 * fck, 1.0);
    const double vrdmax = nu2 * 0.75 * z * bw * fcd / (cot + 1.0 / cot);
    // sin · cos equals 1 / (cot + 1/cot), so this is the same form as trdmax in Schub1045N.
    const double trdmax = 1.05 * fcd * v.Ak * v.tef * std::sin(theta) * std::cos(theta);
    if (std::fabs(VEd) > std::fabs(vrdmax)) marker = 3;
    // Linear sum, stricter than the squared one in Schub1045N. The tests run in sequence and a
    // later one overwrites the marker.
    if (std::fabs(VEd / vrdmax) + std::fabs(TEd / trdmax) > 1.0) marker = 4;
    Ec2Bauteil w;
    w.marker = marker;
    w.z = z;
    w.cot = cot;
    w.k = k;
    w.rho = rho;
    w.rhoMin = 0.16 * m.fctm / m.fyk;  // Eq. (9.5aDE)
    w.vrdc = vrdc;
    w.vrdcMin = vrdcMin;
    w.vrdmax = vrdmax;
    w.trdmax = trdmax;
    w.sigmaAnzeige = sigmaCp;
    w.interaktionZeigen = true;
    FuelleEc2Bauteil(e, m, v, w, r);
    return 0;
}

// Fills the strip data step by step: preparation supplies forces and section, this function the
// resistances, and FuellePlattenErgebnis the steel and slots. Without shear all slots stay zero.
int SchubEC2NADPlatte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    PlattenSchub p = BereitePlatteVor(e);
    if (p.v == 0.0) return 0;
    const double v = p.v, d = p.d, z = p.z, sigmaCp = p.sigmaCp;
    const double fck = m.fck, fcd = 0.85 * fck / m.gammaC;
    const double cRdc = 0.15 / m.gammaC;
    const double k = std::min(1.0 + std::sqrt(0.2 / d), 2.0);
    const double vrdc1 = (cRdc * k * std::pow(100.0 * p.rho * fck, 0.3333) + 0.12 * sigmaCp) * d;
    const double vrdcMin = (Kappa1(d) / m.gammaC * std::pow(k, 1.5) * std::sqrt(fck) + 0.12 * sigmaCp) * d;
    const double vrdcc = 0.24 * std::cbrt(fck) * (1.0 - 1.2 * sigmaCp / fcd) * z;
    double cotRechnung = 3.0;
    // Below vrdcc the angle stays at 3. The second condition avoids dividing by zero when v equals
    // vrdcc.
    if (v >= vrdcc && 1.0 - vrdcc / v != 0.0)
        cotRechnung = std::min((1.2 + 1.4 * sigmaCp / fcd) / (1.0 - vrdcc / v), 3.0);
    double cot = e.ctgtheta != 0.0 ? e.ctgtheta : cotRechnung;
    cot = std::min(std::max(cot, 1.0), cotRechnung);
    p.k = k;
    p.cot = cot;
    p.vrdcMin = vrdcMin;
    p.vrdc = std::max(vrdc1, vrdcMin);
    p.vrdmax = 0.675 * z * fcd / (cot + 1.0 / cot);
    // cRdc and 0.12 must be the factors used in vrdc1, since the longitudinal ratio is found by
    // solving that same expression for vEd.
    FuellePlattenErgebnis(e, m, p, cRdc, 0.12, sigmaCp, r);
    return 0;
}

}  // namespace design
