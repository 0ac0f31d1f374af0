#pragma once
// Recursive-descent parser that evaluates one expression text while it reads it.
//
// Grammar, loosest binding first (all binary levels associate to the left):
//   entry      list END
//   list       expr { ";" expr }                 value of the last expr
//   expr       comparison { ("&&" | "||") comparison }
//   comparison sum { ("<" | ">" | "<=" | ">=" | "==" | "!=") sum }
//   sum        term { ("+" | "-") term }
//   term       power { ("*" | "/") power }
//   power      primary { "^" primary }           so 2^3^2 = 64
//   primary    NUMBER | "-" power | "!" primary | "(" list ")"
//              | NAME "(" expr { ";" expr } ")"  built-in function
//              | NAME [ ("=" | "+=" | "-=" | "*=" | "/=") expr ]
// so that a leading minus binds looser than "^": -2^2 = -4.
//
// Every error records a German message with its code (formula_error.h) and
// then aborts with CFormulaAbort carrying an English message; an undefined
// name is recorded without an abort and counts as 0. The caller fills the
// symbol table first, or hands over a resolver that is asked for each name
// the symbols lack (the answer becomes a symbol), and reads the messages after
// Evaluate returns or aborts. One parser serves one evaluation; assignments
// change only its own symbols.
//
// The text is expected as CVariableTable::Evaluate rewrites it (blanks around
// "+" and "-", decimal points, symbols for the dotted operators).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CFormulaParser {
public:
    enum TokenType : int {
        NONE = 0,
        NAME = 1,
        NUMBER = 2,
        END = 3,
        LESS_EQUAL = 63,
        GREATER_EQUAL = 64,
        EQUAL = 65,
        NOT_EQUAL = 66,
        AND = 67,
        OR = 68,
        ADD_ASSIGN = 69,
        SUBTRACT_ASSIGN = 70,
        MULTIPLY_ASSIGN = 71,
        DIVIDE_ASSIGN = 72,
    };

    // Deeper nesting of parentheses, signs or function calls aborts the
    // evaluation ("Formel zu tief verschachtelt") instead of exhausting the stack.
    static constexpr int kMaxNesting = 200;

    // The value of a name the symbols lack, or nothing when the name is undefined.
    using Resolver = std::function<std::optional<double>(std::string_view name)>;

    explicit CFormulaParser(std::string program);

    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    // The unit of the trigonometric functions' angles (angle_unit.h); radians unless set.
    void SetAngleUnit(int unit) { angleUnit_ = unit; }

    // Parses and evaluates the whole text. Throws CFormulaAbort when it is wrong.
    double Evaluate();

    std::map<std::string, double, std::less<>>& Symbols() { return symbols_; }
    const std::map<std::string, double, std::less<>>& Symbols() const { return symbols_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    const std::vector<int>& Codes() const { return codes_; }
    // True when the last abort came with a recorded message of its own; false for aborts
    // that carry their message only in the CFormulaAbort (nesting limit, built-in functions).
    bool AbortRecorded() const { return abortRecorded_; }

private:
    void GetToken(bool ignoreSign);
    double List(bool get);
    double Expr(bool get);
    double Comparison(bool get);
    double Sum(bool get);
    double Term(bool get);
    double Power(bool get);
    double Primary(bool get);
    double CallFunction(const std::string& name);
    void Expect(char expected);

    void Record(int code, std::string message);
    [[noreturn]] void Fail(int code, std::string message, const std::string& abortMessage);
    void UnexpectedCharacter();

    std::string program_;
    size_t position_ = 0;
    size_t tokenStart_ = 0;
    int tokenType_ = NONE;
    std::string word_;
    double number_ = 0.0;
    int nesting_ = 0;
    bool abortRecorded_ = false;
    std::vector<std::string> messages_;
    std::vector<int> codes_;
    std::map<std::string, double, std::less<>> symbols_;
    Resolver resolver_;
    int angleUnit_ = 0;
};
