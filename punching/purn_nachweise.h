#pragma once
// The punching check of each design code (`BemV`), as the driver calls it.

#include "punching/purn_nachweis.h"

// The check of design code `bemV`; nullptr when the code has none (the
// driver then ends the point with invalid input).
PurnNachweisFn PurnNachweisFuer(int bemV);
