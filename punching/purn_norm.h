#pragma once
// The design codes of a punching case (`BemV`): 0 DIN 1045 (1988), 1 DIN 1045-1,
// 2 EC2, 3 SIA 262, 11, 12, 13 EC2 with the German, French and British annex.

namespace purn {

inline constexpr int kDin1045 = 0;
inline constexpr int kDin1045_1 = 1;
inline constexpr int kEc2 = 2;
inline constexpr int kSia262 = 3;
inline constexpr int kEc2De = 11;
inline constexpr int kEc2Fr = 12;
inline constexpr int kEc2Uk = 13;

inline constexpr bool GueltigeNorm(int bemV) {
    return (bemV >= 0 && bemV <= 3) || (bemV >= 11 && bemV <= 13);
}

// Distance of the code's critical perimeter from the column face, in units of
// the mean effective depth.
inline constexpr double Abstandsfaktor(int bemV) {
    switch (bemV) {
        case kDin1045:
        case kSia262:
            return 0.5;
        case kDin1045_1:
            return 1.5;
        default:
            return 2.0;
    }
}

// The codes that make the part of a control perimeter between the tangents to an opening
// ineffective (DIN 1045-1 and the EC2 family); the others deduct an arc around an equivalent circle.
inline constexpr bool TangentenAbzug(int bemV) {
    return bemV == kDin1045_1 || bemV == kEc2 || bemV == kEc2De || bemV == kEc2Fr || bemV == kEc2Uk;
}

// The spans (m) a point is given where its code's check reads them (SIA 262, ground slabs) and the
// engineer gave none.
inline constexpr double kVorgabeSpannweite = 6.0;

// Column types (`Fall`).
inline constexpr bool RechteckStuetze(int fall) {
    return fall >= 0 && fall <= 3;
}
// The rectangular column a new punching point starts with, width and depth in cm. A check on it
// says so, since it is rarely the column the engineer has.
inline constexpr double kVorgabeStuetze = 24.0;
inline bool VorgabeStuetze(int fall, double dst, double bst) {
    return RechteckStuetze(fall) && dst == kVorgabeStuetze && bst == kVorgabeStuetze;
}
inline constexpr bool KreisStuetze(int fall) {
    return fall >= 4 && fall <= 6;
}
inline constexpr bool Wand(int fall) {
    return fall == 7 || fall == 8;
}

}  // namespace purn
