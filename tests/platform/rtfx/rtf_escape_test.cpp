// The spelling of literal text in RTF: characters that are RTF syntax, breaks
// and control characters, code page 1252 and Unicode (signed 16-bit units,
// surrogate pairs above U+FFFF), code-page bytes, and where control words get
// their delimiting blank.

#include "platform/rtfx/rtf_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rtfx::AppendEscaped;
using rtfx::EscapeStyle;
using rtfx::TextBytes;

std::string Spelled(std::string_view text, EscapeStyle style = {}) {
    std::string out;
    AppendEscaped(out, text, style);
    return out;
}

TEST(RtfEscape, EveryKindOfCharacterIsSpelledByItsRule) {
    struct Fall {
        const char* text;  // UTF-8
        const char* rtf;
    };
    const Fall faelle[] = {
        // RTF syntax stays text: a control word typed by the user is no control word.
        {"Pos {7} \\b C:\\Temp", "Pos \\{7\\} \\\\b C:\\\\Temp"},
        // Breaks: LF and VT a line break, CR LF one break, FF a page break, tab a tab stop.
        {"a\nb", "a\\line b"},
        {"a\r\nb", "a\\line b"},
        {"a\vb", "a\\line b"},
        {"a\fb", "a\\page b"},
        {"a\tb", "a\\tab b"},
        {"\t\t", "\\tab \\tab "},
        // Other control characters have no spelling and are left out.
        {"a\x01\x1b"
         "b",
         "ab"},
        // German letters and the signs of code page 1252: one \'xx each, lower-case hex.
        {"Größe äöü ÄÖÜ ß", "Gr\\'f6\\'dfe \\'e4\\'f6\\'fc \\'c4\\'d6\\'dc \\'df"},
        {"m² m³ Ø 12 € – “x”", "m\\'b2 m\\'b3 \\'d8 12 \\'80 \\'96 \\'93x\\'94"},
        // Outside the code page: \uN? with N the signed 16-bit unit.
        {"≤", "\\u8804?"},
        {"φ σ", "\\u966? \\u963?"},
        {"\u7fff\u8000", "\\u32767?\\u-32768?"},
        {"\ufffd", "\\u-3?"},
        // Above U+FFFF: the surrogate pair D835 DF0B of U+1D70B, each unit signed.
        {"\U0001D70B", "\\u-10187?\\u-8437?"},
        {"\U0010FFFF", "\\u-9217?\\u-8193?"},
        // A byte that is not UTF-8 is a code-page byte: legacy "ä" and a cut sequence.
        {"\xe4 \xc3", "\\'e4 \\'c3"},
        {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Spelled(f.text), f.rtf) << f.text;
}

// Code-page text is never decoded as UTF-8: the two bytes of a UTF-8 "ä" are two
// characters of the code page there.
TEST(RtfEscape, CodePageBytesAreEachOneCharacter) {
    EXPECT_EQ(Spelled("\xe4\xc3\xa4\x80\x81", {TextBytes::Cp1252}), "\\'e4\\'c3\\'a4\\'80\\'81");
    EXPECT_EQ(Spelled("{\t}\n", {TextBytes::Cp1252}), "\\{\\tab \\}\\line ");
}

// Text for the report writer keeps what lies beyond ASCII for the writer to
// spell; the rest follows the same rules.
TEST(RtfEscape, TextForTheWriterLeavesBeyondAsciiToTheWriter) {
    EXPECT_EQ(rtfx::Escape("Pos {7} ≤ \\b\r\nÄ\x01"), "Pos \\{7\\} ≤ \\\\b\\line Ä");
    EXPECT_EQ(rtfx::Escape("\xe4"), "\xe4");
}

// A writer that tracks its open control word gets a blank only where plain text
// follows one, and learns whether its output ends in one.
TEST(RtfEscape, TheDelimitingBlankOnlyWherePlainTextFollows) {
    struct Fall {
        const char* text;
        bool offen;  // the output ended in an open control word before
        const char* rtf;
        bool offenDanach;
    };
    const Fall faelle[] = {
        {"\t\t", false, "\\tab\\tab", true},
        {"\tx", false, "\\tab x", false},
        {"\t ", false, "\\tab  ", false},  // the delimiter, then the blank of the text
        {"\t{", false, "\\tab\\{", false},
        {"\t\xe4", false, "\\tab\\'e4", false},
        {"x", true, " x", false},
        {"\\", true, "\\\\", false},
        {"", true, "", true},
    };
    for (const Fall& f : faelle) {
        std::string out;
        bool offen = f.offen;
        AppendEscaped(out, f.text, {TextBytes::Cp1252}, &offen);
        EXPECT_EQ(out, f.rtf) << f.text;
        EXPECT_EQ(offen, f.offenDanach) << f.text;
    }
}

}  // namespace
