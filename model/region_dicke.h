#pragma once
// A plate's thickness in the unit of the calculation: kept and entered in cm, worked with in m.

#include "model/kelf_region.h"

namespace kelf {

inline double DickeInMetern(const CKelfRegion& r) {
    return static_cast<double>(r.RegionDicke) * 0.01;
}

}  // namespace kelf
