#pragma once
// The nominal cover of the position's exposure classes under the slab's design code, and the axis
// distances a plate gets where none was entered: those the cover check asks for with bars of
// 10 mm, so that a new plate is not warned at once. The outer layer of a face (u) lies cnom + ø/2
// from the face, the inner one (v), which crosses it, cnom + ø + ø/2.
//
// cnom (mm, to the surface of the bars):
//   EC2 with the UK annex (stored code 12), XC1 the class that sets the cover (no XC2 … XC4, XD,
//   XS): cnom = max(ø; cmin,dur; 10 mm) + Δcdev with cmin,dur = 15 mm (BS 8500-1, Table A.4,
//   XC1) and Δcdev = 10 mm (UK annex to EN 1992-1-1, 4.4.1.3): 25 mm for bars up to 15 mm.
//   EC2 with the recommended values (stored code 1): cnom = max(ø; cmin,dur; 10 mm) + Δcdev with
//   cmin,dur of EN 1992-1-1, Table 4.4N for structural class S4 (the largest of the classes) and
//   the recommended Δcdev = 10 mm (4.4.1.3): XC1 25 mm for bars up to 15 mm. Without any class
//   stated the environment is not known and the DIN 1045-1 rule below gives the default (35 mm).
//   The French annex (11) keeps DIN 1045-1's values as before: the program holds none of its own.
//   Otherwise DIN 1045-1, Table 4 (the German annex's Table 4.4DE and its Δcdev are the same)
//   (CExpositionsKlassen::CalcBetondeckung) with a minimum cover the caller gives: 20 mm for the default axis
//   distances (the bond of bars up to 20 mm); without any class that is 20 + 15 = 35 mm.
// Lengths of the axis distances in cm.

#include <algorithm>

#include "common/materials/expositions_klassen.h"

namespace kelf {

// Bar diameter of a layer that no laying area gives [mm].
inline constexpr double kStabOhneVerlegungMm = 10.0;

// The stored code of EC2 with the UK annex.
inline constexpr int kNormEc2Gb = 12;
// The stored code of EC2 with the recommended values.
inline constexpr int kNormEc2 = 1;

struct NennDeckung {
    double cnomMm = 0.0;
    bool bs8500 = false;     // the UK rule applies: cmin,dur and Δcdev below
    bool en1992 = false;     // the recommended values apply: cmin,dur and Δcdev below
    double cminDurMm = 0.0;  // cmin,dur of the classes (UK rule, recommended values)
    double deltaCMm = 0.0;   // Δcdev (UK rule, recommended values)
};

// BS 8500-1, Table A.4: cmin,dur of XC1 [mm].
inline constexpr double kCminDurXc1Mm = 15.0;
// UK annex to EN 1992-1-1, 4.4.1.3: the allowance for deviation [mm].
inline constexpr double kDeltaCDevGbMm = 10.0;
// EN 1992-1-1, 4.4.1.3: the recommended allowance for deviation [mm].
inline constexpr double kDeltaCDevEmpfohlenMm = 10.0;
// EN 1992-1-1, Eq. (4.2): the least cmin [mm].
inline constexpr double kCminUntergrenzeMm = 10.0;

// Some class is stated (X0 included): without one the environment is not known.
inline bool KlassenAngegeben(const CExpositionsKlassen& k) {
    return k.X0 > 0 || k.XC > 0 || k.XD > 0 || k.XS > 0 || k.XF > 0 || k.XA > 0 || k.XM > 0 || k.W > 0;
}

// cnom for bars of `phiMm` (0: the cover of the classes alone) under stored code `modellNorm`;
// `mindestMm` is the least cmin of the DIN 1045-1 rule.
inline NennDeckung NennDeckungVon(const CExpositionsKlassen& k, int modellNorm, double phiMm,
                                  double mindestMm) {
    const bool nurXc1 = k.XC == 1 && k.XD == 0 && k.XS == 0;
    if (modellNorm == kNormEc2Gb && nurXc1) {
        const double cmin = std::max({phiMm, kCminDurXc1Mm, kCminUntergrenzeMm});
        return {cmin + kDeltaCDevGbMm, true, false, kCminDurXc1Mm, kDeltaCDevGbMm};
    }
    if (modellNorm == kNormEc2 && KlassenAngegeben(k)) {
        const double cminDur = k.CminDurEn1992S4();
        const double cmin = std::max({phiMm, cminDur, kCminUntergrenzeMm});
        return {cmin + kDeltaCDevEmpfohlenMm, false, true, cminDur, kDeltaCDevEmpfohlenMm};
    }
    return {k.CalcBetondeckung(mindestMm), false, false, 0.0, 0.0};
}

struct Achsabstaende {
    double aussen = 0.0;  // u, the outer layer of each face
    double innen = 0.0;   // v, the inner layer
};

inline Achsabstaende VorgabeAchsabstaende(const CExpositionsKlassen& klassen, int modellNorm) {
    const double cnom = NennDeckungVon(klassen, modellNorm, kStabOhneVerlegungMm, 20.0).cnomMm;
    return {(cnom + 0.5 * kStabOhneVerlegungMm) / 10.0, (cnom + 1.5 * kStabOhneVerlegungMm) / 10.0};
}

}  // namespace kelf
