#pragma once
// The punching points of a position that the check cannot take as stored: a
// size, an opening or a column head outside its range (PruefeEingaben). The
// calculation names them after it has taken the points' loads again, so that
// the engineer learns it with the results and not first from the report,
// where such a point stands without its check.

#include "punching/modell/durchstanz_meldungen.h"
#include "punching/modell/durchstanz_uebernahme.h"

namespace kelf::durchstanz {

// One message per such point, naming the point, the value and its range.
void NichtPruefbarePunkte(const PurnFaelle& punkte, Meldungen& meldungen);

}  // namespace kelf::durchstanz
