#include "foundation/controls/string_utils.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

std::string IntToString(int value, int radix) {
    if (radix < 2 || radix > 36) return "";
    const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    bool negative = radix == 10 && value < 0;
    std::uint32_t u = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    std::string out;
    do {
        out.insert(out.begin(), digits[u % static_cast<std::uint32_t>(radix)]);
        u /= static_cast<std::uint32_t>(radix);
    } while (u != 0);
    if (negative) out.insert(out.begin(), '-');
    return out;
}

namespace {
std::string TrimBoth(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    std::size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos) return "";
    std::size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}
}  // namespace

void SplitString(const std::string& text, char delimiter, std::vector<std::string>& pieces) {
    pieces.clear();
    std::string rest = text;
    while (!rest.empty()) {
        std::size_t cut = rest.find(delimiter);
        if (cut == std::string::npos) {
            pieces.push_back(rest);
            break;
        }
        pieces.push_back(rest.substr(0, cut));
        rest = TrimBoth(rest.substr(cut + 1));
    }
}
