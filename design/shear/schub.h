#pragma once
// Shear and torsion design of one cross-section per design code.
//
// Every operation reads a `SchubEingabe` (the section, its forces and what the
// bending design left behind) and the material values of the code, and writes
// the 30-value shear result vector R0 ... R29, cleared on entry.
//
// Units: forces enter in kN (slabs kN/m) and moments in kNm (slabs kNm/m); the
// resistances are computed in MN and MN/m² (N/mm²) and stored again in kN or
// kN/m. Lengths in m unless marked cm. Reinforcement: stirrups and slab shear
// reinforcement in cm²/m, longitudinal torsion reinforcement in cm². DIN 1045
// (1988) works in kN and kN/m² throughout.
// Signs: N tension positive; a positive My puts the bottom face in tension.
//
// Result layouts (codes 1, 2, 11, 12, 13): R0 = marker + 0.1 (truncation gives
// the marker), R26 = 0.1. SIA 262 and DIN 1045 (1988) have their own layouts
// (see the operations). The longitudinal ratio of the slab operations (R12) is
// always a fraction (0.005 = 0.5 %), whether it is the given ratio or the one
// found for the alternative without shear reinforcement.

#include <array>

#include "design/material/material_gesetze.h"

namespace design {

class Trace;

class CSTB3D;

using SchubErgebnis = std::array<double, 30>;

// Member type of the shear design.
enum SchubBauteil : int {
    BAUTEIL_PLATTE = 0,          // slab (no torsion, no minimum stirrups below VRd,c,min)
    BAUTEIL_BALKEN = 1,          // beam or web
    BAUTEIL_BALKEN_OHNE_MIN = 2  // beam without minimum shear and torsion reinforcement
};

// Material values of the shear design [N/mm²].
struct SchubMaterial {
    double fck = 0.0;  // DIN 1045 (1988): beta_R
    double fctm = 0.0;
    double gammaC = 1.5;  // plain factor
    double fyd = 0.0;     // DIN 1045 (1988): beta_s
    double fyk = 0.0;
    double fcd = 0.0;    // SIA 262 design compressive strength
    double tauCd = 0.0;  // SIA 262
};

// Fetches the values the code needs (fck, fctm, gamma_c, fyd, fyk; SIA 262 also fcd
// and tau_cd; DIN 1045 (1988) beta_R and beta_s).
MaterialStatus HoleSchubMaterial(const MaterialQuelle& quelle, int norm, int beton, int stahl, int situation,
                                 SchubMaterial& out);

struct SchubEingabe {
    int norm = NORM_EC2;
    int betongrad = 0;  // concrete index; indexes the DIN tables
    // N (tension positive), Vy, Vz, T, My, Mz [kN, kNm]; a slab strip: N, vx, vy, 0, 0, 0 (My for DIN
    // 1045-1).
    std::array<double, 6> kraefte{};
    int querschnittstyp = 1;  // 3 = biaxial: sqrt(My² + Mz²) selects the face
    int bauteil = BAUTEIL_PLATTE;
    double Ac = 0.0;  // [m²]
    double h = 0.0;   // [m]
    // In/out: the operations may set the web width (to b0), the lever arm (to d) and
    // clear the four distances when the web width is 0 (as the section object did).
    double bw = 0.0;                     // [m], 0 = not given
    double z0 = 0.0;                     // lever arm of the bending design [m]
    double d1Unten = 0.0, d1Oben = 0.0;  // [cm]
    double cvUnten = 0.0, cvOben = 0.0;  // [cm]
    double druckgurtwinkel = 0.0;        // [rad]
    double Ak = 0.0;                     // [m²]
    double tef = 0.0;                    // [cm]
    double uk = 0.0;                     // [m]
    // Extent of the torsion polygon [cm]; with the start values (no points) the minimum shear
    // reinforcement is taken over the web width.
    double torsionYmin = 1e6, torsionYmax = -1e6;
    double ctgtheta = 0.0;        // user's cot(theta), 0 = automatic (SIA 262 members store 25° here)
    double bwf = 1.0;             // reinforcement factor of the bending design
    double Asl = 0.0;             // longitudinal tension reinforcement (AsZugzone) [m²]
    double b0 = 0.0;              // width of the neutral axis inside the concrete [m]
    double asLaengsPlatte = 0.0;  // slab: signed longitudinal reinforcement [cm²/m], + bottom, - top
    double zusatzN = 0.0;         // additional normal force of DIN 1045-1 [MN]
    int strebenGrenze = 0;        // DIN 1045-1: 0 -> cot(theta) <= 3.0, else <= 1.75
    // SIA 262 members: safety of the last bending design and its resisting moments [kNm].
    double sicherheit = 1.0, MyR = 0.0, MzR = 0.0;
    // DIN 1045 (1988): tension-zone area [m²] and extreme concrete stresses of the bending state.
    double zugzone = 0.0, sigBetonMax = 0.0, sigBetonMin = 0.0;
    // Where the check writes its trace; none: nothing is written.
    Trace* trace = nullptr;
};

// The section-dependent inputs of a designed section: Ac, h (largest |z|), Asl (AsZugzone), b0,
// the tension zone, the extreme concrete stresses, the lever arm, the ratio factor and the layer
// distances.
struct SchubQuerschnitt {
    double Ac = 0.0, h = 0.0, Asl = 0.0, b0 = 0.0, zugzone = 0.0, sigBetonMax = 0.0, sigBetonMin = 0.0;
    double z0 = 0.0, bwf = 1.0;
    double d1Unten = 0.0, d1Oben = 0.0, cvUnten = 0.0, cvOben = 0.0, druckgurtwinkel = 0.0;
};
SchubQuerschnitt SchubQuerschnittswerte(const CSTB3D& q);
// Puts them into the input; forces, code and member data stay as given.
void SetzeSchubQuerschnitt(const SchubQuerschnitt& w, SchubEingabe& e);
inline void SchubEingabeAusQuerschnitt(const CSTB3D& q, SchubEingabe& e) {
    SetzeSchubQuerschnitt(SchubQuerschnittswerte(q), e);
}

// Longitudinal tension reinforcement [m²]: the bars in tension in the current state,
// else the bars with |z| < 0.25 x the largest |z| of the section.
double AsZugzone(const CSTB3D& q);

// DIN 1045-1 / German annex, kappa_1 of the minimum resistance by d [m].
double Kappa1(double d);

// Member operations (codes 2/12/13, 1, 11, 3, 0) and slab operations.
int SchubEC2(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
int SchubEC2Platte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
int Schub1045N(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
int Schub1045NPlatte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
int SchubEC2NAD(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
int SchubEC2NADPlatte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
int SchubSIA262(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
int SchubSIA262Platte(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);
// DIN 1045 (1988): 0, or -1 when a limit is exceeded; then R0 = -1 and the stresses
// computed up to the exceedance stay in the vector (the reinforcement slots are 0).
int Schub1045(SchubEingabe& e, const SchubMaterial& m, SchubErgebnis& r);

// Limits of DIN 1045 (1988), Table 13, in kN/m²: range-1 limit ("taugr"), tau02, tau03.
// Kind k: 1 members with web; 2 ... 8 slab variants. Grade index 0 ... 4 (B 15 ... B 55);
// false for an index outside.
struct GrenzwerteDin1045 {
    double tau012 = 0.0, tau02 = 0.0, tau03 = 0.0;
};
bool Schub1045Grenzwerte(int grad, int reduziert, int art, double h, GrenzwerteDin1045& out);
// Member kind of DIN 1045 (1988) for a member type: slabs get the slab limits (2),
// beams the limits of members with web (1).
int Din1045Art(int bauteil);

// Dispatch by code: the slab operation when `platte`, else the member operation.
// Returns the operation's result; -2 for a code without shear design.
int RechneSchub(SchubEingabe& e, const SchubMaterial& m, bool platte, SchubErgebnis& r);

}  // namespace design
