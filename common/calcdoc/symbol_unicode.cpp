/*
 * Rewrites an RTF text so that characters set in a Symbol font become Unicode characters. The text
 * is parsed once to learn which font numbers mean Symbol; if that fails or finds none, the input
 * goes back as it came. A second pass with the lexer then copies the tokens to the output, while a
 * stack with one entry per open group tells whether the current text is in Symbol and whether the
 * group must stay as written.
 */
#include "common/calcdoc/symbol_unicode.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "platform/rtfx/rtf_escape.h"
#include "platform/rtfx/rtf_lexer.h"
#include "platform/rtfx/rtf_piece.h"
#include "platform/rtfx/rtf_text.h"

namespace {

// Trims and lowers the name before an exact comparison: " Symbol;" matches, "Symbol Std" does not.
bool IsSymbolFontName(std::string name) {
    while (!name.empty() && (name.back() == ';' || name.back() == ' ')) name.pop_back();
    name.erase(0, std::min(name.find_first_not_of(' '), name.size()));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "symbol";
}

// Groups whose content is no text of the document: copied as they are.
bool IsTableOrDestination(std::string_view word) {
    return word == "*" || word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
           word == "pict" || word == "listtable" || word == "listoverridetable" || word == "object";
}

}  // namespace

std::string SymbolTextAsUnicode(std::string_view rtf) {
    std::string why;
    const auto piece = rtfx::ParseRtfPiece(rtf, why);
    if (!piece) return std::string(rtf);
    std::set<long> symbolFonts;
    for (const rtfx::RtfFontEntry& f : piece->fonts)
        if (IsSymbolFontName(f.name)) symbolFonts.insert(f.number);
    if (symbolFonts.empty()) return std::string(rtf);
    // With Symbol as the default font, text is translated even before a font switch appears.
    const bool defaultIsSymbol = piece->defaultFont && symbolFonts.count(*piece->defaultFont) != 0;

    struct Group {
        bool symbol = false;
        bool verbatim = false;
    };
    // The bottom entry stands for text outside the groups. It is never popped, so groups.back()
    // stays valid even with surplus closing braces.
    std::vector<Group> groups{{defaultIsSymbol, false}};
    std::string out;
    out.reserve(rtf.size());
    bool bare = false;  // the output ends in a control word without its delimiter
    bool groupStart = false;
    rtfx::RtfLexer lex(rtf);
    rtfx::Token t;
    const auto copy = [&] {
        out.append(rtf.substr(t.begin, t.end - t.begin));
        bare = t.kind == rtfx::TokenKind::Word && !t.hasSpace;
    };
    const auto character = [&](unsigned char byte) {
        const char32_t cp = rtfx::SymbolToUnicode(byte);
        if (cp < 0x80) {
            // Dropping a font switch can bring a control word and a character together: in "\b\f3
            // 1" the "1" would otherwise join "\b" and read as its parameter.
            if (bare) out += ' ';
            out += static_cast<char>(cp);
        } else {
            rtfx::AppendCodePoint(out, cp);
        }
        bare = false;
    };
    while (lex.next(t)) {
        const bool start = groupStart;
        groupStart = false;
        Group& g = groups.back();
        switch (t.kind) {
            case rtfx::TokenKind::GroupOpen:
                // The inner group inherits both flags, and popping restores the outer ones. The
                // push may move the vector's storage, so g must not be used after it.
                groups.push_back(g);
                groupStart = true;
                copy();
                continue;
            case rtfx::TokenKind::GroupClose:
                if (groups.size() > 1) groups.pop_back();
                copy();
                continue;
            default:
                break;
        }
        // Only the first token after the opening brace can mark a destination. Nested groups
        // inherit the mark, which keeps the "\f3" of a font table entry from being dropped below.
        if (start && (t.kind == rtfx::TokenKind::Word || t.kind == rtfx::TokenKind::Symbol) &&
            IsTableOrDestination(t.word))
            g.verbatim = true;
        if (g.verbatim) {
            copy();
            continue;
        }
        if (t.kind == rtfx::TokenKind::Word) {
            if (t.word == "f" && t.hasParam) {
                g.symbol = symbolFonts.count(t.param) != 0;
                if (g.symbol) continue;  // the characters say it now
            } else if (t.word == "plain") {
                g.symbol = defaultIsSymbol;
            }
            copy();
            continue;
        }
        if (g.symbol && t.kind == rtfx::TokenKind::Text) {
            for (const char c : rtf.substr(t.begin, t.end - t.begin)) {
                // Line breaks in RTF source are not characters of the text, so they are not
                // translated.
                if (c == '\r' || c == '\n') {
                    out += c;
                    continue;
                }
                character(static_cast<unsigned char>(c));
            }
            continue;
        }
        // A full hex escape has four characters, the digits starting at offset 2: "\'61" gives 97,
        // the "a" that stands for alpha.
        if (g.symbol && t.kind == rtfx::TokenKind::Hex && t.end - t.begin == 4) {
            const std::string hex(rtf.substr(t.begin + 2, 2));
            character(static_cast<unsigned char>(std::stoi(hex, nullptr, 16)));
            continue;
        }
        copy();
    }
    return out;
}
