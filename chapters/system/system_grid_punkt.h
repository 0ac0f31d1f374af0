#pragma once
// The points table of the system chapter: number, X and Y (m, formula values)
// of every point of the slab. A new point is typed into the input row with
// its own number; an existing row takes new coordinates for its point. A
// model without points gets point 1 at (0, 0) when the table is rebuilt, so
// that the table always shows one point.

#include "chapters/system/system_grid.h"

namespace kelf::system {

class CKelfDlgSystemGridPunkt : public SystemGrid {
public:
    CKelfDlgSystemGridPunkt() : SystemGrid(1, "CKelfDlgSystemGridPunkt") {}
    const char* GetRuntimeClassName() const override { return "CKelfDlgSystemGridPunkt"; }

    void InitGrid() override;
    void OnCellEdited(int row, int col, int type) override;
    void InitRow(int row) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    void ExchangeModel(bool save) override;
};

}  // namespace kelf::system
