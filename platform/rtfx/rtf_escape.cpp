/*
 * Turns text into RTF source and converts between UTF-8, code page 1252 and code points.
 * AppendEscaped walks the input, escapes RTF's own characters, turns tabs and breaks into control
 * words, and passes the rest through DecodeUtf8 and AppendCodePoint, unless the style keeps it as
 * it is. AppendCodePoint prefers a code page byte and falls back to a Unicode escape. Malformed
 * UTF-8 does not stop the work: each bad byte is taken as a code page byte. No state is kept
 * between calls except the flag a caller passes in.
 */
#include "platform/rtfx/rtf_escape.h"

#include <array>

namespace rtfx {
namespace {

// Code points of the bytes 0x80..0x9F of code page 1252 (0 where undefined).
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

void AppendHexByte(std::string& out, std::uint8_t b) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

// Returns the sequence length, or 0 if it is malformed or cut off, in which case cp may hold a
// partial value. The index must lie inside s. Bytes E2 82 AC give 0x2, then 0x82, then 0x20AC,
// with length 3.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 AF decodes to 0x2F, below 0x800. Surrogates are
    // not characters in UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Code points 0x80 to 0x9F yield nothing, since the code page uses those bytes for other
// characters; 0x20AC is table entry 0 and yields 0x80.
std::optional<std::uint8_t> ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<std::uint8_t>(cp);
    for (std::size_t k = 0; k < kCp1252High.size(); ++k) {
        if (kCp1252High[k] != 0 && kCp1252High[k] == cp) return static_cast<std::uint8_t>(0x80 + k);
    }
    return std::nullopt;
}

char32_t FromCp1252(std::uint8_t byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char16_t cp = kCp1252High[byte - 0x80];
    return cp != 0 ? cp : U'\uFFFD';
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ASCII goes out unescaped, so a caller must handle backslash and braces itself.
void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    if (auto b = ToCp1252(cp)) {
        AppendHexByte(out, *b);
        return;
    }
    auto appendUnit = [&out](char32_t unit) {
        // RTF takes the number as signed 16-bit, so units above 0x7FFF turn negative. U+1F600
        // splits into D83D and DE00, written as -10179 and -8704; the question mark is the
        // fallback for readers without Unicode.
        const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
        out += "\\u";
        out += std::to_string(n);
        out += '?';
    };
    if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        appendUnit(0xD800 + (v >> 10));
        appendUnit(0xDC00 + (v & 0x3FF));
    } else {
        appendUnit(cp);
    }
}

// With wordOpen, the space that ends a control word is held back until plain text follows, and the
// flag carries that across calls; without it, the space is written at once.
void AppendEscaped(std::string& out, std::string_view s, EscapeStyle style, bool* wordOpen) {
    bool open = wordOpen != nullptr && *wordOpen;
    const auto word = [&](std::string_view w) {
        out += w;
        if (wordOpen != nullptr)
            open = true;
        else
            out += ' ';
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        const auto uc = static_cast<unsigned char>(c);
        if (uc < 0x80) {
            ++i;
            switch (c) {
                case '\\':
                case '{':
                case '}':
                    out += '\\';
                    out += c;
                    open = false;
                    continue;
                case '\t':
                    word("\\tab");
                    continue;
                case '\n':
                case '\v':
                    word("\\line");
                    continue;
                case '\f':
                    word("\\page");
                    continue;
                default:
                    break;
            }
            if (uc < 0x20) continue;  // CR and the other control characters carry nothing
            // Without the space, a tab followed by "b" would read as the control word "tabb".
            if (open) out += ' ';
            open = false;
            out += c;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = style.bytes == TextBytes::Utf8 ? DecodeUtf8(s, i, cp) : 0;
        if (style.keepBeyondAscii) {
            // Raw bytes need the delimiter too; the escapes below begin with a backslash, which
            // ends the word by itself.
            if (open) out += ' ';
            out.append(s.substr(i, len == 0 ? 1 : len));
        } else if (len == 0) {
            AppendHexByte(out, uc);  // a code-page byte
        } else {
            AppendCodePoint(out, cp);
        }
        open = false;
        i += len == 0 ? 1 : len;
    }
    if (wordOpen != nullptr) *wordOpen = open;
}

// Bytes beyond ASCII stay as they are, and control words come with their closing space, so other
// text can follow the result directly.
std::string Escape(std::string_view userText) {
    std::string out;
    out.reserve(userText.size() + 8);
    AppendEscaped(out, userText, {TextBytes::Utf8, true});
    return out;
}

}  // namespace rtfx
