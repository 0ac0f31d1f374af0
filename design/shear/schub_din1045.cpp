// Shear design after DIN 1045 (1988), 17.5 (code 0): basic shear stress tau0 and
// the shear ranges 1 to 3. Stresses in kN/m², forces in kN.
#include <algorithm>
#include <cmath>

#include "design/shear/schub.h"
#include "design/shear/schub_gemeinsam.h"

namespace design {

namespace {

// DIN 1045 (1988), Table 13 [N/mm²] by grade B 15, B 25, B 35, B 45, B 55.
constexpr double kTau012[5] = {0.50, 0.75, 1.00, 1.10, 1.25};   // members, range 1
// Row a serves arts 2, 3, 4, 7, 8 and the default in Schub1045Grenzwerte, row b only 5 and 6.
constexpr double kTau011a[5] = {0.25, 0.35, 0.40, 0.50, 0.55};  // slabs
constexpr double kTau011b[5] = {0.35, 0.50, 0.60, 0.70, 0.80};  // slabs
constexpr double kTau02[5] = {1.20, 1.80, 2.40, 2.70, 3.00};
constexpr double kTau03[5] = {2.00, 3.00, 4.00, 4.50, 5.00};  // members
// Permissible steel stress beta_s / 1.75.
constexpr double kSicherheitStahl = 1.75;

}  // namespace

// Yields only 1 or 2, so Schub1045 never reaches the arts 3 to 8 with their depth factors.
int Din1045Art(int bauteil) {
    return bauteil == BAUTEIL_PLATTE ? 2 : 1;
}

// Clears `out` first, so a grade index outside 0 to 4 returns false with zero limits. The table
// values are multiplied by 1000 to give kN/m². `reduziert` lowers the slab limits only: for index
// 1, art 2 gives 350, or 210 reduced, while art 1 stays at 750.
bool Schub1045Grenzwerte(int grad, int reduziert, int art, double h, GrenzwerteDin1045& out) {
    out = {};
    if (grad < 0 || grad > 4) return false;
    const auto g = static_cast<std::size_t>(grad);
    const double red = reduziert ? 0.6 : 1.0;
    const double a = kTau011a[g] * red, b = kTau011b[g] * red;
    double taugr = kTau012[g];
    if (art >= 2) {
        // Both factors fall with the thickness: h = 0.4 m gives k1 = 0.83 and k2 = 0.9. Without a
        // positive h they stay at 1, which also avoids the division by zero.
        const double k1 = h > 0.0 ? std::clamp(0.2 / h + 0.33, 0.5, 1.0) : 1.0;
        const double k2 = h > 0.0 ? std::clamp(0.12 / h + 0.6, 0.7, 1.0) : 1.0;
        switch (art) {
            case 2:
                taugr = a;
                break;
            case 3:
            case 7:
                taugr = k1 * a;
                break;
            case 4:
            case 8:
                taugr = k2 * a;
                break;
            case 5:
                taugr = k1 * b;
                break;
            case 6:
                taugr = k2 * b;
                break;
            default:
                taugr = a;
                break;
        }
    }
    out.tau012 = taugr * 1000.0;
    out.tau02 = kTau02[g] * 1000.0;
    // Zero marks that a slab has no range 3; code dividing by tau03 has to test for it.
    out.tau03 = art >= 2 ? 0.0 : kTau03[g] * 1000.0;
    return true;
}

// Works in kN and kN/m² throughout and divides by 1000 only for the result slots. Negligible
// forces return 0 with every slot zero; a failed check returns -1 with r[0] = -1.
int Schub1045(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r) {
    r.fill(0.0);
    const auto& f = e.kraefte;
    const double V = std::hypot(f[1], f[2]);
    const double T = std::fabs(f[3]);
    const double h = e.h;
    const double Ak = schub_intern::Boden(e.Ak);
    // tef arrives in cm. The floor keeps the later division by 2 Ak tef finite for a section
    // without torsion values.
    const double tef = schub_intern::Boden(e.tef / 100.0);
    const int k = Din1045Art(e.bauteil);
    if (V < 0.001 && T < 0.001) return 0;
    const double sigZul = m.fyd * 1000.0 / kSicherheitStahl;
    GrenzwerteDin1045 g;
    // The negated comparison also rejects a NaN steel stress, which `sigZul <= 0.0` would let
    // through.
    if (!Schub1045Grenzwerte(e.betongrad, 0, k, h, g) || !(sigZul > 0.0)) {
        r[0] = -1.0;
        return -1;
    }
    r[3] = g.tau012 * 0.001;
    r[4] = g.tau02 * 0.001;
    r[5] = g.tau03 * 0.001;
    // Without a cracked web (no neutral axis in the concrete) the width of the web
    // and the lever arm of the section stand in for the neutral axis.
    double b0 = e.b0, z = e.z0;
    const bool gerissen = !(e.sigBetonMax < 0.0 && e.sigBetonMin < 0.0) &&
                          !(e.sigBetonMax > 0.0 && e.sigBetonMin > 0.0) && e.zugzone > 0.0;
    // A positive lever arm from the input is kept even when the width is replaced; only a missing
    // one becomes 0.9 h.
    if (!gerissen || b0 <= 0.0) {
        b0 = e.bw > 0.0 ? e.bw : (h > 0.0 ? e.Ac / h : 0.0);
        if (!(z > 0.0)) z = 0.9 * h;
    }
    double tau0 = 0.0, tau = 0.0, tauT = 0.0, as = 0.0, asT = 0.0, faktor = 1.0;
    int bereich = 0;
    // Reports the stresses reached so far, so tau0 shows as 0 if the exit comes before it is
    // computed.
    auto ueberschritten = [&]() {
        r[0] = -1.0;
        r[1] = tau0 * 0.001;
        r[10] = tauT * 0.001;
        return -1;
    };
    auto bestimmeBereich = [&]() {
        if (tau0 <= g.tau012) return 1;
        if (tau0 <= g.tau02) return 2;
        return 3;
    };
    // Design stress in kN/m². In range 2 a member gets the reduced tau0²/tau02: tau0 = 1200 with
    // tau02 = 1800 gives 800. At tau0 = tau02 this equals tau0, so it joins range 3 without a
    // jump.
    auto bemessungsSpannung = [&](int b) {
        if (b == 1) return 0.4 * tau0;
        if (b == 2) return k == 2 ? tau0 : tau0 * tau0 / g.tau02;
        return tau0;
    };
    // With torsion alone, r[0] holds the art from Din1045Art, not a shear range. Steel is needed
    // only above a quarter of tau02, for instance above 450 kN/m² when tau02 is 1800.
    if (T > 0.001 && V < 0.001) {
        tauT = T / (2.0 * Ak * tef);
        if (tauT > g.tau02) return ueberschritten();
        if (tauT > 0.25 * g.tau02) asT = T * 1e4 / (2.0 * sigZul * Ak);
        r[0] = k;
        r[10] = tauT * 0.001;
        r[11] = asT;
        r[12] = asT;
        return 0;
    }
    if (!(b0 > 0.0 && z > 0.0)) return ueberschritten();
    tau0 = V / (b0 * z);
    bool nurSchub = true;
    if (T > 0.001) {
        tauT = T / (2.0 * Ak * tef);
        if (tau0 > g.tau03 && k == 1) return ueberschritten();
        if (tauT > g.tau02) return ueberschritten();
        const double L = b0 < 0.3 ? g.tau02 : g.tau03;
        if (L > 0.0 && tau0 / L + tauT / g.tau02 > 1.3) return ueberschritten();
        // From a quarter of tau02 on, torsion counts together with shear: the section must be at
        // least 0.3 m deep, and faktor = 0.5 halves the shear steel computed below. r[7] reports
        // the factor.
        if (tauT >= 0.25 * g.tau02) {
            nurSchub = false;
            bereich = bestimmeBereich();
            if (h < 0.3) return ueberschritten();
            tau = bemessungsSpannung(bereich);
            faktor = 0.5;
        }
    }
    if (nurSchub) {
        bereich = bestimmeBereich();
        // Range 3 exists for members only (tau02 < tau0 <= tau03); slabs end at tau02.
        if (bereich == 3 && (k != 1 || tau0 > g.tau03)) return ueberschritten();
        tau = bemessungsSpannung(bereich);
    }
    as = faktor * tau * b0 * 1e4 / sigZul;
    if (tauT > 0.25 * g.tau02) asT = T * 1e4 / (2.0 * sigZul * Ak);
    r[0] = bereich;
    r[1] = tau0 * 0.001;
    r[2] = tau * 0.001;
    r[6] = as;
    r[7] = faktor;
    r[10] = tauT * 0.001;
    r[11] = asT;
    r[12] = as + asT;
    return 0;
}

}  // namespace design
