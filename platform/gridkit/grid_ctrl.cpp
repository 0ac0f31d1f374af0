/*
 * Keeps a grid's cells, sizes, focus, selection and scroll position, and turns window input into
 * changes of them. The mouse finds its cell through GetCellFromPt and keys go through
 * HandleKeyDown; both move the focus by OnSelecting and then SetFocusCell, and open an editor by
 * OnEditCell. An editor that ends comes back through InPlaceEditEnded, which retires it, and
 * OnEndInPlaceEdit, which stores the text and may move on to another cell. Fixed, focused and
 * selected are also flags in each cell's state, so they have to change together with the grid's
 * own members. Resizing ends an open edit first and resets a focus or scroll position that falls
 * outside.
 */
#include "platform/gridkit/grid_ctrl.h"

#include <algorithm>

#include "platform/ui/clipboard.h"

namespace {

// Returns one piece more than there are separators, so the result is never empty: "a,b," split at
// ',' gives "a", "b" and "", and an empty text gives one empty piece.
std::vector<std::string> SplitLines(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t p = text.find(sep, start);
        out.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

}  // namespace

// The columns come first so that SetRowCount can fill each new row at full width, and the fixed
// counts come last because their setters refuse more than the grid holds. Virtual calls made
// during construction stop at this class, so the cells created here come from
// CGridCtrl::CreateCell even when a derived grid overrides it.
CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols) {
    for (int i = 0; i < 4; ++i) {
        defaults_[i] = std::make_unique<CGridCell>();
        defaults_[i]->SetGrid(this);
    }
    SetColumnCount(cols);
    SetRowCount(rows);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
}

// The reset runs in the destructor's body, where all the grid's members are still alive for such a
// call. By then reset has already made editor_ null, so IsEditing is false during the call.
CGridCtrl::~CGridCtrl() {
    // Editors call back into the grid when they lose their window.
    if (editor_) editor_.reset();
}

bool CGridCtrl::Create(const ui::Rect& rect, ui::Window* parent, int id, unsigned style) {
    return CreateWindow(parent, id, "", rect, style);
}

// The editor is retired, not deleted, so the object outlives the window teardown while IsEditing
// already turns false.
void CGridCtrl::OnDestroy() {
    if (editor_) retired_.push_back(std::move(editor_));
}

std::unique_ptr<CGridCellBase> CGridCtrl::CreateCell(int, int) {
    return std::make_unique<CGridCell>();
}

// Cells should be created through here, not by CreateCell alone, because an override of CreateCell
// need not set the grid or the coordinates.
std::unique_ptr<CGridCellBase> CGridCtrl::NewCell(int row, int col) {
    auto cell = CreateCell(row, col);
    cell->SetGrid(this);
    cell->SetCoords(row, col);
    return cell;
}

bool CGridCtrl::SetRowCount(int rows) {
    if (rows < 0) return false;
    // The edit has to end while its row still exists, or its text would have no cell to go to.
    if (IsEditing()) EndEditing();
    int old = GetRowCount();
    cells_.resize(static_cast<std::size_t>(rows));
    rowHeights_.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
    // Only rows past the old count get new cells; remaining rows keep theirs. Going from 3 to 5
    // rows with 2 columns creates four cells, and shrinking skips the loop.
    for (int r = old; r < rows; ++r) {
        auto& row = cells_[static_cast<std::size_t>(r)];
        for (int c = 0; c < cols_; ++c) row.push_back(NewCell(r, c));
    }
    if (fixedRows_ > rows) fixedRows_ = rows;
    // The focus is dropped directly, without SetFocusCell, so the parent gets no SelChange for it.
    if (focus_.row >= rows) focus_ = {};
    if (topRow_ >= rows) topRow_ = 0;
    ApplyFixedStates();
    Invalidate();
    return true;
}

bool CGridCtrl::SetColumnCount(int cols) {
    if (cols < 0) return false;
    // Ends the edit before cols_ changes, because GetCell checks against cols_ and would no longer
    // find a cell in a dropped column.
    if (IsEditing()) EndEditing();
    int old = cols_;
    cols_ = cols;
    colWidths_.resize(static_cast<std::size_t>(cols), kDefaultColumnWidth);
    colSamples_.resize(static_cast<std::size_t>(cols));
    for (int r = 0; r < GetRowCount(); ++r) {
        auto& row = cells_[static_cast<std::size_t>(r)];
        // The resize can only shorten a row, so it never leaves null cells behind. From 5 to 3
        // columns it cuts to 3 and the loop below does nothing; from 3 to 5 it changes nothing and
        // the loop appends columns 3 and 4.
        row.resize(static_cast<std::size_t>(std::min(old, cols)));
        for (int c = old; c < cols; ++c) row.push_back(NewCell(r, c));
    }
    if (fixedCols_ > cols) fixedCols_ = cols;
    if (focus_.col >= cols) focus_ = {};
    if (leftCol_ >= cols) leftCol_ = 0;
    ApplyFixedStates();
    Invalidate();
    return true;
}

// Accepts 0 up to the full row count, so a grid may consist of fixed rows only. A refused value
// leaves the old count in place.
bool CGridCtrl::SetFixedRowCount(int rows) {
    if (rows < 0 || rows > GetRowCount()) return false;
    fixedRows_ = rows;
    ApplyFixedStates();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int cols) {
    if (cols < 0 || cols > cols_) return false;
    fixedCols_ = cols;
    ApplyFixedStates();
    return true;
}

// Rebuilds the three fixed flags of every cell from the counts and leaves the other state bits
// alone. With one fixed row and one fixed column, cell (0,0) gets all three flags, (0,2) gets
// GVIS_FIXED and GVIS_FIXEDROW, and (2,2) gets none. Must run after any change to the counts or to
// the set of cells.
void CGridCtrl::ApplyFixedStates() {
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < cols_; ++c) {
            CGridCellBase* cell = GetCell(r, c);
            unsigned s = cell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);
            if (r < fixedRows_) s |= GVIS_FIXED | GVIS_FIXEDROW;
            if (c < fixedCols_) s |= GVIS_FIXED | GVIS_FIXEDCOL;
            cell->SetState(s);
        }
}

// An index outside the grid counts as height 0, which makes IsCellVisible false for such a row
// without a separate check.
int CGridCtrl::GetRowHeight(int row) const {
    return row >= 0 && row < GetRowCount() ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

bool CGridCtrl::SetRowHeight(int row, int height) {
    if (row < 0 || row >= GetRowCount() || height < 0) return false;
    rowHeights_[static_cast<std::size_t>(row)] = height;
    return true;
}

int CGridCtrl::GetColumnWidth(int col) const {
    return col >= 0 && col < cols_ ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

bool CGridCtrl::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= cols_ || width < 0) return false;
    colWidths_[static_cast<std::size_t>(col)] = width;
    return true;
}

void CGridCtrl::SetColumnSamples(int col, std::vector<std::string> texts, bool twoLines) {
    if (col < 0 || col >= cols_) return;
    colSamples_[static_cast<std::size_t>(col)] = {std::move(texts), twoLines};
}

// A column outside the grid yields a shared empty object, so the reference is valid in both cases.
// One to a real column must not be held across SetColumnCount, which may move the elements.
const CGridCtrl::ColumnSamples& CGridCtrl::GetColumnSamples(int col) const {
    static const ColumnSamples kKeine;
    return col >= 0 && col < cols_ ? colSamples_[static_cast<std::size_t>(col)] : kKeine;
}

int CGridCtrl::GetFixedRowHeight() const {
    int h = 0;
    for (int r = 0; r < fixedRows_; ++r) h += GetRowHeight(r);
    return h;
}

int CGridCtrl::GetFixedColumnWidth() const {
    int w = 0;
    for (int c = 0; c < fixedCols_; ++c) w += GetColumnWidth(c);
    return w;
}

int CGridCtrl::GetVirtualWidth() const {
    int w = 0;
    for (int c = 0; c < cols_; ++c) w += GetColumnWidth(c);
    return w;
}

int CGridCtrl::GetVirtualHeight() const {
    int h = 0;
    for (int r = 0; r < GetRowCount(); ++r) h += GetRowHeight(r);
    return h;
}

// Hidden columns at the right end are passed over. With a client width of 400 and widths 64, 64,
// 64 and 0, the total is 192, so column 2 grows by 208 to 272.
void CGridCtrl::ExpandLastColumn() {
    int last = -1;
    for (int c = cols_ - 1; c >= 0; --c)
        if (GetColumnWidth(c) > 0) {
            last = c;
            break;
        }
    // Covers both a grid without a shown column (-1) and one where column 0 is the only one shown.
    if (last <= 0) return;
    int diff = GetClientRect().Width() - GetVirtualWidth();
    if (diff > 0) SetColumnWidth(last, GetColumnWidth(last) + diff);
}

// Returns null outside the grid, which the item getters and setters and the focus code rely on.
// The grid keeps ownership; the pointer dies when the cell is replaced or its row or column is
// removed.
CGridCellBase* CGridCtrl::GetCell(int row, int col) const {
    if (!IsValid(row, col)) return nullptr;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].get();
}

// The two flags form an index: 0 for data, 1 for a fixed row, 2 for a fixed column and 3 for both.
CGridCellBase* CGridCtrl::GetDefaultCell(bool fixedRow, bool fixedCol) const {
    return defaults_[(fixedRow ? 1 : 0) + (fixedCol ? 2 : 0)].get();
}

bool CGridCtrl::SetCellType(int row, int col, std::unique_ptr<CGridCellBase> cell) {
    if (!IsValid(row, col) || !cell) return false;
    auto& slot = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (focus_ == CCellID(row, col) && IsEditing()) EndEditing();
    cell->SetGrid(this);
    cell->SetCoords(row, col);
    // The attributes must be copied before the assignment below, which destroys the old cell.
    // Pointers obtained earlier from GetCell for this place are invalid afterwards.
    cell->CopyAttributesFrom(*slot);
    slot = std::move(cell);
    return true;
}

// An invalid position has no cell and so counts as not editable; OnEditPaste uses this to drop
// text that runs past the edge.
bool CGridCtrl::IsCellEditable(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell && editable_ && !IsCellFixed(row, col) && !cell->IsReadOnly();
}

// Expands to the whole body of a setter and expects parameters called row and col. Name is not
// used in the expansion. The setters do not repaint, so a caller that needs the change shown has
// to call Invalidate.
#define CELL_SETTER(Name, Call)                  \
    {                                            \
        CGridCellBase* cell = GetCell(row, col); \
        if (!cell) return false;                 \
        cell->Call;                              \
        return true;                             \
    }

bool CGridCtrl::SetItemText(int row, int col, const std::string& text)
    CELL_SETTER(Text, SetText(text)) std::string CGridCtrl::GetItemText(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetText() : "";
}
// Hands the whole state word to the cell. To change one flag, combine it with GetItemState first,
// as the grid's own code does with GetState, or the fixed, focused and selected flags may be lost.
bool CGridCtrl::SetItemState(int row, int col, unsigned state)
    CELL_SETTER(State, SetState(state)) unsigned CGridCtrl::GetItemState(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetState() : 0;
}
bool CGridCtrl::SetItemFormat(int row, int col, unsigned format)
    CELL_SETTER(Format, SetFormat(format)) unsigned CGridCtrl::GetItemFormat(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetFormat() : 0;
}
bool CGridCtrl::SetItemBkColour(int row, int col, ui::Colour c)
    CELL_SETTER(Bk, SetBackClr(c)) ui::Colour CGridCtrl::GetItemBkColour(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetBackClr() : ui::kDefaultColour;
}
bool CGridCtrl::SetItemFgColour(int row, int col, ui::Colour c)
    CELL_SETTER(Fg, SetTextClr(c)) ui::Colour CGridCtrl::GetItemFgColour(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextClr() : ui::kDefaultColour;
}
bool CGridCtrl::SetItemFont(int row, int col, ui::FontPtr font)
    CELL_SETTER(Font, SetFont(std::move(font))) ui::FontPtr CGridCtrl::GetItemFont(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetFont() : nullptr;
}
bool CGridCtrl::SetItemData(int row, int col, std::uintptr_t data)
    CELL_SETTER(Data, SetData(data)) std::uintptr_t CGridCtrl::GetItemData(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetData() : 0;
}

#undef CELL_SETTER

void CGridCtrl::EnableSelection(bool on) {
    selectable_ = on;
    // selectable_ is already false here, so SetSelectedRange clears the flag on every cell and
    // stores an empty range.
    if (!on) ClearSelection();
}

// Setting the same cell again does nothing and notifies nobody. A position outside the grid clears
// the focus, and SelChange then carries row and column -1.
void CGridCtrl::SetFocusCell(int row, int col) {
    CCellID next{row, col};
    if (next == focus_) return;
    if (CGridCellBase* old = GetCell(focus_.row, focus_.col)) old->SetState(old->GetState() & ~GVIS_FOCUSED);
    focus_ = IsValid(next) ? next : CCellID{};
    if (CGridCellBase* now = GetCell(focus_.row, focus_.col)) now->SetState(now->GetState() | GVIS_FOCUSED);
    Invalidate();
    // Sent last, so that a parent asking for the focus cell in its handler gets the new one.
    NotifyCell(ui::EventType::SelChange, focus_.row, focus_.col);
}

// Fixed rows and columns do not scroll, so each direction is handled only if the target lies in
// the scrolling part. For example, with a client height of 100, rows of 19, one fixed row and
// topRow_ 1, row 6 ends at 133; topRow_ 2 gives 114 and 3 gives 95, which fits.
bool CGridCtrl::EnsureVisible(int row, int col) {
    if (!IsValid(row, col)) return false;
    ui::Rect client = GetClientRect();
    if (row >= fixedRows_) {
        // A scroll position still in the fixed rows shows the data from the
        // first data row on; scroll only as far as the target needs.
        topRow_ = std::max(topRow_, fixedRows_);
        if (row < topRow_) topRow_ = row;
        // Scroll down until the row's bottom fits.
        auto bottomOf = [&](int r) {
            int y = GetFixedRowHeight();
            for (int i = topRow_; i <= r; ++i) y += GetRowHeight(i);
            return y;
        };
        while (topRow_ < row && bottomOf(row) > client.Height()) ++topRow_;
    }
    if (col >= fixedCols_) {
        leftCol_ = std::max(leftCol_, fixedCols_);
        if (col < leftCol_) leftCol_ = col;
        auto rightOf = [&](int c) {
            int x = GetFixedColumnWidth();
            for (int i = leftCol_; i <= c; ++i) x += GetColumnWidth(i);
            return x;
        };
        while (leftCol_ < col && rightOf(col) > client.Width()) ++leftCol_;
    }
    return true;
}

// Walks the entire grid, because cells of the previous range have to lose their flag as well.
// While selection is disabled any range acts as an empty one.
void CGridCtrl::SetSelectedRange(const CCellRange& r) {
    for (int row = 0; row < GetRowCount(); ++row)
        for (int col = 0; col < cols_; ++col) {
            CGridCellBase* cell = GetCell(row, col);
            bool sel = selectable_ && r.InRange(row, col);
            cell->SetState(sel ? cell->GetState() | GVIS_SELECTED : cell->GetState() & ~GVIS_SELECTED);
        }
    selection_ = selectable_ ? r : CCellRange{};
    Invalidate();
}

void CGridCtrl::SelectAllCells() {
    if (!selectable_) return;
    // Fixed cells are left out. In a grid without data rows the range ends before it begins, so it
    // is invalid and selects nothing.
    SetSelectedRange({fixedRows_, fixedCols_, GetRowCount() - 1, cols_ - 1});
}

// Leaves `found` untouched when it returns false; HandleKeyDown depends on that to keep the focus
// where it is. A start cell that is the only match does not count as found.
bool CGridCtrl::FindNextCell(const CCellID& start, int rowStep, int colStep, bool tabStopsOnly,
                             CCellID& found) const {
    int rows = GetRowCount();
    int firstRow = fixedRows_, firstCol = fixedCols_;
    if (rows <= firstRow || cols_ <= firstCol || (rowStep == 0 && colStep == 0)) return false;
    long dataCells = static_cast<long>(rows - firstRow) * (cols_ - firstCol);
    int r = start.row, c = start.col;
    // The count bounds the walk when it can never meet the start again, as from a fixed cell,
    // which the wrapping steps over.
    for (long n = 0; n <= dataCells; ++n) {
        r += rowStep;
        c += colStep;
        // A column overflow carries into the row before the row is wrapped, so the order of these
        // tests matters. With 4 by 4 cells, one fixed row and one fixed column, stepping right
        // from (3,3) gives column 1 and row 4, which wraps to (1,1); stepping left from (1,1) ends
        // at (3,3).
        if (c >= cols_) c = firstCol, ++r;
        if (r >= rows) r = firstRow;
        if (c < firstCol) c = cols_ - 1, --r;
        if (r < firstRow) r = rows - 1;
        if (r == start.row && c == start.col) return false;
        if (!IsCellVisible(r, c)) continue;
        if (!tabStopsOnly || GetCell(r, c)->IsTabStop()) {
            found = {r, c};
            return true;
        }
    }
    return false;
}

// Fails for cells scrolled off to the left or the top, yet still gives a rectangle for those past
// the right or bottom edge. With a fixed column of 64, leftCol_ 3 and all widths 64, column 4
// starts at 64 + 64 = 128.
bool CGridCtrl::GetCellRect(int row, int col, ui::Rect& rect) const {
    if (!IsValid(row, col)) return false;
    int x = 0;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c) x += GetColumnWidth(c);
    } else {
        if (col < leftCol_) return false;
        x = GetFixedColumnWidth();
        // leftCol_ may still be 0, inside the fixed columns; taking the larger value keeps those
        // from being counted twice.
        for (int c = std::max(leftCol_, fixedCols_); c < col; ++c) x += GetColumnWidth(c);
    }
    int y = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r) y += GetRowHeight(r);
    } else {
        if (row < topRow_) return false;
        y = GetFixedRowHeight();
        for (int r = std::max(topRow_, fixedRows_); r < row; ++r) y += GetRowHeight(r);
    }
    rect = {x, y, x + GetColumnWidth(col), y + GetRowHeight(row)};
    return true;
}

// Tests the cells through GetCellRect, so hit testing follows the same layout and scroll position
// as drawing. A point on no cell gives the invalid id (-1,-1).
CCellID CGridCtrl::GetCellFromPt(ui::Point p) const {
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < cols_; ++c) {
            ui::Rect rect;
            if (GetCellRect(r, c, rect) && rect.PtInRect(p)) return {r, c};
        }
    return {};
}

// ---- Editing

void CGridCtrl::OnEditCell(int row, int col, ui::Point p, int key) {
    if (!IsCellEditable(row, col) || !IsCellVisible(row, col)) return;
    CGridCellBase* cell = GetCell(row, col);
    if (cell->IsEditing()) return;
    // Scrolling comes first because GetCellRect refuses a cell that lies before the scroll
    // position, and the editor needs the final rectangle.
    EnsureVisible(row, col);
    ui::Rect rect;
    if (!GetCellRect(row, col, rect)) return;
    cell->Edit(row, col, rect, p, key);
}

bool CGridCtrl::ValidateEdit(int, int, const std::string&) {
    return true;
}

// A refused text goes no further: the cell is not changed and the parent hears nothing.
void CGridCtrl::OnEndEditCell(int row, int col, const std::string& text) {
    if (GetCell(row, col) == nullptr || !ValidateEdit(row, col, text)) return;
    TakeEdit(row, col, text);
}

void CGridCtrl::TakeEdit(int row, int col, const std::string& text) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return;
    // The comparison has to precede SetText, or the texts would be equal every time. Change is
    // sent even for an unchanged text, which only leaves GVIS_MODIFIED as it was.
    if (cell->GetText() != text) cell->SetState(cell->GetState() | GVIS_MODIFIED);
    cell->SetText(text);
    cell->EndEdit();
    Invalidate();
    NotifyCell(ui::EventType::Change, row, col);
}

// Passes key 0, which OnEndInPlaceEdit treats as no navigation: the text is stored and no other
// cell opens. Does nothing when no editor is open.
void CGridCtrl::EndEditing() {
    if (auto* e = GetInPlaceEdit())
        e->EndEdit(0);
    else if (auto* l = GetInPlaceList())
        l->EndEdit(0);
}

bool CGridCtrl::OpenTextEditor(int row, int col, const ui::Rect& rect, int key) {
    // The open editor is ended before the cell's text is read, since storing its text may change
    // what this cell holds.
    if (IsEditing()) EndEditing();
    std::string original = GetItemText(row, col);
    bool byKey = key != ui::VK_LBUTTON;
    auto edit = std::make_unique<CInPlaceEdit>(this, row, col, original, byKey);
    if (!edit->CreateWindow(this, -1, original, rect, ui::WS_VISIBLE)) return false;
    // A character typed on the cell replaces its text.
    if (key >= 0x20 && key != ui::VK_LBUTTON && key < 0x7F && !(key >= ui::VK_PRIOR && key <= ui::VK_DOWN) &&
        key != ui::VK_DELETE && key != ui::VK_INSERT)
        edit->ui::Window::SetWindowText(std::string(1, static_cast<char>(key)));
    // The grid takes ownership before the focus moves, so that code run by the focus change
    // already finds the editor through editor_. On a failed CreateWindow above, editor_ stays
    // empty.
    editor_ = std::move(edit);
    editor_->SetFocus();
    return true;
}

bool CGridCtrl::OpenListEditor(int row, int col, const ui::Rect& rect,
                               const std::vector<std::string>& options, unsigned style, int) {
    if (IsEditing()) EndEditing();
    std::string original = GetItemText(row, col);
    auto list = std::make_unique<CInPlaceList>(this, row, col, original);
    // Only the two lowest bits of `style` reach the window; the rest is cut off.
    if (!list->CreateWindow(this, -1, "", rect, ui::WS_VISIBLE | (style & 0x3))) return false;
    for (const std::string& o : options) list->AddString(o);
    // The entry found must also equal the cell's text exactly before it is selected. A text that
    // is not in the list is shown as it is, unless the editor is a pure drop list, which gets no
    // selection then.
    int i = list->FindStringExact(-1, original);
    if (i >= 0 && list->GetLBText(i) == original)
        list->SetCurSel(i);
    else if (!list->IsDropList())
        list->ui::Window::SetWindowText(original);
    editor_ = std::move(list);
    editor_->SetFocus();
    return true;
}

void CGridCtrl::InPlaceEditEnded(int row, int col, const std::string& text, int key) {
    // The editor reports from inside its own handler: keep it alive until the next editor.
    if (editor_) {
        editor_->DestroyWindow();
        // The move leaves editor_ null, so IsEditing is false before OnEndInPlaceEdit runs and a
        // following cell can open its own editor. OnLButtonDown frees the retired ones.
        retired_.push_back(std::move(editor_));
    }
    if (CGridCellBase* cell = GetCell(row, col)) cell->EndEdit();
    OnEndInPlaceEdit(row, col, text, key);
}

void CGridCtrl::InPlaceListClosed(int row, int col, int index) {
    CInPlaceList* list = GetInPlaceList();
    // A negative index means that nothing was chosen, and the cell keeps its text.
    if (!list || index < 0) return;
    // Stored before the hook, so that OnComboClosed can read the new choice from the cell.
    SetItemText(row, col, list->GetLBText(index));
    OnComboClosed(row, col, index);
}

// Stores the text first and only then moves, so the navigation works on the finished cell. Ending
// an edit of (2,1) with Down stores it, moves the focus to (3,1) if that is a shown tab stop, and
// opens an editor there.
void CGridCtrl::OnEndInPlaceEdit(int row, int col, const std::string& text, int key) {
    if (!IsWindow()) return;
    OnEndEditCell(row, col, text);
    switch (key) {
        case ui::VK_TAB:
        case ui::VK_PRIOR:
        case ui::VK_NEXT:
        case ui::VK_END:
        case ui::VK_HOME:
        case ui::VK_LEFT:
        case ui::VK_UP:
        case ui::VK_RIGHT:
        case ui::VK_DOWN:
            HandleKeyDown(key, {});
            OnEditCell(focus_.row, focus_.col, {-1, -1}, key);
            break;
        case ui::VK_RETURN:
            // Enter acts as the substitute key, both for the move and as the key handed to the
            // next editor.
            HandleKeyDown(enterSubstitute_, {});
            OnEditCell(focus_.row, focus_.col, {-1, -1}, enterSubstitute_);
            break;
        default:
            break;
    }
}

// ---- Clipboard

void CGridCtrl::OnEditCopy() {
    CCellRange r =
        selection_.IsValid() ? selection_ : CCellRange{focus_.row, focus_.col, focus_.row, focus_.col};
    if (!r.IsValid()) return;
    std::string text;
    for (int row = r.minRow; row <= r.maxRow; ++row) {
        for (int col = r.minCol; col <= r.maxCol; ++col) {
            if (col > r.minCol) text += '\t';
            text += GetItemText(row, col);
        }
        if (row < r.maxRow) text += "\r\n";
    }
    ui::Clipboard::instance().SetText(text);
}

// Empties the cells without touching the clipboard, which is why Delete can use it directly. Fixed
// and read-only cells in the range keep their text.
void CGridCtrl::CutSelectedText() {
    CCellRange r =
        selection_.IsValid() ? selection_ : CCellRange{focus_.row, focus_.col, focus_.row, focus_.col};
    if (!r.IsValid()) return;
    for (int row = r.minRow; row <= r.maxRow; ++row)
        for (int col = r.minCol; col <= r.maxCol; ++col)
            if (IsCellEditable(row, col)) SetItemText(row, col, "");
    Invalidate();
}

// The copy must come first, as the second call empties the cells.
void CGridCtrl::OnEditCut() {
    OnEditCopy();
    CutSelectedText();
}

// Writes from the focus cell to the right and down, whatever the selection is. With the focus on
// (2,1), "a\tb\r\nc" puts a in (2,1), b in (2,2) and c in (3,1).
void CGridCtrl::OnEditPaste() {
    if (!focus_.IsValid() || !ui::Clipboard::instance().HasText()) return;
    std::string text = ui::Clipboard::instance().GetText();
    // With the carriage returns gone, both "\r\n" and "\n" split as one line break and no '\r'
    // ends up in a cell.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::vector<std::string> lines = SplitLines(text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields = SplitLines(lines[i], '\t');
        for (std::size_t j = 0; j < fields.size(); ++j) {
            int row = focus_.row + static_cast<int>(i), col = focus_.col + static_cast<int>(j);
            if (IsCellEditable(row, col)) SetItemText(row, col, fields[j]);
        }
    }
    Invalidate();
}

// ---- Keyboard

void CGridCtrl::OnSelecting(const CCellID& cell) {
    if (selectable_ && IsValid(cell)) SetSelectedRange({cell.row, cell.col, cell.row, cell.col});
}

// Searches from the end when `last` is set and from the first data row otherwise; -1 means that
// all data rows are hidden or there are none.
int CGridCtrl::FirstVisibleDataRow(bool last) const {
    if (last) {
        for (int r = GetRowCount() - 1; r >= fixedRows_; --r)
            if (GetRowHeight(r) > 0) return r;
    } else {
        for (int r = fixedRows_; r < GetRowCount(); ++r)
            if (GetRowHeight(r) > 0) return r;
    }
    return -1;
}

int CGridCtrl::FirstVisibleDataCol(bool last) const {
    if (last) {
        for (int c = cols_ - 1; c >= fixedCols_; --c)
            if (GetColumnWidth(c) > 0) return c;
    } else {
        for (int c = fixedCols_; c < cols_; ++c)
            if (GetColumnWidth(c) > 0) return c;
    }
    return -1;
}

void CGridCtrl::OnKeyDown(int key, ui::Modifiers mods) {
    HandleKeyDown(key, mods);
}

void CGridCtrl::HandleKeyDown(int key, ui::Modifiers mods) {
    if (!IsValid(focus_)) {
        ui::Window::OnKeyDown(key, mods);
        return;
    }
    // After a clipboard key, control still runs into the second switch, where the letters end in
    // its default branch. Ctrl+Home and Ctrl+End pass through here unhandled and get their meaning
    // below.
    if (mods.ctrl) {
        switch (key) {
            case 'A':
                SelectAllCells();
                break;
            case 'X':
                OnEditCut();
                break;
            case 'C':
            case ui::VK_INSERT:
                OnEditCopy();
                break;
            case 'V':
                OnEditPaste();
                break;
            default:
                break;
        }
    } else if (mods.shift && key == ui::VK_INSERT) {
        OnEditPaste();
        ui::Window::OnKeyDown(key, mods);
        return;
    }
    // Starts as the current focus, so a key that finds no target moves nothing.
    CCellID next = focus_;
    switch (key) {
        case ui::VK_SPACE:
            if (CGridCellBase* cell = GetCell(focus_.row, focus_.col)) cell->KeyboardActivate();
            ui::Window::OnKeyDown(key, mods);
            return;
        // When OnTabOut returns true the key is finished: the focus stays and OnKeyMoved is not
        // called. Otherwise the walk looks for a tab stop and, failing that, accepts any shown
        // cell.
        case ui::VK_TAB: {
            bool back = mods.shift;
            if (handleTab_ && OnTabOut(focus_.row, focus_.col, back)) return;
            if (!FindNextCell(focus_, 0, back ? -1 : 1, true, next))
                FindNextCell(focus_, 0, back ? -1 : 1, false, next);
            break;
        }
        // The walk may run over into a neighbouring row, but the row is put back, so the arrows
        // wrap within it. With data columns 1 to 3, Right on (1,3) finds (2,1) and goes to (1,1).
        case ui::VK_RIGHT:
        case ui::VK_LEFT: {
            int step = key == ui::VK_RIGHT ? 1 : -1;
            if (!FindNextCell(focus_, 0, step, true, next)) FindNextCell(focus_, 0, step, false, next);
            next.row = focus_.row;
            break;
        }
        case ui::VK_DOWN:
        case ui::VK_UP: {
            int step = key == ui::VK_DOWN ? 1 : -1;
            if (!FindNextCell(focus_, step, 0, true, next)) FindNextCell(focus_, step, 0, false, next);
            next.col = focus_.col;
            break;
        }
        case ui::VK_PRIOR:
        case ui::VK_NEXT: {
            // A page is counted in rows of default height, whatever the real heights are, and is
            // at least one row. A client height of 210 with a fixed row of 19 leaves 191, which
            // makes 10 rows.
            int page = std::max(1, (GetClientRect().Height() - GetFixedRowHeight()) / kDefaultRowHeight);
            int r = focus_.row + (key == ui::VK_NEXT ? page : -page);
            // Keeps the target among the data rows. If it lands on a hidden row, the loop below
            // goes up to a shown one, at most to the first data row.
            r = std::clamp(r, fixedRows_, GetRowCount() - 1);
            while (r > fixedRows_ && GetRowHeight(r) == 0) --r;
            next.row = r;
            break;
        }
        // Ctrl changes the row and keeps the column; without Ctrl the column changes and the row
        // stays.
        case ui::VK_HOME:
        case ui::VK_END: {
            bool end = key == ui::VK_END;
            if (mods.ctrl) {
                int r = FirstVisibleDataRow(end);
                if (r >= 0) next.row = r;
            } else {
                int c = FirstVisibleDataCol(end);
                if (c >= 0) next.col = c;
            }
            break;
        }
        case ui::VK_DELETE:
            CutSelectedText();
            break;
        case ui::VK_F2:
            OnEditCell(focus_.row, focus_.col, {-1, -1}, ui::VK_F2);
            break;
        default:
            if (!mods.ctrl) ui::Window::OnKeyDown(key, mods);
            return;
    }
    // OnSelecting runs while the old focus is still set, so an override can compare the two cells.
    // Scrolling follows once the focus has moved.
    if (next != focus_ && IsValid(next)) {
        OnSelecting(next);
        SetFocusCell(next);
        EnsureVisible(next.row, next.col);
    }
    // Reached by the navigation keys even if the focus did not move, and also after Delete and F2,
    // so an override cannot take the call as proof of a move.
    OnKeyMoved(focus_.row, focus_.col, key);
}

// Control characters and 0x7F go to the base window, as does any character while the focus cell is
// not editable.
void CGridCtrl::OnChar(int ch) {
    if (ch >= 0x20 && ch != 0x7F && IsValid(focus_) && IsCellEditable(focus_.row, focus_.col))
        OnEditCell(focus_.row, focus_.col, {-1, -1}, ch);
    else
        ui::Window::OnChar(ch);
}

// ---- Mouse

void CGridCtrl::NotifyCell(ui::EventType type, int row, int col) {
    ui::Event e;
    e.type = type;
    e.row = row;
    e.column = col;
    NotifyParent(e);
}

void CGridCtrl::OnLButtonDown(unsigned flags, ui::Point p) {
    // Frees ended editors at a point where a fresh mouse press has arrived and no editor is open.
    if (!IsEditing()) retired_.clear();
    SetFocus();  // an open editor loses the focus and stores its text
    editorOpenedByRelease_ = false;
    CCellID cell = GetCellFromPt(p);
    downCell_ = cell;
    mouseMode_ = MouseMode::Nothing;
    if (!IsValid(cell)) return;
    ui::Rect rect;
    GetCellRect(cell.row, cell.col, rect);
    if (!IsCellFixed(cell.row, cell.col)) {
        // Compared before the focus moves: only a press on the cell that already had the focus
        // prepares an edit. On any other data cell the press just selects and focuses.
        if (cell == focus_ && IsCellEditable(cell.row, cell.col)) {
            mouseMode_ = MouseMode::PrepareEdit;
        } else {
            mouseMode_ = MouseMode::Selecting;
            OnSelecting(cell);
            SetFocusCell(cell);
        }
    }
    // Cells get the point relative to their own corner: a press at (70,25) in a cell starting at
    // (64,19) arrives as (6,6).
    GetCell(cell.row, cell.col)->OnClickDown({p.x - rect.left, p.y - rect.top});
    (void)flags;
}

void CGridCtrl::OnLButtonUp(unsigned flags, ui::Point p) {
    CCellID cell = GetCellFromPt(p);
    bool opened = false;
    // The editor opens only if the button is released on the cell where it was pressed. In other
    // cases the cell under the pointer gets an OnClick.
    if (mouseMode_ == MouseMode::PrepareEdit && cell == downCell_) {
        OnEditCell(cell.row, cell.col, p, ui::VK_LBUTTON);
        opened = IsEditing();
    } else if (IsValid(cell)) {
        ui::Rect rect;
        GetCellRect(cell.row, cell.col, rect);
        GetCell(cell.row, cell.col)->OnClick({p.x - rect.left, p.y - rect.top});
    }
    mouseMode_ = MouseMode::Nothing;
    if (IsValid(cell)) NotifyCell(ui::EventType::Click, cell.row, cell.col);
    // Single-click editing: the first click only made the cell the focus cell;
    // replay it once so that it opens the editor.
    if (singleClickEdit_ && !opened && IsValid(downCell_) && IsCellEditable(downCell_.row, downCell_.col)) {
        // The setting is off during the replay, or the inner OnLButtonUp could start another one
        // without end. The second press finds the cell focused, chooses PrepareEdit, and its
        // release opens the editor.
        singleClickEdit_ = false;
        OnLButtonDown(flags, p);
        OnLButtonUp(flags, p);
        singleClickEdit_ = true;
    }
}

void CGridCtrl::OnLButtonDblClk(unsigned flags, ui::Point p) {
    CCellID cell = GetCellFromPt(p);
    if (IsValid(cell)) {
        ui::Rect rect;
        GetCellRect(cell.row, cell.col, rect);
        GetCell(cell.row, cell.col)->OnDblClick({p.x - rect.left, p.y - rect.top});
        NotifyCell(ui::EventType::DoubleClick, cell.row, cell.col);
    }
    (void)flags;
}

void CGridCtrl::OnRButtonUp(unsigned flags, ui::Point p) {
    // Stores an open edit first, so the parent's handler for the right click sees the current
    // text.
    EndEditing();
    CCellID cell = GetCellFromPt(p);
    if (!IsValid(cell)) return;
    NotifyCell(ui::EventType::RButtonUp, cell.row, cell.col);
    ui::Rect rect;
    GetCellRect(cell.row, cell.col, rect);
    GetCell(cell.row, cell.col)->OnRClick({p.x - rect.left, p.y - rect.top});
    (void)flags;
}

void CGridCtrl::OnMouseMove(unsigned flags, ui::Point p) {
    ui::Window::OnMouseMove(flags, p);
    // Cleared before any check, so every early return below leaves no tip shown.
    titleTip_ = {};
    if (!titleTips_) return;
    CCellID cell = GetCellFromPt(p);
    if (!IsValid(cell)) return;
    CGridCellBase* c = GetCell(cell.row, cell.col);
    // The grid's own text takes precedence over the cell's. No tip appears while the right button
    // is down or the cell is being edited.
    std::string text = GetTitleTipText(cell.row, cell.col);
    if (text.empty()) text = c->GetTipText();
    ui::Rect rect;
    if (text.empty() || (flags & ui::MK_RBUTTON) || c->IsEditing() || !GetCellRect(cell.row, cell.col, rect))
        return;
    titleTip_ = {cell, text};
}

// ---- Drawing

bool CGridCtrl::OnEraseBkgnd(ui::PaintDC& dc) {
    // Fills the whole client area, so what the cells do not cover keeps this colour.
    dc.FillSolidRect(GetClientRect(), gridBk_);
    return true;
}

void CGridCtrl::OnPaint(ui::PaintDC& dc) {
    // Goes through the virtual OnDraw, so a derived grid can replace or extend the drawing there.
    OnDraw(dc);
}

void CGridCtrl::OnDraw(ui::PaintDC& dc) {
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < cols_; ++c) {
            ui::Rect rect;
            // Skips hidden cells and those scrolled off at the left or top. Cells past the right
            // or bottom edge are still asked to draw.
            if (!IsCellVisible(r, c) || !GetCellRect(r, c, rect)) continue;
            GetCell(r, c)->Draw(dc, r, c, rect, true);
        }
}
