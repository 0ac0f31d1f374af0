// Symbol-font text of the calculation document spelled as the characters it shows, for the printout.
#include "common/calcdoc/symbol_unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kKopf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f2\\ftech\\fcharset2 Symbol;}}"
    "{\\colortbl ;\\red7\\green14\\blue255;}\r\n";

TEST(SymbolTextAsUnicode, RunsOfTheSymbolFontBecomeTheirCharacters) {
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    // a alpha U+03B1 (945), G Gamma U+0393 (915), p pi U+03C0 (960), 0xB3 "greater or equal" U+2265 (8805),
    // 0xC6 the diameter sign U+2205 (8709); digits and blanks stay themselves.
    const Fall faelle[] = {
        {"\\f0 Winkel \\f2 aG\\f0  Ende\\par", "\\f0 Winkel \\u945?\\u915?\\f0  Ende\\par"},
        {"x {\\f2 p}r\\par", "x {\\u960?}r\\par"},
        {"\\f2\\'b3\\'c6\\f0\\par", "\\u8805?\\u8709?\\f0\\par"},
        // A digit after a control word that lost its delimiter gets a blank, not the word's parameter.
        {"\\fs24\\f2 1\\f0\\par", "\\fs24 1\\f0\\par"},
        {"\\f2 a\\plain b\\par", "\\u945?\\plain b\\par"},
        {"\\cf1 s = 2\\cf0\\par", "\\cf1 s = 2\\cf0\\par"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(SymbolTextAsUnicode(kKopf + f.text + "}"), kKopf + f.erwartet + "}");
    }
}

TEST(SymbolTextAsUnicode, WithoutASymbolFontOrAsNoDocumentTheTextStays) {
    const std::string ohne = "{\\rtf1{\\fonttbl{\\f2 Arial;}}\\f2 aG\\par}";
    EXPECT_EQ(SymbolTextAsUnicode(ohne), ohne);
    EXPECT_EQ(SymbolTextAsUnicode("kein RTF"), "kein RTF");
}

}  // namespace
