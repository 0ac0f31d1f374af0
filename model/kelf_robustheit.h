#pragma once
// CKelfRobustheit: the robustness check of one plate: plate number and the
// reinforcement area (cm²) of the check.

#include <cstdint>

struct CKelfRobustheit {
    std::int32_t nummer = 0;
    double as = 0.0;
};
