/*
 * Translates between stable page ids and the tab indexes of the control, and funnels tab selection
 * through one method that ends in the change hook. The id lookups scan the entry list linearly,
 * and the first match wins.
 */
#include "foundation/controls/main_dlg_base.h"

#include "foundation/controls/string_utils.h"

int CVomoTabCtrl::SetCurSelById(int pageId) {
    const Entry* target = nullptr;
    for (const Entry& e : entries)
        if (e.pageId == pageId) {
            target = &e;
            break;
        }
    if (!target) return -1;
    // SetCurSel hands back the former tab index, which the loop below turns into a page id.
    int previousTab = SetCurSel(target->tabIndex);
    for (const Entry& e : entries)
        if (e.tabIndex == previousTab) return e.pageId;
    return -1;
}

int CVomoTabCtrl::GetCurSelId() const {
    int cur = GetCurSel();
    if (cur < 0) return -1;
    for (const Entry& e : entries)
        if (e.tabIndex == cur) return e.pageId;
    return -1;
}

bool CMainDlgBase::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    ui::Rect r = GetWindowRect();
    initialWidth = r.Width();
    initialHeight = r.Height();
    return false;
}

void CMainDlgBase::SelectTab(int n, ui::TabCtrl* tab) {
    if (!tab) return;
    auto* vomo = dynamic_cast<CVomoTabCtrl*>(tab);
    if (vomo && IsKindOfByName(tab, "CVomoTabCtrl")) {
        // Page 0 is exempt from the early return, so selecting it again still reaches
        // OnTabChanged.
        if (vomo->GetCurSelId() == n && n != 0) return;
        vomo->SetCurSelById(n);
    } else {
        if (tab->GetCurSel() == n && n != 0) return;
        tab->SetCurSel(n);
    }
    OnTabChanged();
}
