#pragma once
// The nodes of a calculated slab that are not designed, read from its stored results as every
// command reads them (the calculation's summary counts the same nodes while it designs):
//   - bending: a bending component (17 … 20) of some case carries the mark 1000.0 cm²/m;
//   - shear: a shear component (21 … 24) carries it (vEd > vRd,max, a negative lever arm, a
//     failed design);
//   - stirrups in a thin slab: a case needs stirrups (23, 24) without a longitudinal alternative
//     (21, 22) in a direction, in a plate thinner than the code's least thickness with shear
//     reinforcement (design/plate/schub_mindestdicke.h), and no case marked in shear. Such a node
//     keeps its values.
// Nodes are 0-based (the numbers the tables print), ascending.

#include <string>
#include <vector>

#include "model/results/ergebnis_komponenten.h"

class CKelfData;

namespace kelf::nachweise {

// The value that marks a reinforcement component of a node not designed (cm²/m).
inline constexpr double kNichtBemessenKennung = results::kNotDesignedMark;

struct NichtBemesseneKnoten {
    std::vector<int> biegung, schub, duenneSchub;
    double schubMindestdickeCm = 0.0;     // the code's least thickness with shear reinforcement
    std::string schubMindestdickeQuelle;  // its clause
    bool Leer() const { return biegung.empty() && schub.empty() && duenneSchub.empty(); }
};

// Nothing for a slab without results.
NichtBemesseneKnoten FindeNichtBemesseneKnoten(const CKelfData& model);

// Whether node `knoten` (its plate's thickness `dickeCm`) needs stirrups in direction d (0 u, 1 v)
// that the plate is too thin for, from the stirrups `buegel` and the longitudinal alternative
// `laengs` of one case (cm²/m).
bool BuegelZuDuenn(int norm, double dickeCm, double buegel, double laengs);

}  // namespace kelf::nachweise
