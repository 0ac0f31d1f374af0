#pragma once
// CKelfBalkenClass: the design and result record of one beam line. Nodes along
// the line from its start point with their tributary lengths (m); per case and
// node the torsional moment, bending moment, shear force and deflection, value
// of case c at node position j at index j + c × (number of nodes); the design
// arrays belong to the beam design chapter. Section values as CKelfBalken.

#include <cstdint>
#include <vector>

#include "foundation/expr/formula_value.h"
#include "platform/qxdom/qxdom.h"

class CKelfEingabe;
class CKelfNetz;

struct CKelfBalkenClass {
    std::vector<std::int32_t> KnotenArray;
    std::vector<double> AbstandArray;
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

    void Clear() { *this = CKelfBalkenClass{}; }

    // Appends the node unless it is already there.
    void AddKnoten(std::int32_t knoten);
    // Orders KnotenArray along the beam's line from its start point, sets
    // AbstandArray to the tributary lengths and adds the segments to the
    // mesh's beam-element count. 0 (record unchanged) when the input has no
    // line LinienNummer, else 1.
    int SortKnoten(const CKelfEingabe& eingabe, CKelfNetz& netz);

    // Document element "BalkenClassDaten". Reading starts from a record whose
    // defaults are not applied: attributes missing from the element read as 0.
    void WriteData(QXDOM_HANDLE element) const;
    void ReadData(QXDOM_HANDLE element);
};
