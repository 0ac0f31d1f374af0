/*
 * Turns text that mixes UTF-8 with RTF control words into RTF source, and checks the braces of
 * such source. AppendRtfText is one forward scan that copies control words, encodes what is not
 * ASCII, and carries three pieces of state: the Greek setting, a stack of that setting for the
 * open groups, and whether the output ends in a control word still lacking its delimiter.
 * SymbolToUnicode serves its Greek runs from the two tables. AppendSevenBit shares its encoding of
 * non-ASCII characters but pays no heed to groups or fonts. IsBalancedRtf only reads and changes
 * nothing.
 */
#include "platform/rtfx/rtf_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rtfx {
namespace {

// Symbol font, bytes 0x20..0x7F (the printable ASCII range).
constexpr std::array<char16_t, 96> kSymbolLow = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x007F};

// Symbol font, bytes 0xA0..0xFF (0 where the font has no character).
constexpr std::array<char16_t, 96> kSymbolHigh = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118,
    0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0,      0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0};

bool IsAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for anything but a hex digit, which lets the caller tell a broken escape from the
// digit 0.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the non-ASCII character at s[i] and returns how many bytes it took.
std::size_t AppendNonAscii(std::string& out, std::string_view s, std::size_t i) {
    char32_t cp = 0;
    // A length of 0 is taken to mean that no UTF-8 character starts here. Passing on that single
    // byte keeps the scan moving, since the callers add the returned count to their index.
    const std::size_t len = DecodeUtf8(s, i, cp);
    if (len == 0) {
        AppendHexByte(out, static_cast<std::uint8_t>(s[i]));  // legacy 8-bit byte
        return 1;
    }
    AppendCodePoint(out, cp);
    return len;
}

}  // namespace

// Bytes outside both tables (below 0x20, and 0x80 to 0x9F) come back unchanged, and so do those
// with a zero entry, 0xF0 and 0xFF. Example: 't' is 0x74, so kSymbolLow[0x54] gives 0x03C4, the
// tau.
char32_t SymbolToUnicode(std::uint8_t byte) {
    char32_t cp = byte;
    if (byte >= 0x20 && byte < 0x80) {
        cp = kSymbolLow[byte - 0x20];
    } else if (byte >= 0xA0) {
        cp = kSymbolHigh[byte - 0xA0];
        if (cp == 0) cp = byte;
    }
    return cp;
}

ConvertResult AppendRtfText(std::string& out, std::string_view s, bool greekFont) {
    ConvertResult result;
    // A font switch inside a group ends with the group. In "{\f2 a}b" the a becomes an alpha, and
    // the closing brace brings back the outer state, so the b stays a Latin letter.
    std::vector<bool> groups;  // greek state of the enclosing groups
    bool greek = false;
    bool bareWord = false;  // the output ends in a control word without its delimiter
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == '\\') {
            if (i + 1 >= n) {
                out += "\\\\";  // a lone backslash at the end stands for itself
                ++i;
                bareWord = false;
                continue;
            }
            const char d = s[i + 1];
            if (IsAsciiAlpha(d)) {
                std::size_t j = i + 1;
                while (j < n && IsAsciiAlpha(s[j])) ++j;
                const std::string_view word = s.substr(i + 1, j - i - 1);
                std::size_t k = j;
                bool hasParam = false;
                long param = 0;
                // A minus sign belongs to the control word only when a digit follows; in "\b-x" it
                // is text.
                if (k < n && (IsDigit(s[k]) || (s[k] == '-' && k + 1 < n && IsDigit(s[k + 1])))) {
                    const bool neg = s[k] == '-';
                    if (neg) ++k;
                    while (k < n && IsDigit(s[k])) {
                        // Digits stop counting once param reaches 100000000, so it stays at or
                        // below 999999999 and fits a 32-bit long. The remaining digits are still
                        // stepped over, and the control word is copied from the source as written.
                        if (param < 100000000) param = param * 10 + (s[k] - '0');
                        ++k;
                    }
                    if (neg) param = -param;
                    hasParam = true;
                }
                const bool hasSpace = k < n && s[k] == ' ';
                const std::size_t end = hasSpace ? k + 1 : k;
                // What follows \binN is data, in which braces and backslashes mean nothing, so it
                // is copied in one go. N is cut to what the text still holds.
                if (word == "bin" && hasParam && param > 0) {
                    const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(param), n - end);
                    out.append(s.substr(i, end - i + len));
                    i = end + len;
                    bareWord = false;
                    continue;
                }
                if (greekFont && word == "f" && hasParam) {
                    greek = param == kGreekFontNumber;
                    if (greek) {  // the font switch is spelled out in the characters instead
                        // bareWord keeps its value here: in "\b\f2 t" the output still ends in
                        // "\b", and the tau that follows needs a space before it.
                        i = end;
                        continue;
                    }
                } else if (word == "plain") {
                    // \plain resets the character formatting, the font included, so a Greek run
                    // ends here too.
                    greek = false;
                }
                out.append(s.substr(i, end - i));
                bareWord = !hasSpace;
                i = end;
                continue;
            }
            if (d == '\'') {
                const int hi = i + 2 < n ? HexValue(s[i + 2]) : -1;
                const int lo = i + 3 < n ? HexValue(s[i + 3]) : -1;
                if (hi >= 0 && lo >= 0) {
                    const auto byte = static_cast<std::uint8_t>(hi * 16 + lo);
                    if (greek) {
                        // The source escape began with a backslash, which ended the pending
                        // control word by itself. The character put in its place may not begin
                        // with one, so the delimiter is added first.
                        if (bareWord) out += ' ';
                        AppendCodePoint(out, SymbolToUnicode(byte));
                    } else {
                        out.append(s.substr(i, 4));
                    }
                    i += 4;
                } else {
                    out += "\\\\'";  // not a hex escape: keep the characters
                    i += 2;
                }
                bareWord = false;
                continue;
            }
            if (static_cast<unsigned char>(d) >= 0x80) {
                // Only the backslash is consumed; the next round encodes the non-ASCII character
                // behind it as text.
                out += "\\\\";
                ++i;
                bareWord = false;
                continue;
            }
            out.append(s.substr(i, 2));  // control symbol: \\ \{ \} \~ \- \_ \* ...
            i += 2;
            bareWord = false;
            continue;
        }
        if (c == '{') {
            groups.push_back(greek);
            out += '{';
            bareWord = false;
            ++i;
            continue;
        }
        if (c == '}') {
            if (groups.empty()) {
                result.balanced = false;
                out += "\\}";  // would close a group of the document: keep it as a character
            } else {
                greek = groups.back();
                groups.pop_back();
                out += '}';
            }
            bareWord = false;
            ++i;
            continue;
        }
        if (c == '\t') {
            out += "\\tab ";
            bareWord = false;
            ++i;
            continue;
        }
        const auto uc = static_cast<unsigned char>(c);
        if (uc < 0x80) {
            if (uc < 0x20 && c != '\r' && c != '\n') {  // other control characters carry nothing
                ++i;
                continue;
            }
            // Without the space, text could run into the control word: "\b\f2 1" with its font
            // switch dropped would read "\b1". A line end closes the word by itself.
            if (bareWord && c != '\r' && c != '\n') out += ' ';
            if (greek && uc >= 0x20) {
                AppendCodePoint(out, SymbolToUnicode(uc));
            } else {
                out += c;
            }
            bareWord = false;
            ++i;
            continue;
        }
        if (bareWord) out += ' ';
        char32_t cp = 0;
        // Only the Greek state needs the code point. Greek letters already given as UTF-8, such as
        // 0x03B1, lie outside the range tested below and are encoded as themselves.
        const std::size_t len = greek ? DecodeUtf8(s, i, cp) : 0;
        if (len > 0 && cp >= 0xA0 && cp <= 0xFF) {
            // Texts of the symbol font were written as code-page bytes: "Þ" (0xDE) there is the
            // double arrow, and must not print as the Latin letter.
            AppendCodePoint(out, SymbolToUnicode(static_cast<std::uint8_t>(cp)));
            i += len;
        } else {
            i += AppendNonAscii(out, s, i);
        }
        bareWord = false;
    }
    if (!groups.empty()) {
        // Closes the groups the text left open, so that "{\b x" gets its one missing brace and
        // what the document writes next does not land inside that group. The caller still learns
        // of it through balanced.
        result.balanced = false;
        out.append(groups.size(), '}');
    }
    return result;
}

void AppendSevenBit(std::string& out, std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            out += s[i++];
        } else {
            i += AppendNonAscii(out, s, i);
        }
    }
}

bool IsBalancedRtf(std::string_view s) {
    long depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            // i + 1 is at most s.size(), a position that compare accepts, so a backslash at the
            // very end is handled as well.
            if (s.compare(i + 1, 3, "bin") == 0 && i + 4 < s.size() && IsDigit(s[i + 4])) {
                // The length saturates at the text's size: a count that would wrap, or
                // binary data the text does not hold, makes the piece unusable.
                std::size_t k = i + 4;
                std::size_t len = 0;
                while (k < s.size() && IsDigit(s[k])) {
                    const auto digit = static_cast<std::size_t>(s[k++] - '0');
                    len = len > (s.size() - digit) / 10 ? s.size() + 1 : len * 10 + digit;
                }
                if (k < s.size() && s[k] == ' ') ++k;
                if (len > s.size() - k) return false;
                // The loop's own ++i then lands on the first byte after the data. For "\bin3 }}}x"
                // k is 6 and len is 3, so i becomes 8 and the scan goes on with the x at index 9.
                i = k + len - 1;
                continue;
            }
            ++i;  // the escaped character cannot open or close a group
            continue;
        }
        if (c == '{') ++depth;
        // Fails at the first brace that closes too much: "}{" has equal counts, yet it would close
        // a group of the surrounding document.
        if (c == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

}  // namespace rtfx
