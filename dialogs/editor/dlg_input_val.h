#pragma once
// The input-value dialog ("Eingabeparameter"): one grid row per input value of
// a calculation document, its description as the name and its value shown with
// two decimals and the unit in brackets. It edits a copy: OK writes the grid's
// values back into the list, Cancel leaves the list as it was.

#include <vector>

#include "common/calcdoc/value_entry.h"
#include "foundation/grid/param_list_grid_ctrl.h"
#include "platform/ui/dialog.h"

class DlgInputVal : public ui::Dialog {
public:
    static constexpr int IDD = 11622;
    static constexpr int IDC_GRID = 11622;

    DlgInputVal(std::vector<ValueEntry>& values, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgInputVal"; }

    bool OnInitDialog() override;
    void OnOK() override;

    CParamListGridCtrl& Grid() { return grid_; }

    static void RegisterTemplate();

private:
    std::vector<ValueEntry>& values_;
    std::vector<double> edited_;
    CParamListGridCtrl grid_;
};
