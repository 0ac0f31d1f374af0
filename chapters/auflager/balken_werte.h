#pragma once
// Section and material values of a beam (CKelfBalken), derived whenever its
// lines are known.
//
// Rectangle b × h (entered in cm, computed in m): Iz and It after
// model/editing/balken_querschnittswerte.h.
//
// Material: the concrete modulus Emod (MN/m²), the thermal coefficient alfat
// (1/K) and the material ids come from the plates beside the beam's lines;
// the shear modulus Gmod (MN/m²) from the material database for the concrete.

#include <string>
#include <vector>

#include "model/editing/balken_platten.h"
#include "model/editing/balken_querschnittswerte.h"
#include "model/kelf_balken.h"

class CKelfData;

namespace kelf::auflager {

// Defaults of a new beam: 20 × 40 cm, covers 3.5 cm, Theta 45°, Teff 3.3 cm,
// bending stiffness factor 100 %, alfat 1e-5.
CKelfBalken NeuerBalken(int nummer, const std::string& liste);

using ::kelf::BalkenIt;
using ::kelf::BalkenIz;

// E (MN/m²), alfat, material ids and the thicker plate thickness (cm) found beside the
// lines (model/editing/balken_platten.h).
using ::kelf::BalkenPlattenWerte;
using ::kelf::PlattenWerte;

// Fallbacks without a plate modulus.
inline constexpr double kErsatzEmod = 24900.0;  // MN/m²
inline constexpr int kErsatzBetonID = 2;
// Smallest bending stiffness factor a beam may be given, %.
inline constexpr double kMinIyFakt = 1.0;

// The shear modulus "G" (MN/m²) of the concrete `betonID` of the code's list; an id outside
// the list becomes its last index. 0 for an empty list or a code the slab does not know.
double Schubmodul(int norm, int& betonID);

// Section values, material and shear modulus of beam `nummer`, written into the model's
// record; warns when no plate gives a modulus (fallback values) and when the beam is
// shallower than 1.5 plate thicknesses. Nothing without such a beam.
void UpdateBalkenWerte(CKelfData& model, int nummer);

}  // namespace kelf::auflager
