// The formula-aware text window: markers for hidden text and sum ranges, the
// placeholders of generated text and the "$C_" commands.
#include "dialogs/editor/rich_edit_ctrl.h"

#include <gtest/gtest.h>

#include <string>

#include "common/calcdoc/rtf_text.h"
#include "platform/richtext/rich_document.h"
#include "platform/ui/message_service.h"

namespace {

// Colour 1 is the formula colour.
const std::string kHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl ;\\red7\\green14\\blue255;}"
    "\\pard\\f0\\fs20 ";

// Holds one control and small readers for it. Tests pass RTF body text to Load, act on ctrl, then
// compare plain text, streamed RTF or the format of single characters. Character positions count
// each paragraph mark as one.
class FormulaWindow : public ::testing::Test {
protected:
    // The body is raw RTF between kHead and the closing brace added here, so a literal backslash
    // needs two in the RTF and four in a C++ literal.
    void Load(const std::string& body) {
        CRtfData data;
        SetRtfBlockText(data, kHead + body + "}");
        ctrl.StreamIn(data, false);
    }
    std::string Text() const { return ctrl.Document().PlainText(); }
    std::string Rtf() const {
        CRtfData out;
        ctrl.StreamOut(out, false);
        return RtfBlockText(out);
    }
    // The colour of character `at` as red + 256 green + 65536 blue; -1 automatic.
    long ColourAt(std::size_t at) const {
        std::uint32_t mask = 0;
        // A range of one character cannot have mixed formatting, so the mask goes unread.
        const richtext::CharFormat f = ctrl.Document().GetCharFormat(at, at + 1, mask);
        if (f.colour == 0) return -1;
        const richtext::Colour& c = *ctrl.Document().colours[static_cast<std::size_t>(f.colour)];
        // The formula colour of kHead gives 7 + 256*14 + 65536*255 = 16715271, which the tests
        // expect to equal kFormulaColor.
        return c.red + 256L * c.green + 65536L * c.blue;
    }
    std::string FontAt(std::size_t at) const {
        std::uint32_t mask = 0;
        return ctrl.Document().FindFont(ctrl.Document().GetCharFormat(at, at + 1, mask).font)->name;
    }

    // Declared before ctrl, so it is constructed first and destroyed last.
    ui::ScopedScriptedMessages messages_;
    RichEditCtrl ctrl;
};

TEST_F(FormulaWindow, HiddenTextKeepsTheFormulaLineWholeAndCalculating) {
    Load("\\cf1 b = 3\\par a = b*2 = 0.00\\par\\cf0 Ende\\par");
    ctrl.SetSelection(10, 11);  // the "b" of "a = b*2"
    ctrl.HideSelection();
    EXPECT_EQ(Text(), "b = 3\ra = /*b*/*2 = 0.00\rEnde\r");
    long s = 0, e = 0;
    ctrl.GetSelection(s, e);
    EXPECT_EQ(s, 10);
    EXPECT_EQ(e, 15);  // the word with its markers
    // The inserted markers must carry the formula colour as well.
    for (std::size_t i = 6; i < 23; ++i) EXPECT_EQ(ColourAt(i), kFormulaColor) << i;

    // The engine reads the line through the markers: b stays counted.
    CRtfData data;
    ctrl.StreamOut(data, false);
    std::vector<FormulaLine> lines;
    // The results are written back into data: with b = 3 the line changes from 0.00 to 3*2 = 6.00.
    RichEditCtrl::CalcFormeln(data, ctrl.FormulaColor(), lines, 0, nullptr, nullptr);
    EXPECT_NE(RtfBlockText(data).find("a = /*b*/*2 = 6.00"), std::string::npos) << RtfBlockText(data);
}

TEST_F(FormulaWindow, SumRangeMarksTheLinesAndSelectsThemWithTheMarkers) {
    Load("\\cf1 x = 1\\par y = 2\\par z = 3\\par\\cf0");
    // Three lines of 5 characters and two paragraph marks between them make 17; the last mark
    // stays outside.
    ctrl.SetSelection(0, 17);
    ctrl.MarkSumRange();
    EXPECT_EQ(Text(), "/*S+*/x = 1\ry = 2\rz = 3/*S-*/\r");
    long s = 0, e = 0;
    ctrl.GetSelection(s, e);
    EXPECT_EQ(s, 0);
    // Each of the two markers is 6 characters long, so the selection grows by 12 and position 28
    // is the last character of the closing one.
    EXPECT_EQ(e, 17 + 12);
    EXPECT_EQ(ColourAt(0), kFormulaColor);
    EXPECT_EQ(ColourAt(28), kFormulaColor);
}

TEST_F(FormulaWindow, MarkingNeedsASelection) {
    Load("\\cf1 a = 1\\par");
    // The RTF is compared instead of the plain text, so a change of formatting alone would show
    // too.
    const std::string before = Rtf();
    ctrl.SetSelection(2, 2);
    ctrl.HideSelection();
    ctrl.MarkSumRange();
    EXPECT_EQ(Rtf(), before);
    const auto& records = ui::MessageService::instance().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "Bitte markieren Sie zunächst den zu verbergenden Text");
    EXPECT_EQ(records[1].text, "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll");
}

TEST_F(FormulaWindow, PlaceholdersOfGeneratedTextAreReplacedOnLoad) {
    Load("Stab $SYMBOL_D$12\\par $FC2$q = 5 [kN]$FC0$ frei $FC2$rest\\par rechts$R$\\par");
    // The literal is split because a hex escape takes every hex digit that follows, so "12" would
    // become part of it.
    EXPECT_EQ(Text(),
              "Stab \xC6"
              "12\rq = 5 [kN] frei rest\rrechts\r");
    EXPECT_EQ(FontAt(5), "Symbol");  // the diameter sign of the Symbol font
    EXPECT_EQ(FontAt(6), "Arial");
    EXPECT_EQ(ColourAt(8), -1);              // the paragraph mark before
    EXPECT_EQ(ColourAt(9), kFormulaColor);   // "q"
    EXPECT_EQ(ColourAt(18), kFormulaColor);  // "]"
    EXPECT_EQ(ColourAt(19), -1);             // " frei": outside
    EXPECT_EQ(ColourAt(25), -1);             // a "$FC2$" without "$FC0$" colours nothing
    const auto& p = ctrl.Document().paragraphs;
    ASSERT_EQ(p.size(), 3u);
    // "$R$" aligns only the paragraph it stands in.
    EXPECT_EQ(p[2].format.alignment, richtext::Alignment::Right);
    EXPECT_EQ(p[1].format.alignment, richtext::Alignment::Left);
}

TEST_F(FormulaWindow, CommandsAreCollectedAsNameAndArguments) {
    Load("$C_LT(\"P1\\\\Auflager\\\\A1\",\"P1_Ay\") und $C_LT(\"P2\\\\x\", \"x2\")\\par");
    ASSERT_EQ(ctrl.Commands().size(), 2u);
    // The "$C_" prefix, the quotes and the blanks between arguments are dropped, and "|" joins the
    // name and the arguments.
    EXPECT_EQ(ctrl.Commands()[0], "LT|P1\\Auflager\\A1|P1_Ay");
    EXPECT_EQ(ctrl.Commands()[1], "LT|P2\\x|x2");

    // A name of 32 characters or more, and a command that never closes, are skipped.
    const struct {
        const char* text;
        // An unclosed command runs on to the next closing bracket outside quotes, so in the second
        // case LT swallows the "$C_Y" and takes its "c" as a third argument.
        std::vector<std::string> expected;
    } cases[] = {
        {"$C_ABCDEFGHIJKLMNOPQRSTUVWXYZ123456(\"a\") $C_X(\"b\")", {"X|b"}},
        {"$C_LT(\"a\",\"b\" $C_Y(\"c\")", {"LT|a|b|c"}},
        {"$C_LT(\"a)b\",\"c\")", {"LT|a)b|c"}},
        {"$C_LT(\"a\"", {}},
        {"$C_Q()", {"Q"}},
    };
    for (const auto& c : cases) {
        ctrl.CollectCommands(c.text);
        // Each call starts a fresh list; otherwise the case expecting nothing would still show the
        // command before it.
        EXPECT_EQ(ctrl.Commands(), c.expected) << c.text;
    }
}

TEST_F(FormulaWindow, NotesStandAfterTheirCommandAndGoAgain) {
    Load("$C_LT(\"P1\\\\a\",\"a\") Text\\par");
    ctrl.SetCommandNotes({"Datei fehlt"});
    EXPECT_EQ(Text(), "$C_LT(\"P1\\a\",\"a\") [(Datei fehlt)] Text\r");
    std::uint32_t mask = 0;
    // The command ends at 16 and the note's brackets open at 18, so 20 is the "D" of "Datei",
    // while 35 lies in "Text" behind the note.
    EXPECT_EQ(ctrl.Document().GetCharFormat(20, 21, mask).underline, richtext::Underline::Wave);
    EXPECT_EQ(ctrl.Document().GetCharFormat(35, 36, mask).underline, richtext::Underline::None);
    ctrl.CollectCommands(Text());
    ctrl.SetCommandNotes({"anders"});  // replaces, never piles up
    EXPECT_EQ(Text(), "$C_LT(\"P1\\a\",\"a\") [(anders)] Text\r");
    ctrl.CollectCommands(Text());
    // An empty note removes the old one together with its brackets and extra blank, which restores
    // the loaded text.
    ctrl.SetCommandNotes({""});
    EXPECT_EQ(Text(), "$C_LT(\"P1\\a\",\"a\") Text\r");
}

}  // namespace
