// Focus, Tab and keyboard behaviour, the hook order, and the context menu,
// over a dialog with two grids between edit fields.
#include <gtest/gtest.h>

#include "foundation/expr/variable_table.h"
#include "foundation/grid/grid_cell_check.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/ui/controls.h"
#include "tests/foundation/grid/grid_fixture.h"

namespace {

using gridfixture::RecordingGrid;
using ui::VK_DOWN;
using ui::VK_LEFT;
using ui::VK_RIGHT;
using ui::VK_TAB;
using ui::VK_UP;

enum { kEditFront = 100, kGrid1 = 101, kEditEmpty = 102, kGrid2 = 103, kEditBack = 104 };

// Tab order: "vorn" edit, grid 1, an empty edit, grid 2, "hinten" edit.
// Grid 1: title row 0, data rows 1..3; column 0 read-only names, column 1
// numbers, column 2 check boxes (the one in row 3 disabled).
// Grid 2: 2 x 2 without fixed cells; (0,1) is a drop list.
class DialogWithGrids : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace gridfixture;
        ASSERT_TRUE(MakeDialog(
            dlg, {EditSpec(kEditFront, "vorn", {0, 0, 100, 20}), GridSpec(kGrid1, "Grid1", {0, 30, 300, 130}),
                  EditSpec(kEditEmpty, "", {0, 140, 100, 160}), GridSpec(kGrid2, "Grid2", {0, 170, 300, 230}),
                  EditSpec(kEditBack, "hinten", {0, 240, 100, 260})}));
        g1.m_bHighlightRow = 1;
        g1.build = [](RecordingGrid& g) {
            g.Init(4, 3, 1, 0);
            g.SetTitleCell(0, 0, "Name");
            g.SetTitleCell(0, 1, "Wert");
            g.SetTitleCell(0, 2, "An");
        };
        g1.rowInit = [](RecordingGrid& g, int row) {
            std::string name = "P";
            name += std::to_string(row);
            g.SetCellText(row, 0, name);
            g.SetCellReadOnly(row, 0, true);
            g.SetCellType(row, 1, GRIDCELL_DOUBLE);
            g.SetCellDouble(row, 1, row);
            g.SetCellType(row, 2, GRIDCELL_CHECK);
            if (row == 3) g.SetCellReadOnly(row, 2, true);
        };
        g2.build = [](RecordingGrid& g) {
            g.Init(2, 2, 0, 0);
            g.SetCellType(0, 1, GRIDCELL_DROPLIST);
            g.SetCellComboOptions(0, 1, {"C20/25", "C25/30"});
        };
        ASSERT_TRUE(dlg.SubclassDlgItem(kGrid1, g1));
        ASSERT_TRUE(dlg.SubclassDlgItem(kGrid2, g2));
        g1.InitGrid();
        g2.InitGrid();
        g1.log.clear();
        g2.log.clear();
    }
    ui::Window* Item(int id) { return dlg.GetDlgItem(id); }
    ui::Window* Focus() { return ui::Window::GetFocus(); }

    ui::Dialog dlg;
    RecordingGrid g1;
    RecordingGrid g2;
};

TEST_F(DialogWithGrids, InitRunsInitRowForEveryDataRowAndSetsTheGridUp) {
    RecordingGrid g;
    ASSERT_TRUE(gridfixture::MakeDialog(dlg, {}) || true);
    g.Create({0, 0, 200, 100}, &dlg, 7);
    g.Init(5, 2, 2, 1);
    EXPECT_EQ(g.Only("initrow"), (std::vector<std::string>{"initrow 2", "initrow 3", "initrow 4"}));
    EXPECT_FALSE(g.IsSelectable());
    EXPECT_FALSE(g.GetRowResize());
    EXPECT_TRUE(g.GetSingleClickEdit());
    EXPECT_EQ(g.GetEnterKeySubstitute(), VK_TAB);
    EXPECT_EQ(g.GetDefaultCell(false, false)->GetBackClr(), kGridWhite);
    EXPECT_TRUE(g.IsInitialised());
}

struct KeyCase {
    const char* what;
    int row, col;
    int key;
    bool shift;
    int expectWindow;  // control id with the focus afterwards
    int expectRow, expectCol;
};

TEST_F(DialogWithGrids, KeyboardContract) {
    const KeyCase cases[] = {
        {"Tab to the next editable cell", 1, 1, VK_TAB, false, kGrid1, 1, 2},
        {"Tab passes read-only names and wraps to the next row", 1, 2, VK_TAB, false, kGrid1, 2, 1},
        {"Tab skips the disabled check box", 2, 2, VK_TAB, false, kGrid1, 3, 1},
        {"Shift+Tab back over the read-only name", 2, 1, VK_TAB, true, kGrid1, 1, 2},
        {"Tab on the last editable cell leaves, passing the empty edit", 3, 1, VK_TAB, false, kGrid2, 0, 0},
        {"Shift+Tab on the first editable cell leaves backwards", 1, 1, VK_TAB, true, kEditFront, -1, -1},
        {"Right at the row's end takes the next row's column", 1, 2, VK_RIGHT, false, kGrid1, 1, 1},
        {"Left moves to the previous editable column", 2, 2, VK_LEFT, false, kGrid1, 2, 1},
        {"Down on the last row wraps to the first data row", 3, 1, VK_DOWN, false, kGrid1, 1, 1},
        {"Up on the first data row wraps to the last row", 1, 1, VK_UP, false, kGrid1, 3, 1},
        {"Down skips the disabled check box and wraps", 2, 2, VK_DOWN, false, kGrid1, 1, 2},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        g1.GotoCell(c.row, c.col);
        g1.SendKeyDown(c.key, {c.shift, false, false});
        ASSERT_NE(Focus(), nullptr);
        EXPECT_EQ(Focus()->GetDlgCtrlID(), c.expectWindow);
        if (c.expectWindow == kGrid1) {
            EXPECT_EQ(g1.GetFocusCell(), CCellID(c.expectRow, c.expectCol));
        } else if (c.expectWindow == kGrid2) {
            EXPECT_EQ(g2.GetFocusCell(), CCellID(c.expectRow, c.expectCol));
        }
        if (c.expectWindow != kGrid1) {
            EXPECT_FALSE(g1.GetFocusCell().IsValid());
            EXPECT_EQ(g1.GetHighlightedRow(), -1);  // leaving removes the row highlight
        }
    }
}

TEST_F(DialogWithGrids, EnteringAGridPicksTheFirstOrLastEditableCell) {
    Item(kEditFront)->SetFocus();
    dlg.NextDlgCtrl();  // Tab from the edit before the grid
    EXPECT_EQ(Focus(), &g1);
    EXPECT_EQ(g1.GetFocusCell(), CCellID(1, 1));
    EXPECT_EQ(g1.GetHighlightedRow(), 1);

    Item(kEditBack)->SetFocus();
    dlg.PrevDlgCtrl();  // Shift+Tab from the edit after grid 2
    EXPECT_EQ(Focus(), &g2);
    EXPECT_EQ(g2.GetFocusCell(), CCellID(1, 1));

    g2.GotoCell(0, 0);
    g2.SendKeyDown(VK_TAB, {true, false, false});  // out of grid 2 backwards, over the empty edit
    EXPECT_EQ(Focus(), &g1);
    EXPECT_EQ(g1.GetFocusCell(), CCellID(3, 1));
    EXPECT_FALSE(g1.IsEnteredBackwards());
}

TEST_F(DialogWithGrids, NoTabStopCellsLeaveAtOnceAndALoneGridKeepsTab) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) g2.SetCellReadOnly(r, c, true);
    g2.GotoCell(0, 0);
    g2.SendKeyDown(VK_TAB);
    EXPECT_EQ(Focus(), Item(kEditBack));

    ui::Dialog alone;
    RecordingGrid g;
    ASSERT_TRUE(gridfixture::MakeDialog(alone, {gridfixture::GridSpec(5, "G", {0, 0, 200, 100})}));
    ASSERT_TRUE(alone.SubclassDlgItem(5, g));
    g.Init(2, 2, 0, 0);
    g.GotoCell(1, 1);
    g.SendKeyDown(VK_TAB);  // no other control: Tab wraps inside the grid
    EXPECT_EQ(Focus(), &g);
    EXPECT_EQ(g.GetFocusCell(), CCellID(0, 0));
}

TEST_F(DialogWithGrids, SpaceDeleteAndF2ReportTheKeyMove) {
    g1.GotoCell(1, 2);
    g1.log.clear();
    g1.SendKeyDown(ui::VK_SPACE);
    EXPECT_EQ(g1.GetCellCheck(1, 2), 1);
    EXPECT_EQ(g1.log, (std::vector<std::string>{"check 1,2"}));  // Space calls no key-move hook
    g1.GotoCell(3, 2);
    g1.log.clear();
    g1.SendKeyDown(ui::VK_SPACE);  // disabled
    EXPECT_EQ(g1.GetCellCheck(3, 2), 0);
    EXPECT_TRUE(g1.log.empty());

    g1.GotoCell(2, 1);
    g1.log.clear();
    g1.SendKeyDown(ui::VK_DELETE);
    EXPECT_EQ(g1.GetItemText(2, 1), "");
    g1.SendKeyDown(ui::VK_F2);
    EXPECT_TRUE(g1.IsEditing());
    EXPECT_EQ(g1.log, (std::vector<std::string>{"keymove 2,1 46", "editstart 2,1 2", "keymove 2,1 113"}));
}

TEST_F(DialogWithGrids, HookOrderOfAClickEditAndEnter) {
    Item(kEditFront)->SetFocus();
    g1.log.clear();
    ASSERT_TRUE(gridtest::EditCell(g1, 2, 1, "7,5"));
    EXPECT_EQ(g1.log, (std::vector<std::string>{"selecting 2,1", "editstart 2,1 2", "clicked 2,1",
                                                "edited 2,1 2", "selecting 2,2", "keymove 2,2 9"}));
    EXPECT_EQ(g1.GetCellDouble(2, 1), 7.5);
    // Enter moved on like Tab; the next cell is a check box, so no editor opened.
    EXPECT_EQ(g1.GetFocusCell(), CCellID(2, 2));
    EXPECT_FALSE(g1.IsEditing());
    EXPECT_EQ(g1.GetHighlightedRow(), 2);
}

TEST_F(DialogWithGrids, EditorKeysStoreAndMove) {
    // Enter opens the next cell's editor, but not the list of a list cell.
    ASSERT_TRUE(gridtest::EditCell(g2, 0, 0, "a"));
    EXPECT_EQ(g2.GetItemText(0, 0), "a");
    EXPECT_EQ(g2.GetFocusCell(), CCellID(0, 1));
    EXPECT_FALSE(g2.IsEditing());
    // Tab in an open list ends it like Enter: next cell, whose editor opens.
    ASSERT_TRUE(gridtest::CloseComboWithItem(g2, 0, 1, 1, VK_TAB));
    EXPECT_EQ(g2.GetItemText(0, 1), "C25/30");
    EXPECT_EQ(g2.GetFocusCell(), CCellID(1, 0));
    ASSERT_NE(g2.GetInPlaceEdit(), nullptr);
    // Esc in a list puts back the text the cell had.
    g2.EndEditing();
    g2.GotoCell(0, 1);
    g2.OnEditCell(0, 1, {-1, -1}, ui::VK_F2);
    ASSERT_NE(g2.GetInPlaceList(), nullptr);
    g2.GetInPlaceList()->SelectByUser(0);
    gridtest::PressKeyInEditor(g2, ui::VK_ESCAPE);
    EXPECT_EQ(g2.GetItemText(0, 1), "C25/30");

    // Up stores and opens the editor above; Left stays in an editor opened by a
    // click and moves out of one opened by a key.
    g2.Click(gridtest::CellCentre(g2, 1, 0));
    ASSERT_NE(g2.GetInPlaceEdit(), nullptr);
    g2.GetInPlaceEdit()->TypeText("b");
    gridtest::PressKeyInEditor(g2, VK_UP);
    EXPECT_EQ(g2.GetItemText(1, 0), "b");
    EXPECT_EQ(g2.GetFocusCell(), CCellID(0, 0));
    ASSERT_NE(g2.GetInPlaceEdit(), nullptr);
    EXPECT_TRUE(g2.GetInPlaceEdit()->IsExitOnArrows());
    gridtest::PressKeyInEditor(g2, VK_LEFT);  // opened by a key: stores and moves left, in its row
    EXPECT_EQ(g2.GetFocusCell(), CCellID(0, 1));
    g2.EndEditing();
    g2.Click(gridtest::CellCentre(g2, 1, 0));
    ASSERT_NE(g2.GetInPlaceEdit(), nullptr);
    gridtest::PressKeyInEditor(g2, VK_LEFT);  // opened by a click: the caret moves
    EXPECT_TRUE(g2.IsEditing());
    EXPECT_EQ(g2.GetFocusCell(), CCellID(1, 0));
}

TEST_F(DialogWithGrids, SingleClickOpensEditableCellsOnly) {
    g1.Click(gridtest::CellCentre(g1, 3, 1));
    EXPECT_TRUE(g1.IsEditing());
    g1.Click(gridtest::CellCentre(g1, 2, 0));  // read-only name: only the focus moves
    EXPECT_FALSE(g1.IsEditing());
    EXPECT_EQ(g1.GetFocusCell(), CCellID(2, 0));
    g1.Click(gridtest::CellCentre(g1, 0, 1));  // title
    EXPECT_FALSE(g1.IsEditing());
}

TEST_F(DialogWithGrids, LeavingForAnotherControlClearsTheHighlightButTheEditorKeepsIt) {
    g1.Click(gridtest::CellCentre(g1, 2, 1));
    ASSERT_TRUE(g1.IsEditing());
    EXPECT_EQ(g1.GetHighlightedRow(), 2);  // the editor has the focus, the highlight stays
    EXPECT_TRUE(g1.HoldsFocus());
    g2.SetFocus();  // another control of the dialog
    EXPECT_FALSE(g1.IsEditing());
    EXPECT_FALSE(g1.HoldsFocus());
    EXPECT_EQ(g1.GetHighlightedRow(), -1);
    EXPECT_FALSE(g1.GetFocusCell().IsValid());
}

class ContextMenuTest : public DialogWithGrids {
protected:
    void SetUp() override {
        DialogWithGrids::SetUp();
        ui::MenuService::instance().Clear();
        table.SetVariable("Vortext\\b", "Breite", "m", 2.0);
        table.SetVariable("Vortext\\h", "Hoehe", "m", 0.5);
        g2.SetCellType(1, 1, GRIDCELL_FORMULA);
        CFormulaValue v;
        v.SetVariableTable(table);
        v.SetText("12");
        g2.SetCellFormula(1, 1, v);
        dlg.On(kGrid2, ui::EventType::RButtonUp,
               [this](ui::Event& e) { notified.push_back(gridfixture::At(e.row, e.column)); });
        g2.log.clear();
    }
    void TearDown() override { ui::MenuService::instance().Clear(); }
    CVariableTable table;
    std::vector<std::string> notified;
};

TEST(PopupMenuTree, PathsBecomeSubmenusAndExistingItemsStay) {
    CPopupMenuTree tree;
    tree.AddItem("Format\\Fett", 1, false, false);
    tree.AddItem("Format\\Kursiv", 2, false, true);
    tree.AddItem("Format\\Fett", 9, false, true);  // exists: nothing changes
    tree.AddItem("Separator", 0, true, false);
    tree.AddItem("Separator", 0, true, false);
    tree.AddItem("", 5, false, false);
    ui::PopupMenu m = tree.BuildMenu();
    ASSERT_EQ(m.items.size(), 2u);
    EXPECT_EQ(m.items[0].text, "Format");
    EXPECT_EQ(m.items[0].flags, ui::MF_POPUP);
    ASSERT_EQ(m.items[0].children.size(), 2u);
    EXPECT_EQ(m.items[0].children[0].id, 1);
    EXPECT_EQ(m.items[0].children[0].flags, 0u);
    EXPECT_EQ(m.items[0].children[1].flags, ui::MF_CHECKED);
    EXPECT_EQ(m.items[1].flags, ui::MF_SEPARATOR);
    EXPECT_EQ(m.FindCommand("Format\\Kursiv"), 2);
}

TEST_F(ContextMenuTest, ChosenVariableExtendsAnOpenExpressionOrReplacesTheNumber) {
    // The user types "2*" and picks b: the expression becomes 2*b.
    g2.Click(gridtest::CellCentre(g2, 1, 1));
    ASSERT_NE(g2.GetInPlaceEdit(), nullptr);
    g2.GetInPlaceEdit()->TypeText("2*");
    ui::PopupMenu shown = gridtest::ChooseContextCommand(g2, 1, 1, "Vortext\\b\t(b=2 m)");
    // Without registered entries: only the variables, no separator, ids from 1.
    ASSERT_EQ(shown.items.size(), 1u);
    EXPECT_EQ(shown.items[0].text, "Vortext");
    ASSERT_EQ(shown.items[0].children.size(), 2u);
    EXPECT_EQ(shown.items[0].children[0].id, 1);
    EXPECT_EQ(shown.items[0].children[1].id, 2);
    ASSERT_NE(g2.GetInPlaceEdit(), nullptr);  // the editor shows the expression
    EXPECT_EQ(g2.GetInPlaceEdit()->GetWindowText(), "2*b");
    CFormulaValue v = g2.GetCellFormula(1, 1);  // ends the edit
    EXPECT_EQ(v.GetText(), "2*b");
    EXPECT_DOUBLE_EQ(v.GetValue(), 4.0);
    EXPECT_EQ(g2.GetItemText(1, 1), "4");
    EXPECT_TRUE(g2.GetItemFont(1, 1)->underline);
    EXPECT_EQ(g2.Only("edited").back(), "edited 1,1 7");
    EXPECT_TRUE(g2.Only("command").empty());
    EXPECT_TRUE(notified.empty());

    g2.EndEditing();
    CFormulaValue twelve = g2.GetCellFormula(1, 1);
    twelve.SetText("12");
    g2.SetCellFormula(1, 1, twelve);
    gridtest::ChooseContextCommand(g2, 1, 1, 2);  // h replaces the number
    EXPECT_EQ(g2.GetCellFormula(1, 1).GetText(), "h");
    EXPECT_EQ(g2.GetItemText(1, 1), "0.5");
}

TEST_F(ContextMenuTest, RegisteredEntriesComeFirstAndReachTheHookWithTheCell) {
    g2.AddContextMenuItem(0, 0, 1, 1, "Zeile\\Einfuegen", 10);
    g2.AddContextMenuItem(0, 0, 1, 1, "Separator", 0);
    g2.AddContextMenuItem(0, 0, 1, 1, "Separator", 0);
    g2.AddContextMenuItem(1, 1, 1, 1, "Nur hier", 11, true);
    g2.AddContextMenuItem(0, 0, 0, 0, "Nur oben links", 12);
    ui::PopupMenu shown = gridtest::ChooseContextCommand(g2, 1, 1, 10);
    ASSERT_EQ(shown.items.size(), 5u);  // Zeile, one separator, Nur hier, Seperator1, Vortext
    EXPECT_EQ(shown.items[1].flags, ui::MF_SEPARATOR);
    EXPECT_EQ(shown.items[2].flags, ui::MF_CHECKED);
    EXPECT_EQ(shown.items[3].text, "Seperator1");
    EXPECT_EQ(shown.items[4].children[0].id, 12);  // highest entry id 11, + 1
    EXPECT_EQ(g2.Only("command"), (std::vector<std::string>{"command 1,1 10"}));
    EXPECT_EQ(notified, (std::vector<std::string>{"1,1"}));
    EXPECT_EQ(g2.GetCellFormula(1, 1).GetText(), "12");

    // From the cell's in-place editor the hook gets the same cell.
    g2.GotoCell(0, 0);
    g2.OnEditCell(0, 0, {-1, -1}, ui::VK_F2);
    ASSERT_TRUE(g2.IsEditing());
    gridtest::ChooseContextCommand(g2, 0, 0, 12);
    EXPECT_EQ(g2.Only("command").back(), "command 0,0 12");
    EXPECT_FALSE(g2.IsEditing());  // the kit's right-click handling ended the edit
}

TEST_F(ContextMenuTest, NothingToOfferOrNothingChosen) {
    ui::PopupMenu shown = gridtest::ChooseContextCommand(g2, 0, 0, 1);  // plain text cell, no entries
    EXPECT_TRUE(shown.IsEmpty());
    EXPECT_TRUE(ui::MenuService::instance().History().empty());
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(ui::MenuService::instance().Pending(), 0u);

    // Dismissed: only the row highlight remains.
    g2.SendRButtonUp(gridtest::CellCentre(g2, 1, 1));
    EXPECT_EQ(ui::MenuService::instance().History().size(), 1u);
    EXPECT_EQ(g2.GetHighlightedRow(), 1);
    EXPECT_EQ(g2.GetCellFormula(1, 1).GetText(), "12");
    EXPECT_TRUE(g2.Only("edited").empty());
    EXPECT_TRUE(notified.empty());
}

}  // namespace
