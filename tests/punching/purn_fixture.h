#pragma once
// Shared cases of the punching tests.

#include "punching/purn_daten.h"

namespace purntest {

// A rectangular column `dst` × `bst` (cm) in a slab of 25 cm with both covers
// 5 cm, so hm = 25 − (5 + 5)/2 = 20 cm; design code `bemV`, column type `fall`.
CPurnDaten Stuetze(int bemV, double dst = 40.0, double bst = 40.0, int fall = 0);

// Adds an opening: type 0 rectangle B × D, otherwise circle of diameter B.
void Aussparung(CPurnDaten& f, int typ, double b, double d, double x, double y);

}  // namespace purntest
