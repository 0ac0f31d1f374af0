#include "foundation/expr/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string ToChars(double value, std::chars_format format, int precision) {
    std::array<char, 512> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), end);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The typed text without the blanks around it, a decimal comma as a point.
std::string Typed(std::string_view text) {
    std::size_t a = 0, b = text.size();
    while (a < b && IsSpace(text[a])) ++a;
    while (b > a && IsSpace(text[b - 1])) --b;
    std::string t(text.substr(a, b - a));
    for (char& c : t)
        if (c == ',') c = '.';
    return t;
}

}  // namespace

std::string FormatNumberG(double value) {
    return ToChars(value, std::chars_format::general, 6);
}

std::string FormatNumberFixed2(double value) {
    return ToChars(value, std::chars_format::fixed, 2);
}

std::string FormatNumberSortKey(double value) {
    std::string text = ToChars(value, std::chars_format::scientific, 16);
    if (text.size() < 16) text.insert(0, 16 - text.size(), ' ');
    return text;
}

std::optional<double> ReadNumberPrefix(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // from_chars takes no sign of its own here (it would accept a second '-').
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) return std::nullopt;
    double value = 0.0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // A number that does not fit a double is no number: the caller then sees the
    // text as an expression, whose evaluation reports the bad literal.
    if (ptr == first || ec != std::errc()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> ReadWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t pos = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        pos = 1;
    }
    // Only plain decimal forms: no "inf", "nan" or hexadecimal words.
    if (pos >= text.size() || !((text[pos] >= '0' && text[pos] <= '9') || text[pos] == '.'))
        return std::nullopt;
    double value = 0.0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> ReadTypedNumber(std::string_view text) {
    return ReadWholeNumber(Typed(text));
}

std::optional<int> ReadTypedInteger(std::string_view text) {
    const std::string t = Typed(text);
    const std::size_t ziffer = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (ziffer >= t.size() || t[ziffer] < '0' || t[ziffer] > '9') return std::nullopt;
    // from_chars takes a minus but no plus sign.
    const std::size_t start = t[0] == '+' ? 1 : 0;
    int value = 0;
    const char* last = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data() + start, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

bool IsNonFiniteNumberText(std::string_view text) {
    const std::string t = Typed(text);
    const std::size_t start = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (start >= t.size() || t[start] == '+' || t[start] == '-') return false;
    double value = 0.0;
    const char* last = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data() + start, last, value, std::chars_format::general);
    return ptr == last && (ec != std::errc() || !std::isfinite(value));
}
