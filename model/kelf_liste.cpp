#include "model/kelf_liste.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace kelf {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

int AtoI(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const auto digitsEnd = std::find_if(s.begin(), s.end(), [](char c) { return c < '0' || c > '9'; });
    const std::string_view digits = s.substr(0, static_cast<std::size_t>(digitsEnd - s.begin()));
    if (digits.empty()) return 0;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)ptr;
    if (ec != std::errc{}) return 0;
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

}  // namespace

std::vector<int> ParseListe(std::string_view text) {
    std::vector<int> out;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            out.push_back(AtoI(text));
            text = {};
        } else {
            out.push_back(AtoI(text.substr(0, comma)));
            text = text.substr(comma + 1);
        }
        text = Trim(text);
    }
    return out;
}

bool ListeEnthaelt(std::string_view text, int nummer) {
    const std::vector<int> numbers = ParseListe(text);
    return std::find(numbers.begin(), numbers.end(), nummer) != numbers.end();
}

}  // namespace kelf
