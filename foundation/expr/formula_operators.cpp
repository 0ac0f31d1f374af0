#include "foundation/expr/formula_operators.h"

#include <string_view>
#include <utility>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

// One pass into a new string, so that a long text full of operators costs linear time.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t pos = text.find(from);
    if (pos == std::string::npos) return;
    std::string result;
    result.reserve(text.size());
    size_t done = 0;
    for (; pos != std::string::npos; pos = text.find(from, done)) {
        result.append(text, done, pos - done);
        result.append(to);
        done = pos + from.size();
    }
    result.append(text, done, std::string::npos);
    text = std::move(result);
}

// True when the sign at `pos` belongs to the exponent of a number literal: it
// follows an "e" or "E" that ends a run of digits and points (with at least
// one digit) not glued to a name, and a digit follows it.
bool IsExponentSign(const std::string& text, size_t pos) {
    if (pos < 2 || pos + 1 >= text.size() || !IsDigit(text[pos + 1])) return false;
    if (text[pos - 1] != 'e' && text[pos - 1] != 'E') return false;
    size_t start = pos - 1;
    bool digit = false;
    while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == '.')) {
        digit = digit || IsDigit(text[start - 1]);
        --start;
    }
    if (!digit) return false;
    return start == 0 || !IsNameCharacter(text[start - 1]);
}

}  // namespace

void ConvertFormulaOperators(std::string& text) {
    static constexpr std::string_view kDotted[][2] = {
        {".LT.", "<"},  {".LE.", "<="},  {".EQ.", "=="}, {".NE.", "!="},   {".GT.", ">"},
        {".GE.", ">="}, {".AND.", "&&"}, {".OR.", "||"}, {".FALSE.", "0"}, {".TRUE.", "1"},
    };
    for (const auto& [from, to] : kDotted) {
        ReplaceAll(text, from, to);
        std::string lower(from);
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        ReplaceAll(text, lower, to);
    }

    for (char& c : text) {
        if (c == ',') c = '.';
    }

    std::string spaced;
    spaced.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '+' || c == '-') && i + 1 < text.size() && text[i + 1] == '=') {
            // "+=" and "-=" stay whole, or the assignments could never be typed.
            spaced += ' ';
            spaced += c;
        } else if ((c == '+' || c == '-') && !IsExponentSign(text, i)) {
            spaced += ' ';
            spaced += c;
            spaced += ' ';
        } else {
            spaced += c;
        }
    }

    // A bare point gets its zero directly; a "#" in the text is left alone, so
    // that a stray "#" is reported instead of turning into "0.".
    text.clear();
    text.reserve(spaced.size() * 2);
    for (size_t i = 0; i < spaced.size(); ++i) {
        if (spaced[i] == '.' && (i == 0 || !IsDigit(spaced[i - 1]))) text += '0';
        text += spaced[i];
    }
}
