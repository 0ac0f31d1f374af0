#pragma once
// Property sheets: a dialog with a tab per page, OK, Cancel and Apply.
//
// Pages are dialogs made from their own templates as children of the sheet,
// created when first shown. Changing the page asks the current page to let go
// (OnKillActive, which exchanges its data and may refuse) and activates the
// new one (OnSetActive). Apply (and OK) lets the active page go and calls
// OnApply of every created page; Apply is enabled while a page is modified.

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tab_ctrl.h"

namespace ui {

class PropertySheet;

class PropertyPage : public Dialog {
public:
    explicit PropertyPage(int templateId, const std::string& caption = "");
    const char* GetRuntimeClassName() const override { return "CPropertyPage"; }
    const std::string& GetCaption() const { return caption_; }
    void SetModified(bool modified = true);
    bool IsModified() const { return modified_; }
    PropertySheet* GetSheet() const { return sheet_; }

    virtual bool OnSetActive() { return true; }
    virtual bool OnKillActive() { return UpdateData(true); }
    // Applies the page's values; the page is no longer modified afterwards.
    virtual bool OnApply() { return true; }
    // Pages do not end on OK or Cancel; the sheet does.
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class PropertySheet;
    std::string caption_;
    bool modified_ = false;
    PropertySheet* sheet_ = nullptr;
};

class PropertySheet : public Dialog {
public:
    static constexpr int kTabId = 0x3020;

    explicit PropertySheet(const std::string& caption, Window* parent = nullptr,
                           Size clientSize = {300, 240});
    const char* GetRuntimeClassName() const override { return "CPropertySheet"; }

    void AddPage(PropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage* GetPage(int i) const { return pages_.at(static_cast<std::size_t>(i)); }
    int GetActiveIndex() const { return active_; }
    PropertyPage* GetActivePage() const { return active_ >= 0 ? GetPage(active_) : nullptr; }
    // False when the current page refuses to let go.
    bool SetActivePage(int index);
    // Apply button: true when every page applied.
    bool Apply();
    void PageChanged();

    bool Create(int templateId, Window* parent = nullptr) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    bool ActivatePage(int index, bool askCurrent);

    std::string caption_;
    Size clientSize_;
    std::vector<PropertyPage*> pages_;
    int active_ = -1;
};

}  // namespace ui
