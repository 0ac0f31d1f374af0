#include "common/takeover/lc_gen_list.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Like the C library's atol: optional blanks and sign, then digits; 0 when none.
long LeadingInteger(std::string_view text) {
    text = text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

void LCGenList::SetText(std::string_view text) {
    text_ = std::string(text);
    values_.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        values_.push_back(LeadingInteger(rest.substr(0, comma)));
        rest = comma == std::string_view::npos ? std::string_view() : Trim(rest.substr(comma + 1));
    }
}

std::string LCGenList::GetText() const {
    std::string text;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values_[i]);
    }
    return text;
}

void LCGenList::SetValues(std::vector<long> values) {
    values_ = std::move(values);
    text_ = GetText();
}
