#pragma once
// Internal helpers shared by the shear operations of the codes.
#include <cmath>

#include "design/shear/schub.h"

namespace design::schub_intern {

inline constexpr double kKlein = 1e-10;

// Forces of a member in MN and MNm (step 1 of the common preparation).
struct Bauteilkraefte {
    double N = 0, VEd = 0, MEd = 0, TEd = 0;
};

// Common preparation of the member operations: forces, Asl, torsion floors,
// web width, d, lever arm. Writes bw, z0 and (with a zero web width) the four
// distances back into the input, as the section object kept them.
struct Vorbereitung {
    Bauteilkraefte k;
    double Asl = 0, Ak = 0, tef = 0, uk = 0;  // tef in m
    double bw = 0, d = 0, sigmaCp = 0;
};
Vorbereitung BereiteBauteilVor(SchubEingabe& e);

// Width of the minimum shear reinforcement [m]: the torsion polygon runs along the centre line of the
// wall, so the section's width is the polygon's extent plus one wall thickness; without polygon points
// the web width (EN 1992-1-1, Eq. (9.4)).
inline double MindestBreite(const SchubEingabe& e, double bw, double tef) {
    if (e.torsionYmax < e.torsionYmin) return bw;
    return tef + (std::fabs(e.torsionYmax) + std::fabs(e.torsionYmin)) / 100.0;
}

inline double Boden(double x) {
    return std::fabs(x) < kKlein ? kKlein : x;
}

// Effective depth of a slab from the signed longitudinal reinforcement or the moment sign.
inline double NutzhoeheAusVorzeichen(const SchubEingabe& e, bool unten) {
    return unten ? e.h - e.d1Unten / 100.0 : e.h - e.d1Oben / 100.0;
}

// Lever arm limited by the compression-side cover (DIN 1045-1, German annex).
inline double HebelarmCvGrenze(double z, double d, double cv) {
    return std::min(z, std::max(d - 2.0 * cv / 100.0, d - cv / 100.0 - 0.03));
}

// Shear and torsion reinforcement of a member and their minima [cm²/m]: asw
// shear stirrups, aswT torsion stirrups of one wall, aslT torsion
// longitudinal bars.
struct Schubbewehrung {
    double asw = 0, aswT = 0, aslT = 0;
    double aswmin = 0, aswminT = 0, aslminT = 0;
};

// What the member type leaves of it: a slab takes no torsion reinforcement
// and no shear reinforcement (nor its minimum) while VEd stays below
// `vGrenze`, its resistance without shear reinforcement; a beam without
// minimum reinforcement drops the minima.
inline void WendeBauteilartAn(int bauteil, double VEd, double vGrenze, Schubbewehrung& b) {
    if (bauteil == BAUTEIL_PLATTE) {
        b.aswT = b.aslT = b.aswminT = b.aslminT = 0.0;
        if (VEd < vGrenze) b.asw = b.aswmin = 0.0;
    } else if (bauteil == BAUTEIL_BALKEN_OHNE_MIN) {
        b.aswmin = b.aswminT = b.aslminT = 0.0;
    }
}

// A member without a torsional moment needs no torsion reinforcement, nor its minimum: the
// minimum of the torsion walls belongs to members that carry torsion. A moment below 0.001 kNm
// (1e-6 MNm; it shows as 0.00 kNm) is the rounding noise of a solution, not torsion.
inline constexpr double kKeineTorsion = 1e-6;  // MNm
inline void OhneTorsionKeineTorsionsbewehrung(double TEd, Schubbewehrung& b) {
    if (std::fabs(TEd) < kKeineTorsion) b.aswT = b.aslT = b.aswminT = b.aslminT = 0.0;
}

// A member check after EN 1992-1-1 (recommended values or the German annex)
// once the code has given its marker (0 none, 1 shear, 2 shear and torsion,
// 3/4 compression struts exceeded), cot(theta), lever arm [m], k, rho_l, the
// minimum ratio rho_w,min and its resistances [MN, MNm].
struct Ec2Bauteil {
    int marker = 0;
    double z = 0, cot = 0, k = 0, rho = 0, rhoMin = 0;
    double vrdc = 0, vrdcMin = 0, vrdmax = 0, trdmax = 0;
    double sigmaAnzeige = 0;         // sigma_cp as the result shows it
    bool interaktionZeigen = false;  // slot 22: the V-T interaction, else the marker
};

// The shear and torsion reinforcement (EN 1992-1-1, Eq. (6.8), (6.28)), the
// minima (Eq. (9.4) with w.rhoMin, 9.2.2 (5)), the member-type rule and the
// result slots of the member checks of that family.
void FuelleEc2Bauteil(const SchubEingabe& e, const SchubMaterial& m, const Vorbereitung& v,
                      const Ec2Bauteil& w, SchubErgebnis& r);

// Split of a slab quantity by the squared shear components.
inline double Anteil(double wert, double komp, double v) {
    return v != 0.0 ? wert * komp * komp / (v * v) : 0.0;
}

// Slab shear after EN 1992-1-1, 6.2.2 and 6.2.3 (recommended values and the
// German annex): the strip's forces and section, and the resistances the code
// computed. Forces in MN/m, lengths in m, stresses in MN/m².
struct PlattenSchub {
    double N = 0, vx = 0, vy = 0, v = 0;
    double d = 0, z = 0, rho = 0, sigmaCp = 0;
    double k = 0, cot = 0;
    double vrdc = 0, vrdcMin = 0, vrdmax = 0;
};

// Forces, effective depth (by the sign of the slab's longitudinal
// reinforcement), lever arm z = 0.9 d, rho_l <= 0.02 and sigma_cp of a slab strip.
PlattenSchub BereitePlatteVor(const SchubEingabe& e);

// Shear reinforcement where VRd,c < vEd (EN 1992-1-1, Eq. (6.8)) and the
// longitudinal ratio at which VRd,c (Eq. (6.2a) with `cRdc` and `k1`) would
// carry vEd without it, with fck and fyd of `m`; fills the slab result slots. `sigmaAnzeige` is the
// sigma_cp shown in the result.
void FuellePlattenErgebnis(const SchubEingabe& e, const SchubMaterial& m, const PlattenSchub& p, double cRdc,
                           double k1, double sigmaAnzeige, SchubErgebnis& r);

}  // namespace design::schub_intern
