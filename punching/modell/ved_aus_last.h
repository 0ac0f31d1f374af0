#pragma once
// The support force of a punching point that carries a load on the slab
// rather than a column: the loads of the point itself and its share of the
// line loads ending there, combined as every combination entry combines its
// load cases.
//
// Layout of CKelfErgebnisse::VedAusLast: N values per model point (N combination
// entries), index = position of the point in the point list × N + entry.
// Entry i ≥ 1 is combination i; entry 0 the value of largest magnitude over
// the ultimate-limit-state combinations (type number below 3). Forces in kN,
// with the sign of the loads (downward load values positive).
//
// Line load of length L (m) with end values pa, pe (kN/m): the start point
// takes (pa + (pe − pa)/4)·L/2, the end point (pa + 3(pe − pa)/4)·L/2, the
// resultants of the two halves of a linear load. Point loads (kN) go to their
// point in full; other kinds of load add nothing.

#include "punching/modell/durchstanz_meldungen.h"

class CKelfEingabe;
class CKelfErgebnisse;

namespace kelf::durchstanz {

// Computes VedAusLast of the results from the loads and combinations of the
// input. A load whose load case lies outside 1 .. the number of load cases adds
// nothing and is reported (one message per load).
void CalcVedAusLast(const CKelfEingabe& eingabe, CKelfErgebnisse& ergebnisse, Meldungen& meldungen);

}  // namespace kelf::durchstanz
