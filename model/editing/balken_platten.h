#pragma once
// The plates a beam lies on: its concrete modulus (MN/m²), thermal coefficient (1/K), material ids
// and the thicker plate thickness (cm), from the plates beside each of its lines.
//
// A line bounding a region takes that region (a hole stands for the plate that holds it); its
// second region gives a larger modulus and thickness, the ids stay those of the first. A line
// bounding no region lies inside a plate: that plate (the first whose outline holds the line's
// midpoint, not within one of its holes) stands for both sides. The values left after the last line
// of the list count; E is 0 when none has a concrete modulus.

#include <vector>

class CKelfEingabe;
struct CKelfLinie;
struct CKelfRegion;

namespace kelf {

struct BalkenPlattenWerte {
    double E = 0.0;
    double alfat = 0.0;
    int betonID = 0;
    int stahlID = 0;
    double dicke = 0.0;
};

BalkenPlattenWerte PlattenWerte(const CKelfEingabe& model, const std::vector<int>& linien);

// The plate an interior line (no region on either side) lies in; nullptr outside every plate.
const CKelfRegion* PlatteUmLinie(const CKelfEingabe& model, const CKelfLinie& linie);

}  // namespace kelf
