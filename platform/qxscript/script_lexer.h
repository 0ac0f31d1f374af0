#pragma once
// Cuts script text into tokens. A line break and ":" both end a statement
// (token End of statement); "'" and "Rem" start comments; " _" at a line's
// end continues it. Strings double their quotes ("a""b").

#include <string>
#include <vector>

namespace qxscript {

struct Token {
    enum class Kind { Number, Text, Ident, Op, EndOfStatement, EndOfText };
    Kind kind = Kind::EndOfText;
    std::string text;  // identifier as written, operator, or string contents
    double num = 0.0;
    int line = 1;
    int col = 1;
};

// Throws ScriptError on an unclosed string or an unknown character.
std::vector<Token> Tokenize(const std::string& source);

// Lower-cases ASCII letters (identifiers are case-insensitive).
std::string Lower(std::string s);

}  // namespace qxscript
