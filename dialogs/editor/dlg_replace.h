#pragma once
// The replace dialog ("Ersetzen") of the calculation-document editor: the
// search settings plus the replacement, "Alle ersetzen" and "Nachfragen".
// Like the search dialog it only collects; the editor stores and replaces.

#include <string>

#include "platform/ui/dialog.h"

class DlgReplace : public ui::Dialog {
public:
    static constexpr int IDD = 11511;
    static constexpr int IDC_SEARCH_TEXT = 11557;
    static constexpr int IDC_CASE = 11558;
    static constexpr int IDC_WORD = 11559;
    static constexpr int IDC_UP = 11560;
    static constexpr int IDC_DOWN = 11561;
    static constexpr int IDC_WHOLE_TEXT = 11562;
    static constexpr int IDC_REPLACE_TEXT = 11563;
    static constexpr int IDC_CONFIRM = 11564;
    static constexpr int IDC_ALL = 11565;

    explicit DlgReplace(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgReplace"; }

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    int replaceAll = 0;
    int wholeText = 1;
    int matchCase = 0;
    int confirm = 0;
    int direction = 1;  // 0 up, 1 down
    std::string searchText;
    std::string replaceText;
    int wholeWords = 0;

    static void RegisterTemplate();
};
