#pragma once
// The name of a punching case's design code (`BemV`) as the punching piece heads the case and
// `kelf punch` names the code a point was checked under; empty for an unknown code.

#include <string_view>

#include "punching/purn_norm.h"

namespace purn {

inline constexpr std::string_view NormName(int bemV) {
    switch (bemV) {
        case kDin1045:
            return "DIN 1045";
        case kDin1045_1:
            return "DIN 1045-1:2008";
        case kEc2:
            return "EC2:2005";
        case kSia262:
            return "SIA 262";
        case kEc2De:
            return "EC2 NA (DE)";
        case kEc2Fr:
            return "EC2 NA (F)";
        case kEc2Uk:
            return "EC2 NA (GB)";
        default:
            return "";
    }
}

}  // namespace purn
