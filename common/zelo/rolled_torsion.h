#pragma once
// Torsion constant of a rolled, doubly symmetric I section with root fillets: the two
// flanges as thin plates with the end correction, the web between the flanges, and the
// fillet junctions through the inscribed-circle diameter D of the web-flange joint.
//
// Units: lengths in mm, result in mm⁴.
//   hs  web height between the flanges (h - 2 tf)
//   ts  web thickness, bo flange width, to flange thickness, r root radius

namespace kelf::zelo {

double CalcRolledTorsion(double hs, double ts, double bo, double to, double r);

}  // namespace kelf::zelo
