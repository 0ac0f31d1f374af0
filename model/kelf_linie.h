#pragma once
// CKelfLinie: an input line between two points of the model's point list.
// Length in m; the angle is the direction from start to end point in degrees.
// A line with Region1 = Region2 = 0 is an interior line of a plate; with
// Region2 set it borders two regions and is walked backwards for Region2.
// Start and end refer to point records by list position: moving a point moves
// the line, and a removed point leaves a null position (never a dangling one).

#include <cstdint>

#include "model/kelf_list.h"
#include "model/kelf_punkt.h"

struct CKelfLinie {
    std::int32_t LinienNummer = 0;
    std::int32_t LinienUID = 0;
    std::int32_t Region1 = 0;  // region the line bounds, 0 = none
    std::int32_t Region2 = 0;  // second region it borders, 0 = none
    CKelfListPos<CKelfPunkt> StartPunkt;
    CKelfListPos<CKelfPunkt> EndPunkt;
    double Winkel = 0.0;
    double Laenge = 0.0;

    bool NummerGleich(const CKelfLinie& other) const { return LinienNummer == other.LinienNummer; }
};
