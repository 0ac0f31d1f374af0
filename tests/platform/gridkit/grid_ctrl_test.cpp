#include "platform/gridkit/grid_ctrl.h"

#include <gtest/gtest.h>

#include "platform/ui/clipboard.h"
#include "platform/ui/dialog.h"

namespace {

using ui::Point;

// A grid that records the kit's hooks, as a grid built on the kit overrides them.
class RecordingGrid : public CGridCtrl {
public:
    std::vector<std::string> log;
    bool tabOutResult = false;
    bool OnTabOut(int row, int col, bool backwards) override {
        log.push_back("tabout " + std::to_string(row) + "," + std::to_string(col) +
                      (backwards ? " back" : ""));
        return tabOutResult;
    }
    void OnSelecting(const CCellID& c) override {
        log.push_back("selecting " + std::to_string(c.row) + "," + std::to_string(c.col));
        CGridCtrl::OnSelecting(c);
    }
    void OnKeyMoved(int row, int col, int key) override {
        log.push_back("moved " + std::to_string(row) + "," + std::to_string(col) + " key " +
                      std::to_string(key));
    }
    void OnEndEditCell(int row, int col, const std::string& text) override {
        log.push_back("end " + std::to_string(row) + "," + std::to_string(col) + " '" + text + "'");
        CGridCtrl::OnEndEditCell(row, col, text);
    }
    void OnComboClosed(int row, int col, int index) override {
        log.push_back("closed " + std::to_string(row) + "," + std::to_string(col) + " " +
                      std::to_string(index));
    }
    std::string GetTitleTipText(int row, int) override { return row == 1 ? "Zeile eins" : ""; }
};

// A dialog with the grid between two edit fields, 1 fixed row and column,
// 4 data rows and 3 data columns of 64 x 19 pixels.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::DialogTemplate t;
        t.clientSize = {400, 300};
        t.controls = {{ui::ControlKind::Edit, 1, "", {0, 0, 50, 20}, ui::WS_VISIBLE | ui::WS_TABSTOP}};
        ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
        ASSERT_TRUE(grid.Create({10, 30, 310, 230}, &dlg, 50));
        grid.SetColumnCount(4);
        grid.SetRowCount(5);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (int r = 1; r < 5; ++r)
            for (int c = 1; c < 4; ++c) grid.SetItemText(r, c, std::to_string(r) + std::to_string(c));
        grid.log.clear();
    }
    Point Centre(int row, int col) {
        ui::Rect r;
        EXPECT_TRUE(grid.GetCellRect(row, col, r));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    ui::Dialog dlg;
    RecordingGrid grid;
};

TEST_F(GridTest, StructureDefaultsAndCellClassChange) {
    EXPECT_EQ(grid.GetRowHeight(2), 19);
    EXPECT_EQ(grid.GetColumnWidth(2), 64);
    EXPECT_TRUE(grid.GetItemState(0, 2) & GVIS_FIXEDROW);
    EXPECT_TRUE(grid.GetItemState(3, 0) & GVIS_FIXEDCOL);
    EXPECT_FALSE(grid.GetItemState(3, 3) & GVIS_FIXED);
    ui::Rect r;
    ASSERT_TRUE(grid.GetCellRect(2, 3, r));
    EXPECT_EQ(r, (ui::Rect{192, 38, 256, 57}));
    EXPECT_EQ(grid.GetCellFromPt({200, 40}), CCellID(2, 3));
    EXPECT_FALSE(grid.GetCellFromPt({299, 199}).IsValid());

    grid.SetItemBkColour(2, 2, ui::RGB(1, 2, 3));
    grid.SetItemState(2, 2, GVIS_READONLY);
    ASSERT_TRUE(grid.SetCellType<CGridCellCombo>(2, 2));
    auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(2, 2));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetText(), "22");
    EXPECT_EQ(combo->GetBackClr(), ui::RGB(1, 2, 3));
    EXPECT_TRUE(combo->IsReadOnly());
    EXPECT_EQ(combo->GetRow(), 2);
    EXPECT_FALSE(grid.IsCellEditable(2, 2));
    EXPECT_FALSE(grid.IsCellEditable(0, 2));  // fixed

    grid.SetRowCount(3);  // shrinking drops the cells of the removed rows
    EXPECT_EQ(grid.GetCell(4, 1), nullptr);
    grid.SetRowCount(5);
    EXPECT_EQ(grid.GetItemText(4, 1), "");
}

TEST_F(GridTest, ExpandLastColumnFillsTheClientWidth) {
    // Client 300 wide, columns 64 + 64 + 64 + 64 = 256: the last column takes 44 more.
    grid.ExpandLastColumn();
    EXPECT_EQ(grid.GetColumnWidth(3), 108);
    grid.SetColumnWidth(3, 0);  // hidden: the last column with a width takes the rest
    grid.ExpandLastColumn();
    EXPECT_EQ(grid.GetColumnWidth(2), 172);
    CGridCtrl single(1, 1);
    single.Create({0, 0, 300, 100}, &dlg, 51);
    single.ExpandLastColumn();  // column 0 is never widened
    EXPECT_EQ(single.GetColumnWidth(0), 64);
}

TEST_F(GridTest, TabWalksTabStopsWithWrapAndAsksToLeave) {
    grid.SetItemState(1, 2, GVIS_READONLY);  // passed over by Tab
    grid.SetFocusCell(1, 1);
    grid.SetFocus();
    grid.SendKeyDown(ui::VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    grid.SendKeyDown(ui::VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));  // end of row: next row
    grid.SendKeyDown(ui::VK_TAB, {true, false, false});
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    EXPECT_EQ(grid.log.front(), "tabout 1,1");
    EXPECT_EQ(grid.log[1], "selecting 1,3");
    EXPECT_EQ(grid.log[2], "moved 1,3 key 9");
    grid.tabOutResult = true;  // the grid leaves: nothing moves, no key-move hook
    grid.log.clear();
    grid.SendKeyDown(ui::VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    EXPECT_EQ(grid.log, (std::vector<std::string>{"tabout 1,3"}));
    grid.SetFocusCell(4, 3);
    grid.SetHandleTabKey(false);
    grid.SendKeyDown(ui::VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));  // wraps from the last cell to the first
}

TEST_F(GridTest, ArrowsKeepTheirLineAndWrap) {
    grid.SetItemState(2, 1, GVIS_READONLY);
    grid.SetFocusCell(1, 3);
    grid.SendKeyDown(ui::VK_RIGHT);  // next tab stop is (2, 2): only its column is taken
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
    grid.SetFocusCell(4, 2);
    grid.SendKeyDown(ui::VK_DOWN);  // wraps to the first data row of the column
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
    grid.SendKeyDown(ui::VK_UP);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 2));
    grid.SetFocusCell(1, 1);
    grid.SendKeyDown(ui::VK_DOWN);  // (2, 1) is read-only: the walk goes on to (3, 1)
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1));
    grid.SendKeyDown(ui::VK_END, {false, true, false});
    EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 1));
    grid.SetRowHeight(4, 0);  // hidden rows are skipped
    grid.SendKeyDown(ui::VK_HOME, {false, true, false});
    grid.SendKeyDown(ui::VK_END, {false, true, false});
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1));
    grid.SendKeyDown(ui::VK_END);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 3));
    grid.log.clear();
    grid.SendKeyDown(ui::VK_DELETE);
    EXPECT_EQ(grid.GetItemText(3, 3), "");
    EXPECT_EQ(grid.log, (std::vector<std::string>{"moved 3,3 key 46"}));  // the hook also without a move
}

TEST_F(GridTest, ClickOnTheFocusCellOpensTheEditorAndEnterMovesOn) {
    grid.Click(Centre(2, 2));
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    EXPECT_FALSE(grid.IsEditing());
    grid.Click(Centre(2, 2));
    CInPlaceEdit* edit = grid.GetInPlaceEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(ui::Window::GetFocus(), edit);
    EXPECT_FALSE(edit->IsExitOnArrows());
    EXPECT_EQ(edit->GetWindowText(), "22");
    edit->SendKeyDown(ui::VK_LEFT);  // opened by a click: Left stays in the editor
    EXPECT_TRUE(grid.IsEditing());
    edit->TypeText("2,5");
    edit->SendChar(ui::VK_RETURN);
    EXPECT_EQ(grid.GetItemText(2, 2), "2,5");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 3));  // Enter stands for Tab
    edit = grid.GetInPlaceEdit();
    ASSERT_NE(edit, nullptr);  // and the next cell's editor is open
    EXPECT_EQ(edit->GetRow(), 2);
    EXPECT_TRUE(edit->IsExitOnArrows());
    edit->SendKeyDown(ui::VK_LEFT);  // opened by a key: Left stores and moves
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));
    edit = grid.GetInPlaceEdit();
    ASSERT_NE(edit, nullptr);
    edit->TypeText("x");
    edit->SendChar(ui::VK_ESCAPE);  // puts back the text the cell had
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(2, 2), "2,5");
    EXPECT_EQ(grid.log.back(), "end 2,2 '2,5'");
}

TEST_F(GridTest, KeysAndClicksElsewhereEndTheEdit) {
    grid.SetFocusCell(3, 1);
    grid.SetFocus();
    grid.SendKeyDown(ui::VK_F2);
    ASSERT_TRUE(grid.IsEditing());
    grid.GetInPlaceEdit()->TypeText("7");
    grid.GetInPlaceEdit()->SendKeyDown(ui::VK_UP);  // Up always ends and moves up
    EXPECT_EQ(grid.GetItemText(3, 1), "7");
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
    grid.GetInPlaceEdit()->TypeText("8");
    grid.Click(Centre(4, 3));  // a click elsewhere stores the text
    EXPECT_EQ(grid.GetItemText(2, 1), "8");
    EXPECT_FALSE(grid.IsEditing());
    grid.SendChar('5');  // a typed character opens the editor with that character
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.GetInPlaceEdit()->GetWindowText(), "5");
    grid.EndEditing();
    EXPECT_EQ(grid.GetItemText(4, 3), "5");
}

TEST_F(GridTest, ListEditorClosesWithAnEntryOrPutsTheTextBack) {
    grid.SetCellType<CGridCellCombo>(1, 2);
    auto* cell = static_cast<CGridCellCombo*>(grid.GetCell(1, 2));
    cell->SetOptions({"C20/25", "C25/30", "C30/37"});
    cell->SetStyle(ui::CBS_DROPDOWNLIST);
    grid.SetItemText(1, 2, "C25/30");
    grid.SetFocusCell(1, 2);
    grid.SendKeyDown(ui::VK_F2);
    CInPlaceList* list = grid.GetInPlaceList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCurSel(), 1);
    list->ShowDropDown();
    list->SelectByUser(2);
    list->ShowDropDown(false);
    EXPECT_EQ(grid.GetItemText(1, 2), "C30/37");  // written at once
    EXPECT_EQ(grid.log.back(), "closed 1,2 2");
    list->SendChar(ui::VK_TAB);  // Tab ends like Enter: stores, moves like Tab, opens the next editor
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    EXPECT_NE(grid.GetInPlaceEdit(), nullptr);
    grid.EndEditing();
    grid.SetFocusCell(1, 2);
    grid.SendKeyDown(ui::VK_F2);
    list = grid.GetInPlaceList();
    ASSERT_NE(list, nullptr);
    list->SelectByUser(0);
    list->SendChar(ui::VK_ESCAPE);
    EXPECT_EQ(grid.GetItemText(1, 2), "C30/37");
    EXPECT_FALSE(grid.IsEditing());
}

TEST_F(GridTest, SingleClickEditingOpensTheEditorAtOnce) {
    grid.SetSingleClickEdit(true);
    grid.SetItemState(3, 3, GVIS_READONLY);
    grid.Click(Centre(3, 3));  // read-only: only the focus moves
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 3));
    EXPECT_FALSE(grid.IsEditing());
    grid.Click(Centre(0, 2));  // fixed: nothing opens
    EXPECT_FALSE(grid.IsEditing());
    grid.Click(Centre(2, 1));
    ASSERT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.GetInPlaceEdit()->GetRow(), 2);
    EXPECT_TRUE(grid.GetSingleClickEdit());
}

TEST_F(GridTest, RightClickInTheEditorReachesTheGridAtTheCell) {
    int row = -1, col = -1;
    dlg.On(50, ui::EventType::RButtonUp, [&](ui::Event& e) {
        row = e.row;
        col = e.column;
    });
    grid.SetFocusCell(3, 2);
    grid.SendKeyDown(ui::VK_F2);
    ASSERT_TRUE(grid.IsEditing());
    grid.GetInPlaceEdit()->SendRButtonUp({3, 3});
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 2);
    EXPECT_FALSE(grid.IsEditing());  // the kit ends editing first
}

TEST_F(GridTest, TitleTipsClipboardAndSelection) {
    grid.SendMouseMove(Centre(1, 2));
    EXPECT_EQ(grid.GetShownTitleTip().text, "Zeile eins");
    grid.SendMouseMove(Centre(2, 2));
    EXPECT_EQ(grid.GetShownTitleTip().text, "22");  // the cell's own text
    grid.SendMouseMove(Centre(2, 2), ui::MK_RBUTTON);
    EXPECT_EQ(grid.GetShownTitleTip().text, "");
    grid.EnableTitleTips(false);
    grid.SendMouseMove(Centre(2, 2));
    EXPECT_EQ(grid.GetShownTitleTip().text, "");

    grid.SetFocusCell(1, 1);
    grid.SetSelectedRange({1, 1, 2, 2});
    grid.SendKeyDown('C', {false, true, false});
    EXPECT_EQ(ui::Clipboard::instance().GetText(), "11\t12\r\n21\t22");
    grid.SetFocusCell(3, 2);
    grid.SendKeyDown('V', {false, true, false});
    EXPECT_EQ(grid.GetItemText(4, 3), "22");
    grid.EnableSelection(false);
    EXPECT_FALSE(grid.GetSelectedCellRange().IsValid());
    grid.SendKeyDown('A', {false, true, false});
    EXPECT_FALSE(grid.IsCellSelected(2, 2));
}

TEST_F(GridTest, PaintingDrawsVisibleCellsWithTheirColours) {
    grid.SetItemBkColour(1, 1, ui::RGB(255, 192, 128));
    grid.SetColumnWidth(2, 0);
    auto records = grid.Paint();
    int texts = 0;
    bool coloured = false;
    for (const auto& r : records) {
        if (r.kind == ui::DrawKind::Text) {
            ++texts;
            EXPECT_NE(r.text.substr(1), "2");  // nothing of the hidden column
        }
        if (r.kind == ui::DrawKind::FillRect && r.colour == ui::RGB(255, 192, 128)) coloured = true;
    }
    EXPECT_EQ(texts, 4 * 2);
    EXPECT_TRUE(coloured);
}

// A cell class of the kind a grid built on the kit adds (a check box).
class BoxCell : public CGridCell {
public:
    const char* GetRuntimeClassName() const override { return "BoxCell"; }
    bool disabled = false;
    int toggles = 0;
    ui::Point lastClick{-1, -1};
    bool IsTabStop() const override { return !disabled; }
    int KeyboardActivate() override {
        if (!disabled) ++toggles;
        return 1;
    }
    void OnClick(ui::Point p) override { lastClick = p; }
};

TEST_F(GridTest, CellClassesGetSpaceClicksAndDecideTabStops) {
    for (int c = 1; c < 4; ++c) ASSERT_TRUE(grid.SetCellType<BoxCell>(2, c));
    auto* box = static_cast<BoxCell*>(grid.GetCell(2, 2));
    EXPECT_EQ(box->GetText(), "22");  // attributes survive the class change
    static_cast<BoxCell*>(grid.GetCell(2, 1))->disabled = true;
    grid.SetFocusCell(1, 3);
    grid.SendKeyDown(ui::VK_TAB);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 2));  // the disabled box is no tab stop
    grid.SendKeyDown(ui::VK_SPACE);
    EXPECT_EQ(box->toggles, 1);
    ui::Rect r;
    grid.GetCellRect(2, 2, r);
    grid.SendLButtonDown({r.left + 4, r.top + 5});
    grid.SendLButtonUp({r.left + 4, r.top + 5});  // on the focus cell: the editor opens instead
    EXPECT_TRUE(grid.IsEditing());
    grid.EndEditing();
    grid.GetCellRect(2, 3, r);
    grid.Click({r.left + 7, r.top + 2});
    EXPECT_EQ(static_cast<BoxCell*>(grid.GetCell(2, 3))->lastClick, (ui::Point{7, 2}));
    EXPECT_EQ(grid.GetCell(2, 3)->GetRow(), 2);
    EXPECT_EQ(grid.GetCell(2, 3)->GetColumn(), 3);
}

}  // namespace

// The client area is 300 x 200 pixels: the fixed row (19) and nine data rows
// of 19 pixels fit (190), the fixed column (64) and three data columns of 64
// pixels fit (256). Each step scrolls only as far as its target needs.
TEST_F(GridTest, EnsureVisibleScrollsOnlyAsFarAsNeeded) {
    grid.SetRowCount(20);
    grid.SetColumnCount(10);
    struct Step {
        int row, col;
        CCellID topLeft;
    };
    const Step steps[] = {
        {3, 2, {1, 1}},   // from the start position: rows 1 and 2 stay in view
        {15, 1, {7, 1}},  // row 15's bottom just fits: 19 + (15 - 7 + 1) * 19 = 190
        {9, 1, {7, 1}},   // already in view
        {3, 6, {3, 4}},   // up to row 3; column 6's right edge: 64 + 3 * 64 = 256
        {0, 0, {3, 4}},   // a fixed cell is always in view
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.row) + "," + std::to_string(s.col));
        EXPECT_TRUE(grid.EnsureVisible(s.row, s.col));
        EXPECT_EQ(grid.GetTopLeftNonFixedCell(), s.topLeft);
        ui::Rect r;
        ASSERT_TRUE(grid.GetCellRect(s.row, s.col, r));
        EXPECT_LE(r.bottom, 200);
        EXPECT_LE(r.right, 300);
    }
    EXPECT_FALSE(grid.EnsureVisible(20, 1));
}
