#pragma once
// Tokens of RTF source: group braces, control words (with their parameter and
// the delimiting space), control symbols, "\'xx" escapes, binary data and runs
// of plain text. Positions refer to the source, so a token's text can be
// copied as written.

#include <cstddef>
#include <string_view>

namespace rtfx {

enum class TokenKind { GroupOpen, GroupClose, Word, Symbol, Hex, Binary, Text };

struct Token {
    TokenKind kind = TokenKind::Text;
    std::size_t begin = 0;  // source range of the whole token
    std::size_t end = 0;
    std::string_view word;  // Word: the letters; Symbol: the character after the backslash
    bool hasParam = false;
    long param = 0;
    bool hasSpace = false;  // Word: ended by a space that belongs to the word
};

class RtfLexer {
public:
    explicit RtfLexer(std::string_view source, std::size_t start = 0) : s_(source), pos_(start) {}

    // The next token; false at the end of the source.
    bool next(Token& t);
    std::size_t position() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    std::string_view source() const { return s_; }
    std::string_view text(const Token& t) const { return s_.substr(t.begin, t.end - t.begin); }

private:
    std::string_view s_;
    std::size_t pos_;
};

// Position just after the "}" that closes the group opened at `open` (the
// source's end when it is never closed).
std::size_t GroupEnd(std::string_view source, std::size_t open);

}  // namespace rtfx
