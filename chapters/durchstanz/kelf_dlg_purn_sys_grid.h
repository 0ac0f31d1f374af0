#pragma once
// CKelfDlgPurnSysGrid: the geometry of the current punching point, laid out
// by its column type `Fall`: slab thickness, column or wall size, edge
// distances, covers, reinforcement, the position of the edge or corner and
// the load increase factor β = 1 + Lfakt/100 (one value for all twenty load
// slots).
//
// Units: lengths cm, reinforcement cm²/m, β dimensionless.
//
// The factor: `Lfakt` 0 means "not given" and shows the default of the
// column type under the point's design code (the punching library's β
// table); a factor below 1.0 is refused with a message and the previous value
// stays; every other factor is kept as entered. An entry that is no number is
// refused the same way.

#include <string>
#include <vector>

#include "chapters/durchstanz/purn_punkt_grid.h"

class CKelfData;
class CPurnDaten;

namespace kelf::durchstanz {

class CKelfDlgPurnSysGrid : public CPurnPunktGrid {
public:
    using CPurnPunktGrid::CPurnPunktGrid;
    const char* GetRuntimeClassName() const override { return "CKelfDlgPurnSysGrid"; }

    void InitGrid() override;
    void InitRow(int row) override;
    void OnCellEdited(int row, int col, int type) override;

    // The rows of the layout of column type `fall`, in order.
    enum class Feld { D, Dst, Bst, Rb, Rd, Cx, Cy, Asx, Asy, Lage, Faktor };
    static std::vector<Feld> Zeilen(int fall);
    // The row of a field in the current layout, -1 when it has none.
    int Zeile(Feld feld) const;
    // The range a typed value of the field must lie in (sizes in cm, reinforcement in cm²/m).
    static PurnBereich Bereich(Feld feld);

private:
    void Fill(CPurnDaten& f) override;
    void Save(CPurnDaten& f) override;
    void Kopfzeile(const CPurnDaten& f) override;

    int fall_ = 0;  // layout shown
};

}  // namespace kelf::durchstanz
