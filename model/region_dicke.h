#pragma once
// A plate's thickness in the unit of the calculation: kept and entered in cm, worked with in m.

#include "model/kelf_region.h"

namespace kelf {

// The one conversion of a thickness kept in cm (a plate's, or the static depth derived from it) to m.
inline double CmInMetern(double cm) {
    return cm * 0.01;
}

inline double DickeInMetern(const CKelfRegion& r) {
    return CmInMetern(static_cast<double>(r.RegionDicke));
}

}  // namespace kelf
