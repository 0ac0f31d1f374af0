/*
 * Reports clicks in the check zone to the owner.
 */
#include "foundation/controls/ausgabe_tree_ctrl.h"

void CAusgabeTreeCtrl::OnLButtonDown(unsigned flags, ui::Point point) {
    // Default processing first: it toggles the check state.
    ui::TreeCtrl::OnLButtonDown(flags, point);
    ui::HTREEITEM item = HitTest(point);
    if (!item) return;
    ui::Rect text;
    if (!GetItemRect(item, text, true)) return;
    // Both bounds are exclusive: with text.left = 40, x from 24 to 39 counts.
    if (text.left - kCheckZone < point.x && point.x < text.left && owner) owner->OnItemChecked(&item);
}
