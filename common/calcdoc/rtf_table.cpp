#include "common/calcdoc/rtf_table.h"

#include <cctype>
#include <unordered_map>

#include "common/calcdoc/rtf_text.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Position of the first `word` directly followed by a digit, npos when none.
std::size_t FindNumbered(const std::string& text, const std::string& word, std::size_t from = 0) {
    std::size_t p = from;
    while ((p = text.find(word, p)) != std::string::npos) {
        if (p + word.size() < text.size() && IsDigit(text[p + word.size()]) &&
            (p == 0 || text[p - 1] != '\\'))
            return p;
        p += word.size();
    }
    return std::string::npos;
}

long ReadDigits(const std::string& text, std::size_t at, std::size_t& end) {
    long v = 0;
    end = at;
    while (end < text.size() && IsDigit(text[end])) {
        if (v < 100000000) v = v * 10 + (text[end] - '0');
        ++end;
    }
    return v;
}

}  // namespace

void CRtfTable::ParseTable(const std::string& text, const std::string& keyword, int& start, int& end) {
    start = end = -1;
    std::size_t k = text.find(keyword);
    if (k == std::string::npos) return;
    start = static_cast<int>(k);
    std::size_t pos = k + keyword.size();
    bool more = true;
    while (more && pos < text.size()) {
        const std::size_t from = pos;
        more = FindEntryEnd(text, pos);
        if (pos <= from) break;  // no progress: malformed table
        std::string entry = text.substr(from, pos - from);
        if (entry.find_first_not_of(" \r\n}") == std::string::npos) break;  // only the table's end
        // A repeated key keeps the entry it named first (the map takes the first); adding
        // underscores to make it unique made every further repeat longer and slower.
        std::string key = GetEntryKey(entry);
        const int number = GetEntryIndex(GetCount(), entry);
        AddEntry(number, std::move(entry), std::move(key));
    }
    FindEntryEnd(text, pos);
    end = static_cast<int>(std::min(pos, text.size()));
}

int CRtfTable::AddEntry(int number, std::string text, std::string key) {
    const int position = GetCount();
    texts_.push_back(std::move(text));
    numbers_.push_back(number);
    keys_.push_back(key);
    used_.insert(number);
    SetEntryIndex(position, number);
    keyMap_.emplace(std::move(key), position);
    return position;
}

int CRtfTable::FindKey(const std::string& key) const {
    auto it = keyMap_.find(key);
    return it == keyMap_.end() ? -1 : it->second;
}

void CRtfColorTable::GetTableText(std::string& out) const {
    out = "\\colortbl ";
    for (const std::string& t : texts_) out += t;
    out += "}";
}

// Looks only as far as the next ';' or '}': searching for the table's closing brace from every
// entry made a table of n entries cost n² steps.
bool CRtfColorTable::FindEntryEnd(const std::string& text, std::size_t& pos) const {
    const std::size_t s = text.find_first_of(";}", pos);
    if (s == std::string::npos || text[s] == '}') {
        pos = s == std::string::npos ? text.size() : s + 1;
        return false;
    }
    pos = s + 1;
    const std::size_t next = text.find_first_of(";}", pos);
    return next != std::string::npos && text[next] == ';';
}

std::string CRtfColorTable::GetEntryKey(const std::string& entry) const {
    std::string key;
    for (char c : entry)
        if (c != ';') key += c;
    key = Trim(key);
    return key.empty() ? "default" : key;
}

void CRtfGroupTable::GetTableText(std::string& out) const {
    out = keyword_ + " ";
    for (const std::string& t : texts_) out += t;
    out += "}";
}

// Numbers are only ever added, so the lowest free one never goes down: the search goes on from
// where the last one stopped instead of looking through every number on each call.
int CRtfGroupTable::GetFreeNumber() const {
    if (freeFrom_ < first_) freeFrom_ = first_;
    while (used_.count(freeFrom_)) ++freeFrom_;
    return freeFrom_;
}

bool CRtfGroupTable::FindEntryEnd(const std::string& text, std::size_t& pos) const {
    const std::size_t a = text.find('{', pos);
    const std::size_t b = text.find('}', pos);
    if (a == std::string::npos || (b != std::string::npos && b < a)) {
        pos = b == std::string::npos ? text.size() : b;
        return false;
    }
    int depth = 0;
    std::size_t i = a;
    for (; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;  // an escaped brace is no group
            continue;
        }
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) break;
    }
    pos = i < text.size() ? i + 1 : text.size();
    const std::size_t na = text.find('{', pos);
    const std::size_t nb = text.find('}', pos);
    return na != std::string::npos && (nb == std::string::npos || na <= nb);
}

int CRtfGroupTable::GetEntryIndex(int, const std::string& entry) const {
    std::size_t p = FindNumbered(entry, word_);
    if (p == std::string::npos) return 0;
    std::size_t e = 0;
    return static_cast<int>(ReadDigits(entry, p + word_.size(), e));
}

void CRtfGroupTable::SetEntryIndex(int position, int number) {
    std::string& t = texts_[static_cast<std::size_t>(position)];
    const int old = GetEntryIndex(position, t);
    std::string out;
    std::size_t p = 0, q;
    while ((q = FindNumbered(t, word_, p)) != std::string::npos) {
        std::size_t e = 0;
        long v = ReadDigits(t, q + word_.size(), e);
        // "\f1" in "\f12" is another number: only whole numbers equal to the old one change.
        out.append(t, p, q + word_.size() - p);
        out += v == old ? std::to_string(number) : t.substr(q + word_.size(), e - q - word_.size());
        p = e;
    }
    out.append(t, p, std::string::npos);
    t = std::move(out);
}

std::string CRtfGroupTable::NameKey(const std::string& entry) const {
    std::size_t b = entry.find('{');
    std::string t = b == std::string::npos ? entry : entry.substr(b + 1);
    std::size_t g = t.find('{');
    if (g != std::string::npos) {
        std::size_t ge = t.find('}', g);
        t.erase(g, ge == std::string::npos ? std::string::npos : ge - g + 1);
    }
    std::size_t c = t.find('}');
    if (c != std::string::npos) t.erase(c);
    std::string key;
    for (char ch : StripRtf(t))
        if (ch != ';') key += ch;
    return key;
}

std::string CRtfStyleTable::GetEntryKey(const std::string& entry) const {
    return Trim(NameKey(entry));
}

std::string RenumberReferences(const std::vector<int>& old, const std::vector<int>& fresh,
                               const std::string& word, const std::string& text, int from, int to) {
    // A table, not a search per reference: a text with many references to a large table.
    std::unordered_map<long, int> renumbered;
    for (std::size_t k = 0; k < old.size() && k < fresh.size(); ++k) renumbered[old[k]] = fresh[k];
    std::string out;
    out.reserve(text.size());
    std::size_t p = 0, q;
    while ((q = FindNumbered(text, word, p)) != std::string::npos) {
        std::size_t e = 0;
        const long v = ReadDigits(text, q + word.size(), e);
        out.append(text, p, q + word.size() - p);
        const bool inside = from >= 0 && to >= 0 && static_cast<int>(q) >= from && static_cast<int>(q) <= to;
        const auto found = inside ? renumbered.end() : renumbered.find(v);
        if (found != renumbered.end())
            out += std::to_string(found->second);
        else
            out.append(text, q + word.size(), e - q - word.size());
        p = e;
    }
    out.append(text, p, std::string::npos);
    return out;
}
