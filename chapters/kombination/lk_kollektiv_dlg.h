#pragma once
// LKKollektivDlg: the modal dialog "erzeugte Lastkollektive" listing the
// combinations of the last generation of a settings object in its grid.
//
// It works on a copy: OK writes the combinations of the grid into the settings
// handed in, Cancel leaves them as they were. The combinations can be changed
// only when the settings' rules are edited by hand (userRules).

#include "chapters/kombination/lk_kollektiv_grid.h"
#include "common/loadcomb/lk_data.h"
#include "platform/ui/dialog.h"

class LKKollektivDlg : public ui::Dialog {
public:
    static constexpr int IDD = 511;
    static constexpr int IDC_LASTKOLLEKTIVE = 11057;

    explicit LKKollektivDlg(CLKData& lk, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "LKKollektivDlg"; }

    bool OnInitDialog() override;
    void OnOK() override;

    CLKKollektivGrid grid;
    // The copy the grid edits.
    CLKData& Arbeitskopie() { return kopie_; }

private:
    CLKData* lkData_;
    CLKData kopie_;
};
