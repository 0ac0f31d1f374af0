#include "platform/qxdom/xml_text.h"

#include <cstdint>

namespace qxdom {
namespace {

constexpr char32_t kEscape = 0xE000;
constexpr char32_t kEscapeLast = 0xE0FF;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character of the well-formed UTF-8 sequence at `i` (shortest form, no surrogate, at most
// U+10FFFF) and its length; length 0 when the bytes there are none.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

void AppendEscapedByte(std::string& out, unsigned char b) {
    AppendUtf8(out, kEscape + b);
}

}  // namespace

void AppendAttributeText(std::string& out, std::string_view s) {
    out.reserve(out.size() + s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\t':
                    out += "&#9;";
                    break;
                case '\n':
                    out += "&#10;";
                    break;
                case '\r':
                    out += "&#13;";
                    break;
                default:
                    if (c < 0x20)
                        AppendEscapedByte(out, c);
                    else
                        out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        char32_t ch = 0;
        const std::size_t n = DecodeUtf8(s, i, ch);
        if (n == 0 || ch == 0xFFFE || ch == 0xFFFF) {
            // No character XML 1.0 allows: each byte is kept escaped.
            const std::size_t bytes = n == 0 ? 1 : n;
            for (std::size_t k = 0; k < bytes; ++k)
                AppendEscapedByte(out, static_cast<unsigned char>(s[i + k]));
            i += bytes;
            continue;
        }
        if (ch >= kEscape && ch <= kEscapeLast) AppendUtf8(out, kEscape);
        out.append(s.substr(i, n));
        i += n;
    }
}

bool IsXmlUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        char32_t ch = 0;
        const std::size_t n = DecodeUtf8(s, i, ch);
        if (n == 0 || ch == 0xFFFE || ch == 0xFFFF) return false;
        i += n;
    }
    return true;
}

std::string DecodeAttributeText(std::string_view v) {
    // Every escape starts with the byte 0xEE (U+E000 … U+EFFF): most texts have none.
    if (v.find('\xEE') == std::string_view::npos) return std::string(v);
    std::string out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size();) {
        char32_t ch = 0;
        const std::size_t n = static_cast<unsigned char>(v[i]) == 0xEE ? DecodeUtf8(v, i, ch) : 0;
        if (n == 0 || ch < kEscape || ch > kEscapeLast) {
            out += v[i];
            ++i;
            continue;
        }
        if (ch != kEscape) {
            out += static_cast<char>(ch - kEscape);
            i += n;
            continue;
        }
        // U+E000: the next character of the block stands for itself.
        char32_t next = 0;
        const std::size_t m = i + n < v.size() ? DecodeUtf8(v, i + n, next) : 0;
        if (m != 0 && next >= kEscape && next <= kEscapeLast) {
            out.append(v.substr(i + n, m));
            i += n + m;
        } else {
            out.append(v.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace qxdom
