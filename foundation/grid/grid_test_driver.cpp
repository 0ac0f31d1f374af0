#include "foundation/grid/grid_test_driver.h"

#include "foundation/grid/grid_cell_check.h"
#include "platform/gridkit/in_place_edit.h"

namespace gridtest {

namespace {

bool EndEdit(CTypedGridCtrl& grid, int endKey) {
    if (!grid.IsEditing()) return false;
    if (endKey == 0) {
        grid.SetFocus();
        return true;
    }
    return PressKeyInEditor(grid, endKey);
}

ui::PopupMenu RightClickAndChoose(CTypedGridCtrl& grid, int row, int col) {
    ui::MenuService& menus = ui::MenuService::instance();
    const std::size_t shownBefore = menus.History().size();
    ui::Window* editor = grid.GetInPlaceEditor();
    bool onEditor = false;
    if (CInPlaceEdit* e = grid.GetInPlaceEdit()) onEditor = e->GetRow() == row && e->GetColumn() == col;
    if (CInPlaceList* l = grid.GetInPlaceList()) onEditor = l->GetRow() == row && l->GetColumn() == col;
    if (onEditor)
        editor->SendRButtonUp({2, 2});
    else
        grid.SendRButtonUp(CellCentre(grid, row, col));
    if (menus.History().size() > shownBefore) return menus.History().back().menu;
    menus.Clear();
    return {};
}

}  // namespace

ui::Point CellCentre(const CGridCtrl& grid, int row, int col) {
    ui::Rect r;
    if (!grid.GetCellRect(row, col, r)) return {-1, -1};
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool PressKeyInEditor(CTypedGridCtrl& grid, int key, ui::Modifiers mods) {
    ui::Window* editor = grid.GetInPlaceEditor();
    if (!editor) return false;
    if (key == ui::VK_TAB || key == ui::VK_RETURN || key == ui::VK_ESCAPE)
        editor->SendChar(key);
    else
        editor->SendKeyDown(key, mods);
    return true;
}

bool EditCell(CTypedGridCtrl& grid, int row, int col, const std::string& text, int endKey) {
    grid.Click(CellCentre(grid, row, col));
    if (CInPlaceEdit* edit = grid.GetInPlaceEdit(); edit && edit->GetRow() == row && edit->GetColumn() == col)
        edit->TypeText(text);
    else if (CInPlaceList* list = grid.GetInPlaceList();
             list && list->GetRow() == row && list->GetColumn() == col)
        list->TypeText(text);
    else
        return false;
    return EndEdit(grid, endKey);
}

bool ToggleCheck(CTypedGridCtrl& grid, int row, int col) {
    auto* cell = dynamic_cast<CGridCellCheck*>(grid.GetCell(row, col));
    ui::Rect r;
    if (!cell || !grid.GetCellRect(row, col, r)) return false;
    ui::Rect box = cell->GetCheckPlacement(r);
    grid.Click({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    return true;
}

bool CloseComboWithItem(CTypedGridCtrl& grid, int row, int col, int index, int endKey) {
    grid.GotoCell(row, col);
    grid.OnEditCell(row, col, {-1, -1}, ui::VK_LBUTTON);
    CInPlaceList* list = grid.GetInPlaceList();
    if (!list || list->GetRow() != row || list->GetColumn() != col) return false;
    list->ShowDropDown(true);
    list->SelectByUser(index);
    list->ShowDropDown(false);
    EndEdit(grid, endKey);
    return true;
}

void ClickCellButton(CTypedGridCtrl& grid, int row, int col) {
    grid.Click(CellCentre(grid, row, col));
}

void PressKeyInCell(CTypedGridCtrl& grid, int row, int col, int key, ui::Modifiers mods) {
    grid.GotoCell(row, col);
    grid.SendKeyDown(key, mods);
}

ui::PopupMenu ChooseContextCommand(CTypedGridCtrl& grid, int row, int col, int id) {
    ui::MenuService::instance().QueueChoice(id);
    return RightClickAndChoose(grid, row, col);
}

ui::PopupMenu ChooseContextCommand(CTypedGridCtrl& grid, int row, int col, const std::string& path) {
    ui::MenuService::instance().QueueChoice(path);
    return RightClickAndChoose(grid, row, col);
}

}  // namespace gridtest
