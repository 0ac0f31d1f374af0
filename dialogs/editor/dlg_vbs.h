#pragma once
// The script dialog ("Visual Basic Scripting"): the common and the user's
// macro file and the document's own script, whose functions formulas call
// as "@name(...)". Each can be edited in the script editor; a macro file is
// replaced whole or not at all.

#include <string>

#include "platform/qxscript/qxscript.h"
#include "platform/ui/dialog.h"

class SubData;

class DlgVBS : public ui::Dialog {
public:
    static constexpr int IDD = 104;
    static constexpr int IDC_COMMON_FILE = 1009;
    static constexpr int IDC_USER_FILE = 1010;
    static constexpr int IDC_EDIT_COMMON = 1011;
    static constexpr int IDC_EDIT_USER = 1012;
    static constexpr int IDC_EDIT_SCRIPT = 1013;
    static constexpr int IDC_BROWSE = 1014;
    static constexpr int IDC_HELP = 1015;
    static constexpr int IDC_SCRIPT_HELP = 1016;

    explicit DlgVBS(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgVBS"; }
    bool OnInitDialog() override;

    std::string commonFile;
    std::string userFile;
    std::string script;
    QXSCRIPT_SESSION session = 0;

    static void RegisterTemplate();

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnBrowse();
};

// The script command of the editor: the dialog with the document's files and
// script; on OK the paths go to the settings, the script into the document and
// the macros are loaded again. When loading fails (the failing part was
// offered at its error) the dialog comes back with the new contents, until
// loading succeeds or the user cancels.
void RunScriptDialog(SubData& doc, ui::Window* parent);
