#include "foundation/expr/formula_parser.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "foundation/expr/angle_unit.h"
#include "foundation/expr/formula_abort.h"
#include "foundation/expr/formula_error.h"
#include "foundation/expr/formula_functions.h"
#include "foundation/expr/number_text.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Length of the UTF-8 sequence that starts at `pos`, or 0 when the bytes there
// are no valid sequence of two to four bytes.
size_t Utf8SequenceLength(const std::string& text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || pos + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// The token of a character followed by "=", or NONE.
int AssignOrCompareToken(char c) {
    switch (c) {
        case '!':
            return CFormulaParser::NOT_EQUAL;
        case '*':
            return CFormulaParser::MULTIPLY_ASSIGN;
        case '+':
            return CFormulaParser::ADD_ASSIGN;
        case '-':
            return CFormulaParser::SUBTRACT_ASSIGN;
        case '/':
            return CFormulaParser::DIVIDE_ASSIGN;
        case '<':
            return CFormulaParser::LESS_EQUAL;
        case '=':
            return CFormulaParser::EQUAL;
        case '>':
            return CFormulaParser::GREATER_EQUAL;
        default:
            return CFormulaParser::NONE;
    }
}

// Depth counter of the primaries on the current path.
class NestingGuard {
public:
    explicit NestingGuard(int& depth) : depth_(depth) {
        if (++depth_ > CFormulaParser::kMaxNesting) {
            --depth_;
            throw CFormulaAbort("Formel zu tief verschachtelt");
        }
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

CFormulaParser::CFormulaParser(std::string program) : program_(std::move(program)) {}

void CFormulaParser::Record(int code, std::string message) {
    messages_.push_back(std::move(message));
    codes_.push_back(code);
}

void CFormulaParser::Fail(int code, std::string message, const std::string& abortMessage) {
    Record(code, std::move(message));
    abortRecorded_ = true;
    throw CFormulaAbort(abortMessage);
}

void CFormulaParser::UnexpectedCharacter() {
    const char c = program_[position_];
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32) {
        const std::string code = std::to_string(byte);
        Fail(formula_code::kBadCharacter, "Unerlaubtes Zeichen (ASCII " + code + ")",
             "Unexpected character (decimal " + code + ")");
    }
    // A non-ASCII character is named whole, so that the message stays valid UTF-8.
    size_t length = byte < 0x80 ? 1 : Utf8SequenceLength(program_, position_);
    if (length == 0) {
        const std::string code = std::to_string(byte);
        Fail(formula_code::kBadCharacter, "Unerlaubtes Zeichen (ASCII " + code + ")",
             "Unexpected character (decimal " + code + ")");
    }
    const std::string character = program_.substr(position_, length);
    Fail(formula_code::kBadCharacter, "Unerlaubtes Zeichen ('" + character + "')",
         "Unexpected character: " + character);
}

void CFormulaParser::GetToken(bool ignoreSign) {
    word_.clear();
    while (position_ < program_.size() && IsSpace(program_[position_])) ++position_;
    tokenStart_ = position_;

    if (position_ >= program_.size()) {
        if (tokenType_ == END) {
            Fail(formula_code::kUnexpectedEnd, "Unerwartetes Ende der Formel",
                 "Unexpected end of expression.");
        }
        word_ = "<end of expression>";
        tokenType_ = END;
        return;
    }

    const char c = program_[position_];
    const char next = position_ + 1 < program_.size() ? program_[position_ + 1] : '\0';

    if (IsDigit(c) || (!ignoreSign && (c == '+' || c == '-') && IsDigit(next))) {
        size_t end = position_;
        if (c == '+' || c == '-') ++end;
        while (end < program_.size() && (IsDigit(program_[end]) || program_[end] == '.')) ++end;
        if (end < program_.size() && (program_[end] == 'e' || program_[end] == 'E')) {
            ++end;
            if (end < program_.size() && (program_[end] == '+' || program_[end] == '-')) ++end;
            while (end < program_.size() && IsDigit(program_[end])) ++end;
        }
        word_ = program_.substr(position_, end - position_);
        position_ = end;
        const auto value = ReadWholeNumber(word_);
        if (!value) {
            Fail(formula_code::kBadNumber, "Fehlerhaftes Zahlenformat: '" + word_ + "'",
                 "Bad numeric literal: " + word_);
        }
        number_ = *value;
        tokenType_ = NUMBER;
        return;
    }

    if (next == '=') {
        const int pair = AssignOrCompareToken(c);
        if (pair != NONE) {
            word_ = program_.substr(position_, 2);
            position_ += 2;
            tokenType_ = pair;
            return;
        }
    }

    if (std::string_view("!()*+-/;<=>^").find(c) != std::string_view::npos) {
        word_ = std::string(1, c);
        ++position_;
        tokenType_ = c;
        return;
    }

    if ((c == '&' || c == '|') && next == c) {
        word_ = program_.substr(position_, 2);
        position_ += 2;
        tokenType_ = c == '&' ? AND : OR;
        return;
    }

    if (!IsLetter(c)) UnexpectedCharacter();

    size_t end = position_ + 1;
    while (end < program_.size() &&
           (IsLetter(program_[end]) || IsDigit(program_[end]) || program_[end] == '_')) {
        ++end;
    }
    word_ = program_.substr(position_, end - position_);
    position_ = end;
    tokenType_ = NAME;
}

double CFormulaParser::Evaluate() {
    const double value = List(true);
    if (tokenType_ != END) {
        const std::string rest = program_.substr(tokenStart_);
        Fail(formula_code::kTrailingText, "Unerwartete Zeichen: " + rest,
             "Unexpected text at end of expression: " + rest);
    }
    return value;
}

double CFormulaParser::List(bool get) {
    double value = Expr(get);
    while (tokenType_ == ';') value = Expr(true);
    return value;
}

double CFormulaParser::Expr(bool get) {
    double left = Comparison(get);
    for (;;) {
        if (tokenType_ == AND) {
            const double right = Comparison(true);
            left = (left != 0.0 && right != 0.0) ? 1.0 : 0.0;
        } else if (tokenType_ == OR) {
            const double right = Comparison(true);
            left = (left != 0.0 || right != 0.0) ? 1.0 : 0.0;
        } else {
            return left;
        }
    }
}

double CFormulaParser::Comparison(bool get) {
    double left = Sum(get);
    for (;;) {
        const int op = tokenType_;
        if (op != '<' && op != '>' && op != LESS_EQUAL && op != GREATER_EQUAL && op != EQUAL &&
            op != NOT_EQUAL) {
            return left;
        }
        const double right = Sum(true);
        bool result = false;
        switch (op) {
            case '<':
                result = left < right;
                break;
            case '>':
                result = left > right;
                break;
            case LESS_EQUAL:
                result = left <= right;
                break;
            case GREATER_EQUAL:
                result = left >= right;
                break;
            case EQUAL:
                result = left == right;
                break;
            default:
                result = left != right;
                break;
        }
        left = result ? 1.0 : 0.0;
    }
}

double CFormulaParser::Sum(bool get) {
    double left = Term(get);
    for (;;) {
        if (tokenType_ == '+') {
            left += Term(true);
        } else if (tokenType_ == '-') {
            left -= Term(true);
        } else {
            return left;
        }
    }
}

double CFormulaParser::Term(bool get) {
    double left = Power(get);
    for (;;) {
        if (tokenType_ == '*') {
            left *= Power(true);
        } else if (tokenType_ == '/') {
            const double divisor = Power(true);
            if (divisor == 0.0) Fail(formula_code::kDivisionByZero, "Division durch Null.", "Divide by zero");
            left /= divisor;
        } else {
            return left;
        }
    }
}

double CFormulaParser::Power(bool get) {
    double left = Primary(get);
    while (tokenType_ == '^') left = std::pow(left, Primary(true));
    return left;
}

void CFormulaParser::Expect(char expected) {
    if (tokenType_ != expected) {
        const std::string character(1, expected);
        Fail(formula_code::kExpected, "'" + character + "' erwartet.", "'" + character + "' expected.");
    }
}

double CFormulaParser::Primary(bool get) {
    NestingGuard guard(nesting_);
    if (get) GetToken(false);

    switch (tokenType_) {
        case NUMBER: {
            const double value = number_;
            GetToken(true);
            return value;
        }
        case '-':
            return -Power(true);
        case '!':
            return Primary(true) == 0.0 ? 1.0 : 0.0;
        case '(': {
            const double value = List(true);
            Expect(')');
            GetToken(false);
            return value;
        }
        case NAME: {
            const std::string name = word_;
            GetToken(true);
            if (tokenType_ == '(') return CallFunction(name);

            auto symbol = symbols_.find(name);
            if (symbol == symbols_.end()) {
                const std::optional<double> resolved = resolver_ ? resolver_(name) : std::nullopt;
                if (!resolved) Record(formula_code::kNotDefined, "'" + name + "' nicht definiert");
                symbol = symbols_.emplace(name, resolved.value_or(0.0)).first;
            }
            switch (tokenType_) {
                case '=':
                    symbol->second = Expr(true);
                    break;
                case ADD_ASSIGN:
                    symbol->second += Expr(true);
                    break;
                case SUBTRACT_ASSIGN:
                    symbol->second -= Expr(true);
                    break;
                case MULTIPLY_ASSIGN:
                    symbol->second *= Expr(true);
                    break;
                case DIVIDE_ASSIGN: {
                    const double divisor = Expr(true);
                    if (divisor == 0.0) {
                        Fail(formula_code::kDivisionByZero, "Division durch Null.", "Divide by zero");
                    }
                    symbol->second /= divisor;
                    break;
                }
                default:
                    break;
            }
            // The map node stays put while the right-hand side adds new symbols.
            return symbol->second;
        }
        default:
            Fail(formula_code::kUnexpectedToken, "Unerwartetes Symbol: " + word_,
                 "Unexpected token: " + word_);
    }
}

double CFormulaParser::CallFunction(const std::string& name) {
    int arity = 0;
    FormulaFunction1 f1 = nullptr;
    FormulaFunction2 f2 = nullptr;
    FormulaFunction3 f3 = nullptr;
    if (auto it = g_formulaFunctions1.find(name); it != g_formulaFunctions1.end()) {
        arity = 1;
        f1 = it->second;
    } else if (auto it2 = g_formulaFunctions2.find(name); it2 != g_formulaFunctions2.end()) {
        arity = 2;
        f2 = it2->second;
    } else if (auto it3 = g_formulaFunctions3.find(name); it3 != g_formulaFunctions3.end()) {
        arity = 3;
        f3 = it3->second;
    } else {
        Fail(formula_code::kNotImplemented, "'" + name + "' nicht implementiert.",
             "Function '" + name + "' not implemented.");
    }

    double args[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < arity; ++i) {
        args[i] = Expr(true);
        Expect(i + 1 < arity ? ';' : ')');
    }
    GetToken(true);
    switch (arity) {
        case 1:
            if (TakesAngle(name)) return f1(AngleArgumentToRadians(args[0], angleUnit_));
            if (GivesAngle(name)) return RadiansToAngleResult(f1(args[0]), angleUnit_);
            return f1(args[0]);
        case 2:
            return f2(args[0], args[1]);
        default:
            return f3(args[0], args[1], args[2]);
    }
}
