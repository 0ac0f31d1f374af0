#include "common/calcdoc/rtf_text.h"

#include <cstring>

#include "common/calcdoc/greek_names.h"

std::string RtfBlockText(const CRtfData& data) {
    if (data.GetCount() < 1) return {};
    const std::uint8_t* b = data.GetBlock(0);
    const std::size_t size = data.GetBlockSize(0);
    if (!b || size == 0) return {};
    const void* zero = std::memchr(b, 0, size);
    const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - b) : size;
    return std::string(reinterpret_cast<const char*>(b), n);
}

void SetRtfBlockText(CRtfData& data, const std::string& text) {
    data.RemoveAll();
    data.AddCopy(text.c_str(), text.size() + 1);
}

// Builds the result in one pass: replacing in place moved the rest of the text at every hit.
void RtfReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    std::size_t p = text.find(from);
    if (p == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (; p != std::string::npos; p = text.find(from, done)) {
        out.append(text, done, p - done);
        out += to;
        done = p + from.size();
    }
    out.append(text, done, std::string::npos);
    text = std::move(out);
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Same length as `text`: control words and bracket parts blanked, so that the
// remaining characters are the plain ones.
std::string BlankRtfControls(const std::string& text) {
    std::string out = text;
    std::size_t i = 0;
    while (i < out.size()) {
        if (out[i] == '\\' && i + 1 < out.size() && out[i + 1] == '\\') {
            i += 2;
            continue;
        }
        if (out[i] == '\\') {
            std::size_t j = i;
            while (j < out.size() && out[j] != ' ' && out[j] != '\n' && out[j] != '{' &&
                   (j == i || out[j] != '\\'))
                out[j++] = ' ';
            if (j < out.size() && out[j] == ' ') out[j++] = ' ';
            i = j;
            continue;
        }
        if (out[i] == '[') {
            std::size_t j = out.find(']', i);
            std::size_t e = j == std::string::npos ? out.size() : j + 1;
            for (std::size_t k = i; k < e; ++k) out[k] = ' ';
            i = e;
            continue;
        }
        ++i;
    }
    return out;
}

bool InSymbol(const std::vector<int>& sw, int x) {
    // The entry before the first whose absolute value reaches x tells.
    for (std::size_t k = 0; k < sw.size(); ++k) {
        int a = sw[k] < 0 ? -sw[k] : sw[k];
        if (a >= x) return k > 0 && sw[k - 1] < 0;
    }
    return false;
}

}  // namespace

std::string StripRtf(const std::string& in, int start, const std::vector<int>* switches) {
    std::string text = in;
    if (switches && !switches->empty() && text.size() < 10000) {
        const std::string blank = BlankRtfControls(text);
        std::string greek;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const char* name = GreekLetterName(c);
            if (blank[i] != ' ' && name && InSymbol(*switches, start + static_cast<int>(i)))
                greek += name;
            else
                greek += text[i];
        }
        text = std::move(greek);
    }
    // A cell end, nested or not, separates the texts of two cells by a blank.
    RtfReplaceAll(text, "\\cell ", "\\cel  ");
    RtfReplaceAll(text, "\\nestcell ", "\\nestcel  ");
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 < text.size() && text[i + 1] == '\\') {
                out += '\\';
                i += 2;
                continue;
            }
            if (i + 3 < text.size() && text[i + 1] == '\'' && HexDigit(text[i + 2]) >= 0 &&
                HexDigit(text[i + 3]) >= 0) {
                out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
                i += 4;
                continue;
            }
            // A control word runs to a blank or line feed (dropped with it), or
            // to just before a "{" or the next control word.
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '{' && text[j] != '\\')
                ++j;
            if (j < text.size() && (text[j] == ' ' || text[j] == '\n')) ++j;
            i = j;
            continue;
        }
        if (c == '[') {
            std::size_t j = text.find(']', i);
            i = j == std::string::npos ? text.size() : j + 1;
            continue;
        }
        if (c != '\r' && c != '\n') out += c;  // line breaks in RTF source are not text
        ++i;
    }
    RtfReplaceAll(out, "/*", "");
    RtfReplaceAll(out, "*/", "");
    return out;
}
