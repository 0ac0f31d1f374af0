// Bending design of a rectangular strip with compression steel.
#include "design/plate/rechteck_bemessung.h"

#include <algorithm>
#include <cmath>

#include "design/material/bem_norm.h"

namespace design {

namespace {

struct Block {
    double alpha = 0.0;  // mean stress of the compression zone over fcd
    double ka = 0.0;     // distance of its resultant from the compressed edge over x
};

// The concrete law's stress block over a compression zone with the edge strain eps [‰, > 0], in
// closed form for the parabola 1 - (1 - e/eps_c2)^n up to eps_c2 and the constant stress beyond.
Block Druckblock(const BetonGesetz& b, double eps) {
    const double epsC2 = std::fabs(b.eps_c2), n = b.n;
    if (!(eps > 0.0) || !(epsC2 > 0.0)) return {};
    double kraft, moment;  // integrals of the stress and of stress times depth over [0, 1]
    if (eps >= epsC2) {
        const double r = epsC2 / eps;
        kraft = 1.0 - r / (n + 1.0);
        moment = 0.5 - r * r / ((n + 1.0) * (n + 2.0));
    } else {
        const double q = eps / epsC2, c = 1.0 - q;
        kraft = 1.0 - (1.0 - std::pow(c, n + 1.0)) / ((n + 1.0) * q);
        moment = 0.5 - (1.0 / (n + 1.0) - 1.0 / (n + 2.0) - std::pow(c, n + 1.0) / (n + 1.0) +
                        std::pow(c, n + 2.0) / (n + 2.0)) /
                           (q * q);
    }
    return {kraft, kraft > 0.0 ? 1.0 - moment / kraft : 0.0};
}

}  // namespace

double DruckzonenGrenze(int norm, double fck) {
    if (norm == NORM_SIA262) return 0.35;
    return fck <= 50000.0 ? 0.45 : 0.35;
}

RechteckBemessung BemesseRechteck(const BetonGesetz& beton, const StahlGesetz& stahl, double xiLim, double b,
                                  double h, double d1, double d2, double N, double M, bool nurDoppelt) {
    RechteckBemessung r;
    const double d = h - d1;
    const double epsCu = std::fabs(beton.eps_cu), epsYd = std::fabs(stahl.eps_yd),
                 epsSu = std::fabs(stahl.eps_su);
    const double fcd = beton.fcd, fyd = stahl.fyd;
    if (!(d > 0.0 && b > 0.0 && fcd > 0.0 && fyd > 0.0 && epsCu > 0.0 && epsSu > 0.0)) return r;
    // The tension steel must yield at the limit: x/d no greater than eps_cu / (eps_cu + eps_yd).
    xiLim = std::min(xiLim, epsCu / (epsCu + epsYd));
    const double mEds = M - N * (0.5 * h - d1);
    if (!(mEds > 0.0)) return r;

    auto randDehnung = [&](double xi) { return std::min(epsCu, epsSu * xi / (1.0 - xi)); };
    auto mu = [&](double xi) {
        const Block k = Druckblock(beton, randDehnung(xi));
        return k.alpha * xi * (1.0 - k.ka * xi);
    };
    const double muEds = mEds / (b * d * d * fcd);
    const Block grenze = Druckblock(beton, randDehnung(xiLim));
    const double muLim = grenze.alpha * xiLim * (1.0 - grenze.ka * xiLim);
    if (muEds <= muLim) {
        if (nurDoppelt) return r;
        double lo = 0.0, hi = xiLim;
        for (int i = 0; i < 60; ++i) {
            const double mitte = 0.5 * (lo + hi);
            (mu(mitte) < muEds ? lo : hi) = mitte;
        }
        const double xi = 0.5 * (lo + hi);
        const Block k = Druckblock(beton, randDehnung(xi));
        const double as1 = (k.alpha * xi * b * d * fcd + N) / fyd;
        if (!(as1 >= 0.0)) return r;
        r = {true, as1 * 1e4, 0.0, xi, 0.0};
        return r;
    }
    const double x = xiLim * d;
    if (!(x > d2) || !(d > d2)) return r;
    const double fc = grenze.alpha * b * x * fcd;
    const double mLim = fc * (d - grenze.ka * x);
    // The compression steel's strain at the limit state; its stress stays below fyd where it does not
    // yield (E in N/mm², strains in ‰: E·eps is kN/m²).
    const double epsS2 = epsCu * (x - d2) / x;
    const double sigmaS2 = std::min(stahl.E * epsS2, fyd);
    if (!(sigmaS2 > 0.0)) return r;
    const double as2 = (mEds - mLim) / (sigmaS2 * (d - d2));
    const double as1 = (fc + as2 * sigmaS2 + N) / fyd;
    if (!(as1 >= 0.0)) return r;
    r = {true, as1 * 1e4, as2 * 1e4, xiLim, sigmaS2};
    return r;
}

}  // namespace design
