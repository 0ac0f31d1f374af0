#pragma once
// CKelfRobustheit: the robustness check of one plate: plate number and the
// reinforcement area (cm²/m) of the check.
//
// Each layer has its own effective depth, so each its own area: bottom u, bottom v,
// top u, top v (j 0 … 3, as the laying areas count them). `as` is the largest of them,
// the plate's demand where one value is shown. A record stored before the layers were
// told apart holds `as` alone, which then stands for every layer.

#include <array>
#include <cstdint>
#include <optional>

struct CKelfRobustheit {
    std::int32_t nummer = 0;
    double as = 0.0;
    std::optional<std::array<double, 4>> lagen;

    CKelfRobustheit() = default;
    CKelfRobustheit(std::int32_t n, double a, std::optional<std::array<double, 4>> l = std::nullopt)
        : nummer(n), as(a), lagen(l) {}

    double AsDerLage(int j) const { return lagen ? (*lagen)[static_cast<std::size_t>(j)] : as; }
};
