#pragma once
// BalkenQuerschnitt: the section of one beam as its elements see it, filled per beam from its
// design/result record (moduli already × 1000, height already in m).
//
// Units: Emod, Gmod in kN/m²; IzA, IzE (bending) and ItA, ItE (torsion) in m⁴ at the first and the
// second node; alfat in 1/K; Hoehe in m; Laenge in m, written by the element routines.
// IyFakt is the bending stiffness in per cent of E·Iz (100 = full stiffness); see BiegeFaktor.

#include "model/kelf_balken_ergebnis.h"

namespace fem {

struct BalkenQuerschnitt {
    double Laenge = 0.0;
    double Emod = 0.0;
    double Gmod = 0.0;
    double IzA = 0.0, ItA = 0.0;
    double IzE = 0.0, ItE = 0.0;
    double alfat = 0.0;
    double Hoehe = 0.0;
    double IyFakt = 100.0;
};

// The section of a beam record: Iz and It at both nodes, current values of Hoehe and IyFakt.
BalkenQuerschnitt QuerschnittAus(const CKelfBalkenErgebnis& balken);

// Factor on E·Iz from the percentage IyFakt: IyFakt / 100, where a magnitude below 1 % (the beam
// grid warns about it) counts as 100 %.
double BiegeFaktor(double iyFaktProzent);

}  // namespace fem
