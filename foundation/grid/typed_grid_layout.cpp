// Typed grid: column weights, hidden rows and columns, row count, group header.
#include <cmath>

#include "foundation/grid/typed_grid_ctrl.h"

namespace {

constexpr unsigned kCentredSingleLine = ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE;

}  // namespace

// Only stores the weight; the widths change at the next FitColumns. Weights count relative to each
// other, so 1 and 3 share the width just as 10 and 30 do.
void CTypedGridCtrl::SetColumnWeight(int col, int weight) {
    if (col >= 0 && col < static_cast<int>(columnWeights_.size()))
        columnWeights_[static_cast<std::size_t>(col)] = weight;
}

int CTypedGridCtrl::GetColumnWeight(int col) const {
    return col >= 0 && col < static_cast<int>(columnWeights_.size())
               ? columnWeights_[static_cast<std::size_t>(col)]
               : 0;
}

bool CTypedGridCtrl::IsColumnVisible(int col) const {
    return col >= 0 && col < static_cast<int>(columnVisible_.size()) &&
           columnVisible_[static_cast<std::size_t>(col)];
}

// Shares the client width among the visible columns in proportion to their weights. With three
// visible columns of weights 1, 1 and 2 and a width of 400, the first two get 100 each and the
// last, set to 1 at first, is widened by the remaining 199 to 200. Does nothing before
// initialisation or while there are no rows.
void CTypedGridCtrl::FitColumns() {
    if (!initialised_ || rowCount_ == 0) return;
    // The kit's column count and the size of columnVisible_ can differ, so only indices valid in
    // both are touched.
    int columns = std::min(GetColumnCount(), static_cast<int>(columnVisible_.size()));
    double sum = 0.0;
    int last = -1;
    for (int j = 0; j < columns; ++j)
        if (IsColumnVisible(j)) {
            sum += GetColumnWeight(j);
            last = j;
        }
    const int width = GetClientRect().Width();
    for (int j = 0; j < columns; ++j) {
        // The last visible column shrinks to 1 before the rest is measured. The step after the
        // loop can only widen it, so a larger width left from an earlier fit would otherwise stay.
        // If the weights of the visible columns add up to 0, the other visible columns keep the
        // width they have.
        if (j == last)
            SetColumnWidth(j, 1);
        else if (!IsColumnVisible(j))
            SetColumnWidth(j, 0);
        else if (sum > 0.0)
            SetColumnWidth(
                j, static_cast<int>(std::trunc(GetColumnWeight(j) * static_cast<double>(width) / sum + 0.5)));
    }
    // The last visible column takes what the others leave, column 0 included
    // (the kit's own widening never widens column 0).
    if (last >= 0) {
        int rest = width - GetVirtualWidth();
        if (rest > 0) SetColumnWidth(last, GetColumnWidth(last) + rest);
    }
    Invalidate(true);
    // The group header copies the column widths, so it is laid out only after they are final.
    if (m_bGroupHeader) LayoutGroupHeader();
}

// With `refit` false only the flag changes and the widths stay until FitColumns runs, which lets a
// caller switch several columns and fit once. An unchanged flag returns early, without a fit even
// when `refit` is true.
void CTypedGridCtrl::SetColumnVisible(int col, bool visible, bool refit) {
    if (col < 0 || col >= static_cast<int>(columnVisible_.size())) return;
    int flag = visible ? 1 : 0;
    if (columnVisible_[static_cast<std::size_t>(col)] == flag) return;
    columnVisible_[static_cast<std::size_t>(col)] = flag;
    if (refit) FitColumns();
}

// A hidden row is a row of height 0. Showing it again takes the height from rowHeights_, where
// ChangeRowCount puts the height of each row it adds.
void CTypedGridCtrl::SetRowVisible(int row, bool visible) {
    // Both counts are checked: rowHeights_ is sized by rowCount_, while SetRowHeight works on the
    // kit's rows. The range tests come first because IsRowVisible does not check the index itself.
    if (row < 0 || row >= rowCount_ || row >= GetRowCount() || IsRowVisible(row) == visible) return;
    SetRowHeight(row, visible ? rowHeights_[static_cast<std::size_t>(row)] : 0);
    Redraw(true);
}

bool CTypedGridCtrl::IsRowVisible(int row) const {
    return GetRowHeight(row) != 0;
}

// Grows or shrinks the grid at its lower end. The old count must be read before SetRowCount, as it
// decides which rows lose their records and which are set up as new.
void CTypedGridCtrl::ChangeRowCount(int rows) {
    if (rows < 0) return;
    const int oldRows = GetRowCount();
    rowCount_ = rows;
    SetRowCount(rows);
    rowHeights_.resize(static_cast<std::size_t>(rows), 0);
    // Going from 5 rows to 3 removes the records of rows 3 and 4; a highlight on one of them is
    // dropped below.
    for (int r = rows; r < oldRows; ++r)
        for (int c = 0; c < GetColumnCount(); ++c) RemoveRecord(r, c);
    if (highlightedRow_ >= rows) highlightedRow_ = -1;
    for (int r = oldRows; r < rows; ++r) {
        rowHeights_[static_cast<std::size_t>(r)] = GetRowHeight(r);
        InitRow(r);
    }
    ScrollToFirstDataCell();
    if (rows != oldRows) FitColumns();
}

// Only stores the title. LayoutGroupHeader writes titles into the header while that still has no
// columns; after that, SetGroupHeaderText changes the visible text.
void CTypedGridCtrl::SetGroupTitle(int col, const std::string& text) {
    if (col >= 0 && col < static_cast<int>(groupTitles_.size()))
        groupTitles_[static_cast<std::size_t>(col)] = text;
}

// `group` counts the header's own columns, not the grid's: neighbours merged under one title share
// one index.
void CTypedGridCtrl::SetGroupHeaderText(int group, const std::string& text) {
    groupHeader_.SetItemText(0, group, text);
    groupHeader_.Invalidate(true);
}

int CTypedGridCtrl::GetGroupHeaderHeight() const {
    if (!m_bGroupHeader) return 0;
    if (GetFixedRowCount() > 0) return GetFixedRowHeight();
    for (int r = 0; r < GetRowCount(); ++r)
        if (GetRowHeight(r) != 0) return GetRowHeight(r);
    return 0;
}

// Cuts the header out of the top of the grid's own area. With the grid's top at 100 and a fixed
// row height of 20, the header takes 100 to 120 and the grid then starts at 121. A second call
// does nothing once the header window exists.
void CTypedGridCtrl::CreateGroupHeader() {
    ui::Window* parent = GetParent();
    if (!parent || !IsWindow() || groupHeader_.IsWindow()) return;
    ui::Rect r = GetRect();
    int fixedHeight = GetFixedRowHeight();
    ui::Rect header{r.left, r.top, r.right, r.top + fixedHeight};
    ui::Rect grid{r.left, r.top + fixedHeight + 1, r.right, r.bottom};
    // The grid is moved only at the end, so it keeps its full area when the header cannot be
    // created.
    if (!groupHeader_.Create(header, parent, 0,
                             ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_BORDER | ui::WS_TABSTOP))
        return;
    groupHeader_.SetFont(parent->GetEffectiveFont(), true);
    groupHeader_.ModifyStyle(ui::WS_BORDER, 0);
    groupHeader_.ModifyStyleEx(ui::WS_EX_CLIENTEDGE, 0);
    groupHeader_.SetTrackFocusCell(false);
    groupHeader_.EnableSelection(false);
    groupHeader_.SetRowResize(false);
    groupHeader_.SetColumnResize(false);
    groupHeader_.SetGridBkColor(ui::GetSysColor(ui::COLOR_MENU));
    groupHeader_.SetGroupedGrid(this);
    MoveWindow(grid, false);
}

void CTypedGridCtrl::LayoutGroupHeader() {
    if (!groupHeader_.IsWindow()) return;
    windowRect_ = GetRect();
    int firstVisible = -1;
    for (int r = 0; r < GetRowCount() && firstVisible < 0; ++r)
        if (GetRowHeight(r) > 0) firstVisible = r;
    if (firstVisible < 0) return;
    int h = GetFixedRowHeight();
    if (h == 0) h = GetRowHeight(firstVisible);
    // The header sits directly above the grid: with the grid's top at 121 and h = 20 it spans 100
    // to 121.
    groupHeader_.MoveWindow({windowRect_.left, windowRect_.top - (h + 1), windowRect_.right, windowRect_.top},
                            false);

    struct Group {
        std::string title;
        int width = 0;
    };
    // An empty title joins the group to its left. Titles "A", "", "B", "B" over widths 50, 60, 70,
    // 80 give "A" with 110 and "B" with 150. Column 0 opens a group even without a title, so
    // groups.back() is valid for the columns after it.
    std::vector<Group> groups;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const std::string title = c < static_cast<int>(groupTitles_.size())
                                      ? groupTitles_[static_cast<std::size_t>(c)]
                                      : std::string();
        // Neighbours under the same title are one group (one title over them, not one each).
        if (c == 0 || (!title.empty() && title != groups.back().title))
            groups.push_back({title, GetColumnWidth(c)});
        else
            groups.back().width += GetColumnWidth(c);
    }
    const int count = static_cast<int>(groups.size());
    // The first layout creates the header's columns and texts; later ones adjust widths only,
    // limited to the columns that both sides have.
    if (groupHeader_.GetColumnCount() == 0) {
        groupHeader_.SetRowCount(1);
        groupHeader_.SetFixedRowCount(1);
        groupHeader_.SetColumnCount(count);
        for (int i = 0; i < count; ++i) {
            groupHeader_.SetItemFormat(0, i, kCentredSingleLine);
            groupHeader_.SetItemText(0, i, groups[static_cast<std::size_t>(i)].title);
            groupHeader_.SetColumnWidth(i, groups[static_cast<std::size_t>(i)].width);
        }
        // A single group is column 0, which the kit does not widen, so it keeps its summed width.
        if (count > 1) {
            groupHeader_.SetColumnWidth(count - 1, 1);
            groupHeader_.ExpandLastColumn();
        }
    } else {
        for (int i = 0; i < std::min(count, groupHeader_.GetColumnCount()); ++i)
            groupHeader_.SetColumnWidth(i, groups[static_cast<std::size_t>(i)].width);
    }
    groupHeader_.Invalidate(true);
}
