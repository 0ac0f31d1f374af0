#pragma once
// Columns in the 2D drawings: a point support at a punching point whose cross-section is known is
// the column it is (a rectangle or circle of its size), in every picture that draws the support.

#include <cstdint>
#include <optional>

#include "model/kelf_purn_fall.h"

class CKelfData;
class CVistra2D;

namespace kelf::grafik {

// The column of a punching point at (x, y) (m) whose cross-section is known; none where no such point
// lies.
std::optional<IKelfPurnFall::Ort> StuetzeAm(const CKelfData& model, double x, double y);
// A column filled in `farbe` with a black outline: a rectangle or circle of its size, a circle of
// 1.5 × the slab thickness when its cross-section is unknown. Without `gefuellt` the outline alone
// (over a result, whose colours a fill would hide).
void DrawStuetze2D(CVistra2D& graph, std::int32_t farbe, const IKelfPurnFall::Ort& ort, bool gefuellt = true);

// The outline of every column of known cross-section at a point support (the result pictures, which
// draw the supports' points as dots).
void DrawStuetzenUmrisse2D(const CKelfData& model, CVistra2D& graph);

}  // namespace kelf::grafik
