#pragma once
// Design forces of a slab point along two reinforcement directions at any angle.
//
// The plate of thickness d is cut into s layers; in each layer the membrane
// stresses of the combined membrane and bending state are resolved into the two
// reinforcement directions with a concrete strut on the bisector on which it is
// compressed, and the layer forces are summed to a normal force and a moment per
// direction. The resolution is linear in the layer forces, so pure bending in the
// mesh axes gives N = 0. Used for cases with membrane forces; plate nodes take the
// normal-moment design moments (normalmomente.h).
// Units: forces kN/m, moments kNm/m, d in m, angles in degrees from the x axis of
// the force tensor. Tension positive; a positive moment stretches the bottom face;
// positions inside the plate are measured from the mid-plane towards the bottom.

namespace design {

enum SchiefStatus : int {
    SCHIEF_OK = 0,
    SCHIEF_ZU_DUENN = -1,       // thickness 0.07 m or less
    SCHIEF_WINKEL_XI = -2,      // |alpha_xi| >= 180
    SCHIEF_WINKEL_ETA = -3,     // |alpha_eta| >= 180, or both directions equal
    SCHIEF_KEINE_KRAEFTE = -4,  // all four principal values exactly 0
    SCHIEF_SCHICHTEN = -5,      // layer count outside 1 ... kMaxSchichten
};

inline constexpr double kMindestdicke = 0.07;  // [m]
inline constexpr int kMaxSchichten = 19;       // the layer tables hold 20 boundaries

// Principal values of the symmetric tensor (a, b, c): p1 >= p2; the angle per the rule below.
void Hauptwerte(double a, double b, double c, double& winkel, double& p1, double& p2);
// Tensor (a, b, c) of principal values p1, p2 with p1 at angle phi [rad].
void Kartesisch(double p1, double p2, double phi, double& a, double& b, double& c);
// Two-direction net: forces along u and v (angles from the p1 direction [rad]) and the strut force.
void SchiefNetz(double p1, double p2, double u, double v, double& Fu, double& Fv, double& Fc);
// One tensile direction at angle x from the p1 direction (not used by the layered
// resolution: it would hand a layer's compression to a strut that no strip design sees).
void EineRichtung(double p1, double p2, double x, double& F, double& Fc);

// normalkraft and moment: [0] xi, [1] eta, [2] strut; cleared on entry and left 0 on error.
int SchiefeBewehrung(double d, int s, const double m12[2], const double delta[2], const double n12[2],
                     const double alpha00[2], double normalkraft[3], double moment[3]);

}  // namespace design
