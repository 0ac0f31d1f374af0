#pragma once
// Literal text in RTF: the one set of rules by which text that must read as
// itself (the user's input, the words of a rich-text document) is spelled in
// RTF, whoever writes it.
//
//   "\" "{" "}"                          "\\" "\{" "\}"
//   tab                                  "\tab"
//   line feed, vertical tab              "\line" (a carriage return is dropped, so CR LF is one break)
//   form feed                            "\page"
//   other control characters             nothing: RTF has no spelling for them
//   printable ASCII                      itself
//   beyond ASCII, in code page 1252      "\'xx", the byte of the code page every document declares
//                                        (\ansicpg1252), hex digits in lower case
//   beyond ASCII, any other character    "\uN?": N the UTF-16 unit as a signed 16-bit number (so
//                                        U+8000 and above are negative), a surrogate pair above U+FFFF,
//                                        each unit followed by "?", the one character (\uc1) a
//                                        reader without Unicode shows instead
//
// Text is UTF-8; a byte that is not valid UTF-8 is taken as a code-page-1252
// byte, so legacy 8-bit text keeps its letters. Text whose bytes are code page
// 1252 (the rich-text model) has each byte beyond ASCII written as "\'xx".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rtfx {

enum class TextBytes {
    Utf8,    // UTF-8, a stray byte taken as code page 1252
    Cp1252,  // one byte one character of code page 1252
};

struct EscapeStyle {
    TextBytes bytes = TextBytes::Utf8;
    // Characters beyond ASCII are left as they are: for texts handed to rtfx::Writer,
    // which spells them by the rules above when the document leaves.
    bool keepBeyondAscii = false;
};

// Appends `text` spelled by the rules above. Without `wordOpen`, every control
// word ends with its delimiting blank, so the result can be joined with any
// RTF. With it, the caller tracks whether its output ends in a control word
// still without its delimiter: a blank is written only where plain text follows
// one, and `wordOpen` says afterwards whether `out` ends in one.
void AppendEscaped(std::string& out, std::string_view text, EscapeStyle style = {}, bool* wordOpen = nullptr);

// User text made safe to embed in the texts handed to rtfx::Writer (which may
// hold RTF control words of the program's own): braces and backslashes stay
// characters, a line feed is a line break. Characters beyond ASCII stay UTF-8.
std::string Escape(std::string_view userText);

// Appends one code point beyond ASCII spelled by the rules above (ASCII is
// appended as it is, not escaped).
void AppendCodePoint(std::string& out, char32_t cp);

// Code-page-1252 byte of a code point, if it has one (ASCII included).
std::optional<std::uint8_t> ToCp1252(char32_t cp);

// Code point of a code-page-1252 byte; U+FFFD for the five bytes the code page leaves undefined.
char32_t FromCp1252(std::uint8_t byte);

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// Decodes one UTF-8 sequence at `s[i]`; returns its length, or 0 when the bytes
// there are not valid UTF-8 (overlong forms and surrogates included).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp);

// Appends "\'xx" for the byte.
void AppendHexByte(std::string& out, std::uint8_t byte);

}  // namespace rtfx
