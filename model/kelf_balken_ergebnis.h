#pragma once
// CKelfBalkenErgebnis: what the calculation and the beam design found on one beam line. Per case
// and node the torsional moment, bending moment, shear force and deflection, value of case c at
// node position j at index j + c × (number of nodes of the line in the mesh,
// CKelfNetz::BalkenKnotenAn); the design arrays belong to the beam design chapter.
//
// The section values are those of CKelfBalken as the calculation took them (width and height in
// m, moduli in kN/m², materials resolved from the plates where the beam grid never set them).
// They stay with the results rather than being read from the input again: the stiffness, the
// design and the report of these numbers must all use the section the numbers came from, also
// after the beam's input was edited and before it is calculated again.

#include <cstdint>
#include <vector>

#include "foundation/expr/formula_value.h"

struct CKelfBalkenErgebnis {
    std::vector<double> MxArray;
    std::vector<double> MyArray;
    std::vector<double> QArray;
    std::vector<double> vArray;
    std::vector<double> AsuArray;
    std::vector<double> AsoArray;
    std::vector<double> AssArray;
    std::vector<double> Eps1bArray;
    std::vector<double> Eps2bArray;
    std::vector<double> VrdctArray;
    std::vector<double> VrdmaxArray;
    std::vector<double> AstArray;
    std::int32_t LinienNummer = 0;
    std::int32_t BetonID = 0;
    std::int32_t StahlID = 0;
    std::int32_t Ueberzug = 0;
    CFormulaValue Breite;
    CFormulaValue Hoehe;
    CFormulaValue IyFakt{100.0};
    CFormulaValue Co;
    CFormulaValue Cu;
    CFormulaValue Theta;
    CFormulaValue Teff;
    double Emod = 0.0;
    double alfat = 1e-5;
    double Gmod = 0.0;
    double Iz = 0.0;
    double It = 0.0;
    std::int32_t Torsion = 0;
};
