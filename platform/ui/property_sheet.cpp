/*
 * Runs a tabbed dialog whose pages are dialogs themselves, created when first shown. A tab click
 * asks the current page in TabChanging and switches in TabChanged, while SetActivePage asks and
 * switches in one call; both paths meet in ActivatePage. A page's SetModified reaches back to the
 * sheet, which enables the apply button while some page is modified. That button and OK share
 * Apply.
 */
#include "platform/ui/property_sheet.h"

namespace ui {

PropertyPage::PropertyPage(int templateId, const std::string& caption)
    : Dialog(templateId), caption_(caption) {}

void PropertyPage::SetModified(bool modified) {
    // Set before the call below, because PageChanged reads the flag back from every page.
    modified_ = modified;
    if (sheet_) sheet_->PageChanged();
}

PropertySheet::PropertySheet(const std::string& caption, Window* parent, Size clientSize)
    : Dialog(0, parent), caption_(caption), clientSize_(clientSize) {}

// Works before and after the sheet is created: without a tab control the page is only listed and
// OnInitDialog adds its tab later.
void PropertySheet::AddPage(PropertyPage* page) {
    page->sheet_ = this;
    pages_.push_back(page);
    if (auto* tab = GetControl<TabCtrl>(kTabId)) tab->InsertItem(tab->GetItemCount(), page->GetCaption());
}

bool PropertySheet::Create(int, Window* parent) {
    DialogTemplate t;
    t.caption = caption_;
    t.clientSize = clientSize_;
    int w = clientSize_.cx, h = clientSize_.cy;
    // Positions hang on the right and bottom edges. For a 400 by 300 client area the tab control
    // spans (6,6) to (394,264) and OK spans (160,270) to (235,293); the buttons are 75 wide with
    // gaps of 5.
    t.controls = {
        {ControlKind::TabCtrl, kTabId, "", {6, 6, w - 6, h - 36}, WS_VISIBLE | WS_TABSTOP},
        {ControlKind::Button,
         IDOK,
         "OK",
         {w - 240, h - 30, w - 165, h - 7},
         WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {ControlKind::Button,
         IDCANCEL,
         "Abbrechen",
         {w - 160, h - 30, w - 85, h - 7},
         WS_VISIBLE | WS_TABSTOP},
        {ControlKind::Button,
         ID_APPLY_NOW,
         "Übernehmen",
         {w - 80, h - 30, w - 5, h - 7},
         WS_VISIBLE | WS_TABSTOP | WS_DISABLED},
    };
    // Forgets the page of an earlier run; otherwise SetActivePage(0) in OnInitDialog could take
    // page 0 as already active and return without showing it.
    active_ = -1;
    return CreateIndirect(t, parent);
}

bool PropertySheet::OnInitDialog() {
    auto* tab = GetControl<TabCtrl>(kTabId);
    for (PropertyPage* p : pages_) tab->InsertItem(tab->GetItemCount(), p->GetCaption());
    On(kTabId, EventType::TabChanging, [this](Event& e) {
        // A page that refuses to leave is reported to the tab control through the event's result.
        if (PropertyPage* p = GetActivePage(); p && !p->OnKillActive()) e.result = 1;
    });
    // The current page already agreed to leave in TabChanging.
    On(kTabId, EventType::TabChanged, [this](Event& e) { ActivatePage(e.index, false); });
    On(ID_APPLY_NOW, EventType::Click, [this](Event&) { Apply(); });
    if (!pages_.empty()) SetActivePage(0);
    return true;
}

bool PropertySheet::SetActivePage(int index) {
    return ActivatePage(index, true);
}

bool PropertySheet::ActivatePage(int index, bool askCurrent) {
    if (index < 0 || index >= GetPageCount()) return false;
    // Choosing the active page again succeeds without calling OnKillActive or OnSetActive.
    if (active_ == index) return true;
    if (PropertyPage* cur = GetActivePage()) {
        if (askCurrent && !cur->OnKillActive()) return false;
        cur->ShowWindow(false);
    }
    PropertyPage* p = GetPage(index);
    if (!p->IsWindow()) {
        auto* tab = GetControl<TabCtrl>(kTabId);
        if (!p->Create(p->TemplateId(), this)) return false;
        Rect d = tab->GetDisplayRect();
        Rect tr = tab->GetRect();
        // The display area is shifted by the tab control's own corner to get a position within the
        // sheet.
        p->MoveWindow(d.Offset(tr.left, tr.top));
    }
    p->ShowWindow(true);
    active_ = index;
    if (auto* tab = GetControl<TabCtrl>(kTabId)) tab->SetCurSel(index);
    p->OnSetActive();
    return true;
}

void PropertySheet::PageChanged() {
    bool any = false;
    for (PropertyPage* p : pages_) any = any || p->IsModified();
    if (Window* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(any);
}

bool PropertySheet::Apply() {
    // The visible page must accept its input before any page is applied.
    if (PropertyPage* cur = GetActivePage(); cur && !cur->OnKillActive()) return false;
    for (PropertyPage* p : pages_) {
        // A page that was never shown has no window, so there is no input to apply.
        if (!p->IsWindow()) continue;
        // A refusal stops the loop: earlier pages are already applied and unmarked, later ones
        // have not been asked.
        if (!p->OnApply()) return false;
        p->modified_ = false;
    }
    PageChanged();
    return true;
}

void PropertySheet::OnOK() {
    // If a page refuses, the sheet stays open; in a modal run ModalRunner then ends it with
    // Cancel.
    if (Apply()) EndDialog(IDOK);
}

// Asks no page and undoes nothing that the apply button has already applied.
void PropertySheet::OnCancel() {
    EndDialog(IDCANCEL);
}

}  // namespace ui
