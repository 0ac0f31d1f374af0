/*
 * Computes the minimum tension reinforcement by validating the section, fetching both strengths
 * and applying the formula of the design code. Strengths enter only as a ratio, so lengths in cm
 * give cm² directly.
 */
#include "design/beam/balken_mindestbewehrung.h"

#include <algorithm>

#include "design/material/bem_norm.h"
#include "design/material/material_gesetze.h"

namespace design {

int BalkenMindestbewehrung(const MaterialQuelle& quelle, int norm, int beton, int stahl, double bCm,
                           double hCm, double dCm, double& asCm2) {
    asCm2 = 0.0;
    if (norm == NORM_DIN1045 || !IstBemNorm(norm)) return BALKEN_MIN_KEINE_REGEL;
    // Negating the whole condition also rejects NaN, which fails every comparison.
    if (!(bCm > 0.0 && hCm > 0.0 && dCm > 0.0 && dCm <= hCm)) return BALKEN_MIN_QUERSCHNITT;
    double fctm = 0.0, fs = 0.0;
    if (HoleBetonwert(quelle, norm, beton, BETONWERT_FCTM, 1.0, 0, fctm) != MaterialStatus::Ok ||
        !(fctm > 0.0))
        return BALKEN_MIN_MATERIAL;
    const int stahlwert = norm == NORM_SIA262 ? STAHLWERT_FYD : STAHLWERT_FYK;
    if (HoleStahlwert(quelle, norm, stahl, stahlwert, 0, fs) != MaterialStatus::Ok || !(fs > 0.0))
        return BALKEN_MIN_MATERIAL;
    const double z = 0.9 * dCm;
    switch (norm) {
        case NORM_DIN1045_1:
        case NORM_EC2_NA_DE:  // the German annex takes the cracking moment, as DIN 1045-1 does
            asCm2 = fctm * bCm * hCm * hCm / (6.0 * fs * z);
            break;
        case NORM_SIA262: {
            // h in cm becomes t in m: h = 60 gives t = 0.2 and kt = 1/1.1 = 0.909.
            const double t = hCm / 100.0 / 3.0;
            const double kt = 1.0 / (1.0 + 0.5 * t);
            asCm2 = kt * fctm * bCm * hCm * hCm / (6.0 * fs * z);
            break;
        }
        default:  // the EN 1992-1-1 family
            // With fctm = 2.9 and fyk = 500 the ratio 0.00151 governs; fctm = 2.2 gives 0.00114,
            // so 0.0013 applies.
            asCm2 = std::max(0.26 * fctm / fs, 0.0013) * bCm * dCm;
            break;
    }
    return BALKEN_MIN_OK;
}

}  // namespace design
