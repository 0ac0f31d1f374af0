#include "common/calcdoc/formula_engine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "common/calcdoc/rtf_text.h"
#include "foundation/expr/variable_table.h"

namespace {

// A document as the rich-edit control writes it: Arial as font 0, Symbol as
// font 1, the formula colour as colour 1 and black as colour 2.
const std::string kHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}}\r\n"
    "{\\colortbl ;\\red7\\green14\\blue255;\\red0\\green0\\blue0;}\r\n"
    "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 ";
const std::string kTail = "\\cf0\\par\r\n}\r\n";

std::string Doc(const std::string& body) {
    return kHead + body + kTail;
}

struct CalcRun {
    std::string text;
    std::vector<FormulaLine> lines;
};

CalcRun Calc(const std::string& doc, CVariableTable& table, QXSCRIPT_SESSION session = 0) {
    CRtfData data;
    SetRtfBlockText(data, doc);
    CalcRun r;
    CalcFormeln(data, kFormulaColor, r.lines, session, nullptr, &table);
    r.text = RtfBlockText(data);
    EXPECT_EQ(data.GetCount(), 1);
    EXPECT_EQ(data.GetBlockSize(0), r.text.size() + 1);  // exactly one terminator
    return r;
}

struct DocCase {
    const char* name;
    std::string body;      // formula lines in colour 1
    std::string expected;  // the body after the calculation
};

TEST(FormulaLines, DocumentsEvaluateAndRecalculateUnchanged) {
    const DocCase cases[] = {
        {"assignment with display", "\\cf1 A = 2.5\\par\r\nB = A*2 = 0.000\\par\r\n",
         "\\cf1 A = 2.5\\par\r\nB = A*2 = 5.000\\par\r\n"},
        {"three equals signs stay text", "\\cf1 x = 3 = 4 = 0.00\\par\r\n",
         "\\cf1 x = 3 = 4 = 0.00\\par\r\n"},
        {"sum of the two lines above", "\\cf1 1.5\\par\r\n2.5\\par\r\nSUMME(2) = 0.00\\par\r\n",
         "\\cf1 1.5\\par\r\n2.5\\par\r\nSUMME(2) = 4.00\\par\r\n"},
        {"sum of a marked range",
         "\\cf1 9\\par\r\n/*S+*/\\par\r\n1\\par\r\n2\\par\r\n/*S-*/\\par\r\nSUMME = 0.00\\par\r\n",
         "\\cf1 9\\par\r\n/*S+*/\\par\r\n1\\par\r\n2\\par\r\n/*S-*/\\par\r\nSUMME = 3.00\\par\r\n"},
        {"unbalanced markers sum nothing",
         "\\cf1 /*S+*/\\par\r\n/*S+*/\\par\r\n1\\par\r\n/*S-*/\\par\r\nSUMME = 9.00\\par\r\n",
         "\\cf1 /*S+*/\\par\r\n/*S+*/\\par\r\n1\\par\r\n/*S-*/\\par\r\nSUMME = 0.00\\par\r\n"},
        {"checkmax within the shown precision",
         "\\cf1 s1 = 25.004\\par\r\nc = @checkmax(s1;25) = 0.00\\par\r\n",
         "\\cf1 s1 = 25.004\\par\r\nc = @checkmax(s1;25) = 25.00[<25.00]\\par\r\n"},
        {"checkmax exceeded", "\\cf1 s1 = 25.006\\par\r\nc = @checkmax(s1;25) = 0.00\\par\r\n",
         "\\cf1 s1 = 25.006\\par\r\nc = @checkmax(s1;25) = 25.01[<25.00 Nicht erf\\'fcllt!]\\par\r\n"},
        {"checkmin", "\\cf1 c = @checkmin(3;2) = 0.0\\par\r\n",
         "\\cf1 c = @checkmin(3;2) = 3.0[>2.0]\\par\r\n"},
        {"reinforcement area", "\\cf1 As = @druckeas(4;12) = 0.00000\\par\r\n",
         "\\cf1 As = @druckeas(4;12) = 4.52389[gew\\'e4hlt: 4 \\f1 \\'c6\\f0  12]\\par\r\n"},
        {"max and min", "\\cf1 m = @max(1;7;3) + @min(4;-2) = 0.0\\par\r\n",
         "\\cf1 m = @max(1;7;3) + @min(4;-2) = 5.0\\par\r\n"},
        {"black text splits a line", "\\cf1 A = 2\\cf2  A is two \\cf1 B = A*3 = 0.0\\par\r\n",
         "\\cf1 A = 2\\cf2  A is two \\cf1 B = A*3 = 6.0\\par\r\n"},
        {"Symbol s is sigma", "\\cf1\\f1 s\\f0  = 12\\par\r\nx = sigma*2 = 0.0\\par\r\n",
         "\\cf1\\f1 s\\f0  = 12\\par\r\nx = sigma*2 = 24.0\\par\r\n"},
        {"unit bracket is no part of the expression",
         "\\cf1 A = 2.5 [cm]\\par\r\nB = A*2 [cm] = 0.0\\par\r\n",
         "\\cf1 A = 2.5 [cm]\\par\r\nB = A*2 [cm] = 5.0\\par\r\n"},
    };
    for (const DocCase& c : cases) {
        CVariableTable table;
        CalcRun first = Calc(Doc(c.body), table);
        EXPECT_EQ(first.text, Doc(c.expected)) << c.name;
        CVariableTable again;
        EXPECT_EQ(Calc(first.text, again).text, first.text) << c.name << ": a second run changes the text";
    }
}

TEST(FormulaLines, CellEndsSeparateCellTextsAlsoInNestedTables) {
    EXPECT_EQ(StripRtf("A\\cell = 2\\cell\\row"), "A = 2");
    EXPECT_EQ(StripRtf("A\\nestcell = 2\\nestcell\\nestrow"), "A = 2");
}

TEST(FormulaLines, UnitAndValuesReachTheTable) {
    CVariableTable table;
    Calc(Doc("\\cf1 A = 2.5 [cm]\\par\r\nB = @druckeasb(2;10;20) = 0.000\\par\r\n"), table);
    const auto& vars = table.GetVariables();
    ASSERT_EQ(vars.count("A"), 1u);
    EXPECT_EQ(vars.at("A").unit, "cm");
    double b = 0;
    ASSERT_TRUE(table.Evaluate("B", b));
    // 2 legs x (10 mm / 20)^2 x 314.15927 / 20 cm = 7.853982 cm2/m; the command's
    // value enters the expression with six significant digits.
    EXPECT_NEAR(b, 2 * 0.25 * 314.15927 / 20, 5e-6);
}

TEST(FormulaLines, ErrorsAreMarkedAndReplacedOnTheNextRun) {
    struct ErrCase {
        const char* name;
        std::string body;
        bool marked;
    };
    const ErrCase cases[] = {
        {"unknown variable", "\\cf1 x = q*2 = 0.00\\par\r\n", true},
        {"kind 4 overwrites", "\\cf1 A = 1\\par\r\nA = 5 = 0.00\\par\r\n", true},
        {"kind 2 expression does not count as overwriting", "\\cf1 A = 1\\par\r\nA = 2*3\\par\r\n", false},
        {"sum without closing bracket", "\\cf1 1\\par\r\nSUMME(1 = 0.00\\par\r\n", true},
        {"command arguments never close", "\\cf1 x = @max(1;2 = 0.00\\par\r\n", true},
        {"command name with operators", "\\cf1 x = @a b(1) = 0.00\\par\r\n", true},
        {"name with a letter outside the classes", "\\cf1 L\\'e4nge = 2\\par\r\n", true},
    };
    for (const ErrCase& c : cases) {
        CVariableTable table;
        CalcRun r = Calc(Doc(c.body), table);
        const std::string& last = r.lines.back().rtf;
        EXPECT_EQ(last.find("\\ulwave") != std::string::npos, c.marked) << c.name << ": " << last;
        if (!c.marked) continue;
        EXPECT_NE(last.find("[("), std::string::npos) << c.name;
        EXPECT_NE(last.find("\\ulnone "), std::string::npos) << c.name;
        CVariableTable again;
        EXPECT_EQ(Calc(r.text, again).text, r.text) << c.name << ": marks accumulate";
    }
    // The overwritten mark names the variable; the odd name is still read as before.
    CVariableTable t1;
    EXPECT_NE(Calc(Doc(cases[1].body), t1).text.find("A wird \\'fcberschrieben"), std::string::npos);
    CVariableTable t2;
    Calc(Doc(cases[6].body), t2);
    EXPECT_EQ(t2.GetVariables().count("nge"), 1u);
}

TEST(FormulaLines, ScriptCommandsRunInTheSandbox) {
    QXSCRIPT_SESSION s = QXSCRIPT_StartSession();
    QXSCRIPT_AddMacro(s,
                      "Dim calls\nFunction f(x)\n calls = calls + 1\n f = x * 2\nEnd Function\nFunction "
                      "Count()\n Count = calls\nEnd Function\n");
    ASSERT_EQ(QXSCRIPT_GetLastError(s, nullptr, nullptr), "");
    CVariableTable table;
    CalcRun r = Calc(Doc("\\cf1 y = @f(3) = 0.00\\par\r\n"), table, s);
    EXPECT_EQ(r.text, Doc("\\cf1 y = @f(3) = 6.00\\par\r\n"));
    EXPECT_EQ(QXSCRIPT_Execute(s, "Count()"), 1.0);

    // A failing script marks the line; an argument that is no finite number makes no call.
    CVariableTable t2;
    CalcRun bad = Calc(Doc("\\cf1 y = @nothere(1) = 0.00\\par\r\nz = @f(1e308*10) = 0.00\\par\r\n"), t2, s);
    ASSERT_EQ(bad.lines.size(), 2u);
    EXPECT_NE(bad.lines[0].error.text.find("unknown procedure"), std::string::npos);
    EXPECT_FALSE(bad.lines[1].error.text.empty());
    EXPECT_EQ(QXSCRIPT_Execute(s, "Count()"), 1.0);
    QXSCRIPT_EndSession(s);
}

// The value goes where the result stood, in the first calculation: a note of another length than
// the bracket it replaces once moved it into the note ("[1.130971.1329233] = 0.00"), and a function's
// number replaced the unit typed in the brackets. A text result is still a note.
TEST(FormulaLines, NotesMoveTheResultAndANumberKeepsTheUnit) {
    QXSCRIPT_SESSION s = QXSCRIPT_StartSession();
    QXSCRIPT_AddMacro(s,
                      "Function StabFlaeche(d)\n StabFlaeche = Atn(1) * d * d / 100\nEnd Function\n"
                      "Function Wort(x)\n Wort = \"frei\"\nEnd Function\n");
    ASSERT_EQ(QXSCRIPT_GetLastError(s, nullptr, nullptr), "");
    struct Fall {
        const char* vorher;
        const char* nachher;
    };
    // pi/4 * 1.2^2 = 1.1310 cm2; 2 * 1.1310 = 2.26.
    const Fall faelle[] = {
        {"z = @StabFlaeche(12) [cm2] = 0.00", "z = @StabFlaeche(12) [cm2] = 1.13"},
        {"n = @checkmax(3;5) [x] = 0.00", "n = @checkmax(3;5) [<5.00] = 3.00"},
        {"w = @Wort(1) [ein langer Vermerk] = 0.0", "w = @Wort(1) [frei] = 0.0"},
    };
    for (const Fall& f : faelle) {
        CVariableTable table;
        const CalcRun r = Calc(Doc(std::string("\\cf1 ") + f.vorher + "\\par\r\n"), table, s);
        EXPECT_EQ(r.text, Doc(std::string("\\cf1 ") + f.nachher + "\\par\r\n")) << f.vorher;
        CVariableTable again;
        EXPECT_EQ(Calc(r.text, again, s).text, r.text) << f.vorher << ": a second calculation changes it";
    }
    CVariableTable table;
    const CalcRun r =
        Calc(Doc("\\cf1 z = @StabFlaeche(12) [cm2] = 0.00\\par\r\ny = z*2 = 0.00\\par\r\n"), table, s);
    EXPECT_NE(r.text.find("y = z*2 = 2.26"), std::string::npos) << r.text;
    QXSCRIPT_EndSession(s);
}

TEST(FormulaLines, WithoutTheFormulaColourTheTextStaysByteForByte) {
    std::string doc =
        "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\cf1 A = 2.5\\par\r\nB = A*2 = 0.000\\par\r\n}";
    CRtfData data;
    data.AddCopy(doc.data(), doc.size());  // no terminator, as streamed
    std::vector<FormulaLine> lines;
    CalcFormeln(data, kFormulaColor, lines, 0, nullptr, nullptr);
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(data.GetBlockSize(0), doc.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.GetBlock(0)), doc.size()), doc);
}

TEST(FormulaLines, ResultsIgnoreTheDecimalCommaLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is missing: run scripts/setup";
    CVariableTable table;
    CalcRun r =
        Calc(Doc("\\cf1 A = 2.5\\par\r\nB = A*2 = 0.000\\par\r\nC = @druckeas(4;12) = 0.00\\par\r\n"), table);
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(r.text.find("B = A*2 = 5.000"), std::string::npos);
    EXPECT_NE(r.text.find("C = @druckeas(4;12) = 4.52"), std::string::npos);
}

TEST(FormulaLines, ClassifyByShape) {
    struct K {
        const char* plain;
        int kind;
        const char* name;
        const char* expression;
    };
    const K cases[] = {
        {"12.5", kFormulaNumber, "", ""},
        {"Text ohne Gleichheit", kFormulaText, "", ""},
        {"a = 3", kFormulaAssign, "a", "3"},
        {"a = b*2", kFormulaAssign, "a", "b*2"},
        {"b*2 = 0.00", kFormulaDisplay, "", "b*2"},
        {"b*2 == 0.00", kFormulaDisplay, "", "b*2"},
        {"a = b*2 = #.##", kFormulaAssignDisplay, "a", "b*2"},
        {"2a = 3", kFormulaDisplay, "", "2a"},
    };
    for (const K& k : cases) {
        FormulaLine l;
        l.plain = l.rtf = k.plain;
        EXPECT_EQ(ClassifyLine(l), k.kind) << k.plain;
        EXPECT_EQ(l.name, k.name) << k.plain;
        if (k.kind >= kFormulaAssign) {
            EXPECT_EQ(l.expression, k.expression) << k.plain;
        }
    }
    EXPECT_EQ(CountDecimals("#.###"), 3);
    EXPECT_EQ(CountDecimals("0,0"), 1);
    EXPECT_EQ(CountDecimals("x"), 2);
}

}  // namespace
