#pragma once
// Section values of a rectangular beam b × h (both in m), as the beam grid derives them and the
// calculation derives those a position leaves out:
//   Iz = b·h³/12                                   (m⁴)
//   It = β·l·t³ with t = min(b, h), l = max(b, h), v = t/l ≤ 1 and
//   β = 0.333333333 − 0.200170635·v − 0.034670635·v² + 0.029206349·v³ + 0.012301587·v⁴
// The polynomial fits the torsion constant of a rectangle only for v ≤ 1, so a beam wider than
// deep is computed with its sides swapped.
//
// The shear modulus of concrete follows from its modulus with Poisson's ratio 0.2 of uncracked
// concrete (EN 1992-1-1, 3.1.3(4)): G = E/(2·(1 + 0.2)), in the unit of E.

namespace kelf {

double BalkenIz(double bMeter, double hMeter);
double BalkenIt(double bMeter, double hMeter);
double BetonSchubmodul(double eModul);

}  // namespace kelf
