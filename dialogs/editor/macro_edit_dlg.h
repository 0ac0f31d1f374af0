#pragma once
// The script editor: a plain text-edit dialog ("Makro bearbeiten") with the
// script, the caret at the error position (line and column from 1) and the
// error text above it. OK gives the edited text back, Cancel the text as it
// came.

#include <string>

#include "platform/ui/dialog.h"

class DlgMacroEdit : public ui::Dialog {
public:
    static constexpr int IDD = 11624;
    static constexpr int IDC_TEXT = 1001;
    static constexpr int IDC_ERROR = 1002;

    DlgMacroEdit(std::string text, std::string error, int line, int col, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgMacroEdit"; }
    bool OnInitDialog() override;

    std::string text;
    std::string error;
    int line = -1;
    int col = -1;
    // The character offset of the error position in the text; -1 for none.
    int ErrorOffset() const;

    static void RegisterTemplate();

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
};

namespace wemo {
// Makes the dialog the script layer's editor (see QXSCRIPT_EditMacro).
void InstallMacroEditor();
}  // namespace wemo
