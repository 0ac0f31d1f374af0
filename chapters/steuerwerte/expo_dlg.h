#pragma once
// ExpoDlg: the exposure classes of a position, one drop-down row per group of
// attack in a parameter grid. It works on a copy of the record: OK writes the
// selections back, Cancel leaves the record as it was. The slab uses mode 1
// (DIN 1045-1: the groups X0, XC, XD, XS, XF, XA, XM); mode 0 offers the five
// numbered groups "1" to "5", kept in the record's reserve.

#include "common/materials/expositions_klassen.h"
#include "foundation/grid/param_list_grid_ctrl.h"
#include "platform/ui/dialog.h"

namespace kelf::steuerwerte {

enum : int {
    IDD_EXPO = 2061,
    IDC_EXPO_GRID = 25057,
};

class ExpoDlg : public ui::Dialog {
public:
    static constexpr int kModusPlatte = 1;

    ExpoDlg(CExpositionsKlassen& klassen, int modus, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "ExpoDlg"; }

    bool OnInitDialog() override;
    void OnOK() override;

    CParamListGridCtrl& Grid() { return m_grid; }

private:
    CExpositionsKlassen& m_klassen;
    CExpositionsKlassen m_auswahl;  // the copy the grid edits
    int m_modus;
    CParamListGridCtrl m_grid;
};

}  // namespace kelf::steuerwerte
