// RissFb102: the crack check of each design code.
#include <algorithm>
#include <cmath>

#include "design/crack/riss.h"
#include "design/section/trace.h"

namespace design {

namespace {

// Last index of the stress axis with a spacing entry, per crack-width class.
constexpr int kIdgr[3] = {3, 5, 5};

// Rule of one variant of the EC2 family and DIN 1045-1.
enum class Regel { BeideKriterien, EinKriterium };

struct Rand {
    double sigma, s, ds, d1;  // N/mm², mm, mm, m
};

// SIA 262, Fig. 31: permissible spacings [mm] by steel stress.
constexpr double kSiaSpannung1[6] = {255, 291, 327, 363, 399, 435};
constexpr double kSiaAbstand1[6] = {300, 250, 210, 180, 150, 130};
constexpr double kSiaSpannung2[6] = {135, 195, 255, 315, 375, 435};
constexpr double kSiaAbstand2[6] = {300, 200, 120, 80, 65, 55};
constexpr double kSiaGrenze = 435.0;

// DIN 1045 (1988), Tables 14 and 15.
constexpr double kBetaWN[5] = {15, 25, 35, 45, 55};
constexpr double kDinOben[5] = {200, 240, 280, 350, 400};
constexpr double kDinDsMild[5] = {36, 28, 25, 16, 10};
constexpr double kDinDsStreng[5] = {20, 16, 12, 8, 5};
// The fifth interval (350 ... 400 N/mm²) has no spacing in the table: the last one holds.
constexpr double kDinAbstandMild[5] = {25, 25, 20, 15, 15};
constexpr double kDinAbstandStreng[5] = {20, 15, 10, 7, 7};

int Din1045(const RissEingabe& e, double maxsig, double minsig, double act, RissErgebnis& erg) {
    if (maxsig <= 0.0 && minsig <= 0.0) return RISS_NICHTS_ZU_PRUEFEN;
    if (act <= 0.0) return RISS_NICHTS_ZU_PRUEFEN;
    const double k0 = e.zwang == 0 ? 0.4 : 1.0;
    const int klasse = std::min(e.iwk, 1);
    const double betaWN = std::max(kBetaWN[std::clamp(e.betongrad, 0, 4)], 35.0);
    double betaBZ = 0.25 * std::pow(betaWN, 2.0 / 3.0);
    if (klasse < 0) betaBZ *= 0.5;
    const double sigmaS = e.sigmaS;
    if (sigmaS > 0.8 * e.fsd) return RISS_NICHT_ERFUELLT;
    const double f = e.tiefe > 0.5 ? 2.0 * e.tiefe : 1.0;
    const bool mild = std::abs(klasse) <= 1;
    int i = -1;
    for (int j = 0; j < 5; ++j) {
        const double unten = j == 0 ? 160.0 : kDinOben[j - 1];
        if (unten <= sigmaS && sigmaS <= kDinOben[j]) {
            i = j;
            break;
        }
    }
    if (i < 0) return RISS_SPANNUNG_AUSSERHALB;
    double ds = mild ? kDinDsMild[i] : kDinDsStreng[i];
    if (klasse < 0) ds *= 2.1 / betaBZ;
    double mu = betaBZ * k0 * 100.0 / sigmaS;
    if (maxsig > 0.0 && minsig > 0.0) mu *= 2.0;
    erg[0] = sigmaS;
    erg[1] = ds * f;
    erg[2] = mu;
    erg[3] = mu * act * 100.0;
    erg[4] = act * 1e4;
    erg[5] = mild ? kDinAbstandMild[i] : kDinAbstandStreng[i];
    erg[6] = k0;
    erg[7] = betaBZ;
    return RISS_OK;
}

int Sia262(const RissEingabe& e, double maxsig, RissErgebnis& erg) {
    erg[0] = e.sigmaS;
    erg[2] = e.fsd;
    erg[3] = e.rand + 0.1;
    erg[4] = e.iwk;
    erg[5] = maxsig;
    erg[6] = 32.0;
    if (e.iwk < 0 || e.iwk > 2) return RISS_OK;
    auto zulaessig = [&](double sigma, double& s) {
        if (sigma > kSiaGrenze) return false;
        if (e.iwk == 0) {
            s = 300.0;
        } else if (e.iwk == 1) {
            s = sigma < kSiaSpannung1[0] ? 300.0 : InterpoliereLinear(kSiaAbstand1, kSiaSpannung1, 6, sigma);
        } else {
            s = sigma < kSiaSpannung2[0] ? 300.0 : InterpoliereLinear(kSiaAbstand2, kSiaSpannung2, 6, sigma);
        }
        return true;
    };
    const double s = (e.rand == 0 ? e.sU : e.sO) * 10.0;
    double zul = 0.0;
    if (!zulaessig(e.sigmaS, zul)) return RISS_NICHT_ERFUELLT;
    erg[1] = zul;
    if (s > zul) return RISS_NICHT_ERFUELLT;
    if (e.rand == 2) {
        double zul2 = 0.0;
        if (!zulaessig(e.sigmaS2, zul2)) return RISS_NICHT_ERFUELLT;
        erg[7] = e.sigmaS2;
        erg[8] = zul2;
        if (e.sU * 10.0 > zul2) return RISS_NICHT_ERFUELLT;
    }
    return RISS_OK;
}

}  // namespace

int RissFb102(const RissEingabe& e, double maxsig, double minsig, double act, RissErgebnis& erg) {
    erg.fill(0.0);
    Trace* tr = e.trace;
    if (tr) {
        tr->Printf("------ CSTB3D::RissFb102 ----\n");
        tr->Printf("m_Norm = %d\n", e.norm);
        tr->Printf("sigzuw = %.3f\n", e.sigmaS);
    }
    if (e.norm == 0) return Din1045(e, maxsig, minsig, act, erg);
    if (e.norm == 3) return Sia262(e, maxsig, erg);
    // A face without a tension zone cannot crack. The limit diameters of the French and
    // British annexes scale with the tension-zone depth and would otherwise drop to zero
    // and fail every compressed face.
    if (!(act > 0.0)) return RISS_OK;
    const double* dsTab = Grenzdurchmesser(e.norm, e.iwk);
    const double* sTab = MaxStababstand(e.iwk);
    if (!dsTab || !sTab) return RISS_KEINE_TABELLE;
    erg[5] = e.sigmaS;
    const double fct = e.fct;
    const double* achse = kRissSpannungsachse.data();
    const double zulSpannung = kRissSpannungsachse[static_cast<std::size_t>(kIdgr[e.iwk])];
    const double sigmaC = e.A != 0.0 ? e.N * 0.001 / e.A : 0.0;
    const double kc = FaktorKc(sigmaC, e.h, fct);
    const double k = e.norm == 1 ? FaktorKDin(e.h) : FaktorKEc2(e.h);
    // h_cr is the depth of the tension zone just before the first crack (EN 1992-1-1, 7.3.3 (2);
    // h/2 in pure bending), not that of the cracked state.
    const double hcr = e.hcr >= 0.0 ? e.hcr : (e.A != 0.0 ? std::fabs(act * e.h / e.A) : 0.0);
    const double actMin = e.actUngerissen >= 0.0 ? e.actUngerissen : act;
    const bool zug = e.zentrischerZug;
    const bool britischFranzoesisch = e.norm == 12 || e.norm == 13;
    const Regel regel = britischFranzoesisch ? Regel::EinKriterium : Regel::BeideKriterien;
    const bool methode1 = e.norm == 1 && e.methode == 1;

    // Permissible spacing and limit diameter of one edge; the actual spacing is compared.
    auto pruefe = [&](const Rand& r, bool ersterRand, double& dss, double& grenzdm) {
        if (r.sigma > zulSpannung) {
            dss = 0.0;
            if (tr) tr->Printf("******************** dss = %e ***************\n", dss);
            return false;
        }
        dss = InterpoliereLinear(sTab, achse, 8, r.sigma);
        const double dsStern = InterpoliereLinear(dsTab, achse, 8, r.sigma);
        const double d1 = r.d1 > 0.0 ? r.d1 : 1e-10;
        // Bending: kc hcr / (2 (h - d)) (EN) or kc k hcr / (4 (h - d)) (NA Germany, DIN 1045-1);
        // the whole section in tension: hcr / (8 (h - d)) or k hcr / (8 (h - d)).
        const double faktorDin = zug ? k * hcr / (8.0 * d1) : kc * k * hcr / (4.0 * d1);
        switch (e.norm) {
            case 11:
                grenzdm = dsStern * std::max(faktorDin, 1.0) * fct / 2.9;  // NA, (7.7.1DE) / (7.7.2DE)
                break;
            case 1:
                if (methode1) {
                    // DIN 1045-1 method 1 keeps the code's form ds = ds* fct,eff / 3.0.
                    if (ersterRand) dss *= std::max(faktorDin, 1.0) * fct / 3.0;
                    grenzdm = dsStern * fct / 3.0;
                } else {
                    grenzdm = dsStern * std::max(faktorDin, 1.0) * fct / 3.0;  // Eq. (131) / (132)
                }
                break;
            default:
                // EN 1992-1-1, Eq. (7.6N) in bending, (7.7N) in axial tension.
                grenzdm = dsStern * (zug ? hcr / (8.0 * d1) : kc * hcr / (2.0 * d1)) * fct / 2.9;
                break;
        }
        if (tr) {
            tr->Printf("****** bemabstand = %.2f\n", r.s);
            tr->Printf("grenzdm[4.130]   = %.3f  <? vorh dm = %.3f\n", grenzdm, r.ds);
        }
        const bool abstandVerletzt = dss < r.s;
        const bool durchmesserVerletzt = grenzdm < r.ds;
        return regel == Regel::EinKriterium ? !(abstandVerletzt || durchmesserVerletzt)
                                            : !(abstandVerletzt && durchmesserVerletzt);
    };

    const Rand erster = e.rand == 0 ? Rand{e.sigmaS, e.sU * 10.0, e.dsU * 10.0, e.d1U * 0.01}
                                    : Rand{e.sigmaS, e.sO * 10.0, e.dsO * 10.0, e.d1O * 0.01};
    double dss = 0.0, grenzdm = 0.0;
    if (!pruefe(erster, true, dss, grenzdm)) return RISS_NICHT_ERFUELLT;
    erg[0] = e.sigmaS;
    erg[1] = dss;
    erg[3] = e.rand + 0.1;
    switch (e.norm) {
        case 11:
            break;  // sigma_s stays in index 5
        case 2:
            erg[5] = e.sigmaS > 0.0 ? kc * k * fct * actMin / e.sigmaS : 0.0;
            break;
        default:
            erg[5] = maxsig;
            break;
    }
    erg[6] = grenzdm;
    if (tr) tr->Printf("m_brissErg[0] = sigzuw   = %e\n", erg[0]);
    if (e.rand == 2) {
        double dss2 = 0.0, grenzdm2 = 0.0;
        const Rand unten{e.sigmaS2, e.sU * 10.0, e.dsU * 10.0, e.d1U * 0.01};
        if (!pruefe(unten, false, dss2, grenzdm2)) return RISS_NICHT_ERFUELLT;
        erg[7] = e.sigmaS2;
        erg[8] = dss2;
        erg[9] = grenzdm2;
    }
    return RISS_OK;
}

}  // namespace design
