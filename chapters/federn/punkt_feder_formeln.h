#pragma once
// Spring stiffnesses of an elastic point support from the columns above and below the slab.
//
// Units: column heights h in m, cross-section dimensions b, d in cm, areas in m², second
// moments of area in m⁴, modulus E in kN/m², fixity in % (0 pinned, 100 fixed far end).
// Results: translational spring in kN/m, rotation springs in kNm/rad.
//
//   Wegfeder-Z  = A E / h                   (the column below only)
//   Drehfeder   = I_o (0.01 e_o + 3) E / h_o + I_u (0.01 e_u + 3) E / h_u
// so a pinned far end gives 3 E I / h and a fixed one 4 E I / h per column.
//
// Axes: Drehfeder-X turns about the slab's x axis and takes the column's second moment about
// x: b³ d / 12 for a rectangle b (along y) by d (along x); Drehfeder-Y takes b d³ / 12.

namespace kelf::federn {

double FlaecheRechteck(double bCm, double dCm);
double FlaecheKreis(double dCm);  // d² π / 4
double TraegheitRechteckX(double bCm, double dCm);
double TraegheitRechteckY(double bCm, double dCm);
double TraegheitKreis(double dCm);  // π / 4 r⁴, r = d / 2

double Wegfeder(double flaecheM2, double E, double h);
double Drehfeder(double traegheitOben, double einspannOben, double hOben, double traegheitUnten,
                 double einspannUnten, double hUnten, double E);

// The smallest column height taken; below it the height is refused.
inline constexpr double kMinHoehe = 1e-6;

}  // namespace kelf::federn
