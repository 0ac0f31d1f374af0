#pragma once
// CBettungsWerte: one bedding value set: the bedding modulus ks (kN/m³) given to
// a list of plates, optionally derived from up to ten soil layers (depth of the
// layer bottom z in m, stiffness modulus Es in kN/m²) over an equivalent
// rectangle (b, l in m, area in m², centroid xs, ys in m).

#include <array>
#include <cstdint>
#include <string>

#include "foundation/expr/formula_value.h"

struct CBettungsWerte {
    static constexpr int kSchichten = 10;

    CFormulaValue Bettungsziffer;
    std::array<std::int32_t, kSchichten> BodenID{};
    std::string BodenName;
    std::int32_t Bsteife = 0;  // 1: modulus derived from the soil layers
    double ErsatzBreite = -1.0;
    double ErsatzFlaeche = 0.0;
    double ErsatzLaenge = -1.0;
    std::int32_t Nummer = 0;
    std::string RegionsListe;  // plate numbers, comma-separated
    std::array<double, kSchichten> Steifeziffer{};
    std::array<double, kSchichten> Tiefe{};
    double xs = 0.0;
    double ys = 0.0;
};
