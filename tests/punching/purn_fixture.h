#pragma once
// Shared cases of the punching tests.

#include <initializer_list>

#include "punching/purn_daten.h"

namespace purntest {

// A rectangular column `dst` × `bst` (cm) in a slab of 25 cm with both covers
// 5 cm, so hm = 25 − (5 + 5)/2 = 20 cm; design code `bemV`, column type `fall`.
CPurnDaten Stuetze(int bemV, double dst = 40.0, double bst = 40.0, int fall = 0);

// The column of `Stuetze` on bare bearing (no bedding) with 20 cm²/m both ways, carrying one load
// case per value of `lasten` (kN).
CPurnDaten Belastet(int bemV, std::initializer_list<double> lasten, int fall = 0);

// Adds an opening: type 0 rectangle B × D, otherwise circle of diameter B.
void Aussparung(CPurnDaten& f, int typ, double b, double d, double x, double y);

}  // namespace purntest
