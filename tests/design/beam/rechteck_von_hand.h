#pragma once
// Bending design of a rectangle by hand, for C30/37 (fcd = 30 / 1.5 N/mm²) and B500 (fyd = 500 / 1.15
// N/mm²) with the beam's steel law (ultimate strain 25 per mille), EN 1992-1-1, 3.1.7: the strain state
// has the steel at 25 per mille or the concrete at 3.5 per mille, xi = eps_c / (eps_c + eps_s);
//   eps_c <= 2: alpha_R = eps_c / 2 - eps_c² / 12, k_a = (8 - eps_c) / (4 (6 - eps_c));
//   above:      alpha_R = 1 - 2 / (3 eps_c),     k_a = (3 eps_c² - 4 eps_c + 2) / (2 eps_c (3 eps_c - 2));
// mu = M / (b d² fcd) = alpha_R xi (1 - k_a xi) by bisection; As = M / (d (1 - k_a xi) fyd).

namespace design::test {

// Required tension reinforcement [cm²] of a rectangle b x d [m] under M [kNm], for the strengths
// fcd, fyd [N/mm²] and the steel's ultimate strain epsUd [per mille].
inline double AsRechteckVonHand(double M, double b, double d, double fcd, double fyd, double epsUd) {
    const double mu = M / 1000.0 / (b * d * d * fcd);
    const double grenze = 3.5 / (3.5 + epsUd);
    auto muVon = [&](double xi, double& ka) {
        const double e = xi < grenze ? epsUd * xi / (1.0 - xi) : 3.5;
        const double alphaR = e <= 2.0 ? e / 2.0 - e * e / 12.0 : 1.0 - 2.0 / (3.0 * e);
        ka = e <= 2.0 ? (8.0 - e) / (4.0 * (6.0 - e))
                      : (3.0 * e * e - 4.0 * e + 2.0) / (2.0 * e * (3.0 * e - 2.0));
        return alphaR * xi * (1.0 - ka * xi);
    };
    double lo = 0.0, hi = 0.6, ka = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double mitte = 0.5 * (lo + hi);
        (muVon(mitte, ka) < mu ? lo : hi) = mitte;
    }
    muVon(lo, ka);
    return M / 1000.0 / (d * (1.0 - ka * lo) * fyd) * 1e4;
}

// Required tension reinforcement [cm²] of a rectangle b x d [m] under M [kNm] in the beam's materials.
inline double AsVonHand(double M, double b, double d) {
    return AsRechteckVonHand(M, b, d, 20.0, 500.0 / 1.15, 25.0);
}

}  // namespace design::test
