/*
 * Converts script values between numbers and text with std::to_chars and std::from_chars, which
 * ignore the locale.
 */
#include "platform/qxscript/script_value.h"

#include <charconv>
#include <cmath>

namespace qxscript {

std::string FormatNumber(double v) {
    if (v == 0.0) return "0";  // also -0
    char buf[64];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 comes out as "0.3".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, res.ptr);
}

bool ParseNumber(const std::string& text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    bool neg = false;
    // from_chars takes no leading plus, so the sign is read by hand; the check that follows then
    // refuses "+-5", "inf" and "nan".
    if (*first == '+' || *first == '-') {
        neg = *first == '-';
        ++first;
    }
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.')) return false;
    double v = 0;
    auto res = std::from_chars(first, last, v);
    // Trailing characters, as in "5x", and overflow, as in "1e999", fail, and out keeps its old
    // value.
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return false;
    out = neg ? -v : v;
    return true;
}

std::string ToText(const ScriptValue& v) {
    switch (v.kind) {
        case ScriptValue::Kind::Empty:
            return "";
        case ScriptValue::Kind::Number:
            return FormatNumber(v.num);
        case ScriptValue::Kind::Text:
            return v.text;
        case ScriptValue::Kind::Bool:
            return v.truth ? "True" : "False";
    }
    return "";
}

}  // namespace qxscript
