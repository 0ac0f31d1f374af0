#pragma once
// The search dialog ("Suchen") of the calculation-document editor. It only
// collects the settings; the editor stores them in the document and runs the
// search. While "Gesamter Text" is checked the direction does not apply and
// its buttons are greyed.

#include <string>

#include "platform/ui/dialog.h"

class DlgSearch : public ui::Dialog {
public:
    static constexpr int IDD = 11510;
    static constexpr int IDC_SEARCH_TEXT = 11557;
    static constexpr int IDC_CASE = 11558;
    static constexpr int IDC_WORD = 11559;
    static constexpr int IDC_UP = 11560;
    static constexpr int IDC_DOWN = 11561;
    static constexpr int IDC_WHOLE_TEXT = 11562;

    explicit DlgSearch(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgSearch"; }

    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

    int matchCase = 0;
    int direction = 0;  // 0 up, 1 down
    std::string searchText;
    int wholeWords = 0;
    int wholeText = 1;

    static void RegisterTemplate();
};

// Greys the direction buttons of a search or replace dialog while its
// "Gesamter Text" box is checked.
void EnableSearchDirection(ui::Dialog& dlg);
