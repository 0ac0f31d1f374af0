// Column widths by weights, hidden rows and columns, row count, group header,
// and the parameter-list grid.
#include <gtest/gtest.h>

#include "foundation/expr/variable_table.h"
#include "foundation/grid/grid_column_titles.h"
#include "foundation/grid/grid_test_driver.h"
#include "foundation/grid/param_list_grid_ctrl.h"
#include "tests/foundation/grid/grid_fixture.h"

namespace {

using gridfixture::RecordingGrid;

// Fixture for the grid tests. The dialog is declared before the grid, so the grid is destroyed
// first, while the dialog it was attached to still exists.
class LayoutTest : public ::testing::Test {
protected:
    // A grid `width` pixels wide with one title row and three data rows.
    void Build(int width, int columns) {
        // The control with ID 10 has to exist in the dialog before SubclassDlgItem can attach the
        // grid to it, and Init runs only after that.
        ASSERT_TRUE(gridfixture::MakeDialog(dlg, {gridfixture::GridSpec(10, "Grid", {0, 0, width, 200})}));
        ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
        // The row count includes the title row: 4 rows with 1 fixed leave data rows 1 to 3. No
        // column is fixed.
        grid.Init(4, columns, 1, 0);
    }
    // Reads the widths back from the grid, hidden columns included; those report 0.
    std::vector<int> Widths() const {
        std::vector<int> w;
        for (int c = 0; c < grid.GetColumnCount(); ++c) w.push_back(grid.GetColumnWidth(c));
        return w;
    }
    ui::Dialog dlg;
    RecordingGrid grid;
};

// Each visible column but the last gets weight x width / S + 0.5, truncated, where S is the sum of
// the visible weights. The last visible column takes what is left, so rounding leaves no gap at
// the right edge.
TEST_F(LayoutTest, WeightsShareTheWidthAndTheLastVisibleColumnFills) {
    struct Case {
        const char* what;
        int width;
        std::vector<int> weights;
        std::vector<bool> visible;
        std::vector<int> widths;
    } cases[] = {
        // 1 x 400 / 4 + 0.5 = 100 (truncated), 2 x 400 / 4 = 200, the last takes the rest.
        {"weights 1, 2, 1", 400, {1, 2, 1}, {true, true, true}, {100, 200, 100}},
        // S = 2: 1 x 400 / 2 + 0.5 = 200.5 -> 200.
        {"middle hidden", 400, {1, 2, 1}, {true, false, true}, {200, 0, 200}},
        // S = 3: 400 / 3 + 0.5 = 133.8 -> 133; column 1 is the last visible one.
        {"last hidden", 400, {1, 2, 1}, {true, true, false}, {133, 267, 0}},
        {"only column 0 visible", 400, {1, 2, 1}, {true, false, false}, {400, 0, 0}},
        // 401 / 2 + 0.5 = 201 twice: already more than the width, the last stays 1.
        {"others fill after rounding", 401, {1, 1, 0}, {true, true, true}, {201, 201, 1}},
    };
    // Each case gets its own dialog and grid, so no weight or hidden column carries over from the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Dialog d;
        RecordingGrid g;
        ASSERT_TRUE(gridfixture::MakeDialog(d, {gridfixture::GridSpec(10, "Grid", {0, 0, c.width, 200})}));
        ASSERT_TRUE(d.SubclassDlgItem(10, g));
        g.Init(3, 3, 1, 0);
        for (int j = 0; j < 3; ++j) {
            g.SetColumnWeight(j, c.weights[static_cast<std::size_t>(j)]);
            // The false holds back the refit that SetColumnVisible otherwise does at once; the
            // single FitColumns below then sees all weights and visibilities together.
            g.SetColumnVisible(j, c.visible[static_cast<std::size_t>(j)], false);
        }
        g.FitColumns();
        std::vector<int> w;
        for (int j = 0; j < 3; ++j) w.push_back(g.GetColumnWidth(j));
        EXPECT_EQ(w, c.widths);
    }
}

TEST_F(LayoutTest, FittingWaitsForInitAndIgnoresBadColumns) {
    RecordingGrid g;
    g.SetColumnWeight(0, 5);  // before Init: no columns yet
    EXPECT_EQ(g.GetColumnWeight(0), 0);
    g.FitColumns();  // nothing happens before Init
    Build(300, 2);
    // Only columns 0 and 1 exist, so 5 and -1 are out of range. The exact widths checked below
    // would show it if either call had touched a real column.
    grid.SetColumnWeight(5, 1);
    grid.SetColumnVisible(-1, false);
    grid.SetColumnWeight(0, 1);
    grid.SetColumnWeight(1, 2);
    grid.SetColumnVisible(1, false);  // refits at once
    EXPECT_EQ(Widths(), (std::vector<int>{300, 0}));
    // S is 3 again: 300 / 3 + 0.5 = 100.5, truncated to 100, and column 1 fills the remaining 200.
    grid.SetColumnVisible(1, true);
    EXPECT_EQ(Widths(), (std::vector<int>{100, 200}));
    grid.Init(4, 2, 1, 0);  // weights survive a second Init with the same columns
    EXPECT_EQ(grid.GetColumnWeight(1), 2);
}

TEST_F(LayoutTest, HiddenRowsKeepTheirHeight) {
    Build(300, 2);
    grid.SetRowHeight(2, 30);
    // Growing from 4 to 5 rows adds row 4, which was not there when Init ran. Hiding and showing
    // it shows that added rows get a remembered height too.
    grid.ChangeRowCount(5);  // the added row remembers its height
    grid.SetRowVisible(4, false);
    EXPECT_FALSE(grid.IsRowVisible(4));
    grid.SetRowVisible(4, true);
    EXPECT_EQ(grid.GetRowHeight(4), CGridCtrl::kDefaultRowHeight);
    grid.SetRowVisible(1, false);
    EXPECT_EQ(grid.GetRowHeight(1), 0);
    // The count of invalidations stands in for work done: hiding a row that is already hidden must
    // not ask for a repaint.
    const int invalidations = grid.InvalidateCount();
    grid.SetRowVisible(1, false);  // unchanged: nothing happens
    EXPECT_EQ(grid.InvalidateCount(), invalidations);
    grid.SetRowVisible(1, true);
    EXPECT_EQ(grid.GetRowHeight(1), CGridCtrl::kDefaultRowHeight);  // the height remembered at Init
    // A hidden row is passed over by the keyboard.
    grid.SetRowVisible(2, false);
    // With row 2 hidden, one step down from row 1 must land on row 3.
    grid.GotoCell(1, 0);
    grid.SendKeyDown(ui::VK_DOWN);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 0));
}

TEST_F(LayoutTest, ChangingTheRowCountDropsTheRecordsOfRemovedRows) {
    Build(300, 2);
    // Set after Build, so the hook sees only rows added from here on. It types row 4 and leaves
    // row 5 as text.
    grid.rowInit = [](RecordingGrid& g, int row) {
        if (row < 5) g.SetCellType(row, 1, GRIDCELL_INT);
    };
    // Drops the entries logged while Build set up the grid, so that only the rows added next are
    // compared.
    grid.log.clear();
    grid.ChangeRowCount(6);
    EXPECT_EQ(grid.Only("initrow"), (std::vector<std::string>{"initrow 4", "initrow 5"}));
    EXPECT_EQ(grid.GetCellType(4, 1), GRIDCELL_INT);
    grid.SetCellType(5, 1, GRIDCELL_CHECK);
    // Row 3 survives the removals below, so its type shows that only the records of removed rows
    // go.
    grid.SetCellType(3, 1, GRIDCELL_DOUBLE);
    grid.RemoveLastRow();
    grid.RemoveLastRow();
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetCellType(3, 1), GRIDCELL_DOUBLE);
    // Without this the hook would make row 4 an integer row again, and a leftover record could not
    // be told from a fresh one.
    grid.rowInit = nullptr;
    grid.AppendRow();
    grid.AppendRow();
    EXPECT_EQ(grid.GetCellType(4, 1), GRIDCELL_TEXT);  // until InitRow sets a type
    EXPECT_EQ(grid.GetCellType(5, 1), GRIDCELL_TEXT);
    EXPECT_EQ(grid.GetCellTypeInfo(5, 1), nullptr);
    grid.ChangeRowCount(-1);  // ignored
    EXPECT_EQ(grid.GetRowCount(), 6);
}

TEST_F(LayoutTest, GroupHeaderSitsAboveTheGridWithOneColumnPerGroup) {
    ASSERT_TRUE(gridfixture::MakeDialog(dlg, {gridfixture::GridSpec(10, "Grid", {10, 50, 190, 250})}));
    // Set before Init, because it is Init that creates the header: its height is 0 before that
    // call and 19 after it.
    grid.m_bGroupHeader = 1;
    ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
    EXPECT_EQ(grid.GetGroupHeaderHeight(), 0);  // no rows yet
    grid.Init(4, 3, 1, 0);
    CGridCtrl& header = grid.GetGroupHeaderGrid();
    ASSERT_TRUE(header.IsWindow());
    EXPECT_EQ(header.GetParent(), &dlg);
    EXPECT_EQ(header.GetWindowText(), "");  // Tab-out passes over it
    // The grid gives up the header height plus one pixel at its top, 50 + 19 + 1 = 70; its other
    // edges stay.
    EXPECT_EQ(grid.GetRect(), (ui::Rect{10, 50 + 19 + 1, 190, 250}));
    EXPECT_EQ(grid.GetGroupHeaderHeight(), 19);

    // Column 1 gets no title and so joins the group of column 0, whose header is 50 + 60 = 110
    // wide.
    grid.SetGroupTitle(0, "A");
    grid.SetGroupTitle(2, "B");
    // The weights add up to 180, the width of the control (190 - 10), so every column comes out
    // exactly as wide as its weight.
    grid.SetColumnWeight(0, 50);
    grid.SetColumnWeight(1, 60);
    grid.SetColumnWeight(2, 70);
    grid.FitColumns();
    EXPECT_EQ(Widths(), (std::vector<int>{50, 60, 70}));
    ASSERT_EQ(header.GetColumnCount(), 2);
    EXPECT_EQ(header.GetColumnWidth(0), 110);
    EXPECT_EQ(header.GetColumnWidth(1), 70);
    EXPECT_EQ(header.GetItemText(0, 0), "A");
    EXPECT_EQ(header.GetItemText(0, 1), "B");
    EXPECT_EQ(header.GetRect(), (ui::Rect{10, 50, 190, 70}));  // h + 1 above the grid
    // The index here counts groups, not columns: group 1 is the one over column 2.
    grid.SetGroupHeaderText(1, "C");
    EXPECT_EQ(header.GetItemText(0, 1), "C");

    // Hiding column 1 refits the grid. "C" must survive this, although the title set for column 2
    // is still "B".
    grid.SetColumnVisible(1, false);  // later fits only resize the groups
    EXPECT_EQ(header.GetColumnWidth(0), grid.GetColumnWidth(0));
    EXPECT_EQ(header.GetItemText(0, 1), "C");
    grid.ShowWindow(false);
    EXPECT_FALSE(header.IsWindowVisible());
    grid.ShowWindow(true);
    EXPECT_TRUE(header.IsWindowVisible());

    RecordingGrid plain;
    plain.Create({0, 0, 100, 100}, &dlg, 11);
    plain.Init(3, 1, 2, 0);
    EXPECT_EQ(plain.GetGroupHeaderHeight(), 0);  // header disabled, whatever the fixed rows
}

// Neighbouring columns under the same title are one group: one title over them, not one each.
TEST_F(LayoutTest, NeighboursUnderTheSameGroupTitleShareOneGroup) {
    ASSERT_TRUE(gridfixture::MakeDialog(dlg, {gridfixture::GridSpec(10, "Grid", {10, 50, 190, 250})}));
    grid.m_bGroupHeader = 1;
    ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
    grid.Init(4, 4, 1, 0);
    const char* titel[] = {"Geometrie", "Geometrie", "Typ der", "Typ der"};
    // The sum is again the control's width of 180, so the widths equal the weights.
    const int gewicht[] = {50, 60, 30, 40};
    for (int c = 0; c < 4; ++c) {
        grid.SetGroupTitle(c, titel[c]);
        grid.SetColumnWeight(c, gewicht[c]);
    }
    grid.FitColumns();
    CGridCtrl& header = grid.GetGroupHeaderGrid();
    // Grid and header refer to each other, so either can be reached from the other.
    EXPECT_EQ(header.GetGroupedGrid(), &grid);
    EXPECT_EQ(grid.GetGroupHeader(), &header);
    ASSERT_EQ(header.GetColumnCount(), 2);
    EXPECT_EQ(header.GetItemText(0, 0), "Geometrie");
    EXPECT_EQ(header.GetItemText(0, 1), "Typ der");
    EXPECT_EQ(header.GetColumnWidth(0), grid.GetColumnWidth(0) + grid.GetColumnWidth(1));
}

// Fixture for the parameter list. It only prepares the dialog; each test adds its parameters
// first, then attaches the grid, calls InitGrid and fills the cells with ExchangeValues(false).
class ParamListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gridfixture::MakeDialog(dlg, {gridfixture::GridSpec(10, "Parameter", {0, 0, 300, 200})}));
    }
    ui::Dialog dlg;
    CParamListGridCtrl grid;
};

TEST_F(ParamListTest, DoublesShowTheirUnitsAndReadBackWithADecimalComma) {
    double b = 1.5, h = 2.0, t = 0.0;
    // The last argument is the factor from the variable to the shown number: 2.0 x 100 is shown as
    // 200.00 [cm], and reading back divides by it.
    grid.AddDouble("Breite", &b, "%.2lf [m]", 1.0);
    grid.AddDouble("Hoehe", &h, "%.2lf [cm]", 100.0);
    grid.AddDouble("Dicke", &t, "%.2lf [m]", 1.0);
    ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
    grid.InitGrid();
    // With false the variables go into the cells, with true the cells go back into the variables.
    grid.ExchangeValues(false);
    EXPECT_EQ(grid.GetItemText(0, 1), "1.50 [m]");
    EXPECT_EQ(grid.GetItemText(1, 1), "200.00 [cm]");
    EXPECT_EQ(grid.GetItemText(2, 1), "0.00 [m]");
    EXPECT_EQ(grid.GetItemText(0, 0), "Breite");
    EXPECT_FALSE(grid.IsCellEditable(0, 0));
    EXPECT_EQ(grid.GetColumnWidth(0), 150);  // weights 100 and 100

    ASSERT_TRUE(gridtest::EditCell(grid, 0, 1, "3,25"));
    // Still typing in the last cell when OK is pressed: the value is stored.
    grid.Click(gridtest::CellCentre(grid, 1, 1));
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    grid.GetInPlaceEdit()->TypeText("45");
    // Ends the open edit before reading, so "45" reaches the cell and then h.
    EXPECT_EQ(grid.ExchangeValues(true), 1);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_DOUBLE_EQ(b, 3.25);
    EXPECT_DOUBLE_EQ(h, 0.45);  // 45 cm
    EXPECT_DOUBLE_EQ(t, 0.0);
}

TEST_F(ParamListTest, DropListHeaderAndFormulaParameters) {
    int klasse = -1;
    CVariableTable table;
    // Formulas use only the part after the backslash, so this variable is called l.
    table.SetVariable("Vortext\\l", "Spannweite", "m", 6.0);
    CFormulaValue f;
    f.SetVariableTable(table);
    f.SetText("l/2");
    // The header takes a row of its own, so the list is in row 1 and the formula in row 2.
    grid.AddHeader("Beton");
    grid.AddDropList("Klasse", &klasse, {"C20/25", "C25/30", "C30/37"});
    grid.AddFormula("Abstand", &f, "%.3lf [m]");
    ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
    grid.InitGrid();
    grid.ExchangeValues(false);

    EXPECT_EQ(grid.GetItemFont(0, 0)->face, "Arial");
    EXPECT_EQ(grid.GetItemFont(0, 0)->weight, ui::FW_BOLD);
    EXPECT_EQ(grid.GetItemText(0, 1), "");
    EXPECT_EQ(grid.GetItemBkColour(0, 1), kGridLightGrey);
    EXPECT_FALSE(grid.IsCellEditable(0, 1));
    EXPECT_EQ(grid.GetItemText(1, 1), "");  // index -1
    // l / 2 = 6.0 / 2 = 3.
    EXPECT_EQ(grid.GetItemText(2, 1), "3.000 [m]");
    EXPECT_TRUE(grid.GetItemFont(2, 1)->underline);

    ASSERT_TRUE(gridtest::CloseComboWithItem(grid, 1, 1, 1));
    ASSERT_TRUE(gridtest::EditCell(grid, 2, 1, "l/3"));
    grid.ExchangeValues(true);
    EXPECT_EQ(klasse, 1);
    EXPECT_EQ(f.GetText(), "l/3");
    // Evaluated with the same table: 6.0 / 3 = 2. The formula must keep its table through the
    // write-back.
    EXPECT_DOUBLE_EQ(f.GetValue(), 2.0);
    EXPECT_EQ(f.GetVariableTable(), &table);
}

TEST_F(ParamListTest, HorizontalLayoutPutsNamesAboveValues) {
    int n = 4;
    std::string s = "Platte";
    int check = 1;
    // Set before InitGrid, which lays out the cells: one column per parameter, names in row 0 and
    // values in row 1.
    grid.SetHorizontal(true);
    grid.AddInt("Anzahl", &n);
    grid.AddText("Name", &s);
    grid.AddCheck("Aktiv", &check);
    ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
    grid.InitGrid();
    grid.ExchangeValues(false);
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetItemText(0, 2), "Aktiv");
    EXPECT_EQ(grid.GetItemText(1, 0), "4");
    EXPECT_EQ(grid.GetCellCheck(1, 2), 1);
    // Equal shares of the 300 pixels among three columns.
    EXPECT_EQ(grid.GetColumnWidth(0), 100);
    EXPECT_EQ(grid.GetColumnWidth(1), 100);
    int nr, nc, vr, vc;
    // Returns the row and column of the name, then those of the value, for parameter 1.
    grid.GetCellPos(1, nr, nc, vr, vc);
    EXPECT_EQ((std::vector<int>{nr, nc, vr, vc}), (std::vector<int>{0, 1, 1, 1}));

    ASSERT_TRUE(gridtest::EditCell(grid, 1, 1, "Decke"));
    gridtest::ToggleCheck(grid, 1, 2);
    grid.ExchangeValues(true);
    EXPECT_EQ(s, "Decke");
    EXPECT_EQ(check, 0);
    // A cell nobody edited must give its variable back unchanged.
    EXPECT_EQ(n, 4);
}

TEST_F(LayoutTest, ColumnTitlesSetTranslatedTitlesAndWeightsAndLeaveEmptyTitlesAlone) {
    Build(400, 3);
    grid.SetItemText(0, 0, "corner");
    // Each entry holds the group title, the column title and the weight.
    const GridColumnTitle columns[] = {{"", "", 1}, {"Gruppe", "Nr.", 2}, {"", "Wert", 3}};
    std::vector<std::string> translated;
    // The callback records each text it is given and returns it in angle brackets, so the cells
    // show whether the translated text was used.
    SetColumnTitles(grid, columns, [&](std::string_view text) {
        translated.emplace_back(text);
        std::string marked(1, '<');
        marked.append(text).push_back('>');
        return marked;
    });
    EXPECT_EQ(grid.GetItemText(0, 0), "corner");
    EXPECT_EQ(grid.GetItemText(0, 1), "<Nr.>");
    EXPECT_EQ(grid.GetItemText(0, 2), "<Wert>");
    // Column 0 takes its weight even though its empty title left the cell text alone.
    EXPECT_EQ((std::vector<int>{grid.GetColumnWeight(0), grid.GetColumnWeight(1), grid.GetColumnWeight(2)}),
              (std::vector<int>{1, 2, 3}));
    // Only texts that are set pass the translation: the group of column 1, no empty text.
    EXPECT_EQ(translated, (std::vector<std::string>{"Nr.", "Gruppe", "Wert"}));
}

}  // namespace
