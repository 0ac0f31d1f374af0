/*
 * Cuts RTF source into tokens that lie end to end, so copying each token's text in turn gives back
 * the source byte for byte. A next() call classifies the byte at the current position, takes the
 * longest token there and moves past it, keeping no memory of groups. GroupEnd runs its own lexer
 * and counts braces on top.
 */
#include "platform/rtfx/rtf_lexer.h"

namespace rtfx {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool RtfLexer::next(Token& t) {
    const std::size_t n = s_.size();
    if (pos_ >= n) return false;
    t = Token{};
    t.begin = pos_;
    const char c = s_[pos_];
    if (c == '{' || c == '}') {
        t.kind = c == '{' ? TokenKind::GroupOpen : TokenKind::GroupClose;
        t.end = ++pos_;
        return true;
    }
    if (c != '\\') {
        std::size_t j = pos_;
        while (j < n && s_[j] != '\\' && s_[j] != '{' && s_[j] != '}') ++j;
        t.kind = TokenKind::Text;
        t.end = pos_ = j;
        return true;
    }
    if (pos_ + 1 >= n) {
        t.kind = TokenKind::Text;  // a lone backslash at the very end
        t.end = pos_ = n;
        return true;
    }
    const char d = s_[pos_ + 1];
    if (IsAlpha(d)) {
        std::size_t j = pos_ + 1;
        while (j < n && IsAlpha(s_[j])) ++j;
        t.kind = TokenKind::Word;
        t.word = s_.substr(pos_ + 1, j - pos_ - 1);
        // A minus belongs to the word only when a digit follows: \li-720 has the parameter -720.
        if (j < n && (IsDigit(s_[j]) || (s_[j] == '-' && j + 1 < n && IsDigit(s_[j + 1])))) {
            const bool neg = s_[j] == '-';
            if (neg) ++j;
            long v = 0;
            while (j < n && IsDigit(s_[j])) {
                // Once the value reaches 1000000000 further digits are consumed but not added:
                // 12345678901 gives 1234567890.
                if (v < 1000000000L) v = v * 10 + (s_[j] - '0');
                ++j;
            }
            t.hasParam = true;
            t.param = neg ? -v : v;
        }
        if (j < n && s_[j] == ' ') {
            t.hasSpace = true;
            ++j;
        }
        // The data bytes are part of the token, so a brace or backslash among them is never read
        // as RTF.
        if (t.word == "bin" && t.hasParam && t.param > 0) {
            t.kind = TokenKind::Binary;
            const std::size_t len = static_cast<std::size_t>(t.param);
            j = len > n - j ? n : j + len;
        }
        t.end = pos_ = j;
        return true;
    }
    if (d == '\'' && pos_ + 3 < n && IsHex(s_[pos_ + 2]) && IsHex(s_[pos_ + 3])) {
        t.kind = TokenKind::Hex;
        t.end = pos_ = pos_ + 4;
        return true;
    }
    t.kind = TokenKind::Symbol;
    t.word = s_.substr(pos_ + 1, 1);
    t.end = pos_ = pos_ + 2;
    return true;
}

// `open` must be the position of a "{". Escaped braces arrive as symbols and do not count:
// "{a\}b}" from 0 gives 6.
std::size_t GroupEnd(std::string_view source, std::size_t open) {
    RtfLexer lex(source, open);
    Token t;
    long depth = 0;
    while (lex.next(t)) {
        if (t.kind == TokenKind::GroupOpen) ++depth;
        if (t.kind == TokenKind::GroupClose && --depth == 0) return t.end;
    }
    return source.size();
}

}  // namespace rtfx
