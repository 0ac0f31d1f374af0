// The RTF of a position's variable definitions: the row format, the two
// styles and pictures kept to a private folder.

#include "common/calcdriver/var_def_rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdoc/sub_data.h"
#include "common/vardef/var_def_list.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/rtfx/rtfx.h"
#include "tests/common/calcdriver/var_def_fixture.h"

namespace {

namespace fs = std::filesystem;

using namespace calcdriver_test;

TEST(VarDefFormat, ControlWordsStandInReverseOrderOfTheBits) {
    const struct {
        int format, height;
        std::string expected;
    } cases[] = {
        {0, 0, "T"},
        {1, 0, "\\b T"},
        {1 | 2, 12, "\\fs24 \\i \\b T"},  // bold, italic, 12 pt: size first, then italic, then bold
        {4 | 8 | 16 | 32, 0, "\\qj \\qr \\qc \\ul T"},
        {0, 9, "\\fs18 T"},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyVarDefFormat("T", c.format, c.height), c.expected) << c.format;
}

TEST_F(VarDefRtf, PrintStyleTablesValuesAndPageBreak) {
    CVarDefList list;
    FillMixedList(list);
    list.bPageBreak = 1;
    const fs::path file = Path("vortext.rtf");
    std::string error;
    ASSERT_TRUE(WriteVarDefRtf(list, file.string(), kVarDefRtfPrint, &error)) << error;
    const std::string rtf = ReadText(file);
    // b = a + 1,5 = 3.5 with three decimals; the calculation a*b = 7 with two.
    for (const char* wanted :
         {"a = 2.00 m", "b = a+1.5 = 3.500 m", "a*b = 7.00 m2", "S = 12.50 -", "P1 - Auflager - A1",
          "P1_Ay = 12.50 kN", "{\\page}", "\\b Geometrie der Decke"})
        EXPECT_NE(rtf.find(wanted), std::string::npos) << wanted;
    // The sum: a + b + calculation = 2 + 3.5 + 7 = 12.5 since the heading.
    EXPECT_DOUBLE_EQ(static_cast<const CVarDefSummeTabelle*>(list.GetAt(4))->value, 12.5);
    // The user's braces and backslash stay text.
    EXPECT_NE(rtf.find("\\{mit Klammern\\}"), std::string::npos);
    EXPECT_NE(rtf.find("\\pict"), std::string::npos);
    EXPECT_EQ(rtf.find("\\cf2"), std::string::npos);
    // Value table 6.0 + 10.0 cm, take-over table 10.0 + 6.0 cm (right cell borders in twips).
    EXPECT_NE(rtf.find("\\cellx3402"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx5669"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx9071"), std::string::npos);
}

TEST_F(VarDefRtf, CalculationDocumentStyleColoursValuesAndLeavesPicturesOut) {
    CVarDefList list;
    FillMixedList(list);
    list.bPageBreak = 1;
    SubData document;
    ASSERT_TRUE(AppendVarDefsToCalcDocument(list, document));
    ASSERT_EQ(document.rtfData.GetCount(), 1);
    const std::string text(reinterpret_cast<const char*>(document.rtfData.GetBlock(0)));
    EXPECT_EQ(document.rtfData.GetBlockSize(0), text.size() + 1);
    for (const char* wanted :
         {"\\cf2 a = 2.00\\cf1  m", "\\cf2 P1_Ay == 12.50\\cf1  kN", "\\red7\\green14\\blue255"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
    // The values come in as formula lines of the calculation document.
    ASSERT_GE(FindColorIndex(text, kFormulaColor), 0);
    std::vector<FormulaLine> zeilen;
    SplitFormulaLines(text, zeilen, kFormulaColor);
    for (FormulaLine& z : zeilen) ClassifyLine(z);
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const FormulaLine& z) {
        return z.kind == kFormulaAssign && z.plain.find("a = 2.00") != std::string::npos;
    })) << zeilen.size();
    EXPECT_EQ(text.find("\\red0\\green0\\blue255"), std::string::npos);
    EXPECT_EQ(text.find("\\pict"), std::string::npos);
    EXPECT_EQ(text.find("{\\page}"), std::string::npos);
    EXPECT_EQ(document.isEmpty, 0);
    EXPECT_EQ(document.textReplaced, 1);
}

TEST_F(VarDefRtf, PictureNameFromTheDocumentWritesNothingElsewhere) {
    // A crafted name whose "extension" climbs out of the working folder.
    const fs::path work = Path("arbeit");
    fs::create_directories(work);
    WriteBytes(Path("opfer"), "bleibt");
    const fs::path before = fs::current_path();
    fs::current_path(work);
    CVarDefList list;
    auto& pic = AddRow<CVarDefAbbildung>(list);
    pic.fileName = "bild./../opfer";
    pic.fileBuffer = MakeBmp(8, 8, 0, 0, 255);
    pic.dWidth = 2.0;
    const bool written = WriteVarDefRtf(list, Path("bild.rtf").string(), kVarDefRtfPrint);
    fs::current_path(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(ReadText(Path("opfer")), "bleibt");
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_NE(ReadText(Path("bild.rtf")).find("\\pict"), std::string::npos);
}

}  // namespace
