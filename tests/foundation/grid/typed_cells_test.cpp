// Typed accessors, formats, cell types, colours and the cell classes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/expr/variable_table.h"
#include "foundation/grid/cell_format.h"
#include "foundation/grid/grid_cell_button.h"
#include "foundation/grid/grid_cell_check.h"
#include "foundation/grid/grid_cell_rich.h"
#include "foundation/grid/grid_test_driver.h"
#include "foundation/grid/zellen_ablehnung.h"
#include "tests/foundation/grid/grid_fixture.h"

namespace {

using gridfixture::RecordingGrid;

TEST(CellFormat, DisplayFormatsAsPrintfWouldInTheCLocale) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.2lf [cm]", 25.0, "25.00 [cm]"},
        {"%lg", 0.305, "0.305"},
        {"%lg", 1e6, "1e+06"},
        {"%lg", 25.0, "25"},
        {"%8.3f", 3.14159, "   3.142"},
        {"%-6.1lf|", 2.0, "2.0   |"},
        {"%e", 12345.678, "1.234568e+04"},
        {"%.0lf%%", 99.5, "100%"},  // round half to even does not apply: 99.5 is exact, printf gives 100
        {"%ld [Stk]", 7.9, "7 [Stk]"},
        {"ohne", 1.0, "ohne"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatCellDouble(c.format, c.value), c.text) << c.format;
    EXPECT_EQ(FormatCellInt("%ld %%", 5), "5 %");
    EXPECT_EQ(FormatCellInt("%+05ld", 42), "+0042");
    EXPECT_EQ(FormatCellInt("%ld", -12), "-12");
}

TEST(CellFormat, ScanFormatsReadTheLeadingNumber) {
    EXPECT_EQ(ScanCellDouble("%lf", "25.00 [cm]"), 25.0);
    EXPECT_EQ(ScanCellDouble("%lf", "  -3.5e2x"), -350.0);
    EXPECT_EQ(ScanCellDouble("Wert %lf", "Wert   7"), 7.0);
    EXPECT_EQ(ScanCellDouble("%lf", "abc"), std::nullopt);
    EXPECT_EQ(ScanCellDouble("%lf", ""), std::nullopt);
    EXPECT_EQ(ScanCellDouble("%lf", "2,5"), 2.0);  // callers turn the comma into a point first
    EXPECT_EQ(ScanCellInt("%ld", "12.7"), 12L);
    EXPECT_EQ(ScanCellInt("%ld %%", "5 %"), 5L);
    EXPECT_EQ(ScanCellInt("%ld", "99999999999999999999"), LONG_MAX);
    EXPECT_EQ(ScanCellInt("%lf", "-2.9"), -2L);
}

class TypedGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gridfixture::MakeDialog(dlg, {gridfixture::GridSpec(10, "Grid", {0, 0, 400, 200})}));
        ASSERT_TRUE(dlg.SubclassDlgItem(10, grid));
        grid.Init(4, 4, 1, 0);
        grid.log.clear();
    }
    ui::Dialog dlg;
    RecordingGrid grid;
};

TEST_F(TypedGridTest, IntegerCellShowsItsFormatAndReadsTheNumberBack) {
    ASSERT_EQ(grid.SetCellType(1, 1, GRIDCELL_INT), GRIDCELL_INT);
    grid.SetCellFormat(1, 1, "%ld", "%ld %%", 1.0);
    EXPECT_EQ(grid.SetCellInt(1, 1, 5), 0);
    EXPECT_EQ(grid.GetItemText(1, 1), "5 %");
    EXPECT_EQ(grid.GetCellInt(1, 1), 5);
    EXPECT_EQ(grid.SetCellInt(1, 1, -3), 5);  // the previous value
    EXPECT_EQ(grid.GetCellText(1, 1), "");    // a typed cell has no plain text
    grid.SetItemText(1, 1, "keine Zahl");
    EXPECT_EQ(grid.GetCellInt(1, 1), 0);
}

TEST_F(TypedGridTest, DoubleCellWithFactorAndDecimalComma) {
    grid.SetCellType(1, 1, GRIDCELL_DOUBLE);
    grid.SetCellFormat(1, 1, "%lf", "%.2lf [cm]", 100.0);  // value in m, shown in cm
    grid.SetCellDouble(1, 1, 0.25);
    EXPECT_EQ(grid.GetItemText(1, 1), "25.00 [cm]");
    EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 0.25);

    // The editor shows the bare number; the user types the shown number with a comma.
    grid.Click(gridtest::CellCentre(grid, 1, 1));
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(grid.GetInPlaceEdit()->GetWindowText(), "25");
    grid.GetInPlaceEdit()->TypeText("30,5");
    gridtest::PressKeyInEditor(grid, ui::VK_ESCAPE);  // Esc puts the bare number back: still converted
    EXPECT_EQ(grid.GetItemText(1, 1), "25.00 [cm]");
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 1, "30,5"));
    EXPECT_EQ(grid.GetItemText(1, 1), "30.50 [cm]");
    EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 0.305);  // 30.5 cm / 100
}

// A text that is not one number is refused by every number cell and the display told why; the cell
// keeps its value and shows it as before. Never is the number at the start of the text taken and the
// rest dropped ("1O" was read as 1, "12.5.3" as 12.5).
TEST_F(TypedGridTest, NumberCellsRefuseTextsThatAreNotOneNumber) {
    std::vector<std::string> gezeigt;
    SetTypedCellRefusalDisplay([&gezeigt](const std::string& t) { gezeigt.push_back(t); });
    grid.SetCellType(1, 1, GRIDCELL_DOUBLE);
    grid.SetCellFormat(1, 1, "%lf", "%.2lf [cm]", 100.0);
    grid.SetCellDouble(1, 1, 0.25);
    grid.SetCellType(1, 2, GRIDCELL_INT);
    grid.SetCellFormat(1, 2, "%ld", "%ld", 1.0);
    grid.SetCellInt(1, 2, 2);
    CVariableTable table;
    CFormulaValue start(4.0);
    start.SetVariableTable(table);
    grid.SetCellType(1, 3, GRIDCELL_FORMULA);
    grid.SetCellFormat(1, 3, "%lf", "%.3lf m", 1.0);
    grid.SetCellFormula(1, 3, start);
    const std::string vorher[] = {grid.GetItemText(1, 1), grid.GetItemText(1, 2), grid.GetItemText(1, 3)};
    for (const std::string text : {"abc", "1O", "0x10", "12.5.3", "4O", "25cm", "nan", "-inf", "1e999"}) {
        // A formula cell takes a name as an expression to be evaluated once it is defined.
        for (int col = 1; col <= (text == "abc" ? 2 : 3); ++col) {
            SCOPED_TRACE(text + " in Spalte " + std::to_string(col));
            gezeigt.clear();
            ASSERT_TRUE(gridtest::EditCell(grid, 1, col, text));
            ASSERT_EQ(gezeigt.size(), 1u);
            EXPECT_EQ(gezeigt[0], text + " ist keine Zahl. Bitte ändern");
            EXPECT_EQ(grid.GetItemText(1, col), vorher[col - 1]);
        }
    }
    EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 0.25);
    EXPECT_EQ(grid.GetCellInt(1, 2), 2);
    EXPECT_DOUBLE_EQ(grid.GetCellFormula(1, 3).GetValue(), 4.0);
    // A number that is not whole in a whole-number cell; an expression that gives no finite number.
    gezeigt.clear();
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 2, "2.5"));
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 3, "2^2000"));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"2.5 ist keine ganze Zahl. Bitte ändern",
                                                 "2^2000 ist keine Zahl. Bitte ändern"}));
    // Sound texts go in as before: blanks around, a decimal comma, a sign, an expression.
    gezeigt.clear();
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 2, "-3"));
    EXPECT_EQ(grid.GetCellInt(1, 2), -3);
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 1, " 30,5 "));
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 2, "+7"));
    EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 0.305);
    EXPECT_EQ(grid.GetCellInt(1, 2), 7);
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 3, "2*1,5"));
    EXPECT_DOUBLE_EQ(grid.GetCellFormula(1, 3).GetValue(), 3.0);
    EXPECT_TRUE(gezeigt.empty());
    // A name the cell's variables do not hold is refused with the reason; once defined it is taken.
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 3, "l/2"));
    EXPECT_EQ(
        gezeigt,
        (std::vector<std::string>{"l/2 lässt sich nicht auswerten: 'l' nicht definiert. Bitte ändern"}));
    EXPECT_DOUBLE_EQ(grid.GetCellFormula(1, 3).GetValue(), 3.0);
    gezeigt.clear();
    table.SetVariable("l", "Länge", "m", 5.0);
    ASSERT_TRUE(gridtest::EditCell(grid, 1, 3, "l/2"));
    EXPECT_FALSE(grid.GetCellFormula(1, 3).IsNumber());
    EXPECT_DOUBLE_EQ(grid.GetCellFormula(1, 3).GetValue(), 2.5);
    EXPECT_TRUE(gezeigt.empty());
    SetTypedCellRefusalDisplay({});
}

TEST_F(TypedGridTest, ReadOnlyDoubleCellKeepsItsUnitsWhenNoEditorOpens) {
    grid.SetCellType(2, 1, GRIDCELL_DOUBLE);
    grid.SetCellFormat(2, 1, "%lf", "%.2lf [kN]", 1.0);
    grid.SetCellDouble(2, 1, 12.5);
    grid.SetCellReadOnly(2, 1, true);
    grid.OnEditCell(2, 1, {-1, -1}, ui::VK_F2);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetItemText(2, 1), "12.50 [kN]");
}

TEST_F(TypedGridTest, FormulaCellHoldsExpressionsUnderlinedAndNumbersPlain) {
    CVariableTable table;
    table.SetVariable("Vortext\\b", "Breite", "m", 2.0);
    CFormulaValue start;
    start.SetVariableTable(table);
    grid.SetCellType(1, 2, GRIDCELL_FORMULA);
    grid.SetCellFormat(1, 2, "%lf", "%.3lf m", 1.0);
    grid.SetCellFormula(1, 2, start);
    EXPECT_EQ(grid.GetItemText(1, 2), "0.000 m");

    ASSERT_TRUE(gridtest::EditCell(grid, 1, 2, "b*1.5"));
    EXPECT_EQ(grid.GetItemText(1, 2), "3.000 m");
    EXPECT_TRUE(grid.GetItemFont(1, 2)->underline);
    CFormulaValue v = grid.GetCellFormula(1, 2);
    EXPECT_FALSE(v.IsNumber());
    EXPECT_EQ(v.GetText(), "b*1.5");
    EXPECT_DOUBLE_EQ(v.GetValue(), 3.0);
    grid.Click(gridtest::CellCentre(grid, 1, 2));  // the focus cell: the editor opens on the expression
    ASSERT_NE(grid.GetInPlaceEdit(), nullptr);
    EXPECT_EQ(grid.GetInPlaceEdit()->GetWindowText(), "b*1.5");
    grid.GetInPlaceEdit()->TypeText("2,5");
    gridtest::PressKeyInEditor(grid, ui::VK_RETURN);
    EXPECT_EQ(grid.GetItemText(1, 2), "2.500 m");
    EXPECT_FALSE(grid.GetItemFont(1, 2)->underline);
    EXPECT_TRUE(grid.GetCellFormula(1, 2).IsNumber());

    ASSERT_TRUE(gridtest::EditCell(grid, 1, 2, "", 0));
    EXPECT_EQ(grid.GetItemText(1, 2), "");
    CFormulaValue zero = grid.GetCellFormula(1, 2);
    EXPECT_TRUE(zero.IsNumber());
    EXPECT_EQ(zero.GetValue(), 0.0);
    // Enter moved on to (1,3) each time; the hook saw every edit of the formula cell.
    EXPECT_EQ(grid.Only("edited 1,2"),
              (std::vector<std::string>{"edited 1,2 7", "edited 1,2 7", "edited 1,2 7"}));
}

TEST_F(TypedGridTest, CellTypeChangesFollowTheRules) {
    // A type change resets the formats: an integer column that becomes a
    // double column reads decimals again.
    grid.SetCellType(1, 0, GRIDCELL_INT);
    grid.SetCellType(1, 0, GRIDCELL_DOUBLE);
    const CCellTypeInfo* rec = grid.GetCellTypeInfo(1, 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->scanFormat, "%lf");
    EXPECT_EQ(rec->displayFormat, "%lg");
    grid.SetCellDouble(1, 0, 2.5);
    EXPECT_EQ(grid.GetCellDouble(1, 0), 2.5);
    // The same type again keeps what the caller set.
    grid.SetCellFormat(1, 0, "%lf", "%.1lf kN", 1.0);
    grid.SetCellType(1, 0, GRIDCELL_DOUBLE);
    EXPECT_EQ(grid.GetCellTypeInfo(1, 0)->displayFormat, "%.1lf kN");
    // Back to text deletes the record; header and unknown types change nothing.
    EXPECT_EQ(grid.SetCellType(1, 0, GRIDCELL_TEXT), 0);
    EXPECT_EQ(grid.GetCellTypeInfo(1, 0), nullptr);
    EXPECT_EQ(grid.SetCellType(1, 0, GRIDCELL_HEADER), 0);
    EXPECT_EQ(grid.SetCellType(1, 0, 42), 0);
    EXPECT_EQ(grid.GetCellTypeInfo(1, 0), nullptr);

    grid.SetCellType(2, 0, GRIDCELL_CHECK);
    EXPECT_STREQ(grid.GetCell(2, 0)->GetRuntimeClassName(), "CGridCellCheck");
    EXPECT_TRUE(grid.GetCell(2, 0)->IsReadOnly());
    EXPECT_EQ(grid.GetItemBkColour(2, 0), kGridLightGrey);
    grid.SetItemBkColour(2, 0, 0x123456);
    grid.SetCellType(2, 0, GRIDCELL_CHECK);  // same class: the caller's colour stays
    EXPECT_EQ(grid.GetItemBkColour(2, 0), 0x123456u);
    EXPECT_EQ(grid.SetCellType(2, 0, GRIDCELL_HEADER), GRIDCELL_CHECK);

    grid.SetCellType(2, 1, GRIDCELL_BUTTON);
    EXPECT_EQ(grid.GetItemFormat(2, 1), ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
    EXPECT_EQ(grid.GetItemBkColour(2, 1), ui::kDefaultColour);
    grid.SetCellType(2, 2, GRIDCELL_COMBO);
    auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(2, 2));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetStyle(), ui::CBS_DROPDOWN);
    grid.SetCellType(2, 2, GRIDCELL_DROPLIST);
    EXPECT_EQ(combo, grid.GetCell(2, 2));  // same class, new style
    EXPECT_EQ(combo->GetStyle(), ui::CBS_DROPDOWNLIST);
    grid.SetCellType(2, 3, GRIDCELL_RADIO);
    EXPECT_STREQ(grid.GetCell(2, 3)->GetRuntimeClassName(), "CVomoGridCellRadio");
    grid.SetCellType(3, 3, GRIDCELL_RICH);
    EXPECT_STREQ(grid.GetCell(3, 3)->GetRuntimeClassName(), "CVomoGridCellRich");

    // Accessors of another type change nothing and give the neutral result.
    grid.SetItemText(3, 0, "12");
    EXPECT_EQ(grid.GetCellInt(3, 0), 0);
    EXPECT_EQ(grid.SetCellDouble(3, 0, 1.0), 0.0);
    EXPECT_EQ(grid.GetItemText(3, 0), "12");
    EXPECT_EQ(grid.SetCellComboIndex(2, 1, 0), -1);
    EXPECT_EQ(grid.SetCellCheck(2, 3, 1), 0);  // a radio cell is no check cell
    EXPECT_EQ(grid.GetCellRadio(2, 3), 0);
}

TEST_F(TypedGridTest, ListCellIndexAndText) {
    grid.SetCellType(1, 1, GRIDCELL_DROPLIST);
    grid.SetCellComboOptions(1, 1, {"A", "B", "A"});
    std::vector<std::string> entries;
    grid.GetCellComboOptions(1, 1, entries);
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_EQ(grid.SetCellComboIndex(1, 1, 1), -1);
    EXPECT_EQ(grid.GetCellComboText(1, 1), "B");
    EXPECT_EQ(grid.SetCellComboIndex(1, 1, 0), 1);
    EXPECT_EQ(grid.GetCellComboIndex(1, 1), 2);     // the later of two equal entries
    EXPECT_EQ(grid.SetCellComboIndex(1, 1, 3), 2);  // out of range: unchanged
    EXPECT_EQ(grid.GetCellComboText(1, 1), "A");
    grid.SetCellComboText(1, 1, "a");  // case-sensitive
    EXPECT_EQ(grid.GetCellComboIndex(1, 1), -1);
    grid.SetCellComboIndex(1, 1, -1);
    EXPECT_EQ(grid.GetCellComboText(1, 1), "");

    // The user chooses in the drop-down: written at once, then the hook.
    grid.SetCellComboIndex(1, 1, 0);
    ASSERT_TRUE(gridtest::CloseComboWithItem(grid, 1, 1, 1));
    EXPECT_EQ(grid.GetCellComboIndex(1, 1), 1);
    EXPECT_EQ(grid.Only("combo"), (std::vector<std::string>{"combo 1,1 1"}));
}

TEST_F(TypedGridTest, HighlightAndEnableColours) {
    grid.SetCellType(2, 0, GRIDCELL_CHECK);
    grid.SetCellType(2, 1, GRIDCELL_BUTTON);
    grid.SetCellReadOnly(2, 2, true);
    grid.SetCellColors(2, 3, 0x0000FF, 0x00FF00);
    grid.HighlightRow(2);
    EXPECT_EQ(grid.GetItemBkColour(2, 0), kGridReadOnlyHighlight);
    EXPECT_EQ(grid.GetItemBkColour(2, 1), ui::kDefaultColour);
    EXPECT_EQ(grid.GetItemBkColour(2, 2), kGridReadOnlyHighlight);
    EXPECT_EQ(grid.GetItemBkColour(2, 3), kGridHighlight);
    grid.HighlightRow(-1);
    EXPECT_EQ(grid.GetItemBkColour(2, 0), kGridLightGrey);
    EXPECT_EQ(grid.GetItemBkColour(2, 1), ui::kDefaultColour);
    EXPECT_EQ(grid.GetItemBkColour(2, 2), kGridLightGrey);
    EXPECT_EQ(grid.GetItemBkColour(2, 3), kGridWhite);  // whatever colour it had
    EXPECT_EQ(grid.GetHighlightedRow(), -1);

    grid.EnableCell(2, 0, false);  // check: the box goes inactive, the background stays
    EXPECT_EQ(grid.GetItemBkColour(2, 0), kGridLightGrey);
    EXPECT_TRUE(static_cast<CGridCellCheck*>(grid.GetCell(2, 0))->IsDisabled());
    grid.EnableCell(3, 1, false);
    EXPECT_EQ(grid.GetItemBkColour(3, 1), kGridLightGrey);
    EXPECT_EQ(grid.GetItemFgColour(3, 1), kGridGrey);
    EXPECT_TRUE(grid.GetCell(3, 1)->IsReadOnly());
    grid.EnableCell(3, 1, true);
    EXPECT_EQ(grid.GetItemBkColour(3, 1), kGridWhite);
    EXPECT_FALSE(grid.GetCell(3, 1)->IsReadOnly());
    grid.SetCellReadOnly(2, 1, true);  // a button keeps its read-only state, only its caption greys
    EXPECT_EQ(grid.GetItemFgColour(2, 1), kGridGrey);
    EXPECT_TRUE(grid.GetCell(2, 1)->IsReadOnly());
    grid.SetCellReadOnly(2, 1, false);
    EXPECT_TRUE(grid.GetCell(2, 1)->IsReadOnly());
    EXPECT_EQ(grid.GetItemFgColour(2, 1), 0u);
}

TEST_F(TypedGridTest, ButtonCellReactsToSpaceAndToItsFaceOnly) {
    grid.SetCellType(1, 1, GRIDCELL_BUTTON);
    grid.SetCellButtonText(1, 1, "...");
    gridtest::PressKeyInCell(grid, 1, 1, ui::VK_SPACE);
    EXPECT_EQ(grid.Only("button"), (std::vector<std::string>{"button 1,1"}));
    ui::Rect r;
    grid.GetCellRect(1, 1, r);
    grid.log.clear();
    grid.Click({r.left, r.top + 5});  // the 1-pixel border around the face
    EXPECT_TRUE(grid.Only("button").empty());
    gridtest::ClickCellButton(grid, 1, 1);
    EXPECT_EQ(grid.Only("button"), (std::vector<std::string>{"button 1,1"}));
    EXPECT_FALSE(grid.IsEditing());

    auto records = grid.Paint();
    int faces = 0;
    for (const auto& d : records)
        if (d.kind == ui::DrawKind::FrameControl && d.mode == ui::DFCS_BUTTONPUSH) {
            ++faces;
            EXPECT_EQ(d.rect, r.Deflate(1));
        }
    EXPECT_EQ(faces, 1);
}

TEST_F(TypedGridTest, CheckCellTogglesInItsBoxUnlessDisabled) {
    grid.SetCellType(1, 2, GRIDCELL_CHECK);
    int stateInHook = -1;
    grid.SetCellCheck(1, 2, 0);
    ui::Rect r;
    grid.GetCellRect(1, 2, r);
    grid.Click({r.left + 1, r.bottom - 1});  // outside the box
    EXPECT_EQ(grid.GetCellCheck(1, 2), 0);
    ASSERT_TRUE(gridtest::ToggleCheck(grid, 1, 2));
    EXPECT_EQ(grid.GetCellCheck(1, 2), 1);
    EXPECT_EQ(grid.Only("check"), (std::vector<std::string>{"check 1,2"}));
    gridtest::PressKeyInCell(grid, 1, 2, ui::VK_SPACE);  // Space toggles as well
    EXPECT_EQ(grid.GetCellCheck(1, 2), 0);
    stateInHook = static_cast<int>(grid.Only("check").size());
    EXPECT_EQ(stateInHook, 2);

    grid.SetCellReadOnly(1, 2, true);  // disabled: click and Space do nothing
    gridtest::ToggleCheck(grid, 1, 2);
    gridtest::PressKeyInCell(grid, 1, 2, ui::VK_SPACE);
    EXPECT_EQ(grid.GetCellCheck(1, 2), 0);
    EXPECT_EQ(grid.Only("check").size(), 2u);
    grid.SetCellCheck(1, 2, 1);
    auto records = grid.Paint();
    bool drawn = false;
    for (const auto& d : records)
        if (d.kind == ui::DrawKind::FrameControl) {
            EXPECT_EQ(d.mode, ui::DFCS_BUTTONCHECK | ui::DFCS_CHECKED | ui::DFCS_INACTIVE);
            drawn = true;
        }
    EXPECT_TRUE(drawn);
}

TEST_F(TypedGridTest, CheckBoxPlacementCentresAndClampsAtTheLeftEdge) {
    grid.SetCellType(1, 0, GRIDCELL_CHECK);
    auto* cell = static_cast<CGridCellCheck*>(grid.GetCell(1, 0));
    const int w = ui::GetSystemMetrics(ui::SM_CXHSCROLL);
    const int m = cell->GetMargin();
    // Wide cell: centred, (width - w) / 2 from the moved left edge.
    EXPECT_EQ(
        cell->GetCheckPlacement({100, 40, 164, 59}),
        (ui::Rect{100 + m - 1 + (64 - w) / 2, 40 + m - 1, 100 + m - 1 + (64 - w) / 2 + w, 40 + m - 1 + w}));
    // A cell narrower than the box: the box starts at the moved left edge and overhangs.
    EXPECT_EQ(cell->GetCheckPlacement({0, 0, w - 4, 19}), (ui::Rect{m - 1, m - 1, m - 1 + w, m - 1 + w}));
}

TEST_F(TypedGridTest, RadioCellTogglesOffOnASecondClickAndDrawsARadio) {
    grid.SetCellType(3, 1, GRIDCELL_RADIO);
    gridtest::ToggleCheck(grid, 3, 1);
    EXPECT_EQ(grid.GetCellRadio(3, 1), 1);
    gridtest::ToggleCheck(grid, 3, 1);
    EXPECT_EQ(grid.GetCellRadio(3, 1), 0);
    EXPECT_EQ(grid.Only("check").size(), 2u);
    bool radio = false;
    for (const auto& d : grid.Paint())
        if (d.kind == ui::DrawKind::FrameControl) radio = (d.mode & ui::DFCS_BUTTONRADIO) != 0;
    EXPECT_TRUE(radio);
}

TEST(RichCellMarkup, ShorthandsBecomeRtf) {
    struct Case {
        const char* markup;
        const char* rtf;
    } cases[] = {
        // Subscript at 10 points, back to 8 points after \sub0 and a blank.
        {"A\\sub s\\sub0 and more", "A\\sub \\fs20 s\\nosupersub\\fs16 and more"},
        // A digit after \super stays text: the size word ends with a blank.
        {"m\\super 2", "m\\super \\fs20 2"},
        {"x\\sub0y", "x\\nosupersub\\fs0y"},
        {"\\Super x", "\\Super x"},  // case-sensitive
        {"\\cfred\\arial X\\arial0", "\\cf5\\f1 X\\f0"},
        {"\\symbol a\\symbol0 \\greek b\\greek0", "\\f2 a\\f0 \\f2 b\\f0"},
        {"\\defaultsize \\times T\\times0\\cfdefault", "\\fs16 \\f3 T\\f0\\cf1"},
        {"\\b fett\\b0", "\\b fett\\b0"},
    };
    for (const Case& c : cases) EXPECT_EQ(CVomoGridCellRich::ConvertMarkup(c.markup), c.rtf) << c.markup;
}

TEST_F(TypedGridTest, RichCellDrawsItsChildFromTheSameMarkupEveryTime) {
    grid.SetCellType(1, 3, GRIDCELL_RICH);
    grid.SetCellText(1, 3, "A\\sub s\\sub0 und m\\super 2\\super0 ");
    grid.SetItemFormat(1, 3, ui::DT_RIGHT | ui::DT_CENTER);
    grid.Paint();
    auto* cell = static_cast<CVomoGridCellRich*>(grid.GetCell(1, 3));
    ASSERT_NE(cell->GetChild(), nullptr);
    const std::string first = cell->GetChild()->GetRtf();
    EXPECT_NE(
        first.find(
            "\\cb2\\qr A\\sub \\fs20 s\\nosupersub\\fs16 und m\\super \\fs20 2\\nosupersub\\fs16 \\par }"),
        std::string::npos);
    // Background: the kit's default colour is drawn on white.
    EXPECT_NE(first.find("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;"),
              std::string::npos);
    EXPECT_NE(first.find("Symbol;}"), std::string::npos);
    EXPECT_TRUE(cell->GetChild()->IsReadOnly());
    grid.Paint();
    grid.Paint();
    EXPECT_EQ(cell->GetText(), "A\\sub s\\sub0 und m\\super 2\\super0 ");  // the markup stays
    EXPECT_EQ(cell->GetChild()->GetRtf(), first);
    int children = 0;
    for (ui::Window* w : grid.Children()) children += dynamic_cast<CVomoRichEditChild*>(w) != nullptr;
    EXPECT_EQ(children, 1);

    // A click on the child selects the cell; no editor opens on a rich-text cell.
    ui::Rect r;
    grid.GetCellRect(1, 3, r);
    cell->GetChild()->SendLButtonDown({3, 3});
    cell->GetChild()->SendLButtonUp({3, 3});
    grid.SendLButtonUp({r.left + 5, r.top + 5});
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 3));
    EXPECT_FALSE(grid.IsEditing());
    grid.OnEditCell(1, 3, {-1, -1}, ui::VK_F2);
    EXPECT_FALSE(grid.IsEditing());
}

}  // namespace
