#pragma once
// Direction and length of an input line, from its two points.

struct CKelfLinie;

// Polar angle of the direction (x1, y1) → (x2, y2) in degrees, counter-clockwise
// from the x axis, in (-180.0001, 179.9999]: 90 for a line upwards, -90
// downwards, and -180 for a line in the negative x direction. Two coinciding
// points have no direction: 0.
double RechneLinienWinkel(double x1, double y1, double x2, double y2);

namespace kelf {

// Sets Winkel (degrees) and Laenge (m) of the line from its points; a line
// without both points keeps its values.
void RechneLinienMasse(CKelfLinie& linie);

}  // namespace kelf
