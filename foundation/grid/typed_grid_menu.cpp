// Typed grid: the context menu with the variables of formula cells.
#include <map>

#include "foundation/expr/variable_table.h"
#include "foundation/grid/typed_grid_ctrl.h"

// Entries are appended without a check for duplicates. OnRButtonUp reads a menu result of 0 as
// "nothing chosen", so an entry with id 0 would have no effect.
void CTypedGridCtrl::AddContextMenuItem(int firstRow, int firstCol, int lastRow, int lastCol,
                                        const std::string& text, int id, bool checked) {
    CCellMenuEntry e;
    e.firstRow = firstRow;
    e.firstCol = firstCol;
    e.lastRow = lastRow;
    e.lastCol = lastCol;
    e.text = text;
    e.id = id;
    e.checked = checked ? 1 : 0;
    menuEntries_.push_back(e);
}

// Builds the menu for the clicked cell from the matching entries and, on a formula cell, the
// variables of its formula. A chosen variable is put into the formula here; another choice goes to
// OnContextMenuCommand.
void CTypedGridCtrl::OnRButtonUp(unsigned flags, ui::Point p) {
    const CCellID cell = GetCellFromPt(p);
    if (!IsValid(cell)) return;
    const int row = cell.row, col = cell.col;

    CPopupMenuTree tree;
    int highestId = 0;
    int added = 0;
    for (const CCellMenuEntry& e : menuEntries_) {
        if (!e.Contains(row, col)) continue;
        tree.AddItem(e.text, e.id, e.text.find("Separator") != std::string::npos, e.checked != 0);
        highestId = std::max(highestId, e.id);
        ++added;
    }
    std::map<int, std::string> variableIds;
    const CCellTypeInfo* rec = Record(row, col);
    if (rec && rec->type == GRIDCELL_FORMULA && rec->formula) {
        std::vector<std::string> lines, names;
        if (CVariableTable* table = rec->formula->GetVariableTable()) table->GetVariableList(lines, names);
        for (std::size_t i = 0; i < lines.size() && i < names.size(); ++i) {
            if (i == 0 && added > 0) tree.AddItem("Seperator1", -1, true, false);
            // Variable ids start above the highest id among the entries shown, so the two cannot
            // clash: with 12 as the highest, the third variable gets 15.
            int id = highestId + static_cast<int>(i) + 1;
            tree.AddItem(lines[i], id, false, false);
            variableIds[id] = names[i];
            ++added;
        }
    }
    if (added == 0) return;

    const ui::Point screen = ClientToScreen(p);
    HighlightRow(row);
    Redraw(true);
    const int chosen = tree.TrackMenu(screen.x, screen.y, this);
    if (chosen == 0) return;

    // variableIds holds copies of the names, so the lookup does not depend on `rec` or the table,
    // which may have changed while the menu was open.
    if (auto it = variableIds.find(chosen); it != variableIds.end()) {
        // What the user typed so far in an open editor is the expression to
        // extend; closing the editor first would read "2*" as the number 2.
        std::string text;
        bool fromEditor = false;
        if (CInPlaceEdit* edit = GetInPlaceEdit();
            edit && edit->GetRow() == row && edit->GetColumn() == col) {
            text = edit->GetWindowText();
            fromEditor = true;
        }
        if (CGridCellBase* c = GetCell(row, col); c && c->IsEditing()) EndEditing();
        // Ending the edit can run hooks, so the record is looked up again instead of using `rec`
        // from before the menu.
        if (!RecordOf(row, col, {GRIDCELL_FORMULA})) return;  // a hook changed the grid meanwhile
        CFormulaValue value = GetCellFormula(row, col);
        if (!fromEditor) text = value.GetText();
        const std::string& name = it->second;
        // A name is appended only after an opening bracket or an operator: "2*" and "b" give
        // "2*b", whereas "2" is replaced by "b". A blank after the operator also leads to
        // replacement.
        if (!text.empty() && std::string_view("(*+-/").find(text.back()) != std::string_view::npos)
            text += name;
        else
            text = name;
        value.SetText(text);
        SetCellFormula(row, col, value);
        OnCellEdited(row, col, GRIDCELL_FORMULA);
        if (CGridCellBase* c = GetCell(row, col); c && !c->IsEditing())
            OnEditCell(row, col, {-1, -1}, ui::VK_LBUTTON);
        return;
    }
    // The flag is set while the base class handles the click, then put back to its former value
    // rather than to false, so a click already in progress keeps its mark.
    bool saved = clickInProgress_;
    clickInProgress_ = true;
    CGridCtrl::OnRButtonUp(flags, p);
    clickInProgress_ = saved;
    OnContextMenuCommand(row, col, chosen);
}
