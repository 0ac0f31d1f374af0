#include <gtest/gtest.h>

#include <string>

#include "common/calcdoc/rtf_data.h"
#include "common/calcdoc/rtf_merge.h"
#include "common/calcdoc/rtf_table.h"
#include "common/calcdoc/rtf_table_row.h"
#include "common/calcdoc/rtf_text.h"

namespace {

TEST(RtfContainer, MergeAndAdvance) {
    CRtfData d;
    d.AddCopy("abc", 3);
    d.AddBlock(0);
    d.AddCopy("defgh", 5);
    d.Merge();
    ASSERT_EQ(d.GetCount(), 1);
    ASSERT_EQ(d.GetBlockSize(0), 8u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.GetBlock(0)), 8), "abcdefgh");

    CRtfData empty;
    empty.Merge();
    ASSERT_EQ(empty.GetCount(), 1);
    EXPECT_EQ(empty.GetBlockSize(0), 0u);

    // Reading on is clamped to the block: never an address past its end.
    d.ResetReadPos(0);
    const std::uint8_t* base = d.GetBlock(0);
    EXPECT_EQ(d.Advance(0, 5), base);
    EXPECT_EQ(d.Advance(0, 10), base + 5);
    EXPECT_EQ(d.Advance(0, 1), base + 8);
    EXPECT_EQ(d.Advance(0, -100), base + 8);
    EXPECT_EQ(d.Advance(0, 0), base);
    EXPECT_EQ(d.Advance(1, 1), nullptr);
}

TEST(RtfTableRows, RoundTripAndPositions) {
    RtfTableRow row;
    row.columnCount = 3;
    row.rowFormat = "\\trgaph70\\trleft-70";
    row.cellEdges = {2835, 3685, 6000};
    row.cellTexts = {" a", "{\\b b}", ""};
    std::string one;
    ASSERT_TRUE(row.GetRtf(one));
    EXPECT_EQ(one,
              "\\trowd\\trgaph70\\trleft-70\\cellx2835\\cellx3685\\cellx6000\\pard\\intbl a\\cell{\\b "
              "b}\\cell\\cell\\row");

    const std::string text = "{\\rtf1 x" + one + "\\pard y" + one + "}";
    std::vector<RtfTableRow> rows;
    ASSERT_EQ(ParseRtfTableRows(text, rows), 2);
    for (const RtfTableRow& r : rows) {
        EXPECT_EQ(r.columnCount, 3);
        EXPECT_EQ(r.rowFormat, row.rowFormat);
        EXPECT_EQ(r.cellEdges, row.cellEdges);
        EXPECT_EQ(r.cellTexts, row.cellTexts);
    }
    EXPECT_EQ(rows[0].start, static_cast<int>(text.find("\\trowd")));
    EXPECT_EQ(rows[1].start, static_cast<int>(text.find("\\trowd", rows[0].end)));
    EXPECT_EQ(text.substr(static_cast<std::size_t>(rows[1].end) - 4, 4), "\\row");
}

TEST(RtfTableRows, NestedAndMalformed) {
    std::vector<RtfTableRow> rows;
    EXPECT_EQ(ParseRtfTableRows("\\trowd\\cellx100\\pard\\intbl a\\nestcell\\cell\\row", rows), -1);
    EXPECT_TRUE(rows.empty());
    const std::string good = "\\trowd\\cellx100\\pard\\intbl a\\cell\\row";
    // A cell that never closes, a row without "\row", and a row without
    // "\intbl" end the scan; the rows before stay.
    for (const std::string bad :
         {"\\trowd\\cellx100\\cellx200\\pard\\intbl a\\cell b", "\\trowd\\cellx100\\pard\\intbl a\\cell",
          "\\trowd\\cellx100 a\\cell\\row"}) {
        EXPECT_EQ(ParseRtfTableRows(good + bad + good, rows), 1) << bad;
    }
    EXPECT_EQ(ParseRtfTableRows("no table", rows), 0);
}

const std::string kTemplate =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}{\\f2\\froman\\fcharset2 "
    "Symbol;}}"
    "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}"
    "{\\stylesheet{\\s1 heading 1;}{\\s2 Normal;}{\\s5 Normal;}}\\pard Vorlage}";

std::string Merged(const std::string& doc) {
    CRtfData d;
    SetRtfBlockText(d, doc);
    MergeRtfText(kTemplate, d);
    return RtfBlockText(d);
}

TEST(RtfMerge, ReferencesFollowTheTemplate) {
    const std::string doc =
        "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\stylesheet{\\s1 Normal;}{\\s2 Custom;}}"
        "{\\*\\generator Other Writer 1.0;}\\viewkind4\\pard\\s1\\f0\\cf1 red \\cb1 back \\f1 mono \\s2 "
        "x\\par}";
    const std::string m = Merged(doc);
    // Red is the template's colour 2; Arial its font 1; Courier gets the first
    // free font number 3; "Normal" maps to the template's first style of that
    // name (2, not 5) and "Custom" gets the smallest free style number 3.
    EXPECT_EQ(m,
              "{\\*\\generator Other Writer 1.0;}\\viewkind1\\pard\\s2\\f1\\cf2 red \\cb2 back \\f3 mono "
              "\\s3 x\\par");
}

TEST(RtfMerge, BodyMarkersBecomePrintForms) {
    const std::string doc =
        "{\\rtf1{\\colortbl ;\\red7\\green14\\blue255;}{\\*\\generator Msftedit 5.41;}\\pard "
        "\\ulwave\\cf1 x = q = 0.00[(err)]\\ulnone /*hidden*/[Seitenumbruch]\\trowd\\cellx100\\pard\\intbl "
        "a\\cell\\row}";
    const std::string m = Merged(doc);
    EXPECT_EQ(m.find("\\ulwave"), std::string::npos);
    EXPECT_NE(m.find("\\v hidden\\v0 "), std::string::npos);
    EXPECT_NE(m.find("\\page "), std::string::npos);
    EXPECT_NE(m.find("\\trowd\\trkeep\\cellx100"), std::string::npos);
    EXPECT_NE(m.back(), '}');
    EXPECT_EQ(m.rfind("\\row"), m.size() - 4);
}

TEST(RtfMerge, HeaderWithoutGeneratorGroupIsCutToo) {
    // Not every writer leaves a generator group; the fragment must still be a
    // balanced body, or the report refuses it.
    const struct {
        const char* doc;
        const char* body;
    } cases[] = {
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n"
         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\f0\\cf1 x \\{y\\}\\par\r\n}",
         "\r\n\\f3\\cf2 x \\{y\\}\\par\r\n"},
        {"{\\rtf1\\ansi{\\info{\\title T}}\\pard {\\b x}\\par}", "\\pard {\\b x}\\par"},
        {"{\\rtf1 x\\par}", "x\\par"},
    };
    for (const auto& c : cases) EXPECT_EQ(Merged(c.doc), c.body) << c.doc;
}

TEST(RtfMerge, LongReferenceNumbersAreReadWhole) {
    std::vector<int> old{1}, fresh{7};
    EXPECT_EQ(RenumberReferences(old, fresh, "\\f", "\\f1000 \\f1 \\fs20 \\\\f1", -1, -1),
              "\\f1000 \\f7 \\fs20 \\\\f1");
    CRtfFontTable fonts;
    int s = -1, e = -1;
    fonts.ParseTable("{\\fonttbl{\\f1000\\fswiss Arial;}}", "\\fonttbl", s, e);
    ASSERT_EQ(fonts.GetCount(), 1);
    EXPECT_EQ(fonts.GetEntryNumber(0), 1000);
    EXPECT_EQ(fonts.GetEntryKeyText(0), "Arial");
}

// Tables of thousands of entries, most of them repeats: every entry is read, a repeat maps to the
// entry that named it first, and only new entries join the template, numbered from its first
// free number on.
TEST(RtfMerge, LargeTablesWithRepeats) {
    constexpr int kRot = 20000;  // red, again and again, then one green
    std::string colours = "{\\colortbl ;";
    for (int i = 0; i < kRot; ++i) colours += "\\red255\\green0\\blue0;";
    colours += "\\red0\\green255\\blue0;}";
    CRtfColorTable table;
    int s = -1, e = -1;
    table.ParseTable(colours, "\\colortbl", s, e);
    ASSERT_EQ(table.GetCount(), kRot + 2);  // the empty default entry first
    EXPECT_EQ(table.FindKey("\\red255\\green0\\blue0"), 1);
    EXPECT_EQ(table.FindKey("\\red0\\green255\\blue0"), kRot + 1);
    EXPECT_EQ(e, static_cast<int>(colours.size()));

    constexpr int kSchriften = 5000;  // fonts "F0" ... "F4999", each twice
    std::string fonts = "{\\fonttbl";
    for (int i = 0; i < 2 * kSchriften; ++i)
        fonts += "{\\f" + std::to_string(i) + "\\fswiss F" + std::to_string(i % kSchriften) + ";}";
    fonts += "}";
    const std::string doc = "{\\rtf1" + fonts + colours + "{\\*\\generator W;}\\pard\\cf" +
                            std::to_string(kRot) + " a\\cf" + std::to_string(kRot + 1) + " b\\f" +
                            std::to_string(kSchriften + 7) + " c\\f" + std::to_string(kSchriften - 1) +
                            " d\\par}";
    CRtfData d;
    SetRtfBlockText(d, doc);
    std::string header;
    MergeRtfText(kTemplate, d, &header);
    // The template has colours 1 blue and 2 red and fonts 0 to 2: red stays 2, green is colour 3;
    // "F7" (declared twice) is font 3 + 7, "F4999" font 3 + 4999.
    EXPECT_EQ(RtfBlockText(d), "{\\*\\generator W;}\\pard\\cf2 a\\cf3 b\\f10 c\\f5002 d\\par");
    EXPECT_NE(header.find("\\red255\\green0\\blue0;\\red0\\green255\\blue0;}"), std::string::npos);
    EXPECT_EQ(header.find("\\red255\\green0\\blue0;\\red255"), std::string::npos);
    EXPECT_NE(header.find("{\\f5002\\fswiss F4999;}}"), std::string::npos);
    EXPECT_EQ(header.find("{\\f5003"), std::string::npos);
}

TEST(RtfMerge, UnreadableTemplateLeavesTheDocument) {
    CRtfData d;
    SetRtfBlockText(d, "{\\rtf1 x}");
    EXPECT_FALSE(MergeRtfFile("/nonexistent/template.rtf", d));
    EXPECT_EQ(RtfBlockText(d), "{\\rtf1 x}");
}

}  // namespace
