#pragma once
// CheckEingaben: the plausibility test of a punching point before it is
// checked, on the working copy of the point. Every finding is one line,
// translated and ended by "\r\n"; the lines become the point's result text
// when the point is kept out of the calculation.
//
// Lines: a record the slots could not hold; a point without an FE node; no
// slab thickness; zero column width, zero thickness of a rectangular column;
// zero covers cx or cy; no loads; values that are no number; negative sizes
// (thickness, covers, column, column head, reinforcement, edge distances,
// spans); an opening whose extent or centre lies outside its range, and a
// column head ticked without a height in its range, each named with its value
// and the range; a mean effective depth hm = D − (cx + cy)/2 of 0 or less; an
// opening without a defined angle.
//
// Units: lengths cm, reinforcement cm²/m.

#include <string>

class CPurnDaten;

namespace kelf::durchstanz {

// The lines; empty when the point can be checked.
std::string CheckEingaben(const CPurnDaten& fall);

}  // namespace kelf::durchstanz
