#pragma once
// PurnErgebnisText: the short plain-text result of a punching calculation in
// the record's ResultText: the governing load, the reinforcement used, the
// critical perimeter, the resistances and one verdict line for the outcome.
// Reads only the outcome and the calculation values of the record; numbers
// with a decimal point whatever the locale, lines end in "\r\n".
//
// Units as the record: forces kN, perimeters printed in m, stresses kN/m²
// (EC2 family), forces per length kN/m and resistances kN (DIN 1045-1,
// SIA 262), reinforcement cm²/m, shear reinforcement cm².

#include "punching/purn_daten.h"

void PurnErgebnisText(CPurnDaten& fall);
