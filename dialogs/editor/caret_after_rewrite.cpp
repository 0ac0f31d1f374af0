#include "dialogs/editor/caret_after_rewrite.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr char kParagraphEnd = '\r';

// The first place of every paragraph.
std::vector<std::size_t> ParagraphStarts(const std::string& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == kParagraphEnd) starts.push_back(i + 1);
    return starts;
}

// The paragraph that begins at `start`, without its end mark.
std::string_view Paragraph(const std::string& text, std::size_t start) {
    const std::size_t end = std::min(text.find(kParagraphEnd, start), text.size());
    return std::string_view(text).substr(start, end - start);
}

}  // namespace

long PlaceAfterRewrite(const std::string& before, const std::string& after, long place) {
    const long last = static_cast<long>(after.size());
    if (place <= 0) return 0;
    const std::vector<std::size_t> old = ParagraphStarts(before), now = ParagraphStarts(after);
    if (old.size() != now.size() || static_cast<std::size_t>(place) > before.size())
        return std::min(place, last);
    const auto at = static_cast<std::size_t>(place);
    const std::size_t k =
        static_cast<std::size_t>(std::upper_bound(old.begin(), old.end(), at) - old.begin()) - 1;
    const std::string_view was = Paragraph(before, old[k]), is = Paragraph(after, now[k]);
    const std::size_t column = at - old[k];
    const std::size_t shorter = std::min(was.size(), is.size());
    std::size_t prefix = 0;
    while (prefix < shorter && was[prefix] == is[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && was[was.size() - 1 - suffix] == is[is.size() - 1 - suffix]) ++suffix;
    std::size_t moved = 0;
    if (column <= prefix)
        moved = column;
    else if (column >= was.size() - suffix)
        moved = column + is.size() - was.size();
    else
        moved = is.size() - suffix;
    return std::min(static_cast<long>(now[k] + moved), last);
}
