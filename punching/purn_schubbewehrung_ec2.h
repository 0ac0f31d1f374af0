#pragma once
// Punching shear reinforcement after EN 1992-1-1 (`BemV` 2) and its German
// (11), French (12) and British (13) annexes, the tail of the check of one
// load (purn_nachweis_ec2.h) when that check asks for shear reinforcement.
//
// Units: lengths cm, areas cm², stresses kN/m² (VEd, VRdct as the check left
// them), strengths N/mm²; section perimeters in m, section distances in cm
// from the column face; ratios rhow_v, rhow_e in per mille.
//
// Writes Asw (the required area in the control perimeter), rhow_v, rhow_e,
// lw, sw, nw, the sections (werte.schnitte, as many as the layout needs) and
// the outer perimeter (werte.aussen), and leaves umf, Aload, Acrit and the
// perimeter pieces as the check's control perimeter had them.
//
// Outcome: shear reinforcement; outer perimeter not found when no perimeter
// up to 20·d from the column face has a stress below v_Rd,c or the perimeter
// stops growing (openings hiding it); invalid input when the area between the
// loaded area and the control perimeter is not positive.

#include "punching/purn_nachweis.h"

// `pruefung` is the check's result for this load (its control distance and
// whether it is a foundation load).
PurnNachweis PurnSchubbewehrungEc2(CPurnDaten& fall, int last, const PurnMaterial& material,
                                   const PurnNachweis& pruefung);

// Inclination of the shear reinforcement by `Sauf`: 0 bent-up bars at 45°,
// 1 at 60°, anything else vertical links (the literal values 0.707, 0.866).
struct PurnNeigung {
    double sinA = 1.0, cosA = 0.0;
};
PurnNeigung NeigungAusSauf(int sauf);

// f_ywd,ef = 250 + 0.25·d ≤ fywd (EN 1992-1-1 (6.52)), hm in cm, N/mm².
double FywdEf(double hm, double fyd);

// Shear reinforcement within one radial width w (cm) of a perimeter u (cm)
// from EN 1992-1-1 (6.52) solved for the area: (v − 0.75·v_Rd,c)·u·w /
// (1.5·f_ywd,ef·sin α), cm²; stresses kN/m², f_ywd,ef N/mm².
double AswAusSpannung(double vEd, double vRdc, double u, double w, double fywdEf, double sinA);

// ρw,min = 0.08·√fck/fyk (EN 1992-1-1 (9.11)); the minimum area within width
// w of a perimeter u: w·u·ρw,min/(1.5·sin α + cos α), cm².
double RhoWMin(double fck, double fyk);
double AswMin(double rhoWMin, double u, double w, PurnNeigung n);

// Distances (in units of hm) and widths (cm) of the sections between the
// column face and the outer perimeter at lw (cm): first section at f0·hm,
// radial spacing ≤ 0.75·hm, the outermost at most 1.5·hm inside the outer
// perimeter. `kurz`: a layout too short for the regular spacing.
struct PurnSchnittLage {
    double f = 0.0;  // distance from the column face / hm
    double w = 0.0;  // width, cm
};
struct PurnSchnittAnordnung {
    std::vector<PurnSchnittLage> lagen;
    bool kurz = false;
};
enum class PurnAnordnungsArt { Ec2, Ec2Fundament, FrGb };
PurnSchnittAnordnung SchnittAnordnung(double lw, double hm, PurnAnordnungsArt art);
