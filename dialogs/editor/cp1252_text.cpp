/*
 * Converts text between UTF-8 and single code-page-1252 bytes, decoding the UTF-8 by hand and
 * taking the character mappings from rtfx.
 */
#include "dialogs/editor/cp1252_text.h"

#include <cstdint>
#include <optional>

#include "platform/rtfx/rtf_text.h"

namespace wemo {

std::string Utf8ToCp1252(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        int extra = 0;
        if (c >= 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        }
        ++i;
        // Each following byte adds six bits: for C3 A4, cp starts as 0x03 and becomes (0x03 << 6)
        // | 0x24 = 0xE4, the letter ä. The size check ends a sequence cut off by the end of the
        // string, so i never runs past it.
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        const std::optional<std::uint8_t> byte = rtfx::ToCp1252(cp);
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

std::string SymbolToUtf8(unsigned char byte) {
    std::string out;
    rtfx::AppendUtf8(out, rtfx::SymbolToUnicode(byte));
    return out;
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    for (const char ch : bytes) {
        // Goes through unsigned char, since a plain char may be signed and would turn bytes from
        // 0x80 up into negative values.
        const auto c = static_cast<unsigned char>(ch);
        // A byte the code page leaves undefined keeps its own value.
        const char32_t cp = rtfx::FromCp1252(c);
        rtfx::AppendUtf8(out, cp == U'\uFFFD' ? char32_t{c} : cp);
    }
    return out;
}

}  // namespace wemo
