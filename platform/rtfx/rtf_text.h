#pragma once
// Conversion of the texts handed to the RTF writer into the 8-bit RTF that
// leaves the process.
//
// Texts are UTF-8. Callers may embed RTF control words ("\b ", "\sub ",
// "{\f2 t}"), so ASCII passes as RTF source; everything else is encoded here,
// at the boundary, by the rules of rtf_escape.h ("\'xx" for code page 1252,
// "\uN?" for any other character, a stray byte as a code-page-1252 byte).
//
// Font 2 of our documents is the Greek symbol font: callers write Greek letters
// and mathematical signs as Latin letters in that font ("{\f2 t}" is a tau).
// Where `greekFont` is set, the writer turns such runs into the Unicode
// characters they stand for (Symbol encoding) and drops the font switch, so the
// text reads the same in every viewer and in extracted text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rtfx/rtf_escape.h"

namespace rtfx {

// The font number that callers use for the Greek symbol font.
inline constexpr int kGreekFontNumber = 2;

struct ConvertResult {
    bool balanced = true;  // braces balanced and never closing a group the text did not open
};

// Appends `text` (UTF-8, may hold RTF control words) to `out`. A tab becomes
// "\tab ". With `greekFont`, runs in font 2 are spelled in Unicode (above).
ConvertResult AppendRtfText(std::string& out, std::string_view text, bool greekFont);

// True when every "{" of `rtf` is closed and no "}" closes a group opened
// outside it (escaped braces and "\binN" data are skipped).
bool IsBalancedRtf(std::string_view rtf);

// Appends RTF source as it is, except that bytes beyond ASCII (which RTF does
// not allow raw) are encoded like text: UTF-8 as characters, other bytes as
// code-page-1252 bytes.
void AppendSevenBit(std::string& out, std::string_view rtf);

// Unicode character that a byte of the Symbol font stands for.
char32_t SymbolToUnicode(std::uint8_t byte);

}  // namespace rtfx
