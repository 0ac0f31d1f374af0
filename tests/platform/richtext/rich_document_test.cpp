// Character formats over ranges of a rich-text document, and replacing
// ranges around tables.
#include "platform/richtext/rich_document.h"

#include <gtest/gtest.h>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

namespace {

using namespace richtext;

RichDocument Read(const std::string& body) {
    RichDocument doc;
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}"
        "{\\colortbl ;\\red7\\green14\\blue255;}\\pard\\f0\\fs20 " +
        body + "}";
    EXPECT_TRUE(ReadRtf(rtf, doc).ok);
    return doc;
}

TEST(RichDocument, FormatsOverARangeSayWhatIsUniform) {
    // "ab" bold, "cd" plain, then a paragraph end; "ef" bold in colour 1.
    const RichDocument doc = Read("\\b ab\\b0 cd\\par \\cf1\\b ef");
    ASSERT_EQ(doc.PlainText(), "abcd\ref");
    std::uint32_t mask = 0;
    CharFormat f = doc.GetCharFormat(0, 2, mask);
    EXPECT_EQ(mask, kMaskAll);
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(f.size, 20);

    f = doc.GetCharFormat(1, 3, mask);  // mixed bold
    EXPECT_EQ(mask & kMaskBold, 0u);
    EXPECT_NE(mask & kMaskSize, 0u);
    EXPECT_NE(mask & kMaskColour, 0u);

    doc.GetCharFormat(5, 7, mask);
    EXPECT_EQ(mask, kMaskAll);
    doc.GetCharFormat(3, 6, mask);  // "d", the paragraph end and "e": colour and bold differ
    EXPECT_EQ(mask & (kMaskBold | kMaskColour), 0u);

    // An empty range: the format of the character before the caret.
    EXPECT_FALSE(doc.GetCharFormat(3, 3, mask).bold);
    EXPECT_TRUE(doc.GetCharFormat(2, 2, mask).bold);
    EXPECT_EQ(mask, kMaskAll);
}

TEST(RichDocument, SettingAFormatSplitsAndJoinsRuns) {
    RichDocument doc = Read("abcdef\\par");
    CharFormat italic;
    italic.italic = true;
    doc.SetCharFormat(2, 4, kMaskItalic, italic);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[0].runs[1].text, "cd");
    EXPECT_EQ(doc.paragraphs[0].runs[1].format.size, 20);  // fields outside the mask stay
    EXPECT_NE(WriteRtf(doc).find("ab\\i cd\\i0 ef\\par"), std::string::npos) << WriteRtf(doc);

    CharFormat upright;
    doc.SetCharFormat(0, 6, kMaskItalic, upright);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "abcdef");
}

TEST(RichDocument, NewFontsAndColoursTakeFreeNumbers) {
    RichDocument doc = Read("x");
    EXPECT_EQ(doc.EnsureFont("Symbol"), 1);
    EXPECT_EQ(doc.EnsureFont("Times New Roman", "froman"), 2);
    EXPECT_EQ(doc.EnsureColour({7, 14, 255}), 1);
    EXPECT_EQ(doc.EnsureColour({0, 0, 0}), 2);
    const std::string rtf = WriteRtf(doc);
    EXPECT_NE(rtf.find("{\\f2\\froman\\fcharset0 Times New Roman;}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}"), std::string::npos)
        << rtf;
}

TEST(RichDocument, DeletingWholeParagraphsBeforeATableKeepsItsRows) {
    const RichDocument doc =
        Read("Text\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row\\pard\\qc Ende\\par");
    ASSERT_EQ(doc.PlainText(), "Text\ra\ab\a\rEnde\r");
    const struct {
        std::size_t start, end;
        const char* text;
    } cases[] = {
        {0, 5, "a\ab\a\rEnde\r"},  // the line before the table
        {0, 6, "\ab\a\rEnde\r"},   // and the first cell's text
    };
    for (const auto& c : cases) {
        RichDocument edited = doc;
        edited.Replace(c.start, c.end, RichDocument{});
        EXPECT_EQ(edited.PlainText(), c.text);
        EXPECT_EQ(edited.paragraphs[0].rowDefinition, "\\trowd\\cellx1000\\cellx2000") << c.text;
        EXPECT_TRUE(edited.paragraphs[0].format.inTable) << c.text;
    }
    // A whole row deleted: the paragraph after it keeps its own format and gets no row definition.
    RichDocument edited = doc;
    edited.Replace(5, 11, RichDocument{});
    ASSERT_EQ(edited.PlainText(), "Text\rnde\r");
    EXPECT_EQ(edited.paragraphs[1].format.alignment, Alignment::Centre);
    EXPECT_TRUE(edited.paragraphs[1].rowDefinition.empty());
    EXPECT_FALSE(edited.paragraphs[1].format.inTable);
}

}  // namespace
