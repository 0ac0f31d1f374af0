// The calculation document of a position through its whole road: read from
// the position document, scripts and events, recalculation, export values,
// printout, written and read back.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/calcdoc/formula_engine.h"
#include "common/calcdoc/rtf_text.h"
#include "common/settings/report_settings.h"
#include "common/settings/report_template.h"
#include "tests/common/position/position_fixture.h"

namespace {

const std::string kDoc =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Vortext\\par\r\n"
    "\\cf1 A = 2.5 [m]\\par\r\nB = A*2 = 0.000\\par\r\nC = @twice(B) = 0.0\\par\r\n\\cf0 Ende\\par\r\n}\r\n";

const char* kScript =
    "Dim seen\n"
    "Sub OnInitDocument(name, folder)\n seen = name & \"|\" & folder\nEnd Sub\n"
    "Function Got()\n Got = seen\nEnd Function\n"
    "Function twice(x)\n twice = 2 * x\nEnd Function\n";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CalcDocument : public PositionTest {
protected:
    // The calculation document is switched on: its scripts run.
    void SetUp() override {
        PositionTest::SetUp();
        settings::theRegSettings().WriteLong("", "bWemo", 1);
    }

    // A position document whose calculation document holds formula lines, a
    // script and export values (one that will not evaluate).
    QXDOM_HANDLE WriteDocument(const std::string& name) {
        const QXDOM_HANDLE doc = NewDocument(name);
        const QXDOM_HANDLE wemo =
            QXDOM_AddChildElement(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Wemo");
        const std::string rtf = kDoc;  // stored with its terminator
        QXDOM_SetBinData(wemo, "rtfData", rtf.size() + 1, reinterpret_cast<const std::uint8_t*>(rtf.c_str()),
                         1);
        QXDOM_SetBinData(wemo, "VBScript", std::string(kScript).size(),
                         reinterpret_cast<const std::uint8_t*>(kScript), 1);
        QXDOM_SetInt(wemo, "isEmpty", 0);
        const QXDOM_HANDLE exports = QXDOM_AddChildElement(wemo, "exportValues");
        for (const char* var : {"B", "q*2", "A+1"}) {
            const QXDOM_HANDLE v = QXDOM_AddChildElement(exports, "exportValue");
            QXDOM_SetString(v, "desc", std::string("Wert ") + var);
            QXDOM_SetString(v, "varName", var);
            QXDOM_SetString(v, "unit", "m");
        }
        return doc;
    }
};

TEST_F(CalcDocument, ReadRecalculateWriteAndReadBack) {
    const std::string name = "Pos\"1.qxx";  // a quote in the file name reaches the script intact
    const QXDOM_HANDLE doc = WriteDocument(name);
    ASSERT_EQ(QXDOM_SaveDocAs(doc, Path(name)), 1);
    TestPosition pos;
    pos.m_hDoc = doc;
    ASSERT_EQ(pos.ReadData(doc), 1);
    SubData& sub = pos.m_calcDoc;

    QXSCRIPT_Execute(sub.session, "Got()");
    EXPECT_EQ(QXSCRIPT_GetStrResult(sub.session), "Pos\"1|" + project_.path().string());

    sub.Recalc(false);
    const std::string text = RtfBlockText(sub.rtfData);
    EXPECT_NE(text.find("B = A*2 = 5.000\\par"), std::string::npos) << text;
    EXPECT_NE(text.find("C = @twice(B) = 10.0\\par"), std::string::npos) << text;
    EXPECT_EQ(sub.rtfData.GetBlockSize(0), text.size() + 1);

    // Export values: the one over an undefined variable goes, the others keep their order.
    CRtfData copy;
    copy.Copy(sub.rtfData);
    SubData::CalcDocument(copy, kFormulaColor, sub);
    ASSERT_EQ(sub.exportValues.size(), 2u);
    EXPECT_EQ(sub.exportValues[0].varName, "B");
    EXPECT_DOUBLE_EQ(sub.exportValues[0].val, 5.0);
    EXPECT_EQ(sub.exportValues[1].varName, "A+1");
    EXPECT_DOUBLE_EQ(sub.exportValues[1].val, 3.5);

    pos.WriteData(doc);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);

    const QXDOM_HANDLE again = QXDOM_OpenDoc(Path(name));
    ASSERT_NE(again, 0);
    TestPosition back;
    back.m_hDoc = again;
    ASSERT_EQ(back.ReadData(again), 1);
    EXPECT_EQ(RtfBlockText(back.m_calcDoc.rtfData), text);
    EXPECT_EQ(back.m_calcDoc.VBScript, kScript);
    EXPECT_EQ(back.m_calcDoc.exportValues.size(), 2u);
    QXDOM_CloseDoc(again);
}

// Switched off, the calculation document runs no script: reading the position neither loads the
// macros nor fires the document's events.
TEST_F(CalcDocument, NoScriptRunsWhileTheDocumentIsSwitchedOff) {
    settings::theRegSettings().WriteLong("", "bWemo", 0);
    const QXDOM_HANDLE doc = WriteDocument("Aus.qxx");
    ASSERT_EQ(QXDOM_SaveDocAs(doc, Path("Aus.qxx")), 1);
    TestPosition pos;
    pos.m_hDoc = doc;
    ASSERT_EQ(pos.ReadData(doc), 1);
    QXSCRIPT_Execute(pos.m_calcDoc.session, "Got()");
    EXPECT_NE(QXSCRIPT_GetLastError(pos.m_calcDoc.session, nullptr, nullptr), "");
    EXPECT_EQ(QXSCRIPT_GetStrResult(pos.m_calcDoc.session), "");
    QXDOM_CloseDoc(doc);
}

TEST_F(CalcDocument, ScriptsThatFailOrNeverEndAreNotFatal) {
    const QXDOM_HANDLE doc = WriteDocument("Pos2.qxx");
    const QXDOM_HANDLE wemo =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Wemo");
    const std::string endless =
        "Sub OnInitDocument(a, b)\n Do\n Loop\nEnd Sub\nFunction twice(x)\n twice = 2 * x\nEnd Function\n";
    QXDOM_SetBinData(wemo, "VBScript", endless.size(), reinterpret_cast<const std::uint8_t*>(endless.data()),
                     1);
    TestPosition pos;
    pos.m_hDoc = doc;
    ASSERT_EQ(pos.ReadData(doc), 1);  // the endless event ends at the step budget
    pos.m_calcDoc.Recalc(false);
    EXPECT_NE(RtfBlockText(pos.m_calcDoc.rtfData).find("C = @twice(B) = 10.0"), std::string::npos);

    // The common macro file ships in the data folder and is loaded from there, whatever an older setting
    // names; the document's functions come on top of its own.
    settings::theRegSettings().WriteString("Wemo", "vomoMacroFile", Path("missing.bas"));
    settings::theRegSettings().WriteString("Wemo", "userMacroFile", Path("missing.bas"));
    EXPECT_TRUE(pos.m_calcDoc.LoadMacros(false)) << pos.m_calcDoc.scriptError;
    EXPECT_EQ(pos.m_calcDoc.scriptError, "");
    // Bars of 10 mm every 20 cm: as = π/4 · (1.0 cm)² · 100/20 = 3.93 cm²/m.
    EXPECT_NEAR(QXSCRIPT_Execute(pos.m_calcDoc.session, "AsJeMeter(10, 20) + twice(1)"),
                std::acos(-1.0) / 4.0 * 100.0 / 20.0 + 2.0, 1e-12);
    // Without it (a broken installation) the document's script still loads, and the message is German
    // and names the file; a missing user file is no error.
    const std::string leer = Path("leer");
    std::filesystem::create_directories(leer);
    ASSERT_EQ(setenv("KELF_DATA_DIR", leer.c_str(), 1), 0);
    EXPECT_TRUE(pos.m_calcDoc.LoadMacros(true));
    EXPECT_TRUE(pos.m_calcDoc.LoadMacros(false));
    EXPECT_EQ(pos.m_calcDoc.scriptError.rfind("Die Vomo-Makrodatei fehlt: " + leer + "/VBScriptVomo.bas", 0),
              0u)
        << pos.m_calcDoc.scriptError;
    EXPECT_DOUBLE_EQ(QXSCRIPT_Execute(pos.m_calcDoc.session, "twice(3)"), 6.0);
    // A script that does not parse is kept as it is, with the error and its position.
    std::ofstream(Path("empty.bas")) << "";
    settings::theRegSettings().WriteString("Wemo", "userMacroFile", Path("empty.bas"));
    pos.m_calcDoc.VBScript = "Sub A(\n";
    EXPECT_FALSE(pos.m_calcDoc.LoadMacros(false));
    EXPECT_EQ(pos.m_calcDoc.VBScript, "Sub A(\n");
    EXPECT_FALSE(pos.m_calcDoc.scriptError.empty());
    unsetenv("KELF_DATA_DIR");
    QXDOM_CloseDoc(doc);
}

TEST_F(CalcDocument, PrintWritesTheMergedBodyUnderTheHeader) {
    const std::string tpl = Path("Vorlage.rtf");
    std::ofstream(tpl, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f2\\ftech Symbol;}}"
           "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green14\\blue255;}\\pard}";
    CRtfData data;
    SetRtfBlockText(data, kDoc);
    std::vector<FormulaLine> lines;
    CalcFormeln(data, kFormulaColor, lines, 0, nullptr, nullptr);
    std::string message;
    ASSERT_TRUE(SubData::PrintDocument(Path("pos1.tmp.rtf"), 3, "", data, &message, tpl)) << message;
    EXPECT_TRUE(message.empty());
    const std::string out = ReadFile(Path("pos1.tmp.rtf"));
    EXPECT_NE(out.find("Wemo"), std::string::npos);
    EXPECT_NE(out.find("B = A*2 = 5.000"), std::string::npos);
    EXPECT_EQ(out.find("\\ulwave"), std::string::npos);
    EXPECT_NE(out.find("Vortext"), std::string::npos);
    EXPECT_EQ(out.find("\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1"),
              std::string::npos);  // the document's header is cut
    // The document's own data stay as they were.
    EXPECT_EQ(RtfBlockText(data).find("{\\rtf1"), 0u);

    // Without a readable template the document is printed as it is, with a message.
    ASSERT_TRUE(SubData::PrintDocument(Path("pos2.tmp.rtf"), 1, "1.0", data, &message, Path("none.rtf")));
    EXPECT_NE(message.find("none.rtf"), std::string::npos);
    EXPECT_NE(ReadFile(Path("pos2.tmp.rtf")).find("B = A*2 = 5.000"), std::string::npos);
}

TEST_F(CalcDocument, PrintMergesWithTheShippedTemplate) {
    // The default template is the one shipped with the data files, and a
    // document from a writer without a generator group prints merged as well.
    const std::filesystem::path tpl = SubData::DefaultTemplatePath();
    EXPECT_EQ(tpl.filename(), "Standard Vorlage.rtf");
    ASSERT_TRUE(std::filesystem::exists(tpl)) << tpl;
    for (const std::string& doc :
         {kDoc, std::string("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0 Vortext\\par}")}) {
        CRtfData data;
        SetRtfBlockText(data, doc);
        std::string message;
        ASSERT_TRUE(SubData::PrintDocument(Path("pos3.tmp.rtf"), 1, "", data, &message)) << message;
        EXPECT_EQ(message, "") << doc;
        const std::string out = ReadFile(Path("pos3.tmp.rtf"));
        EXPECT_NE(out.find("Vortext"), std::string::npos);
        // One header only: the document's own was cut.
        EXPECT_EQ(out.find("{\\rtf1"), out.rfind("{\\rtf1")) << out;
    }
}

// The number of the entry of a header table ("\\colortbl" entries end in ";",
// "\\fonttbl" entries are "{\\fN...name;}") that contains `what`; -1 when none.
int TableNumber(const std::string& rtf, const std::string& keyword, const std::string& what) {
    const std::size_t at = rtf.find(keyword);
    if (at == std::string::npos) return -1;
    const std::size_t end = rtf.find("}}", at);
    const std::string table = rtf.substr(at, end - at);
    const std::size_t hit = table.find(what);
    if (hit == std::string::npos) return -1;
    if (keyword == "\\colortbl") return static_cast<int>(std::count(table.begin(), table.begin() + hit, ';'));
    const std::size_t f = table.rfind("{\\f", hit);
    return std::stoi(table.substr(f + 3));
}

TEST_F(CalcDocument, EveryColourAndFontTheBodyUsesIsDefinedInTheReportHeader) {
    // The formula colour and a font the shipped template lacks.
    const std::string doc =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fcharset0 "
        "Verdana;}}\r\n{\\colortbl ;\\red7\\green14\\blue255;}\r\n{\\*\\generator Msftedit "
        "5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Vortext\\par\r\n\\cf1 A = 2.5 [m]\\par\r\n\\cf0\\f1 "
        "Breit\\par\r\n}\r\n";
    CRtfData data;
    SetRtfBlockText(data, doc);
    std::string message;
    ASSERT_TRUE(SubData::PrintDocument(Path("pos4.tmp.rtf"), 1, "", data, &message)) << message;
    const std::string out = ReadFile(Path("pos4.tmp.rtf"));
    const int formula = TableNumber(out, "\\colortbl", "\\red7\\green14\\blue255");
    const int verdana = TableNumber(out, "\\fonttbl", "Verdana");
    ASSERT_GT(formula, 0) << out;
    ASSERT_GE(verdana, 0) << out;
    EXPECT_NE(out.find("\\cf" + std::to_string(formula) + " A = 2.5 [m]"), std::string::npos) << out;
    EXPECT_NE(out.find("\\f" + std::to_string(verdana) + " Breit"), std::string::npos) << out;
    // The template's own entries keep their numbers: Arial is font 0.
    EXPECT_EQ(TableNumber(out, "\\fonttbl", "Arial"), 0);
    EXPECT_EQ(out.find("{\\rtf1"), out.rfind("{\\rtf1"));
}

TEST_F(CalcDocument, PrintingUsesTheReportTemplateSetting) {
    // A chosen template with a colour of its own: the printout's header carries it.
    const std::string chosen = Path("Eigene Vorlage.rtf");
    std::ofstream(chosen, std::ios::binary) << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 "
                                               "Arial;}}{\\colortbl;\\red1\\green2\\blue3;}\\par}";
    std::string stored = "C:\\Vorlagen\\alt.rtf";
    settings::SetReportSettingStore([&](std::string_view query, std::string& value) {
        if (query == "gets/Vorlage") value = stored;
        return query == "gets/Vorlage";
    });
    EXPECT_EQ(settings::ReportTemplatePath(), "C:/Vorlagen/alt.rtf");  // written on Windows
    stored = chosen;
    EXPECT_EQ(settings::CRegSettings().GetVorlage(), chosen);
    CRtfData data;
    SetRtfBlockText(data, kDoc);
    std::string message;
    ASSERT_TRUE(SubData::PrintDocument(Path("pos5.tmp.rtf"), 1, "", data, &message)) << message;
    EXPECT_EQ(message, "");
    EXPECT_NE(ReadFile(Path("pos5.tmp.rtf")).find("\\red1\\green2\\blue3"), std::string::npos);

    // A chosen template that is gone: the shipped one, and the user is told.
    stored = Path("weg.rtf");
    ASSERT_TRUE(SubData::PrintDocument(Path("pos6.tmp.rtf"), 1, "", data, &message)) << message;
    EXPECT_NE(message.find("weg.rtf"), std::string::npos);
    const std::string out = ReadFile(Path("pos6.tmp.rtf"));
    EXPECT_NE(out.find("B = A*2"), std::string::npos);
    EXPECT_EQ(out.find("\\red1\\green2\\blue3"), std::string::npos);
    // The host's default, never a file here: the shipped template, without a word.
    stored = settings::HostDefaultReportTemplate();
    EXPECT_EQ(settings::ReportTemplatePath(), SubData::DefaultTemplatePath());
    settings::SetReportSettingStore(nullptr);
}

}  // namespace
