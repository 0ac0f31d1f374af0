// The editor page: exchange with the document, recalculation with take-overs,
// toolbars, combos, paragraph commands and keys, all headless.
#include "calcdoc/editor/sub_dlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "calcdoc/editor/dlg_input_val.h"
#include "calcdoc/rtf_text.h"
#include "common/vardef/export_values.h"
#include "platform/ui/modal_runner.h"
#include "platform/ui/popup_menu.h"
#include "tests/common/position/position_fixture.h"

namespace {

using namespace wemo;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class EditorPage : public PositionTest {
protected:
    void SetUp() override {
        PositionTest::SetUp();
        ui::MenuService::instance().Clear();
        pos.m_hDoc = NewDocument("Decke.qxx");
        ASSERT_EQ(QXDOM_SaveDoc(pos.m_hDoc), 1);
        dlg.document = &pos.m_calcDoc;
        ASSERT_TRUE(dlg.Create(SubDlg::IDD, nullptr));
    }
    void TearDown() override {
        dlg.DestroyWindow();
        ui::MenuService::instance().Clear();
        PositionTest::TearDown();
    }
    // Loads `body` (RTF with colour 1 the formula colour) through the document.
    void Load(const std::string& body) {
        SetRtfBlockText(pos.m_calcDoc.rtfData,
                        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl "
                        ";\\red7\\green14\\blue255;}\\pard\\f0\\fs20 " +
                            body + "}");
        dlg.ExchangeDocument(false);
    }
    std::string Text() { return dlg.Editor().Document().PlainText(); }
    OleRichEditCtrl::ParaInfo Para() {
        std::uint32_t mask = 0;
        return dlg.Editor().GetParaFormat(mask);
    }
    // A source position in the project folder exporting "Auflager\A1".
    void WriteSource(const std::string& name, double value) {
        const QXDOM_HANDLE doc = QXDOM_CreateDoc(Path(name));
        WriteExportValue(QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports"), "Auflager\\A1", "A1",
                         "Ay", value, "kN");
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }

    TestPosition pos;
    SubDlg dlg;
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

    // OK with the first value edited in the grid: its assignment line takes it with the
    // line's decimals; "z" is assigned nowhere and changes nothing. Shift+F5 recalculates.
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
    EXPECT_NE(text.find("a = 3.5 [m]"), std::string::npos) << text;  // one decimal, as written
    EXPECT_NE(text.find("d = 0.000"), std::string::npos) << text;
    EXPECT_NE(text.find("b = a*2 = 7.00"), std::string::npos) << text;

    // A document without input values shows no dialog.
    pos.m_calcDoc.inputValues.clear();
    const std::size_t shown = ui::ModalRunner::instance().Records().size();
    dlg.EnterInputValues(pos.m_calcDoc);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), shown);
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

}  // namespace
