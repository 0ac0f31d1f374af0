#pragma once
// CLKLastfallGrid: the assignment of the position's load cases to actions, one
// row per load case (numbered 1 .. n, read-only) with its action.
//
// In the simplified rules (mode 1) the action is chosen from "ständige Last"
// (action 1) and "Verkehr additiv" (action 2), an empty choice being 0;
// otherwise it is typed as a number, which must be 0 ("unassigned") or the
// number of an action of the settings (1 to 3, the standard actions, while
// the settings have none): anything else is refused as it is typed, with a
// message.

#include <string>
#include <vector>

#include "foundation/grid/typed_grid_ctrl.h"

class CLKData;

class CLKLastfallGrid : public CTypedGridCtrl {
public:
    enum Spalte { kLastfall = 1, kEinwirkung = 2, kSpalten = 3 };

    const char* GetRuntimeClassName() const override { return "CLKLastfallGrid"; }

    void SetLKData(CLKData* lk) { lkData = lk; }

    void InitGrid() override;
    void InitRow(int row) override;
    bool ValidateEdit(int row, int col, const std::string& text) override;

    // store: grid to settings; otherwise settings to grid.
    void ExchangeData(bool store);
    // The number of load cases: the assignments are cut or filled up with
    // unassigned ones and numbered 1 .. n, keeping their actions.
    void SetNumLastfaelle(int n);

private:
    bool Vereinfacht() const;

    CLKData* lkData = nullptr;
    std::vector<std::string> einwirkungNames;
};
