#include "platform/gridkit/in_place_edit.h"

#include "platform/gridkit/grid_ctrl.h"

CInPlaceEdit::CInPlaceEdit(CGridCtrl* grid, int row, int col, const std::string& original, bool exitOnArrows)
    : grid_(grid), row_(row), col_(col), original_(original), exitOnArrows_(exitOnArrows) {}

void CInPlaceEdit::EndEdit(int key) {
    if (ended_) return;
    lastKey_ = key;
    if (HasFocus())
        grid_->SetFocus();  // losing the focus ends the edit
    else
        OnKillFocus(grid_);
}

void CInPlaceEdit::OnKeyDown(int key, ui::Modifiers mods) {
    switch (key) {
        case ui::VK_UP:
        case ui::VK_DOWN:
            EndEdit(key);
            return;
        case ui::VK_LEFT:
        case ui::VK_RIGHT:
        case ui::VK_PRIOR:
        case ui::VK_NEXT:
            if (mods.ctrl || exitOnArrows_) {
                EndEdit(key);
                return;
            }
            break;
        default:
            break;
    }
    ui::Edit::OnKeyDown(key, mods);
}

void CInPlaceEdit::OnChar(int ch) {
    if (ch == ui::VK_TAB || ch == ui::VK_RETURN) {
        EndEdit(ch);
        return;
    }
    if (ch == ui::VK_ESCAPE) {
        ui::Window::SetWindowText(original_);
        EndEdit(ch);
        return;
    }
    ui::Edit::OnChar(ch);
}

void CInPlaceEdit::OnKillFocus(ui::Window* newFocus) {
    ui::Edit::OnKillFocus(newFocus);
    if (ended_) return;
    ended_ = true;
    grid_->InPlaceEditEnded(row_, col_, GetWindowText(), lastKey_);
}

void CInPlaceEdit::OnRButtonUp(unsigned flags, ui::Point p) {
    ui::Point g = grid_->ScreenToClient(ClientToScreen(p));
    grid_->OnRButtonUp(flags, g);
}

CInPlaceList::CInPlaceList(CGridCtrl* grid, int row, int col, const std::string& original)
    : grid_(grid), row_(row), col_(col), original_(original) {}

void CInPlaceList::EndEdit(int key) {
    if (ended_) return;
    lastKey_ = key;
    if (HasFocus())
        grid_->SetFocus();
    else
        OnKillFocus(grid_);
}

void CInPlaceList::OnChar(int ch) {
    switch (ch) {
        case ui::VK_ESCAPE: {
            int i = FindStringExact(-1, original_);
            if (i >= 0 && GetLBText(i) == original_)
                SetCurSel(i);
            else
                ui::Window::SetWindowText(original_);
            EndEdit(ui::VK_ESCAPE);
            return;
        }
        case ui::VK_TAB:
            EndEdit(ui::VK_RETURN);
            return;
        case ui::VK_RETURN:
            EndEdit(ui::VK_RETURN);
            return;
        default:
            ui::ComboBox::OnChar(ch);
    }
}

void CInPlaceList::OnKeyDown(int key, ui::Modifiers mods) {
    // Arrows move within the list while it is open, and end the edit otherwise.
    if (!GetDroppedState() &&
        (key == ui::VK_UP || key == ui::VK_DOWN || key == ui::VK_PRIOR || key == ui::VK_NEXT)) {
        EndEdit(key);
        return;
    }
    ui::ComboBox::OnKeyDown(key, mods);
}

void CInPlaceList::OnKillFocus(ui::Window* newFocus) {
    ui::ComboBox::OnKillFocus(newFocus);
    if (ended_) return;
    ended_ = true;
    grid_->InPlaceEditEnded(row_, col_, GetWindowText(), lastKey_);
}

void CInPlaceList::OnRButtonUp(unsigned flags, ui::Point p) {
    ui::Point g = grid_->ScreenToClient(ClientToScreen(p));
    grid_->OnRButtonUp(flags, g);
}

bool CInPlaceList::Reflect(ui::Event& e) {
    if (e.type == ui::EventType::CloseUp && !ended_) {
        int sel = GetCurSel();
        if (sel >= 0 && ui::IsWindow(grid_)) grid_->InPlaceListClosed(row_, col_, sel);
    }
    return true;  // the list's notifications stay with the grid
}
