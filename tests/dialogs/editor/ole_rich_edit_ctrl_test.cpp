// The editor's text window on the headless UI layer: template, keys, styles,
// find and replace, tables, zoom and undo.
#include "dialogs/editor/ole_rich_edit_ctrl.h"

#include <gtest/gtest.h>

#include <string>

#include "common/calcdoc/rtf_text.h"
#include "dialogs/editor/caret_after_rewrite.h"
#include "platform/richtext/rich_document.h"
#include "platform/ui/message_service.h"

namespace {

const std::string kHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl ;\\red7\\green14\\blue255;}"
    "\\pard\\f0\\fs20 ";

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        ui::MessageService::instance().setMode(ui::MessageService::Mode::Scripted);
        ui::MessageService::instance().clear();
    }
    void TearDown() override { ui::MessageService::instance().clear(); }

    void Load(const std::string& body) {
        CRtfData data;
        SetRtfBlockText(data, kHead + body + "}");
        ctrl.StreamIn(data, false);
    }
    std::string Text() const { return ctrl.Document().PlainText(); }
    static std::size_t Messages() { return ui::MessageService::instance().records().size(); }

    OleRichEditCtrl ctrl;
};

TEST_F(Editor, AnEmptyOrUnreadableDocumentShowsTheFreeTextTemplate) {
    CRtfData empty;
    ctrl.StreamIn(empty, false);
    EXPECT_EQ(empty.GetCount(), 0);
    std::uint32_t mask = 0;
    const richtext::CharFormat f = ctrl.GetCharFormat(mask);
    ASSERT_NE(ctrl.Document().FindFont(f.font), nullptr);
    EXPECT_EQ(ctrl.Document().FindFont(f.font)->name, "Arial");
    EXPECT_EQ(f.size * 10, 200);  // twips: 10 pt
    EXPECT_FALSE(f.bold);
    ASSERT_FALSE(ctrl.Document().paragraphs.empty());
    EXPECT_EQ(ctrl.Document().paragraphs[0].format.style, 0);  // "Standard"
    EXPECT_EQ(Messages(), 0u);
    const std::string templateText = Text();

    // Text that is no RTF: the template, a message, and the data as they were.
    CRtfData bad;
    SetRtfBlockText(bad, "{\\rtf1 nicht geschlossen");
    const std::string before = RtfBlockText(bad);
    Load("alt\\par");
    ctrl.StreamIn(bad, false);
    EXPECT_EQ(Text(), templateText);
    EXPECT_EQ(RtfBlockText(bad), before);
    EXPECT_EQ(Messages(), 1u);
}

TEST_F(Editor, TabReplacesTheSelectionAndUndoBringsItBack) {
    Load("abc\\par");
    ctrl.SetSelection(1, 2);
    EXPECT_TRUE(ctrl.PreTranslateKey('\t'));
    EXPECT_EQ(Text(), "a\tc\r");
    long s = 0, e = 0;
    EXPECT_FALSE(ctrl.GetSelection(s, e));
    EXPECT_EQ(s, 2);
    EXPECT_NE(ctrl.GetRtf().find("a\\tab c\\par"), std::string::npos) << ctrl.GetRtf();
    EXPECT_TRUE(ctrl.Undo());
    EXPECT_EQ(Text(), "abc\r");
    EXPECT_TRUE(ctrl.Redo());
    EXPECT_EQ(Text(), "a\tc\r");
}

TEST_F(Editor, AHeadingStyleBoldsTheWholeParagraphAndKeepsTheSelection) {
    Load("eins\\par zwei drei\\par vier\\par");
    ctrl.SetSelection(7, 9);  // "ei" inside "zwei"
    ctrl.SetParagraphStyle(3);
    long s = 0, e = 0;
    ctrl.GetSelection(s, e);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(e, 9);
    const auto& p = ctrl.Document().paragraphs;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].format.style, 2);
    ASSERT_EQ(p[1].runs.size(), 1u);
    EXPECT_TRUE(p[1].runs[0].format.bold);
    EXPECT_FALSE(p[0].runs[0].format.bold);
    EXPECT_FALSE(p[2].runs[0].format.bold);
    ctrl.SetParagraphStyle(1);
    EXPECT_FALSE(ctrl.Document().paragraphs[1].runs[0].format.bold);
}

TEST_F(Editor, ReplaceAsksAndStopsOrSkipsAsAnswered) {
    auto& ms = ui::MessageService::instance();
    Load("x=1 X=2 x=3\\par");
    ms.queueAnswer(ui::MsgAnswer::Cancel);
    ctrl.ReplaceText("x", "y", true, true);
    EXPECT_EQ(Text(), "x=1 X=2 x=3\r");

    ctrl.SetSelection(0, 0);
    ms.clear();
    ms.queueAnswer(ui::MsgAnswer::No);
    ms.queueAnswer(ui::MsgAnswer::Yes);
    ms.queueAnswer(ui::MsgAnswer::Yes);
    ctrl.ReplaceText("x", "y", true, true);
    EXPECT_EQ(Text(), "x=1 y=2 y=3\r");  // case ignored; the first one skipped
    ASSERT_EQ(Messages(), 4u);           // three questions, then "not found"
    EXPECT_EQ(ms.records().back().text, "Suchtext nicht gefunden!");

    // Replace-all without asking runs dry silently.
    ms.clear();
    ctrl.SetSelection(0, 0);
    ctrl.ReplaceText("y", "zz", false, true);
    EXPECT_EQ(Text(), "x=1 zz=2 zz=3\r");
    EXPECT_EQ(Messages(), 0u);
    EXPECT_FALSE(ctrl.FindText("nichts"));
    EXPECT_EQ(Messages(), 1u);
}

TEST_F(Editor, TableTextAndInsertion) {
    const std::string rtf = OleRichEditCtrl::BuildTableRtf(2, 3, {1000, 2000, 500}, {"a", "b", "c", "d"});
    const std::string row =
        "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3\\cellx1000\\cellx3000"
        "\\cellx3500\\pard\\intbl";
    EXPECT_EQ(rtf,
              "{\\rtf1\\ansi\\ansicpg1252{\\colortbl "
              ";\\red0\\green0\\blue0;\\red7\\green14\\blue255;}{\\fonttbl{\\f0"
              "\\fswiss\\fprq2\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}{\\*\\generator "
              "Msftedit "
              "5.41.15.1503;}\\viewkind4\\uc1\\f1\\fs20" +
                  row + " a\\cell b\\cell c\\cell\\row" + row + " d\\cell\\cell\\cell\\row\\pard\\par}");

    Load("vor\\par nach\\par");
    ctrl.SetSelection(4, 4);
    ctrl.InsertTable(1, 2, {1000, 1000}, {"x", "y"});
    EXPECT_EQ(Text(), "vor\rx\ay\a\r\rnach\r");
    CRtfData out;
    ctrl.StreamOut(out, false);
    EXPECT_NE(RtfBlockText(out).find("\\cellx1000\\cellx2000"), std::string::npos);
}

// A database table's value cells stand right; the line after the table, at the end of the document as
// before other text, is the engineer's own and starts at the left margin again.
TEST_F(Editor, TheLineAfterATableOfRightAlignedCellsStandsLeft) {
    for (const long caret : {4L, 9L}) {  // after "vor", at the document's end
        Load("vor\\par nach\\par");
        ctrl.SetSelection(caret, caret);
        ctrl.InsertTable(1, 2, {1000, 1000}, {"\\qr 12.50", "\\qr [kN]"});
        const auto& p = ctrl.Document().paragraphs;
        ASSERT_GE(p.size(), 3u) << "caret " << caret;
        bool sawRight = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i].format.alignment == richtext::Alignment::Right) {
                sawRight = true;
                continue;
            }
            if (sawRight) {
                EXPECT_EQ(p[i].format.alignment, richtext::Alignment::Left)
                    << "caret " << caret << ", line " << i;
            }
        }
        EXPECT_TRUE(sawRight) << "caret " << caret;
        EXPECT_EQ(p.back().format.alignment, richtext::Alignment::Left) << "caret " << caret;
    }
}

// A table row is a paragraph of its own: put inside a line it never runs into the line's text.
TEST_F(Editor, ATableInsideALineStartsOnALineOfItsOwn) {
    struct Case {
        long caret;
        const char* text;
    };
    // "a = 1 = 1.00" (12 characters), then "b".
    const Case cases[] = {
        {12, "a = 1 = 1.00\rx\ay\a\r\rb\r"},   // end of the line: in front of the next one
        {5, "a = 1\rx\ay\a\r\r = 1.00\rb\r"},  // middle: the line is split
        {0, "x\ay\a\r\ra = 1 = 1.00\rb\r"},    // start: as before
    };
    for (const Case& c : cases) {
        Load("a = 1 = 1.00\\par b\\par");
        ctrl.SetSelection(c.caret, c.caret);
        ctrl.InsertTable(1, 2, {1000, 1000}, {"x", "y"});
        EXPECT_EQ(Text(), c.text) << "caret " << c.caret;
    }
}

// After a recalculation the caret keeps its place in the text although the results changed length.
TEST(CaretAfterRewrite, FollowsTheTextAroundIt) {
    struct Case {
        const char* before;
        const char* after;
        long place;
        long expected;
    };
    const Case cases[] = {
        {"a = 12.5 = 0", "a = 12.5 = 12", 12, 13},        // end of the line, after a longer result
        {"a = 12.5 = 0\rb", "a = 12.5 = 12\rb", 14, 15},  // next line: shifted by the growth
        {"x = 0.00\ry", "x = 50.00\ry", 4, 4},            // before the result: stays
        {"x = 10.00 m", "x = 5.00 m", 5, 5},              // inside a rewritten result: its end
        {"x = 10.00 m", "x = 5.00 m", 11, 10},            // after it on the line
        {"a\rb", "a\rb\rc", 3, 3},                        // other paragraphs: kept
        {"abc", "a", 3, 1},                               // as far as the text reaches
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceAfterRewrite(c.before, c.after, c.place), c.expected) << c.before << " @" << c.place;
}

TEST_F(Editor, ZoomWithinItsRange) {
    EXPECT_EQ(ctrl.GetZoom(), 100);
    ctrl.SetZoom(75);
    EXPECT_EQ(ctrl.GetZoom(), 75);
    ctrl.SetZoom(300);
    ctrl.SetZoom(5);
    EXPECT_EQ(ctrl.GetZoom(), 75);
}

}  // namespace
