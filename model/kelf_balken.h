#pragma once
// CKelfBalken: a downstand or upstand beam along input lines. Width, height and
// covers in cm, strut inclination Theta in degrees, Teff (wall of the
// equivalent hollow box for torsion) in cm, moduli in MN/m², IyFakt in % of the
// bending stiffness.

#include <cstdint>
#include <string>

#include "foundation/expr/formula_value.h"

struct CKelfBalken {
    static constexpr std::int32_t kUeberzug = 2;  // Lage of an upstand beam

    std::int32_t Nummer = 0;
    std::int32_t UID = 0;
    std::int32_t Lage = 0;
    std::int32_t BetonID = 0;
    std::int32_t StahlID = 0;
    CFormulaValue Breite;
    CFormulaValue Hoehe;
    CFormulaValue Co;
    CFormulaValue Cu;
    CFormulaValue Theta;
    CFormulaValue Teff;
    double Gmod = 0.0;
    double Emod = 0.0;
    double alfat = 0.0;
    double Iz = 0.0;
    double It = 0.0;
    CFormulaValue IyFakt;
    std::int32_t bFertig = 0;
    std::int32_t bGeom = 0;
    std::int32_t bTorsion = 0;
    std::string Liste;  // line numbers the beam runs along, comma-separated
};
