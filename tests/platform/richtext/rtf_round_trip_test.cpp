// Documents read and written by the rich-text engine: after the first pass the
// text is byte-stable, and the formula engine calculates the written text as it
// calculates the original.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdoc/rtf_table_row.h"
#include "common/calcdoc/rtf_text.h"
#include "foundation/expr/variable_table.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

namespace {

using namespace richtext;

// As the rich-edit control writes them: Arial 0, Symbol 1; formula colour 1, black 2.
const std::string kHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 ";
const std::string kTail = "\\cf0\\par\r\n}\r\n";

std::string Pass(const std::string& rtf) {
    RichDocument doc;
    const ReadStatus status = ReadRtf(rtf, doc);
    EXPECT_TRUE(status.ok) << status.error;
    return WriteRtf(doc);
}

std::string Calc(const std::string& rtf) {
    CRtfData data;
    SetRtfBlockText(data, rtf);
    CVariableTable table;
    std::vector<FormulaLine> lines;
    CalcFormeln(data, kFormulaColor, lines, 0, nullptr, &table);
    return RtfBlockText(data);
}

std::string Plain(const std::string& rtf) {
    RichDocument doc;
    EXPECT_TRUE(ReadRtf(rtf, doc).ok);
    return doc.PlainText();
}

TEST(RtfRoundTrip, FormulaDocumentsAreStableAndCalculateAlike) {
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"assignment and display", "\\cf1 A = 2.5\\par\r\nB = A*2 = 0.000\\par\r\n"},
        {"unit bracket and sum", "\\cf1 a = 1.5 [m]\\par\r\n2.5\\par\r\nSUMME(2) = 0.00\\par\r\n"},
        {"black text splits a line", "\\cf1 A = 2\\cf2  A is two \\cf1 B = A*3 = 0.0\\par\r\n"},
        {"Symbol switch", "\\cf1\\f1 s\\f0  = 12\\par\r\nx = sigma*2 = 0.0\\par\r\n"},
        {"error mark", "\\cf1\\ulwave x = q*2 = 0.00[(q nicht definiert)]\\ulnone\\par\r\n"},
        {"1252 bytes", "\\cf2 L\\'e4nge \\'fcber alles\\par\r\n\\cf1 b = 3 = 0.0\\par\r\n"},
        {"reinforcement with its symbol",
         "\\cf1 As = @druckeas(4;12) = 4.52389[gew\\'e4hlt: 4 \\f1 \\'c6\\f0  12]\\par\r\n"},
        {"table row",
         "\\cf2\\trowd\\trgaph28\\cellx1000\\cellx3000\\pard\\intbl a\\cell b\\cell\\row\r\n\\pard\\cf1 c = "
         "1 = "
         "0.0\\par\r\n"},
        {"hidden text and bold", "\\cf2\\b Titel\\b0\\par\r\n\\cf1 d = 2\\v  geheim\\v0\\par\r\n"},
    };
    for (const auto& c : cases) {
        const std::string original = kHead + c.body + kTail;
        const std::string first = Pass(original);
        EXPECT_EQ(Pass(first), first) << c.name;
        // The formula engine finds the same lines and gives the same results.
        EXPECT_EQ(Plain(Calc(first)), Plain(Calc(original))) << c.name << "\n" << first;
        // What the engine wrote back reads and writes stably again.
        const std::string calculated = Pass(Calc(first));
        EXPECT_EQ(Pass(calculated), calculated) << c.name;
    }
}

TEST(RtfRoundTrip, WriterFormIsWhatTheFormulaEngineReads) {
    // Colours changed by groups (as other writers do) come out as explicit
    // switches, so the formula text ends where the formula colour ends.
    const std::string grouped = kHead + "{\\cf1 B = 2*3 = 0.0}\\par\r\nNote 7\\par\r\n}";
    const std::string written = Pass(grouped);
    EXPECT_NE(written.find("\\cf1\\f0\\fs20 B = 2*3 = 0.0\\cf0\\par\r\nNote 7\\par\r\n"), std::string::npos)
        << written;
    EXPECT_EQ(written.find("{\\cf"), std::string::npos);
    EXPECT_NE(written.find("{\\*\\generator Kelf Richtext 1.0;}\\viewkind4\\uc1"), std::string::npos);
    const std::string calculated = Calc(written);
    EXPECT_NE(calculated.find("B = 2*3 = 6.0\\cf0\\par"), std::string::npos) << calculated;
    EXPECT_NE(calculated.find("Note 7"), std::string::npos) << calculated;
}

TEST(RtfRoundTrip, PicturesAndObjectsSurviveByteForByte) {
    const std::string picture =
        "{\\pict\\wmetafile8\\picw529\\pich529\\picwgoal300\\pichgoal300 \r\n"
        "0100090000035000000000002700000000000400\r\n}";
    const std::string object =
        "{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw300\\objh300{\\*\\objdata 01}}";
    const std::string rtf = kHead + "vor " + picture + " nach\\par\r\n" + object + "\\par\r\n}";
    RichDocument doc;
    ASSERT_TRUE(ReadRtf(rtf, doc).ok);
    ASSERT_EQ(doc.paragraphs.size(), 2u);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 3u);
    EXPECT_EQ(doc.paragraphs[0].runs[1].group, picture);
    EXPECT_EQ(doc.PlainText(), "vor   nach\r \r");  // an object takes one position
    const std::string written = WriteRtf(doc);
    EXPECT_NE(written.find(picture), std::string::npos);
    EXPECT_NE(written.find(object), std::string::npos);
    EXPECT_EQ(Pass(written), written);
}

TEST(RtfRoundTrip, NumberingIsReadFromItsDefinitionAndWrittenAgain) {
    // As written by the platform control: the shown number, then the definition.
    const std::string rtf =
        kHead +
        "{\\pntext\\f0 a.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent567\\pnstart1\\pnlcltr{\\pntxta "
        ".}}\\fi-567\\li567 erstens\\par\r\n\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1"
        "\\pnindent227{\\pntxtb\\'b7}}\\fi-227\\li227 Punkt\\par\r\n\\pard ohne\\par\r\n}";
    RichDocument doc;
    ASSERT_TRUE(ReadRtf(rtf, doc).ok);
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    EXPECT_EQ(doc.PlainText(), "erstens\rPunkt\rohne\r");  // the shown numbers are no text
    const int kinds[] = {3, 1, 0};
    const int tabs[] = {567, 227, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(doc.paragraphs[i].format.numbering, kinds[i]) << i;
        EXPECT_EQ(doc.paragraphs[i].format.numberingTab, tabs[i]) << i;
        EXPECT_EQ(doc.paragraphs[i].format.extra, "") << i;
    }
    const std::string written = WriteRtf(doc);
    EXPECT_EQ(Pass(written), written);
    RichDocument again;
    ASSERT_TRUE(ReadRtf(written, again).ok);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(again.paragraphs[i].format, doc.paragraphs[i].format) << i;
}

// A table whose second cell holds a table of two rows, as word processors
// write it: the nested rows' definitions in "\nesttableprops", a stand-in
// paragraph for readers without nested tables, the outer row's definition
// again before its end.
const std::string kNestedBody =
    "\\trowd\\trgaph70\\cellx3000\\cellx6000\\pard\\intbl\\itap1 A\\cell\r\n"
    "\\pard\\intbl\\itap2 i1\\nestcell i2\\nestcell\r\n"
    "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\trgaph70\\cellx1000\\cellx2000\\nestrow}"
    "{\\nonesttables\\par}\r\n"
    "\\pard\\intbl\\itap2 j1\\nestcell\\b j2\\b0\\nestcell\r\n"
    "\\pard\\intbl\\itap2{\\*\\nesttableprops\\trowd\\trgaph70\\cellx1000\\cellx2500\\nestrow}"
    "{\\nonesttables\\par}\r\n"
    "\\pard\\intbl\\itap1 nach\\cell\\trowd\\trgaph70\\cellx3000\\cellx6000\\row\r\n"
    "\\pard Ende\\par\r\n";

std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

TEST(RtfRoundTrip, NestedTablesKeepTheirRowsAndCells) {
    RichDocument doc;
    ASSERT_TRUE(ReadRtf(kHead + kNestedBody + "}", doc).ok);
    EXPECT_EQ(doc.PlainText(), "A\ai1\ai2\a\rj1\aj2\a\rnach\a\rEnde\r");
    const ParaEnd ends[] = {ParaEnd::Cell,     ParaEnd::NestCell, ParaEnd::NestCell, ParaEnd::NestRow,
                            ParaEnd::NestCell, ParaEnd::NestCell, ParaEnd::NestRow,  ParaEnd::Cell,
                            ParaEnd::Row,      ParaEnd::Paragraph};
    ASSERT_EQ(doc.paragraphs.size(), std::size(ends));
    for (std::size_t i = 0; i < std::size(ends); ++i) EXPECT_EQ(doc.paragraphs[i].end, ends[i]) << i;
    EXPECT_EQ(doc.paragraphs[1].format.nestLevel, 2);
    EXPECT_EQ(doc.paragraphs[7].format.nestLevel, 1);
    EXPECT_EQ(doc.paragraphs[3].nestRowDefinition, "\\trowd\\trgaph70\\cellx1000\\cellx2000");
    EXPECT_EQ(doc.paragraphs[6].nestRowDefinition, "\\trowd\\trgaph70\\cellx1000\\cellx2500");
    EXPECT_EQ(doc.paragraphs[0].rowDefinition, "\\trowd\\trgaph70\\cellx3000\\cellx6000");
    EXPECT_TRUE(doc.paragraphs[5].runs[0].format.bold);

    const std::string written = WriteRtf(doc);
    EXPECT_EQ(Pass(written), written);
    EXPECT_EQ(Count(written, "\\nestcell"), 4u) << written;
    RichDocument again;
    ASSERT_TRUE(ReadRtf(written, again).ok);
    ASSERT_EQ(again.paragraphs.size(), doc.paragraphs.size());
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        EXPECT_EQ(again.paragraphs[i].end, doc.paragraphs[i].end) << i;
        EXPECT_EQ(again.paragraphs[i].format, doc.paragraphs[i].format) << i;
        EXPECT_EQ(again.paragraphs[i].nestRowDefinition, doc.paragraphs[i].nestRowDefinition) << i;
    }
    EXPECT_NE(
        written.find("{\\*\\nesttableprops\\trowd\\trgaph70\\cellx1000\\cellx2000\\nestrow}{\\nonesttables"
                     "\\par}"),
        std::string::npos)
        << written;
    EXPECT_NE(written.find("\\cellx2500\\nestrow}"), std::string::npos) << written;
    EXPECT_EQ(Plain(written), doc.PlainText());
    // The outer table is no table of plain rows.
    std::vector<RtfTableRow> rows;
    EXPECT_EQ(ParseRtfTableRows(written, rows), -1);

    // An edit in a nested cell, and the nested rows cut out as a selection,
    // keep the nesting.
    RichDocument edited = doc;
    RichDocument word;
    ASSERT_TRUE(ReadRtf(kHead + "neu}", word).ok);
    edited.Replace(2, 4, word);
    EXPECT_EQ(edited.PlainText(), "A\aneu\ai2\a\rj1\aj2\a\rnach\a\rEnde\r");
    const std::string editedRtf = WriteRtf(edited);
    EXPECT_EQ(Count(editedRtf, "\\nestcell"), 4u) << editedRtf;
    EXPECT_NE(editedRtf.find("\\cellx2000\\nestrow}"), std::string::npos) << editedRtf;

    RichDocument cut = doc;
    cut.Replace(16, cut.Length(), RichDocument{});
    cut.Replace(0, 2, RichDocument{});
    EXPECT_EQ(cut.PlainText(), "i1\ai2\a\rj1\aj2\a\r");
    const std::string cutRtf = WriteRtf(cut);
    EXPECT_NE(cutRtf.find("\\cellx2000\\nestrow}"), std::string::npos) << cutRtf;
    EXPECT_NE(cutRtf.find("\\cellx2500\\nestrow}"), std::string::npos) << cutRtf;
    EXPECT_EQ(Pass(cutRtf), cutRtf);
}

// What stands after a row definition is the row's text, not part of the definition, and "\\u" without
// its number is no character: the first read keeps every character and the second write is the
// first (the reader once lost the "\xFA" of the first case).
TEST(RtfRoundTrip, CharactersAfterARowDefinitionAreKept) {
    struct Fall {
        std::string rtf;
        std::string text;  // the plain text read, in code page 1252
    };
    const Fall faelle[] = {
        {"{\\rtf\\trowd\\\n\\u\xFA}", "\r\xFA"},
        {"{\\rtf\\trowd\\cellx100\\u252?x}", "\xFCx"},
        {"{\\rtf\\trowd\\cellx100\\tab y}", "\ty"},
        {"{\\rtf\\trowd\\cellx100\\\r\n\\emdash}", "\r\x97"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rtf);
        EXPECT_EQ(Plain(f.rtf), f.text);
        const std::string first = Pass(f.rtf);
        EXPECT_EQ(Pass(first), first);
        EXPECT_EQ(Plain(first), f.text);
    }
}

TEST(RtfRoundTrip, TextThatIsNoDocumentLeavesTheModelAlone) {
    RichDocument doc;
    ASSERT_TRUE(ReadRtf(kHead + "bleibt\\par\r\n}", doc).ok);
    const std::string before = WriteRtf(doc);
    for (const std::string& bad : {std::string("plain text"), std::string(""), kHead + "{offen\\par"}) {
        const ReadStatus status = ReadRtf(bad, doc);
        EXPECT_FALSE(status.ok) << bad;
        EXPECT_FALSE(status.error.empty());
        EXPECT_EQ(WriteRtf(doc), before);
    }
    // A stored block's terminator ends the text.
    ASSERT_TRUE(ReadRtf(std::string(kHead + "x\\par\r\n}") + '\0' + "garbage", doc).ok);
    EXPECT_EQ(doc.PlainText(), "x\r");
}

}  // namespace
