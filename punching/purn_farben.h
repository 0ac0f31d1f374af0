#pragma once
// The colours of the punching pictures (red, green, blue, 0 to 255 each). A
// constant palette: nothing needs to set it before drawing.

#include <cstdint>

struct PurnFarbe {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const PurnFarbe&, const PurnFarbe&) = default;
};

struct PurnFarben {
    PurnFarbe weiss{255, 255, 255};      // outside of free edges, openings
    PurnFarbe hellgrau{244, 244, 244};   // the slab disc, the reach circle of DIN 1045 (1988)
    PurnFarbe silber{192, 192, 192};     // picture background
    PurnFarbe grau{128, 128, 128};       // the critical perimeter
    PurnFarbe dunkelgrau{50, 50, 50};    // the reduced loaded area of SIA 262
    PurnFarbe schwarz{0, 0, 0};          // centre cross, free-edge lines
    PurnFarbe rot{255, 0, 0};            // opening rays, outer perimeter
    PurnFarbe hellgruen{111, 255, 111};  // column-head strengthening, walls
    PurnFarbe gruen{0, 155, 0};          // the column
    PurnFarbe blau{0, 0, 255};           // stud rails
    PurnFarbe fuehrung{80, 80, 80};      // leaders from the labels to what they name
};

// The palette of every punching picture.
constexpr PurnFarben SetzeGrafikFarben() {
    return PurnFarben{};
}
