#pragma once
// The axis distances a plate gets where none was entered: those the cover check asks for with
// bars of 10 mm, so that a new plate is not warned at once. The outer layer of a face (u) lies
// cnom + ø/2 from the face, the inner one (v), which crosses it, cnom + ø + ø/2.
//
// cnom is that of the position's exposure classes with a minimum cover of 20 mm (the bond of bars
// up to 20 mm); without any class it is 20 + 15 = 35 mm. Lengths in cm.

#include "common/materials/expositions_klassen.h"

namespace kelf {

// Bar diameter of a layer that no laying area gives [mm].
inline constexpr double kStabOhneVerlegungMm = 10.0;

struct Achsabstaende {
    double aussen = 0.0;  // u, the outer layer of each face
    double innen = 0.0;   // v, the inner layer
};

inline Achsabstaende VorgabeAchsabstaende(const CExpositionsKlassen& klassen) {
    const double cnom = klassen.CalcBetondeckung(20.0);
    return {(cnom + 0.5 * kStabOhneVerlegungMm) / 10.0, (cnom + 1.5 * kStabOhneVerlegungMm) / 10.0};
}

}  // namespace kelf
