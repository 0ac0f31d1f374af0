/*
 * Turns a flat token list into a syntax tree by recursive descent. One cursor runs over the
 * tokens: the statement rules choose by the current word and call the expression rules, which
 * climb one precedence level per call. A rule leaves the cursor on the first token it did not use,
 * and its caller tests that token next. A fault throws ScriptError at the cursor and leaves the
 * nesting count raised, so a parser that failed should not be used again. ParseProgram makes one
 * pass; ParseStatement tries the text as an expression first and may parse it again as statements.
 */
#include "platform/qxscript/script_parser.h"

#include <utility>

#include "platform/qxscript/script_error.h"
#include "platform/qxscript/script_lexer.h"

namespace qxscript {

namespace {

// Deep enough for any hand-written formula; shallow enough that the
// recursive descent never exhausts the stack on hostile text.
constexpr int kMaxNesting = 100;

class Parser {
public:
    // Cur() reads t_[0] at once, so the list must hold at least one token, and the parsing loops
    // need EndOfText as the last one to stop.
    explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    Program ParseAll() {
        Program p;
        SkipEnds();
        while (!AtEnd()) {
            // The modifier of a procedure is dropped. The look-ahead is needed because "Private x"
            // is a variable declaration, which ParseStatementInto handles.
            if ((IsWord("private") || IsWord("public")) && (IsWordAt(1, "function") || IsWordAt(1, "sub")))
                Next();
            if (IsWord("function") || IsWord("sub")) {
                p.procedures.push_back(ParseProcedure());
            } else {
                ParseStatementInto(p.statements, false);
            }
            SkipEnds();
        }
        return p;
    }

    // An expression that covers the whole text; false when the text is not one.
    bool TryWholeExpression(Expr& e) {
        // A failed attempt puts the cursor back but not depth_, and e may already hold the leading
        // part: in "Foo 1", Foo parses and 1 is left over.
        std::size_t save = pos_;
        try {
            e = ParseExpr();
            SkipEnds();
            if (AtEnd()) return true;
        } catch (const ScriptError&) {
        }
        pos_ = save;
        return false;
    }

private:
    std::vector<Token> t_;
    std::size_t pos_ = 0;
    // Blocks and expressions draw on this one count. A parenthesis costs two, one in ParseExpr and
    // one in ParseUnary: a plain number at top level reaches 2, and 49 nested parentheses around
    // it reach 2 + 2 * 49 = 100, the limit; a fiftieth throws. Inside a procedure body one unit is
    // already taken.
    int depth_ = 0;

    const Token& Cur() const { return t_[pos_]; }
    // Stays on the last token, so Cur() remains valid however often a rule steps past the end.
    void Next() {
        if (pos_ + 1 < t_.size()) ++pos_;
    }
    bool AtEnd() const { return Cur().kind == Token::Kind::EndOfText; }
    bool AtStatementEnd() const {
        return Cur().kind == Token::Kind::EndOfStatement || Cur().kind == Token::Kind::EndOfText;
    }
    bool IsWord(const char* w) const { return Cur().kind == Token::Kind::Ident && Lower(Cur().text) == w; }
    bool IsWordAt(std::size_t k, const char* w) const {
        return pos_ + k < t_.size() && t_[pos_ + k].kind == Token::Kind::Ident &&
               Lower(t_[pos_ + k].text) == w;
    }
    bool IsOp(const char* o) const { return Cur().kind == Token::Kind::Op && Cur().text == o; }
    void SkipEnds() {
        while (Cur().kind == Token::Kind::EndOfStatement) Next();
    }
    // Reports the current token's position, so call it before stepping past the faulty token. It
    // does not return, which lets ParsePrimary end without a value.
    [[noreturn]] void Fail(const std::string& msg) const { throw ScriptError{msg, Cur().line, Cur().col}; }
    std::string Describe() const {
        switch (Cur().kind) {
            case Token::Kind::EndOfStatement:
                return "end of statement";
            case Token::Kind::EndOfText:
                return "end of text";
            case Token::Kind::Text:
                return "string";
            default:
                return "'" + Cur().text + "'";
        }
    }
    void ExpectWord(const char* w) {
        if (!IsWord(w)) Fail(std::string("expected '") + w + "' but found " + Describe());
        Next();
    }
    void ExpectOp(const char* o) {
        if (!IsOp(o)) Fail(std::string("expected '") + o + "' but found " + Describe());
        Next();
    }
    void ExpectStatementEnd() {
        if (!AtStatementEnd()) Fail("expected end of statement but found " + Describe());
        SkipEnds();
    }
    // Returns the name as written. Callers lower parameter and Dim names, while procedure,
    // assignment, call and loop names keep their spelling, so comparing names needs case folding.
    std::string ExpectName() {
        if (Cur().kind != Token::Kind::Ident || IsReserved(Lower(Cur().text)))
            Fail("expected a name but found " + Describe());
        std::string n = Cur().text;
        Next();
        return n;
    }
    // Expects w in lower case. Words that matter at one spot, such as option, each or byval, are
    // tested there and not listed, so they can be names elsewhere.
    static bool IsReserved(const std::string& w) {
        static const char* const words[] = {
            "if",   "then",  "else",  "elseif", "end",    "for",  "to",   "step",     "next",  "do",
            "loop", "while", "until", "wend",   "select", "case", "exit", "function", "sub",   "dim",
            "call", "and",   "or",    "not",    "xor",    "mod",  "set",  "new",      "const", "is"};
        for (const char* r : words)
            if (w == r) return true;
        return false;
    }

    Procedure ParseProcedure() {
        Procedure p;
        p.line = Cur().line;
        p.col = Cur().col;
        p.isFunction = IsWord("function");
        Next();
        p.name = ExpectName();
        if (IsOp("(")) {
            Next();
            while (!IsOp(")")) {
                if (IsWord("byval") || IsWord("byref")) Next();
                p.params.push_back(Lower(ExpectName()));
                if (IsOp(",")) {
                    Next();
                    continue;
                }
                if (!IsOp(")")) Fail("expected ',' or ')' but found " + Describe());
            }
            Next();
        }
        ExpectStatementEnd();
        const char* kind = p.isFunction ? "function" : "sub";
        // The test wants the matching kind: a Function closed by "End Sub" fails, because End is
        // then read as a statement and rejected as a reserved word.
        p.body = ParseBlockUntil([&] { return IsWord("end") && IsWordAt(1, kind); },
                                 "End " + std::string(p.isFunction ? "Function" : "Sub"));
        Next();
        Next();
        return p;
    }

    // Leaves the closing word unread, because callers differ in what they do with it: ParseIf goes
    // on at ElseIf, ParseDo may read a condition after Loop. A closer of another block, such as
    // Wend inside a For, does not stop the loop and fails in ParseStatementInto as a reserved
    // word.
    template <class Stop>
    std::vector<Stmt> ParseBlockUntil(Stop stop, const std::string& what) {
        if (++depth_ > kMaxNesting) Fail("statements nested too deeply");
        std::vector<Stmt> block;
        SkipEnds();
        while (!stop()) {
            if (AtEnd()) Fail("expected '" + what + "' but found end of text");
            if (IsWord("function") || IsWord("sub")) Fail("a procedure cannot be defined here");
            ParseStatementInto(block, false);
            SkipEnds();
        }
        --depth_;
        return block;
    }

    // Stamps the node with the current token's position. Most callers run it on the keyword; Const
    // and Call step first, so their nodes point at the name.
    Stmt Start(Stmt::Kind k) const {
        Stmt s;
        s.kind = k;
        s.line = Cur().line;
        s.col = Cur().col;
        return s;
    }

    // Parses one statement (and, for a one-line If, its parts) into `out`.
    // `inlineIf`: inside a one-line If, where "Else" ends the statement.
    void ParseStatementInto(std::vector<Stmt>& out, bool inlineIf) {
        if (Cur().kind != Token::Kind::Ident) Fail("expected a statement but found " + Describe());
        const std::string w = Lower(Cur().text);
        if (w == "option") {
            while (!AtStatementEnd()) Next();
            return;
        }
        if (w == "set" || w == "new") Fail("objects are not supported");
        // Private and Public get here when ParseAll saw no procedure after them. Inside a block
        // "Private Function" also lands here and fails at ExpectName, as Function is reserved.
        if (w == "dim" || w == "private" || w == "public") {
            Stmt s = Start(Stmt::Kind::Dim);
            Next();
            for (;;) {
                s.names.push_back(Lower(ExpectName()));
                if (IsOp("(")) Fail("arrays are not supported");
                if (!IsOp(",")) break;
                Next();
            }
            out.push_back(std::move(s));
            return;
        }
        // A Const becomes an ordinary assignment, so the tree does not mark the name as fixed.
        if (w == "const") {
            Next();
            Stmt s = Start(Stmt::Kind::Assign);
            s.name = ExpectName();
            ExpectOp("=");
            s.exprs.push_back(ParseExpr());
            out.push_back(std::move(s));
            return;
        }
        if (w == "if") return ParseIf(out);
        if (w == "for") return out.push_back(ParseFor());
        if (w == "do" || w == "while") return out.push_back(ParseDo());
        if (w == "select") return out.push_back(ParseSelect());
        if (w == "exit") {
            Stmt s = Start(Stmt::Kind::Exit);
            Next();
            if (!(IsWord("function") || IsWord("sub") || IsWord("for") || IsWord("do")))
                Fail("expected 'Function', 'Sub', 'For' or 'Do' after 'Exit'");
            s.name = Lower(Cur().text);
            Next();
            out.push_back(std::move(s));
            return;
        }
        if (w == "call") {
            Next();
            Stmt s = Start(Stmt::Kind::Call);
            s.name = ExpectName();
            if (IsOp("(")) {
                Next();
                s.exprs = ParseArgs();
            }
            out.push_back(std::move(s));
            return;
        }
        if (IsReserved(w)) Fail("unexpected '" + Cur().text + "'");
        // Starts as a call and turns into an assignment once "=" shows up. The first "=" assigns
        // and later ones compare: "a = b = c" gives a the result of comparing b with c.
        Stmt s = Start(Stmt::Kind::Call);
        s.name = Cur().text;
        Next();
        if (IsOp(".")) Fail("objects are not supported");
        if (IsOp("=")) {
            Next();
            s.kind = Stmt::Kind::Assign;
            s.exprs.push_back(ParseExpr());
        } else if (!AtStatementEnd() && !(inlineIf && IsWord("else"))) {
            // Arguments without Call stand bare: "Foo 1, 2" has two. In "Foo (1), 2" the
            // parentheses belong to the first expression and do not enclose an argument list.
            for (;;) {
                s.exprs.push_back(ParseExpr());
                if (!IsOp(",")) break;
                Next();
            }
        }
        out.push_back(std::move(s));
    }

    // Pairs exprs[i] with blocks[i]; an Else sets hasElse and adds one last block without an
    // expression. If, ElseIf and Else thus give 2 expressions and 3 blocks. A statement end right
    // after Then selects the block form.
    void ParseIf(std::vector<Stmt>& out) {
        Stmt s = Start(Stmt::Kind::If);
        Next();
        s.exprs.push_back(ParseExpr());
        ExpectWord("then");
        if (!AtStatementEnd()) {
            // One-line form: If c Then a [: b] [Else d [: e]]
            s.blocks.emplace_back();
            ParseInline(s.blocks.back());
            // The innermost open If takes the Else: in "If a Then If b Then x Else y", y belongs
            // to b, since the inner ParseIf makes this test first.
            if (IsWord("else")) {
                Next();
                s.hasElse = true;
                s.blocks.emplace_back();
                ParseInline(s.blocks.back());
            }
            out.push_back(std::move(s));
            return;
        }
        // ElseIf is one word. "Else If" opens a nested If inside the Else block, and in block form
        // that one needs its own End If.
        auto stop = [&] {
            return IsWord("elseif") || IsWord("else") || (IsWord("end") && IsWordAt(1, "if"));
        };
        s.blocks.push_back(ParseBlockUntil(stop, "End If"));
        while (IsWord("elseif")) {
            Next();
            s.exprs.push_back(ParseExpr());
            ExpectWord("then");
            s.blocks.push_back(ParseBlockUntil(stop, "End If"));
        }
        if (IsWord("else")) {
            Next();
            s.hasElse = true;
            // The narrower stop test makes a second Else, or an ElseIf after Else, fail as an
            // unexpected reserved word.
            s.blocks.push_back(ParseBlockUntil([&] { return IsWord("end") && IsWordAt(1, "if"); }, "End If"));
        }
        Next();
        Next();
        out.push_back(std::move(s));
    }

    // Statements of a one-line If, up to the line's end or "Else"; ":" separates
    // them, which the tokens show as ends of statement, so only the line break counts.
    void ParseInline(std::vector<Stmt>& block) {
        // Compared with the line of the token behind a separator: in "If c Then a : b", b has the
        // same line and joins the branch, while a statement one line down does not.
        const int line = Cur().line;
        for (;;) {
            ParseStatementInto(block, true);
            if (IsWord("else") || AtEnd()) return;
            if (Cur().kind == Token::Kind::EndOfStatement) {
                // A ":" keeps the statement on the same line; the following token tells.
                if (pos_ + 1 < t_.size() && t_[pos_ + 1].line == line &&
                    t_[pos_ + 1].kind != Token::Kind::EndOfText) {
                    Next();
                    if (IsWord("else")) return;
                    continue;
                }
                // The end token stays unread, so an enclosing one-line If sees it too and ends
                // with this one.
                return;
            }
            Fail("expected end of statement but found " + Describe());
        }
    }

    // exprs holds start and end, plus a third entry when Step is given.
    Stmt ParseFor() {
        Stmt s = Start(Stmt::Kind::For);
        Next();
        if (IsWord("each")) Fail("'For Each' is not supported");
        s.name = ExpectName();
        ExpectOp("=");
        s.exprs.push_back(ParseExpr());
        ExpectWord("to");
        s.exprs.push_back(ParseExpr());
        if (IsWord("step")) {
            Next();
            s.exprs.push_back(ParseExpr());
        }
        ExpectStatementEnd();
        s.blocks.push_back(ParseBlockUntil([&] { return IsWord("next"); }, "Next"));
        Next();
        // The name after Next is optional, but when given it must match the loop variable,
        // ignoring case.
        if (Cur().kind == Token::Kind::Ident && Lower(Cur().text) != Lower(s.name) && !AtStatementEnd())
            Fail("'Next " + Cur().text + "' does not match 'For " + s.name + "'");
        if (Cur().kind == Token::Kind::Ident) Next();
        return s;
    }

    // doMode tells which test applies and where: 0 none, 1 While at the top, 2 Until at the top, 3
    // While after Loop, 4 Until after Loop. While/Wend shares mode 1 with Do While.
    Stmt ParseDo() {
        Stmt s = Start(Stmt::Kind::Do);
        if (IsWord("while")) {
            // While c ... Wend
            Next();
            s.doMode = 1;
            s.exprs.push_back(ParseExpr());
            s.blocks.push_back(ParseBlockUntil([&] { return IsWord("wend"); }, "Wend"));
            Next();
            return s;
        }
        Next();
        if (IsWord("while") || IsWord("until")) {
            s.doMode = IsWord("while") ? 1 : 2;
            Next();
            s.exprs.push_back(ParseExpr());
        }
        s.blocks.push_back(ParseBlockUntil([&] { return IsWord("loop"); }, "Loop"));
        Next();
        // The condition must follow Loop directly. After a line break the current token is an end
        // of statement, so a While on the next line starts a loop of its own.
        if (IsWord("while") || IsWord("until")) {
            if (s.doMode != 0) Fail("a loop condition cannot stand at both ends");
            s.doMode = IsWord("while") ? 3 : 4;
            Next();
            s.exprs.push_back(ParseExpr());
        }
        return s;
    }

    // cases[i] lists the tests for blocks[i]. Case Else adds a last block without an entry in
    // cases, and nothing but End Select may follow it. A Select without a Case is accepted.
    Stmt ParseSelect() {
        Stmt s = Start(Stmt::Kind::Select);
        Next();
        ExpectWord("case");
        s.exprs.push_back(ParseExpr());
        ExpectStatementEnd();
        auto stop = [&] { return IsWord("case") || (IsWord("end") && IsWordAt(1, "select")); };
        while (IsWord("case")) {
            Next();
            if (IsWord("else")) {
                Next();
                s.hasElse = true;
                s.blocks.push_back(
                    ParseBlockUntil([&] { return IsWord("end") && IsWordAt(1, "select"); }, "End Select"));
                break;
            }
            std::vector<Expr> items;
            for (;;) {
                Expr a = ParseExpr();
                if (IsWord("to")) {
                    // "Case 1 To 5, 7" yields two items: a Range with args 1 and 5, and the number
                    // 7. ParseExpr stops at To because that is no operator.
                    Expr r;
                    r.kind = Expr::Kind::Range;
                    r.line = a.line;
                    r.col = a.col;
                    Next();
                    r.args.push_back(std::move(a));
                    r.args.push_back(ParseExpr());
                    items.push_back(std::move(r));
                } else {
                    items.push_back(std::move(a));
                }
                if (!IsOp(",")) break;
                Next();
            }
            s.cases.push_back(std::move(items));
            s.blocks.push_back(ParseBlockUntil(stop, "End Select"));
        }
        if (!(IsWord("end") && IsWordAt(1, "select")))
            Fail("expected 'Case' or 'End Select' but found " + Describe());
        Next();
        Next();
        return s;
    }

    // "f()" gives an empty list. An expression must follow a comma, so "f(1,)" fails in
    // ParsePrimary and arguments cannot be left out.
    std::vector<Expr> ParseArgs() {  // after "(", through ")"
        std::vector<Expr> args;
        if (IsOp(")")) {
            Next();
            return args;
        }
        for (;;) {
            args.push_back(ParseExpr());
            if (IsOp(")")) {
                Next();
                return args;
            }
            ExpectOp(",");
        }
    }

    // Precedence, loosest first: Xor, Or, And, Not, comparison, &, + -, Mod, \, * /, unary -, ^.
    Expr ParseExpr() {
        if (++depth_ > kMaxNesting) Fail("expression nested too deeply");
        Expr e = ParseBinary(0);
        --depth_;
        return e;
    }

    // Returns -1 for a token that is no binary operator, which matches no level and ends the loop
    // in ParseBinary. Level 3 is missing because Not is a prefix. Renumbering means changing the
    // literals 3, 4 and 10 in ParseBinary too.
    static int Level(const Token& t) {
        if (t.kind == Token::Kind::Ident) {
            std::string w = Lower(t.text);
            if (w == "xor") return 0;
            if (w == "or") return 1;
            if (w == "and") return 2;
            if (w == "mod") return 7;
            return -1;
        }
        if (t.kind != Token::Kind::Op) return -1;
        const std::string& o = t.text;
        if (o == "=" || o == "<>" || o == "<" || o == ">" || o == "<=" || o == ">=") return 4;
        if (o == "&") return 5;
        if (o == "+" || o == "-") return 6;
        if (o == "\\") return 8;
        if (o == "*" || o == "/") return 9;
        return -1;
    }

    // Reads operands one level tighter and folds operators of its own level to the left. For "8 -
    // 3 - 2", level 6 reads 8, gets 3 through level 7, builds (8 - 3), loops and builds (8 - 3) -
    // 2 = 3. Using the same level for the right operand would give 8 - (3 - 2) = 7.
    Expr ParseBinary(int level) {
        // Not covers a whole comparison: "Not a = b" is Not (a = b).
        if (level == 3) {  // Not
            if (IsWord("not")) {
                Expr e = Unary("not");
                e.args.push_back(ParseBinary(3));
                return e;
            }
            return ParseBinary(4);
        }
        if (level == 10) return ParseUnary();
        Expr left = ParseBinary(level + 1);
        while (Level(Cur()) == level) {
            Expr b;
            b.kind = Expr::Kind::Binary;
            b.line = Cur().line;
            b.col = Cur().col;
            b.text = Lower(Cur().text);
            Next();
            b.args.push_back(std::move(left));
            b.args.push_back(ParseBinary(level + 1));
            left = std::move(b);
        }
        return left;
    }

    Expr Unary(const char* op) {
        Expr e;
        e.kind = Expr::Kind::Unary;
        e.line = Cur().line;
        e.col = Cur().col;
        e.text = op;
        Next();
        return e;
    }

    // Signs bind looser than ^ and tighter than *: "-2 ^ 2" is -(2 ^ 2) = -4, "-2 * 3" is (-2) *
    // 3. A run of signs recurses here without passing ParseExpr, hence the count of its own.
    Expr ParseUnary() {
        if (++depth_ > kMaxNesting) Fail("expression nested too deeply");
        Expr r;
        if (IsOp("-") || IsOp("+")) {
            r = Unary(Cur().text.c_str());
            r.args.push_back(ParseUnary());
        } else {
            r = ParsePower();
        }
        --depth_;
        return r;
    }

    // Folds to the left: "2 ^ 3 ^ 2" is (2 ^ 3) ^ 2 = 64, not 2 ^ 9 = 512.
    Expr ParsePower() {
        Expr left = ParsePrimary();
        while (IsOp("^")) {
            Expr b;
            b.kind = Expr::Kind::Binary;
            b.line = Cur().line;
            b.col = Cur().col;
            b.text = "^";
            Next();
            b.args.push_back(std::move(left));
            // One sign may follow ^ and covers just the next primary: "2 ^ -1 ^ 2" is (2 ^ -1) ^ 2
            // = 0.25.
            if (IsOp("-") || IsOp("+")) {
                Expr u = Unary(Cur().text.c_str());
                u.args.push_back(ParsePrimary());
                b.args.push_back(std::move(u));
            } else {
                b.args.push_back(ParsePrimary());
            }
            left = std::move(b);
        }
        return left;
    }

    Expr ParsePrimary() {
        Expr e;
        e.line = Cur().line;
        e.col = Cur().col;
        switch (Cur().kind) {
            case Token::Kind::Number:
                e.kind = Expr::Kind::Number;
                e.num = Cur().num;
                Next();
                return e;
            case Token::Kind::Text:
                e.kind = Expr::Kind::Text;
                e.text = Cur().text;
                Next();
                return e;
            case Token::Kind::Op:
                if (IsOp("(")) {
                    Next();
                    // Grouping leaves no node: the inner expression comes back with its own
                    // position. The parens flag is for argument lists.
                    e = ParseExpr();
                    ExpectOp(")");
                    return e;
                }
                Fail("unexpected " + Describe());
            case Token::Kind::Ident: {
                std::string w = Lower(Cur().text);
                if (w == "true" || w == "false") {
                    e.kind = Expr::Kind::Bool;
                    e.num = w == "true" ? 1 : 0;
                    Next();
                    return e;
                }
                if (w == "empty") {
                    e.kind = Expr::Kind::Empty;
                    Next();
                    return e;
                }
                if (w == "new") Fail("objects are not supported");
                if (IsReserved(w)) Fail("unexpected " + Describe());
                e.kind = Expr::Kind::Name;
                e.text = Cur().text;
                Next();
                if (IsOp("(")) {
                    Next();
                    // Keeps "f()" apart from plain "f", as both have no args.
                    e.parens = true;
                    e.args = ParseArgs();
                }
                if (IsOp(".")) Fail("objects are not supported");
                return e;
            }
            default:
                Fail("expected an expression but found " + Describe());
        }
    }
};

}  // namespace

Program ParseProgram(const std::string& source) {
    return Parser(Tokenize(source)).ParseAll();
}

// When isExpression is true, the returned Program is empty; when it is false, expression may hold
// leftovers and should not be read. Parse errors of the first attempt are dropped, so those that
// reach the caller come from the statement parse.
Program ParseStatement(const std::string& source, bool& isExpression, Expr& expression) {
    Parser p(Tokenize(source));
    isExpression = false;
    if (p.TryWholeExpression(expression)) {
        // "x = 1" parses as a comparison with a bare name on the left and is taken as an
        // assignment; "f(1) = 2" and "x + 1 = 2" stay comparisons.
        const bool assignment = expression.kind == Expr::Kind::Binary && expression.text == "=" &&
                                expression.args[0].kind == Expr::Kind::Name && !expression.args[0].parens;
        if (!assignment) {
            isExpression = true;
            return {};
        }
    }
    // Needs a fresh Parser, since the first one has a moved cursor or a raised depth_.
    return Parser(Tokenize(source)).ParseAll();
}

}  // namespace qxscript
