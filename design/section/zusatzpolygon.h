#pragma once
// Auxiliary polygon of a beam section (the torsion polygon of the beam section record) with
// the crack-check and shear values that come with it. Its area and perimeter are Ak and uk
// of the torsion design. Points y, z in cm (the section's input unit).

#include <array>

namespace design {

struct Zusatzpolygon {
    static constexpr int kMaxPunkte = 20;
    int anzahl = 0;  // number of points, 0 ... kMaxPunkte
    std::array<double, kMaxPunkte> y{}, z{};
    double tef = 0.0;       // effective wall thickness for torsion [cm]
    int bauteiltyp = 0;     // 0 slab, 1 beam, 2 beam without minimum shear and torsion reinforcement
    int zwang = 0;          // DIN 1045 (1988) crack check: 0 bending restraint, 1 central restraint
    int iwk = 1;            // crack-width class 0, 1, 2
    double ctgtheta = 0.0;  // cot theta of the shear design, 0 = automatic
    int stahl = 0;          // steel grade index of the crack checks
};

}  // namespace design
