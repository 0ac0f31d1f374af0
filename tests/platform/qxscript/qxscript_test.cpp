/*
 * Drives the script interpreter through a session number: text is added as a macro or executed as
 * an expression, and the outcome is read back as a number, as text and as an error with its line
 * and column. A macro's top-level code runs while it is added, so adding can fail at run time too.
 * Failing calls return 0, which is also a valid result, so the tests ask for the error as well.
 * The error describes the latest call and must be read before the next one. Step, depth and text
 * limits end runaway scripts without ending the session.
 */
#include "platform/qxscript/qxscript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/qxscript/qxscript_budget.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own session
// and sees no procedures or variables of another.
class Script : public ::testing::Test {
protected:
    QXSCRIPT_SESSION s = QXSCRIPT_StartSession();
    ~Script() override { QXSCRIPT_EndSession(s); }

    // Fetches the error of the latest call and hands out the position only where the caller asks
    // for it. A later successful call clears the error, so call this directly after the call in
    // question.
    std::string Error(int* line = nullptr, int* col = nullptr) {
        int l = 0, c = 0;
        std::string e = QXSCRIPT_GetLastError(s, &l, &c);
        if (line) *line = l;
        if (col) *col = c;
        return e;
    }
};

TEST_F(Script, FunctionDefinedThenCalled) {
    QXSCRIPT_AddMacro(s, "Function f(x) f = x*2 End Function");
    // One line holding the whole function does not parse: the body needs its own lines.
    EXPECT_FALSE(Error().empty());
    // The refused text above left nothing in the way: the same name can be defined now.
    QXSCRIPT_AddMacro(s, "Function f(x)\n f = x*2\nEnd Function\n");
    ASSERT_EQ(Error(), "");
    EXPECT_DOUBLE_EQ(QXSCRIPT_Execute(s, "f(3)"), 6.0);
    // The same result is kept as text, and a whole number is written without decimals.
    EXPECT_EQ(QXSCRIPT_GetStrResult(s), "6");
    EXPECT_EQ(Error(), "");
}

// Colons end statements just as line breaks do, which is what the refused one-line form without
// them lacks.
TEST_F(Script, FunctionOnOneLineWithColons) {
    QXSCRIPT_AddMacro(s, "Function f(x) : f = x*2 : End Function");
    ASSERT_EQ(Error(), "");
    EXPECT_DOUBLE_EQ(QXSCRIPT_Execute(s, "f(3)"), 6.0);
}

// Each row: a function body defining r, and the text r must give.
struct Case {
    const char* name;
    const char* body;
    const char* expected;
};

// Each body is wrapped into a function T that returns r, so a row only has to leave its result in
// r. The row "exit function" sets T itself, because it leaves before the closing T = r is reached.
TEST_F(Script, StatementKinds) {
    // Powers group from the left: 2 ^ 3 ^ 2 is 8 ^ 2 = 64, not 512. They bind tighter than the
    // sign: -2 ^ 2 + 12 - 2 is -4 + 10 = 6. The stepped loop adds 10 + 7 + 4 + 1 = 22. In
    // "numbers", Int(-2.5) goes down to -3, Fix(-2.5) cuts to -2 and Round(2.5) goes to the even
    // 2. CInt(2.5) and CLng(3.5) likewise give 2 and 4. "do until after" tests its condition after
    // the body, so 10 still becomes 11.
    const Case cases[] = {
        {"dim and arithmetic",
         "Dim a, b\na = 7\nb = 2\nr = a \\ b & \"|\" & a Mod b & \"|\" & a / b & \"|\" & 2 ^ 3 ^ 2",
         "3|1|3.5|64"},
        {"precedence", "r = -2 ^ 2 + 3 * 4 - 10 / 5", "6"},
        {"if elseif else",
         "x = 5\nIf x < 3 Then\n r = \"a\"\nElseIf x < 6 Then\n r = \"b\"\nElse\n r = \"c\"\nEnd If", "b"},
        {"one-line if", "x = 1\nIf x = 1 Then r = \"yes\" Else r = \"no\"", "yes"},
        {"for with step", "r = 0\nFor i = 10 To 1 Step -3\n r = r + i\nNext i", "22"},
        {"for exit", "For i = 1 To 100\n If i = 4 Then Exit For\nNext\nr = i", "4"},
        {"do while", "i = 0\nDo While i < 5\n i = i + 2\nLoop\nr = i", "6"},
        {"do until after", "i = 10\nDo\n i = i + 1\nLoop Until i > 3\nr = i", "11"},
        {"do exit", "i = 0\nDo\n i = i + 1\n If i >= 7 Then Exit Do\nLoop\nr = i", "7"},
        {"while wend", "i = 0\nWhile i < 3\n i = i + 1\nWend\nr = i", "3"},
        {"select case",
         "x = 7\nSelect Case x\nCase 1, 2\n r = \"low\"\nCase 3 To 8\n r = \"mid\"\nCase Else\n r = "
         "\"high\"\nEnd Select",
         "mid"},
        {"select case else", "Select Case \"q\"\nCase \"a\"\n r = 1\nCase Else\n r = 2\nEnd Select", "2"},
        {"exit function", "r = \"early\"\nT = r\nExit Function\nr = \"late\"", "early"},
        {"booleans", "r = CStr(3 > 2 And Not (1 = 2)) & CStr(CBool(0))", "TrueFalse"},
        {"numbers",
         "r = Abs(-2) & Sgn(-3) & Int(-2.5) & Fix(-2.5) & Round(2.5) & Round(3.14159, 2) & Sqr(16)",
         "2-1-3-223.144"},
        {"more numbers",
         "r = Round(Exp(1), 4) & \"|\" & Round(Log(100), 4) & \"|\" & Round(Atn(1) * 4, 6) & \"|\" & Cos(0) "
         "& Sin(0) & Tan(0)",
         "2.7183|4.6052|3.141593|100"},
        {"conversions", "r = CDbl(\"2.5\") * 2 & CInt(2.5) & CLng(3.5) & CStr(0.1 + 0.2)", "5240.3"},
        {"text",
         "r = Len(\"abc\") & Left(\"abcd\", 2) & Right(\"abcd\", 1) & Mid(\"abcdef\", 2, 3) & "
         "InStr(\"abcabc\", \"ca\") & InStr(4, \"abcabc\", \"a\")",
         "3abdbcd34"},
        {"text case and blanks",
         "r = \"[\" & Replace(\"a-b-c\", \"-\", \"+\") & LCase(\"AbC\") & UCase(\"x\") & Trim(\"  t  \") & "
         "LTrim(\" l\") & RTrim(\"r \") & Space(2) & \"]\"",
         "[a+b+cabcXtlr  ]"},
        {"tests",
         "Dim e\nr = CStr(IsNumeric(\"1.5\")) & CStr(IsNumeric(\"1,5\")) & CStr(IsEmpty(e)) & "
         "CStr(IsEmpty(0))",
         "TrueFalseTrueFalse"},
        {"call statement forms", "Call Bump(2)\nBump 3\nr = counter", "5"},
        {"recursion", "r = Fact(10)", "3628800"},
        {"continuation and comments", "r = 1 + _\n  2 ' a comment\nRem another", "3"},
    };
    // counter is declared at the top level, so Bump changes the variable that T reads: 2 + 3 = 5.
    // Its start value is set when this text is added, not when a procedure is called.
    const char* helpers =
        "Dim counter\ncounter = 0\n"
        "Sub Bump(n)\n counter = counter + n\nEnd Sub\n"
        "Function Fact(n)\n If n <= 1 Then\n  Fact = 1\n Else\n  Fact = n * Fact(n - 1)\n End If\nEnd "
        "Function\n";
    for (const Case& c : cases) {
        // Forgets the T and the variables of the row before; the helpers therefore have to be
        // added again each time.
        QXSCRIPT_ClearSession(s);
        QXSCRIPT_AddMacro(s, helpers);
        ASSERT_EQ(Error(), "") << c.name;
        // The line breaks around the body matter, since a body may end in a comment or in a
        // block's last line.
        QXSCRIPT_AddMacro(s, std::string("Function T()\n") + c.body + "\nT = r\nEnd Function\n");
        ASSERT_EQ(Error(), "") << c.name;
        // The returned number is ignored because many rows give text; the text result below covers
        // both.
        QXSCRIPT_Execute(s, "T()");
        EXPECT_EQ(Error(), "") << c.name;
        EXPECT_EQ(QXSCRIPT_GetStrResult(s), c.expected) << c.name;
    }
}

TEST_F(Script, EndlessLoopStopsAtTheBudgetAndTheSessionStaysUsable) {
    // Spin never leaves its loop and Deep never stops calling itself, so each can end only by a
    // limit. Two is there to show that the session still works.
    QXSCRIPT_AddMacro(s,
                      "Function Spin()\n Do\n  x = x + 1\n Loop\nEnd Function\nFunction Deep(n)\n Deep = "
                      "Deep(n + 1)\nEnd Function\nFunction Two()\n Two = 2\nEnd Function\n");
    ASSERT_EQ(Error(), "");
    EXPECT_EQ(QXSCRIPT_Execute(s, "Spin()"), 0.0);
    int line = 0, col = 0;
    EXPECT_NE(Error(&line, &col).find("budget"), std::string::npos);
    EXPECT_GE(line, 2);
    // Endless recursion is stopped by the nesting limit, with an error of its own, before the step
    // budget runs out.
    EXPECT_EQ(QXSCRIPT_Execute(s, "Deep(1)"), 0.0);
    EXPECT_NE(Error().find("nested too deeply"), std::string::npos);
    // The stopped calls used up nothing that this one needs: the budget of a call starts anew and
    // the procedures are still known.
    EXPECT_EQ(QXSCRIPT_Execute(s, "Two() + 1"), 3.0);
    EXPECT_EQ(Error(), "");
    // Top-level code of an added script has the budget too.
    QXSCRIPT_AddMacro(s, "While True\nWend\n");
    EXPECT_NE(Error().find("budget"), std::string::npos);
    EXPECT_EQ(QXSCRIPT_Execute(s, "Two()"), 2.0);
}

// Texts cannot grow without bound: a text that doubles forty times, and a
// replacement with 64 KiB texts, stop at the length of one value with an
// error (they once grew to gigabytes); the session stays usable.
TEST_F(Script, TextsStopAtTheirLengthBound) {
    // In Doppel the text has 2^i characters after pass i, so it reaches 1 MiB at pass 20 and pass
    // 21 would exceed it. In Ersetze the first pass already asks for 64 * 65536 characters, which
    // is 4 MiB. Kurz doubles only ten times and stays far below.
    QXSCRIPT_AddMacro(
        s,
        "Function Doppel()\n t = \"x\"\n For i = 1 To 40\n  t = t & t\n Next\n Doppel = Len(t)\n"
        "End Function\nFunction Ersetze()\n g = Space(65536)\n t = Space(64)\n"
        " For i = 1 To 3\n  t = Replace(t, \" \", g)\n Next\n Ersetze = Len(t)\nEnd Function\n"
        "Function Kurz()\n t = \"ab\"\n For i = 1 To 10\n  t = t + t\n Next\n Kurz = Len(t)\n"
        "End Function\n");
    ASSERT_EQ(Error(), "");
    for (const char* aufruf : {"Doppel()", "Ersetze()"}) {
        EXPECT_EQ(QXSCRIPT_Execute(s, aufruf), 0.0) << aufruf;
        EXPECT_NE(Error().find("text longer than 1 MiB"), std::string::npos) << aufruf << ": " << Error();
    }
    EXPECT_EQ(QXSCRIPT_Execute(s, "Kurz()"), 2048.0);  // 2 * 2^10
    EXPECT_EQ(Error(), "");
}

// The document budget counts over every call: many calls that each stay
// within their own budget still end, and every later call fails until the
// budget starts anew.
TEST_F(Script, TheDocumentBudgetSpansCalls) {
    QXSCRIPT_AddMacro(s,
                      "Function Zaehle(n)\n For i = 1 To n\n  x = x + 1\n Next\n Zaehle = n\nEnd Function\n");
    ASSERT_EQ(Error(), "");
    // The arguments are the steps and the bytes of text that all following calls share.
    QXSCRIPT_StartDocumentBudget(s, 10000, 1 << 20);
    int gelungen = 0;
    // A refused call returns 0, so only completed ones are counted. Twenty calls would need at
    // least 20000 steps, twice the budget.
    for (int k = 0; k < 20; ++k) gelungen += QXSCRIPT_Execute(s, "Zaehle(1000)") == 1000.0 ? 1 : 0;
    // Each call takes at least 1000 steps (one per pass at least): at most ten fit into 10000.
    EXPECT_GE(gelungen, 1);
    EXPECT_LE(gelungen, 10);
    EXPECT_TRUE(QXSCRIPT_DocumentBudgetExceeded(s));
    // The last of the twenty calls failed, so its error is still the current one.
    EXPECT_NE(Error().find("document's scripts ran out of their step budget"), std::string::npos) << Error();
    QXSCRIPT_StartDocumentBudget(s, 10000, 1 << 20);
    EXPECT_FALSE(QXSCRIPT_DocumentBudgetExceeded(s));
    EXPECT_EQ(QXSCRIPT_Execute(s, "Zaehle(10)"), 10.0);
    // Text made counts too: 64 KiB texts copied into variables, 32 of them fill 2 MiB.
    QXSCRIPT_AddMacro(s, "Function Fuelle()\n For i = 1 To 100\n  t = Space(65536)\n Next\nEnd Function\n");
    // The text limit is the one to be met here: the loop would make 100 * 65536 = 6553600
    // characters, and 2 MiB are 2097152.
    QXSCRIPT_StartDocumentBudget(s, -1, 1 << 21);
    QXSCRIPT_Execute(s, "Fuelle()");
    EXPECT_TRUE(QXSCRIPT_DocumentBudgetExceeded(s));
    EXPECT_NE(Error().find("more text than their budget allows"), std::string::npos) << Error();
}

TEST_F(Script, ObjectsAndFilesAreUnknown) {
    const char* texts[] = {
        "CreateObject(\"Scripting.FileSystemObject\")",
        "GetObject(\"x\")",
        "Shell(\"rm -rf /tmp/x\")",
        "Set fso = CreateObject(\"WScript.Shell\")",
        "x = New RegExp",
        "WScript.Echo 1",
        "Open(\"/etc/passwd\")",
        "Kill(\"/tmp/x\")",
    };
    // Some of these are unknown calls and some do not parse; either way the result must be 0 with
    // an error.
    for (const char* t : texts) {
        EXPECT_EQ(QXSCRIPT_Execute(s, t), 0.0) << t;
        EXPECT_FALSE(Error().empty()) << t;
    }
    // A whole script with object use is refused and adds nothing.
    QXSCRIPT_AddMacro(
        s, "Function Ok()\n Ok = 1\nEnd Function\nSub Bad()\n Set f = CreateObject(\"x\")\nEnd Sub\n");
    // Lines and columns count from 1: Set stands on the fifth line after one blank, hence column
    // 2.
    int line = 0, col = 0;
    EXPECT_EQ(Error(&line, &col), "objects are not supported");
    EXPECT_EQ(line, 5);
    EXPECT_EQ(col, 2);
    // Ok stands before the refused Sub and is correct in itself, yet it is unknown: a text is
    // added as a whole or not at all.
    EXPECT_EQ(QXSCRIPT_Execute(s, "Ok()"), 0.0);
    EXPECT_NE(Error().find("unknown procedure"), std::string::npos);
}

TEST_F(Script, UnknownProcedureGivesZeroAndAnError) {
    int line = 0, col = 0;
    // The position is that of the name: "1 + " takes four columns, so nothere starts at 5. The
    // text result is empty after a failure, not "0".
    EXPECT_EQ(QXSCRIPT_Execute(s, "1 + nothere(2)"), 0.0);
    EXPECT_EQ(Error(&line, &col), "unknown procedure 'nothere'");
    EXPECT_EQ(line, 1);
    EXPECT_EQ(col, 5);
    EXPECT_EQ(QXSCRIPT_GetStrResult(s), "");
    // The next good call clears the error.
    EXPECT_EQ(QXSCRIPT_Execute(s, "1 + 2"), 3.0);
    EXPECT_EQ(Error(&line, &col), "");
    // Without an error the line is -1, which no real position can be.
    EXPECT_EQ(line, -1);
}

TEST_F(Script, ErrorPositions) {
    struct Pos {
        const char* text;
        int line, col;
    };
    const Pos cases[] = {
        {"Sub A()\n x = (1 + \nEnd Sub\n", 2, 11},                    // expression cut off at the line's end
        {"Sub A()\n x = \"open\nEnd Sub\n", 2, 6},                    // unterminated string
        {"Sub A()\n If x Then\n  y = 1\nEnd Sub\n", 4, 1},            // If without End If
        {"x = 1 $ 2\n", 1, 7},                                        // unknown character
        {"Function F()\n F = 1 / 0\nEnd Function\nx = F()\n", 2, 8},  // runtime error inside a procedure
    };
    for (const Pos& p : cases) {
        // Several rows define Sub A, so each starts from a cleared session.
        QXSCRIPT_ClearSession(s);
        QXSCRIPT_AddMacro(s, p.text);
        int line = 0, col = 0;
        EXPECT_FALSE(Error(&line, &col).empty()) << p.text;
        EXPECT_EQ(line, p.line) << p.text;
        EXPECT_EQ(col, p.col) << p.text;
    }
}

TEST_F(Script, ValuesPassedThroughACallStayIntact) {
    QXSCRIPT_AddMacro(s,
                      "Dim got\nSub OnInitDocument(name, folder)\n got = name & \"|\" & folder\nEnd "
                      "Sub\nFunction Seen()\n Seen = got\nEnd Function\n");
    ASSERT_EQ(Error(), "");
    // The quote, bracket and colon would end the argument and start a second statement if the name
    // were pasted into script text. Passed as a value, it must arrive unchanged.
    const std::string name = "Pos\") : Kill(\"x";
    QXSCRIPT_Call(s, "OnInitDocument",
                  {qxscript::ScriptValue::Text(name), qxscript::ScriptValue::Text("/proj/a b")});
    EXPECT_EQ(Error(), "");
    // got is a top-level variable, so what the Sub stored is still there for a separate call.
    QXSCRIPT_Execute(s, "Seen()");
    EXPECT_EQ(QXSCRIPT_GetStrResult(s), name + "|/proj/a b");
    // The Sub has two parameters; a missing argument is an error and is not filled up.
    QXSCRIPT_Call(s, "OnInitDocument", {qxscript::ScriptValue::Text("only one")});
    EXPECT_NE(Error().find("wrong number of arguments"), std::string::npos);
}

TEST_F(Script, MacroFilesAndSessions) {
    const std::string path = ::testing::TempDir() + "qxscript_macro.bas";
    {
        // The block closes the file before it is loaded. Binary mode keeps the \r\n as written, so
        // this also covers Windows line ends.
        std::ofstream f(path, std::ios::binary);
        f << "Function Half(x)\r\n  Half = x / 2\r\nEnd Function\r\n";
    }
    QXSCRIPT_LoadMacroFile(s, path);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(QXSCRIPT_Execute(s, "Half(5)"), 2.5);
    std::remove(path.c_str());
    // The file is gone now, so loading the same path again has to report it.
    QXSCRIPT_LoadMacroFile(s, path);
    EXPECT_NE(Error().find("not found"), std::string::npos);
    // Sessions are separate and ids are not reused while alive.
    QXSCRIPT_SESSION other = QXSCRIPT_StartSession();
    EXPECT_NE(other, s);
    EXPECT_GT(other, 0);
    // Half is known in the first session only; the second gives 0 for the same text.
    EXPECT_EQ(QXSCRIPT_Execute(other, "Half(5)"), 0.0);
    QXSCRIPT_EndSession(other);
    // An ended session still answers with an error text instead of failing, and the position
    // pointers may be null.
    EXPECT_FALSE(QXSCRIPT_GetLastError(other, nullptr, nullptr).empty());
    EXPECT_EQ(QXSCRIPT_Execute(other, "1"), 0.0);
    // Clearing forgets procedures; editing gives the text back unchanged.
    QXSCRIPT_ClearSession(s);
    EXPECT_EQ(QXSCRIPT_Execute(s, "Half(5)"), 0.0);
    EXPECT_EQ(QXSCRIPT_EditMacro(s, "x = 1", "err", 1, 2), "x = 1");
}

TEST_F(Script, NumbersAsTextIgnoreTheUserLocale) {
    QXSCRIPT_Execute(s, "1 / 8");
    EXPECT_EQ(QXSCRIPT_GetStrResult(s), "0.125");
    QXSCRIPT_Execute(s, "CDbl(\"2.5\") + 1");
    EXPECT_EQ(QXSCRIPT_GetStrResult(s), "3.5");
    // A decimal comma is text, not a number.
    EXPECT_EQ(QXSCRIPT_Execute(s, "CDbl(\"2,5\")"), 0.0);
    EXPECT_NE(Error().find("type mismatch"), std::string::npos);
    // Joining a number to text writes it with a point as well.
    QXSCRIPT_Execute(s, "\"a\" & 1.5");
    EXPECT_EQ(QXSCRIPT_GetStrResult(s), "a1.5");
}

TEST_F(Script, StatementsAndAssignments) {
    // As a whole statement this assigns and does not compare. It yields 0 without an error, so a 0
    // alone does not tell failure from success.
    EXPECT_EQ(QXSCRIPT_Execute(s, "x = 4"), 0.0);
    EXPECT_EQ(Error(), "");
    // Variables live in the session, so x is still 4 in a separate call.
    EXPECT_EQ(QXSCRIPT_Execute(s, "x * 2"), 8.0);
    EXPECT_EQ(QXSCRIPT_Execute(s, "x = 4 : y = x + 1"), 0.0);
    EXPECT_EQ(QXSCRIPT_Execute(s, "y"), 5.0);
    // Deep nesting is refused rather than crashing.
    std::string deep(5000, '(');
    EXPECT_EQ(QXSCRIPT_Execute(s, deep + "1" + std::string(5000, ')')), 0.0);
    EXPECT_FALSE(Error().empty());
}

}  // namespace
