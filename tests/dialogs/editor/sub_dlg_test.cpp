// The editor page: exchange with the document, recalculation with take-overs,
// toolbars, combos, paragraph commands and keys, all headless.
#include "dialogs/editor/sub_dlg.h"

#include <gtest/gtest.h>

#include "common/calcdoc/rtf_table_row.h"
#include "common/calcdoc/rtf_text.h"
#include "dialogs/editor/dlg_formula.h"
#include "dialogs/editor/dlg_input_val.h"
#include "dialogs/editor/dlg_replace.h"
#include "dialogs/editor/dlg_search.h"
#include "dialogs/editor/grid_dlg.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/popup_menu.h"
#include "tests/dialogs/editor/editor_page_fixture.h"

namespace {

using namespace wemo;

class EditorPage : public EditorPageTest {
protected:
    OleRichEditCtrl::ParaInfo Para() {
        std::uint32_t mask = 0;
        return dlg.Editor().GetParaFormat(mask);
    }
};

TEST_F(EditorPage, RecalculateTakesOverValuesAndReportsSourcesItCannotUse) {
    WriteSource("Quelle.qxx", 12.5);
    const std::string source = ReadFile(Path("Quelle.qxx"));
    // One command with a source, one without, one outside the project folder.
    Load(
        "\\cf1 a = 2 [m]\\par\\cf0 $C_LT(\"Quelle\\\\Auflager\\\\A1\",\"Q_A\")\\par "
        "$C_LT(\"Fehlt\\\\Auflager\\\\A1\",\"F_x\")\\par $C_LT(\"/tmp/fremd\\\\x\",\"G_x\")\\par"
        "\\cf1 b = Q_A*a = 0.00\\par\\cf0 Ende\\par");

    // The value is taken over and calculates at once: 12.5 kN x 2 m.
    std::vector<ImportData> taken;
    pos.m_varDefs.GetWertUebernahmen(taken);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].varName, "Q_A");
    EXPECT_DOUBLE_EQ(taken[0].value, 12.5);
    const std::string stored = RtfBlockText(pos.m_calcDoc.rtfData);
    EXPECT_NE(stored.find("b = Q_A*a = 25.00"), std::string::npos) << stored;

    // The failures stand in the document after their commands; the source stays untouched.
    const std::string text = Text();
    EXPECT_NE(text.find("$C_LT(\"Fehlt\\Auflager\\A1\",\"F_x\") [(Datei 'Fehlt.qxx' nicht gefunden"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("$C_LT(\"/tmp/fremd\\x\",\"G_x\") [("), std::string::npos) << text;
    EXPECT_EQ(text.find("\"Q_A\") [("), std::string::npos) << text;
    EXPECT_EQ(ReadFile(Path("Quelle.qxx")), source);

    // Once the source exists the mark goes; a second run adds nothing twice.
    WriteSource("Fehlt.qxx", 1.0);
    dlg.OnCommand(kCmdRecalculate);
    EXPECT_EQ(Text().find("\"F_x\") [("), std::string::npos) << Text();
    pos.m_varDefs.GetWertUebernahmen(taken);
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_EQ(pos.m_calcDoc.isEmpty, 0);
}

TEST_F(EditorPage, InputValuesAreWrittenIntoTheirAssignmentLines) {
    ui::ScopedModalScripts scripts;
    Load("\\cf1 a = 1.5 [m]\\par d = 0.000\\par b = a*2 = 0.00\\par\\cf0 Ende\\par");
    pos.m_calcDoc.inputValues = {{"Länge", "a", "m", 2.25}, {"Frei", "z", "m", 9.0}};
    dlg.ExchangeDocument(true);
    const std::string before = RtfBlockText(pos.m_calcDoc.rtfData);

    // Cancel: neither the values nor the text change.
    ui::ModalRunner::instance().QueueScript("DlgInputVal", [](ui::Dialog& d) { d.ClickCancel(); });
    dlg.EnterInputValues(pos.m_calcDoc);
    EXPECT_EQ(RtfBlockText(pos.m_calcDoc.rtfData), before);

    // OK with the first value edited in the grid: its assignment line takes it with the line's
    // decimals or more, never rounded; "z" is assigned nowhere and changes nothing. Shift+F5
    // recalculates.
    ui::ModalRunner::instance().QueueScript("DlgInputVal", [](ui::Dialog& d) {
        auto& grid = dynamic_cast<DlgInputVal&>(d).Grid();
        EXPECT_EQ(grid.GetItemText(0, 1), "2.25 [m]");
        EXPECT_EQ(grid.GetItemText(0, 0), "Länge");
        grid.SetCellDouble(0, 1, 3.47);
        d.ClickOK();
    });
    EXPECT_TRUE(dlg.PreTranslateKey(0x74, {true, false, false}));
    EXPECT_DOUBLE_EQ(pos.m_calcDoc.inputValues[0].val, 3.47);
    EXPECT_DOUBLE_EQ(pos.m_calcDoc.inputValues[1].val, 9.0);
    const std::string text = RtfBlockText(pos.m_calcDoc.rtfData);
    // The line has one decimal, the value two: the value is written whole, b = 2·3.47 = 6.94.
    EXPECT_NE(text.find("a = 3.47 [m]"), std::string::npos) << text;
    EXPECT_NE(text.find("d = 0.000"), std::string::npos) << text;
    EXPECT_NE(text.find("b = a*2 = 6.94"), std::string::npos) << text;

    // A document without input values shows no dialog.
    pos.m_calcDoc.inputValues.clear();
    const std::size_t shown = ui::ModalRunner::instance().Records().size();
    dlg.EnterInputValues(pos.m_calcDoc);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), shown);
}

// An input value reaches its line whatever form the line has: one that shows the assigned number, one whose
// value comes from an expression, one that shows the value beside its expression. Shift+F5 with q = 20
// kN/m then gives M = q·l²/8 = 20·6²/8 = 90 kNm (it was 18·36/8 = 81), and so does every F5 after it.
TEST_F(EditorPage, InputValuesReachEveryLineThatUsesThem) {
    struct Fall {
        const char* zeile;
        const char* danach;
    };
    const Fall faelle[] = {
        {"q = 18.00 [kN/m]", "q = 20.00 [kN/m]"},      {"q = 18 = 0.00 [kN/m]", "q = 20 = 20.00 [kN/m]"},
        {"q = 9*2 [kN/m]", "q = 20 [kN/m]"},           {"q = 9*2 [kN/m] = 0.0", "q = 20 [kN/m] = 20.0"},
        {"q = \\b 9\\b0 *2 = 0.00", "q = 20 = 20.00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        ui::ScopedModalScripts scripts;
        Load(std::string("\\cf1 ") + f.zeile +
             "\\par l = 6.00 [m]\\par M = q*l^2/8 = 0.00 [kNm]\\par\\cf0 Ende\\par");
        pos.m_calcDoc.inputValues = {{"Streckenlast", "q", "kN/m", 18.0}};
        dlg.OnCommand(kCmdRecalculate);
        ASSERT_NE(Text().find("M = q*l^2/8 = 81.00 [kNm]"), std::string::npos) << Text();
        ui::ModalRunner::instance().QueueScript("DlgInputVal", [](ui::Dialog& d) {
            dynamic_cast<DlgInputVal&>(d).Grid().SetCellDouble(0, 1, 20.0);
            d.ClickOK();
        });
        EXPECT_TRUE(dlg.PreTranslateKey(0x74, {true, false, false}));  // Shift+F5
        for (int f5 = 0; f5 < 2; ++f5) {
            const std::string text = Text();
            EXPECT_NE(text.find(f.danach), std::string::npos) << text;
            EXPECT_NE(text.find("M = q*l^2/8 = 90.00 [kNm]"), std::string::npos) << text;
            EXPECT_EQ(text.find("[("), std::string::npos) << text;
            EXPECT_TRUE(dlg.PreTranslateKey(0x74, {false, false, false}));  // F5
        }
        EXPECT_DOUBLE_EQ(pos.m_calcDoc.inputValues[0].val, 20.0);
    }
}

TEST_F(EditorPage, AnEmptyDocumentShowsTheTemplateAndStaysEmpty) {
    pos.m_calcDoc.rtfData.RemoveAll();
    dlg.ExchangeDocument(false);
    EXPECT_EQ(Text(), "\r");  // the shipped template holds one empty paragraph
    dlg.ExchangeDocument(true);
    EXPECT_EQ(pos.m_calcDoc.isEmpty, 1);
    dlg.Editor().SendChar('x');
    dlg.ExchangeDocument(true);
    EXPECT_EQ(pos.m_calcDoc.isEmpty, 0);
    EXPECT_NE(RtfBlockText(pos.m_calcDoc.rtfData).find("x\\par"), std::string::npos);
}

TEST_F(EditorPage, ZoomFromTheComboAndThePageWidth) {
    Load("Text\\par");
    dlg.ZoomCombo().SelectByUser(4);  // "75 %"
    EXPECT_EQ(dlg.Editor().GetZoom(), 75);
    // Page width: a 1300-pixel formatting rectangle (text window 1320 pixels, left margin 20) shows
    // at 200 %. The text window is the page less 5 pixels each side, the right edge anchored at
    // 100 % of the width in the layout's single precision (1331 -> 1330).
    dlg.MoveWindow({0, 0, 1331, 600});
    dlg.ZoomCombo().SelectByUser(0);
    EXPECT_EQ(dlg.Editor().GetZoom(), 200);
    dlg.MoveWindow({0, 0, 661, 600});  // follows the window: 630 pixels of text
    EXPECT_EQ(dlg.Editor().GetZoom(), 96);
    dlg.ExchangeDocument(true);
    SubDlg again;
    again.Create(SubDlg::IDD, nullptr);
    EXPECT_EQ(again.ZoomCombo().GetCurSel(), 0);  // the choice is kept in the settings
}

TEST_F(EditorPage, SizeComboActsOnChoicesOnly) {
    Load("abc\\par");
    dlg.Editor().SetSelection(0, 3);
    dlg.SizeCombo().TypeText("300");
    std::uint32_t mask = 0;
    EXPECT_EQ(dlg.Editor().GetCharFormat(mask).size * 10, 200);
    dlg.SizeCombo().SelectByUser(12);  // "36"
    EXPECT_EQ(dlg.Editor().GetCharFormat(mask).size * 10, 720);
    dlg.UpdateFormatState();
    EXPECT_EQ(dlg.SizeCombo().GetWindowText(), "36");
}

TEST_F(EditorPage, ToggleButtonsFollowTheSelection) {
    Load("\\b fett\\b0  normal \\cf1 f = 1\\par");
    auto& bar = dlg.MainBar();
    dlg.Editor().SetSelection(1, 3);
    EXPECT_TRUE(bar.IsChecked(kCmdFormatBold));
    dlg.Editor().SetSelection(2, 8);  // bold and plain: the button stays as it was
    EXPECT_TRUE(bar.IsChecked(kCmdFormatBold));
    EXPECT_EQ(dlg.SizeCombo().GetWindowText(), "10");
    dlg.Editor().SetSelection(6, 9);
    EXPECT_FALSE(bar.IsChecked(kCmdFormatBold));
    EXPECT_FALSE(bar.IsChecked(kCmdFormula));
    dlg.Editor().SetSelection(12, 15);
    EXPECT_TRUE(bar.IsChecked(kCmdFormula));

    // Pressing a check button applies its new state; F9 toggles the formula colour.
    dlg.Editor().SetSelection(5, 11);
    bar.Press(kCmdFormatBold);
    std::uint32_t mask = 0;
    EXPECT_TRUE(dlg.Editor().GetCharFormat(mask).bold);
    EXPECT_TRUE(dlg.PreTranslateKey(0x78, {}));
    dlg.UpdateFormatState();
    EXPECT_TRUE(bar.IsChecked(kCmdFormula));
}

TEST_F(EditorPage, IndentNumberingAndBullets) {
    Load("eins\\par zwei\\par");
    dlg.Editor().SetSelection(1, 1);
    dlg.Editor().SetIndent(300, 0);
    dlg.FormatBar().Press(kCmdOutdent);
    EXPECT_EQ(Para().startIndent, 0);  // not -267
    dlg.FormatBar().Press(kCmdIndent);
    EXPECT_EQ(Para().startIndent, 567);
    EXPECT_EQ(Para().offset, 0);

    ui::MenuService::instance().QueueChoice(3);  // "(a, b, c, d, ...)"
    dlg.FormatBar().Press(kCmdNumbering);
    EXPECT_EQ(Para().numbering, 3);
    EXPECT_EQ(Para().offset, 567);
    ui::MenuService::instance().QueueChoice("Keine Numerierung");
    dlg.FormatBar().Press(kCmdNumbering);
    EXPECT_EQ(Para().numbering, 0);
    EXPECT_EQ(Para().offset, 0);
    EXPECT_EQ(Para().startIndent, 0);

    dlg.FormatBar().Press(kCmdBullets);
    EXPECT_EQ(Para().numbering, 1);
    EXPECT_EQ(Para().offset, 227);
    EXPECT_TRUE(dlg.FormatBar().IsChecked(kCmdBullets));
    dlg.FormatBar().Press(kCmdBullets);
    EXPECT_EQ(Para().numbering, 0);
    EXPECT_EQ(Para().offset, 0);

    ui::MenuService::instance().QueueChoice(3);  // double spacing
    dlg.FormatBar().Press(kCmdLineSpacing);
    EXPECT_EQ(Para().lineSpacingRule, 2);
    dlg.UpdateFormatState();
    EXPECT_EQ(dlg.lineSpacing, 2);
    // The second paragraph was not touched.
    dlg.Editor().SetSelection(6, 6);
    EXPECT_EQ(Para().lineSpacingRule, 0);
    EXPECT_EQ(Para().startIndent, 0);
}

TEST_F(EditorPage, KeysOfThePage) {
    Load("ab\\par");
    dlg.SendKeyDown(ui::VK_ESCAPE);
    dlg.SendKeyDown(ui::VK_RETURN);
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_FALSE(dlg.IsEnded());
    dlg.Editor().SetSelection(1, 1);
    dlg.Editor().SendChar('\r');
    EXPECT_EQ(Text(), "a\rb\r");
    dlg.Editor().SendKeyDown('3', {false, false, true});  // Alt+3: "Überschrift 3"
    EXPECT_EQ(dlg.Editor().Document().paragraphs[1].format.style, 3);
    EXPECT_EQ(dlg.StyleCombo().GetCurSel(), 3);

    // Tool tips are the commands' texts, at most 79 characters.
    EXPECT_EQ(dlg.GetToolTip(kCmdRecalculate), "[F5] Dokument berechnen");
    EXPECT_EQ(dlg.GetToolTip(kCmdScript), "Öffnet den Dialog 'Visual Basic Scripting'");
    EXPECT_EQ(dlg.GetToolTip(4711), "");
    EXPECT_FALSE(dlg.FormatBar().IsEnabled(kCmdCalcAndOpen));
    for (const ToolButton& b : MainToolbarButtons()) EXPECT_LE(dlg.GetToolTip(b.id).size(), 79u);
}

TEST_F(EditorPage, EditingKeysOfTheTextWindow) {
    constexpr ui::Modifiers kCtrl{false, true, false};
    constexpr int kBackspace = -1;  // the character 8 Backspace types
    struct Case {
        long start, end;
        int key;  // a virtual key, or kBackspace
        ui::Modifiers mods;
        const char* text;
        long caret;
    };
    // "ab|cd|" with its final mark at 5; a row "x|y|" of two cells; "z|".
    const char* body = "ab\\par cd\\par";
    const char* table = "\\trowd\\cellx1000\\cellx2000\\pard\\intbl x\\cell y\\cell\\row\\pard z\\par";
    const Case cases[] = {
        {1, 1, kBackspace, {}, "b\rcd\r", 0},
        {0, 0, kBackspace, {}, "ab\rcd\r", 0},     // nothing before the caret
        {2, 2, ui::VK_DELETE, {}, "abcd\r", 2},    // the paragraphs join
        {5, 5, ui::VK_DELETE, {}, "ab\rcd\r", 5},  // the final mark stays
        {4, 1, ui::VK_DELETE, {}, "ad\r", 1},      // a selection dragged backwards
        {0, 6, kBackspace, {}, "\r", 0},           // everything but the final mark
        {1, 1, 'E', kCtrl, "ab\rcd\r", 1},         // Ctrl+E centres; the text stays
    };
    for (const Case& c : cases) {
        Load(body);
        dlg.Editor().SetSelection(c.start, c.end);
        if (c.key == kBackspace)
            dlg.Editor().SendChar('\b');
        else
            dlg.Editor().SendKeyDown(c.key, c.mods);
        EXPECT_EQ(Text(), c.text) << c.start << ".." << c.end << " key " << c.key;
        long s = 0, e = 0;
        dlg.Editor().GetSelection(s, e);
        EXPECT_EQ(s, c.caret);
        EXPECT_EQ(e, c.caret);
    }
    EXPECT_EQ(dlg.Editor().Document().paragraphs[0].format.alignment, richtext::Alignment::Centre);
    EXPECT_EQ(dlg.alignment, 1) << "the format bar shows the centred paragraph";

    // A cell is not joined with its neighbour by a key; inside it text goes as usual.
    Load(table);
    const std::string row = Text();
    ASSERT_EQ(row, "x\ay\a\rz\r");
    dlg.Editor().SetSelection(1, 1);
    dlg.Editor().SendKeyDown(ui::VK_DELETE);
    dlg.Editor().SetSelection(2, 2);
    dlg.Editor().SendChar('\b');
    EXPECT_EQ(Text(), row);
    dlg.Editor().SendKeyDown(ui::VK_DELETE);
    EXPECT_EQ(Text(), "x\a\a\rz\r");

    // Undo and redo, select all, cut and paste through the keys.
    Load(body);
    dlg.Editor().SetSelection(0, 2);
    dlg.Editor().SendKeyDown('X', kCtrl);
    EXPECT_EQ(Text(), "\rcd\r");
    dlg.Editor().SetSelection(3, 3);
    dlg.Editor().SendKeyDown('V', kCtrl);
    EXPECT_EQ(Text(), "\rcdab\r");
    dlg.Editor().SendKeyDown('Z', kCtrl);
    EXPECT_EQ(Text(), "\rcd\r");
    dlg.Editor().SendKeyDown('Z', kCtrl);
    EXPECT_EQ(Text(), "ab\rcd\r");
    dlg.Editor().SendKeyDown('Y', kCtrl);
    EXPECT_EQ(Text(), "\rcd\r");
    dlg.Editor().SendKeyDown('A', kCtrl);
    long s = 0, e = 0;
    EXPECT_TRUE(dlg.Editor().GetSelection(s, e));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 4);
}

}  // namespace

namespace {

bool DirectionEnabled(ui::Dialog& d) {
    return d.GetDlgItem(DlgSearch::IDC_UP)->IsWindowEnabled() &&
           d.GetDlgItem(DlgSearch::IDC_DOWN)->IsWindowEnabled();
}

TEST_F(EditorPage, SearchKeepsItsTextGreysTheDirectionAndF3RunsToTheLastMatch) {
    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    Load("Last one\\par Zwei LAST\\par Ende\\par");
    dlg.Editor().SetSelection(12, 12);
    ui::ModalRunner::instance().QueueScript("DlgSearch", [](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(DlgSearch::IDC_SEARCH_TEXT), "");
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSearch::IDC_WHOLE_TEXT), 1);
        EXPECT_FALSE(DirectionEnabled(d));
        d.GetControl<ui::Button>(DlgSearch::IDC_WHOLE_TEXT)->Click();
        EXPECT_TRUE(DirectionEnabled(d));
        d.GetControl<ui::Button>(DlgSearch::IDC_WHOLE_TEXT)->Click();
        EXPECT_FALSE(DirectionEnabled(d));
        d.SetDlgItemText(DlgSearch::IDC_SEARCH_TEXT, "last");
        d.CheckDlgButton(DlgSearch::IDC_WORD, 1);
        d.ClickOK();
    });
    dlg.OnCommand(kCmdFind);
    // "Gesamter Text" searches from the start, whatever the caret said.
    long s = 0, e = 0;
    dlg.Editor().GetSelection(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 4);
    EXPECT_EQ(pos.m_calcDoc.searchStr, "last");
    EXPECT_EQ(pos.m_calcDoc.bWord, 1);
    EXPECT_EQ(pos.m_calcDoc.bDirection, 1);

    // The second opening shows the stored settings, the whole text checked again;
    // Cancel neither searches nor stores.
    ui::ModalRunner::instance().QueueScript("DlgSearch", [](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(DlgSearch::IDC_SEARCH_TEXT), "last");
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSearch::IDC_WORD), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(DlgSearch::IDC_WHOLE_TEXT), 1);
        EXPECT_FALSE(DirectionEnabled(d));
        d.SetDlgItemText(DlgSearch::IDC_SEARCH_TEXT, "Ende");
        d.ClickCancel();
    });
    dlg.OnCommand(kCmdFind);
    EXPECT_EQ(pos.m_calcDoc.searchStr, "last");

    // F3: the next match, then the message with the selection kept.
    EXPECT_TRUE(dlg.PreTranslateKey(0x72, {}));
    dlg.Editor().GetSelection(s, e);
    EXPECT_EQ(s, 14);
    EXPECT_EQ(e, 18);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    EXPECT_TRUE(dlg.PreTranslateKey(0x72, {}));
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text, "Suchtext nicht gefunden!");
    dlg.Editor().GetSelection(s, e);
    EXPECT_EQ(s, 14);
    EXPECT_EQ(e, 18);
}

TEST_F(EditorPage, ReplaceAllWithoutConfirmationIsSilentAndAltF3Asks) {
    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    Load("Stab x\\par x und X\\par");
    dlg.Editor().SetSelection(10, 10);
    ui::ModalRunner::instance().QueueScript("DlgReplace", [](ui::Dialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(DlgReplace::IDC_ALL), 0);
        EXPECT_EQ(d.IsDlgButtonChecked(DlgReplace::IDC_CONFIRM), 0);
        EXPECT_EQ(d.IsDlgButtonChecked(DlgReplace::IDC_WHOLE_TEXT), 1);
        EXPECT_FALSE(DirectionEnabled(d));
        d.SetDlgItemText(DlgReplace::IDC_SEARCH_TEXT, "x");
        d.SetDlgItemText(DlgReplace::IDC_REPLACE_TEXT, "yy");
        d.CheckDlgButton(DlgReplace::IDC_ALL, 1);
        d.ClickOK();
    });
    dlg.OnCommand(kCmdReplace);
    EXPECT_EQ(Text().substr(0, 17), "Stab yy\ryy und yy") << Text();
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    EXPECT_EQ(pos.m_calcDoc.replaceStr, "yy");

    // Alt+F3 replaces the next match after asking; No leaves it.
    Load("a x b x\\par");
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::No);
    EXPECT_TRUE(dlg.PreTranslateKey(0x72, {false, false, true}));
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text, "Diesen Text ersetzen?");
    EXPECT_EQ(Text().substr(0, 7), "a x b x");
    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Yes);
    dlg.Editor().SetSelection(0, 0);
    dlg.OnCommand(kCmdReplaceNext);
    EXPECT_EQ(Text().substr(0, 8), "a yy b x");
}

TEST_F(EditorPage, FormulaOverviewChoosesExportAndInputValues) {
    ui::ScopedModalScripts scripts;
    Load("\\cf1 a = 1.5 [m]\\par b = a*2 = 0.00 [m]\\par a*3 = 0.00\\par\\cf0 Ende\\par");
    pos.m_calcDoc.exportValues = {{"Breite", "b", "m", 3.0}};
    const std::string before = Text();

    // Unchecking "Export" and cancelling keeps the value.
    ui::ModalRunner::instance().QueueScript("DlgFormula", [](ui::Dialog& d) {
        FormulaGrid& grid = dynamic_cast<DlgFormula&>(d).Grid();
        ASSERT_EQ(grid.GetRowCount(), 4);
        EXPECT_EQ(grid.GetItemText(0, FormulaGrid::kExport), "Export");
        EXPECT_EQ(grid.GetCellText(1, FormulaGrid::kVariable), "a");
        EXPECT_EQ(grid.GetCellText(2, FormulaGrid::kVariable), "b");
        EXPECT_EQ(grid.GetCellText(2, FormulaGrid::kExpression), "a*2");
        EXPECT_DOUBLE_EQ(grid.GetCellDouble(2, FormulaGrid::kResult), 3.0);
        EXPECT_EQ(grid.GetCellCheck(2, FormulaGrid::kExport), 1);
        EXPECT_EQ(grid.GetCellText(2, FormulaGrid::kDesc), "Breite");
        EXPECT_TRUE(grid.IsCellEditable(2, FormulaGrid::kDesc));
        // A display line names no variable and cannot be exported.
        EXPECT_EQ(grid.GetCellText(3, FormulaGrid::kVariable), "");
        EXPECT_DOUBLE_EQ(grid.GetCellDouble(3, FormulaGrid::kResult), 4.5);
        EXPECT_FALSE(grid.IsCellEditable(3, FormulaGrid::kExport));
        EXPECT_FALSE(grid.IsCellEditable(1, FormulaGrid::kDesc));
        EXPECT_TRUE(gridtest::ToggleCheck(grid, 2, FormulaGrid::kExport));
        EXPECT_FALSE(grid.IsCellEditable(2, FormulaGrid::kDesc));
        d.ClickCancel();
    });
    dlg.OnCommand(kCmdFormulaOverview);
    ASSERT_EQ(pos.m_calcDoc.exportValues.size(), 1u);
    EXPECT_EQ(Text(), before);

    // OK: "b" leaves the exports, "a" becomes an input value with its description.
    ui::ModalRunner::instance().QueueScript("DlgFormula", [](ui::Dialog& d) {
        FormulaGrid& grid = dynamic_cast<DlgFormula&>(d).Grid();
        EXPECT_TRUE(gridtest::ToggleCheck(grid, 2, FormulaGrid::kExport));
        EXPECT_TRUE(gridtest::ToggleCheck(grid, 1, FormulaGrid::kInput));
        EXPECT_TRUE(grid.IsCellEditable(1, FormulaGrid::kDesc));
        grid.SetCellText(1, FormulaGrid::kDesc, "Länge");
        grid.SetCellText(1, FormulaGrid::kUnit, "m");
        d.ClickOK();
    });
    dlg.OnCommand(kCmdFormulaOverview);
    EXPECT_TRUE(pos.m_calcDoc.exportValues.empty());
    ASSERT_EQ(pos.m_calcDoc.inputValues.size(), 1u);
    EXPECT_EQ(pos.m_calcDoc.inputValues[0].desc, "Länge");
    EXPECT_EQ(pos.m_calcDoc.inputValues[0].varName, "a");
    EXPECT_DOUBLE_EQ(pos.m_calcDoc.inputValues[0].val, 1.5);
}

TEST_F(EditorPage, NewTableHasTheDocumentsShapeAndKeepsTheChosenCounts) {
    ui::ScopedModalScripts scripts;
    Load("Vorher\\par Nachher\\par");
    dlg.Editor().SetSelection(7, 7);
    ui::ModalRunner::instance().QueueScript("GridDlg", [](ui::Dialog& d) {
        auto& grid = dynamic_cast<GridDlg&>(d);
        ASSERT_EQ(grid.rows.size(), 2u);
        // 2835, 850, 283, 2948, 397, 964 and 737 twips wide.
        EXPECT_EQ(grid.rows[0].cellEdges, (std::vector<int>{2835, 3685, 3968, 6916, 7313, 8277, 9014}));
        EXPECT_EQ(d.GetDlgItemText(GridDlg::IDC_COLUMNS), "7");
        d.SetDlgItemText(GridDlg::IDC_ROWS, "3");
        d.SetDlgItemText(GridDlg::IDC_COLUMNS, "6");
        d.GetControl<ui::Button>(GridDlg::IDC_CHANGE_COUNTS)->Click();
        d.ClickOK();
    });
    dlg.OnCommand(kCmdNewTable);
    // The caret stands in the table's first cell, where the "Nachher" paragraph began: typing fills it.
    long selStart = 0, selEnd = 0;
    dlg.Editor().GetSelection(selStart, selEnd);
    EXPECT_EQ(selStart, 7);
    EXPECT_EQ(selEnd, 7);
    dlg.Editor().SendChar('x');
    EXPECT_EQ(pos.m_calcDoc.tableProp.nRow, 3);
    EXPECT_EQ(pos.m_calcDoc.tableProp.nCol, 6);
    EXPECT_EQ(pos.m_calcDoc.tableProp.colWidths, (std::vector<int>{2835, 850, 283, 2948, 397, 964}));
    dlg.ExchangeDocument(true);
    std::vector<RtfTableRow> rows;
    ASSERT_EQ(ParseRtfTableRows(RtfBlockText(pos.m_calcDoc.rtfData), rows), 3);
    EXPECT_EQ(rows[2].cellEdges.size(), 6u);
    ASSERT_FALSE(rows[0].cellTexts.empty());
    EXPECT_NE(rows[0].cellTexts[0].find('x'), std::string::npos) << rows[0].cellTexts[0];
    const std::string text = Text();
    EXPECT_EQ(text.substr(0, 9), "Vorher\rx\a") << text;
    EXPECT_NE(text.find("Nachher"), std::string::npos);

    // Cancel inserts nothing.
    const std::string before = Text();
    ui::ModalRunner::instance().QueueScript("GridDlg", [](ui::Dialog& d) { d.ClickCancel(); });
    dlg.OnCommand(kCmdNewTable);
    EXPECT_EQ(Text(), before);
}

TEST_F(EditorPage, ChangedTableLosesItsFourthRowAndRefusesASelectionWithoutRows) {
    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    std::string table;
    for (const char* cell : {"r1", "r2", "r3", "r4"})
        table += std::string("\\trowd\\cellx2000\\cellx4000\\pard\\intbl ") + cell + "\\cell x\\cell\\row";
    Load(table + "\\pard Ende\\par");
    dlg.Editor().SetSelection(0, -1);
    ui::ModalRunner::instance().QueueScript("GridDlg", [](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(GridDlg::IDC_ROWS), "4");
        d.SetDlgItemText(GridDlg::IDC_ROWS, "3");
        d.GetControl<ui::Button>(GridDlg::IDC_CHANGE_COUNTS)->Click();
        d.ClickOK();
    });
    dlg.OnCommand(kCmdChangeTable);
    dlg.ExchangeDocument(true);
    const std::string rtf = RtfBlockText(pos.m_calcDoc.rtfData);
    std::vector<RtfTableRow> rows;
    ASSERT_EQ(ParseRtfTableRows(rtf, rows), 3) << rtf;
    EXPECT_NE(Text().find("r3"), std::string::npos);
    EXPECT_EQ(Text().find("r4"), std::string::npos) << Text();
    EXPECT_NE(Text().find("Ende"), std::string::npos);

    // A selection without a table row does not open the dialog.
    const std::size_t shown = ui::ModalRunner::instance().Records().size();
    Load("Nur Text\\par");
    dlg.Editor().SetSelection(0, -1);
    dlg.OnCommand(kCmdChangeTable);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), shown);
    const auto& boxes = ui::MessageService::instance().records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Bitte zunächst die zu ändernde Tabelle markieren.");
    EXPECT_EQ(Text(), "Nur Text\r");
}

TEST_F(EditorPage, NestedTableLoadedIntoTheEditorIsRefusedAndKept) {
    ui::ScopedModalScripts scripts;
    ui::ScopedScriptedMessages messages;
    // The second cell of the table holds a table of two cells.
    Load(
        "\\trowd\\cellx3000\\cellx6000\\pard\\intbl\\itap1 A\\cell\\pard\\intbl\\itap2 i1\\nestcell "
        "i2\\nestcell\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"
        "{\\nonesttables\\par}\\pard\\intbl\\itap1\\cell\\trowd\\cellx3000\\cellx6000\\row\\pard Ende\\par");
    const std::string before = Text();
    EXPECT_EQ(before, "A\ai1\ai2\a\r\a\rEnde\r");
    // Selected: the nested row, then the whole text.
    for (const auto& [start, end] : {std::pair<long, long>{2, 9}, std::pair<long, long>{0, -1}}) {
        dlg.Editor().SetSelection(start, end);
        dlg.OnCommand(kCmdChangeTable);
        const auto& boxes = ui::MessageService::instance().records();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, "Verschachtelte Tabellen bitte in MS-WORD bearbeiten.");
        EXPECT_EQ(boxes.back().icon, ui::MsgIcon::Information);
        EXPECT_TRUE(ui::ModalRunner::instance().Records().empty());
        EXPECT_EQ(Text(), before);
    }
    EXPECT_EQ(ui::MessageService::instance().records().size(), 2u);
    // Saved back into the document, the table is still nested.
    dlg.ExchangeDocument(true);
    const std::string rtf = RtfBlockText(pos.m_calcDoc.rtfData);
    EXPECT_NE(rtf.find("i1\\nestcell i2\\nestcell"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"), std::string::npos)
        << rtf;
    std::vector<RtfTableRow> rows;
    EXPECT_EQ(ParseRtfTableRows(rtf, rows), -1);
}

TEST_F(EditorPage, TableSelectedAfterATextLineIsChangedInPlace) {
    ui::ScopedModalScripts scripts;
    std::string table;
    for (const char* cell : {"r1", "r2", "r3"})
        table += std::string("\\trowd\\cellx2000\\cellx4000\\pard\\intbl ") + cell + "\\cell x\\cell\\row";
    Load("Vorher\\par" + table + "\\pard Ende\\par");
    const std::string before = Text();
    ASSERT_EQ(before.substr(0, 7), "Vorher\r");
    // Only the table's rows are selected: 3 rows of "rN\a x\a \r", 7 positions each.
    dlg.Editor().SetSelection(7, 7 + 3 * 7);
    ui::ModalRunner::instance().QueueScript("GridDlg", [](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(GridDlg::IDC_ROWS), "3");
        d.SetDlgItemText(GridDlg::IDC_ROWS, "2");
        d.GetControl<ui::Button>(GridDlg::IDC_CHANGE_COUNTS)->Click();
        d.ClickOK();
    });
    dlg.OnCommand(kCmdChangeTable);
    EXPECT_EQ(Text(), "Vorher\rr1\ax\a\rr2\ax\a\rEnde\r");
    dlg.ExchangeDocument(true);
    std::vector<RtfTableRow> rows;
    ASSERT_EQ(ParseRtfTableRows(RtfBlockText(pos.m_calcDoc.rtfData), rows), 2);
    EXPECT_NE(rows[0].cellTexts[0].find("r1"), std::string::npos);
}

}  // namespace
