#pragma once
// The base of the module's main input dialog and its tab control with page ids.
//
// CMainDlgBase remembers its size at initialisation, never closes on Enter or
// Escape (the host closes it) and selects chapter tabs with SelectTab, which
// then calls the OnTabChanged hook. CVomoTabCtrl keeps a stable page id per tab
// so that tabs are addressed by page id while some are hidden; SelectTab
// recognises it by its run-time class name.

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"

class CVomoTabCtrl : public ui::TabCtrl {
public:
    struct Entry {
        int tabIndex = 0;  // index of the tab in the control
        int pageId = 0;    // stable id of the page
        std::string text;
    };

    const char* GetRuntimeClassName() const override { return "CVomoTabCtrl"; }
    // Selects the tab of the page; returns the page id of the tab selected
    // before, or -1 (also when no entry has the id, and then nothing changes).
    int SetCurSelById(int pageId);
    // The page id of the selected tab, or -1.
    int GetCurSelId() const;

    // Filled by the code that adds, hides and shows tabs.
    std::vector<Entry> entries;
};

class CMainDlgBase : public ui::Dialog {
public:
    explicit CMainDlgBase(ui::Window* parent = nullptr) : ui::Dialog(0, parent) {}
    const char* GetRuntimeClassName() const override { return "CMainDlgBase"; }

    // Selects tab n (a tab index, or a page id for a CVomoTabCtrl) and calls
    // OnTabChanged; nothing happens when n is already selected and not 0.
    void SelectTab(int n, ui::TabCtrl* tab);
    virtual void OnTabChanged() {}

    // Records the initial size; returns false (the dialog sets its own focus).
    bool OnInitDialog() override;
    // Enter and Escape do not close the dialog.
    void OnOK() override {}
    void OnCancel() override {}

    int initialWidth = 0;
    int initialHeight = 0;
};
