/*
 * Walks the source once from left to right and picks a branch by the current character, appending
 * tokens with 1-based positions. The shared line and lineStart must move together at a line break,
 * since push derives the column from them. Keywords are not told apart here: apart from Rem, words
 * come out as identifiers. The list ends with EndOfText, preceded by EndOfStatement when there was
 * any token. Lower is the case folding that the machine also uses for its name keys.
 */
#include "platform/qxscript/script_lexer.h"

#include <cctype>
#include <charconv>

#include "platform/qxscript/script_error.h"

namespace qxscript {

// Leaves non-ASCII bytes alone and does not depend on the locale.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

namespace {

// The cast matters because isalpha is undefined for negative char values. An underscore cannot
// start a name, which leaves a leading one free to mean line continuation.
bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

std::vector<Token> Tokenize(const std::string& src) {
    std::vector<Token> out;
    int line = 1;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    const std::size_t n = src.size();
    // Stamps the current line, so it has to be called before line is advanced. Columns count
    // bytes, and a tab counts as one.
    auto push = [&](Token::Kind k, std::string text, std::size_t at) {
        Token t;
        t.kind = k;
        t.text = std::move(text);
        t.line = line;
        t.col = static_cast<int>(at - lineStart) + 1;
        out.push_back(std::move(t));
    };
    // Drops empty statements: blank lines, a leading ":" or "::" add no second end token.
    auto endStatement = [&](std::size_t at) {
        if (!out.empty() && out.back().kind != Token::Kind::EndOfStatement)
            push(Token::Kind::EndOfStatement, "", at);
    };
    while (i < n) {
        char c = src[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '\n') {
            // Comes before ++line so that the end token belongs to the line it closes.
            endStatement(i);
            ++i;
            ++line;
            lineStart = i;
            continue;
        }
        // Stops at the line break without consuming it, so that the statement in front of the
        // comment still gets ended.
        if (c == '\'') {
            while (i < n && src[i] != '\n') ++i;
            continue;
        }
        if (c == ':') {
            endStatement(i);
            ++i;
            continue;
        }
        if (c == '_') {
            // Line continuation: "_" followed by nothing but blanks up to the line's end.
            std::size_t j = i + 1;
            while (j < n && (src[j] == ' ' || src[j] == '\t' || src[j] == '\r')) ++j;
            // Skips the break without an end token, so the statement runs on. Otherwise control
            // falls through and the underscore is reported as unexpected. Directly after a name,
            // as in "a_", it belongs to the name, so a continuation there needs a blank before it.
            if (j >= n || src[j] == '\n') {
                i = j < n ? j + 1 : j;
                ++line;
                lineStart = i;
                continue;
            }
        }
        if (c == '"') {
            std::size_t at = i;
            std::string s;
            ++i;
            for (;;) {
                // A string cannot span lines; the error points at its opening quote.
                if (i >= n || src[i] == '\n')
                    throw ScriptError{"unterminated string", line, static_cast<int>(at - lineStart) + 1};
                if (src[i] == '"') {
                    if (i + 1 < n && src[i + 1] == '"') {
                        s += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                s += src[i++];
            }
            push(Token::Kind::Text, std::move(s), at);
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(src[i + 1])))) {
            std::size_t at = i;
            while (i < n && std::isdigit(static_cast<unsigned char>(src[i]))) ++i;
            if (i < n && src[i] == '.') {
                ++i;
                while (i < n && std::isdigit(static_cast<unsigned char>(src[i]))) ++i;
            }
            if (i < n && (src[i] == 'e' || src[i] == 'E')) {
                std::size_t j = i + 1;
                if (j < n && (src[j] == '+' || src[j] == '-')) ++j;
                // The exponent is taken only if a digit follows: "2e5" is one number, while "2e"
                // gives the number 2 and then the name e.
                if (j < n && std::isdigit(static_cast<unsigned char>(src[j]))) {
                    i = j;
                    while (i < n && std::isdigit(static_cast<unsigned char>(src[i]))) ++i;
                }
            }
            double v = 0;
            std::from_chars(src.data() + at, src.data() + i, v);
            push(Token::Kind::Number, src.substr(at, i - at), at);
            // push fills only text and position, so the value is set on the token just added.
            out.back().num = v;
            continue;
        }
        if (IsIdentStart(c)) {
            std::size_t at = i;
            while (i < n && IsIdentChar(src[i])) ++i;
            std::string word = src.substr(at, i - at);
            // Tested on the complete word, so that a name such as "remark" is not cut into a
            // comment.
            if (Lower(word) == "rem") {
                while (i < n && src[i] != '\n') ++i;
                continue;
            }
            push(Token::Kind::Ident, std::move(word), at);
            continue;
        }
        if (c == '<' || c == '>') {
            std::size_t at = i;
            std::string op(1, c);
            // Pairs up "<=", ">=" and "<>"; "><" stays two tokens.
            if (i + 1 < n && (src[i + 1] == '=' || (c == '<' && src[i + 1] == '>'))) op += src[i + 1];
            i += op.size();
            push(Token::Kind::Op, op, at);
            continue;
        }
        static const std::string ops = "+-*/\\^&=(),.";
        // A "." gets here only if no digit follows, because the number branch is tested earlier.
        if (ops.find(c) != std::string::npos) {
            push(Token::Kind::Op, std::string(1, c), i);
            ++i;
            continue;
        }
        throw ScriptError{std::string("unexpected character '") + c + "'", line,
                          static_cast<int>(i - lineStart) + 1};
    }
    // Closes a last line that has no line break.
    endStatement(n);
    Token end;
    end.kind = Token::Kind::EndOfText;
    end.line = line;
    end.col = static_cast<int>(n - lineStart) + 1;
    out.push_back(end);
    return out;
}

}  // namespace qxscript
