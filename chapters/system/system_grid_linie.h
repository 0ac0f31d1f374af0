#pragma once
// The lines table of the system chapter: number, start point and end point
// (point numbers) of every line of the slab. A new line is typed into the
// input row with its own number and is stored once all three numbers are at
// least 1; it does not split the lines it crosses. An existing row takes new
// end points for its line unless a region lists the line.

#include "chapters/system/system_grid.h"

namespace kelf::system {

class CKelfDlgSystemGridLinie : public SystemGrid {
public:
    CKelfDlgSystemGridLinie() : SystemGrid(2, "CKelfDlgSystemGridLinie") {}
    const char* GetRuntimeClassName() const override { return "CKelfDlgSystemGridLinie"; }

    void InitGrid() override;
    void OnCellEdited(int row, int col, int type) override;
    void InitRow(int row) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    void ExchangeModel(bool save) override;
};

}  // namespace kelf::system
