#pragma once
// One message of the expression engine: a code and a German text.
//
// The variable table keeps a list of these for its users to show. The texts
// are stored as they are and never translated. Codes:
//   1    a variable was overwritten with another value
//   2    unexpected end of the expression
//   4    bad numeric literal, or an evaluation aborted without a message of the
//        parser (the built-in functions abort that way, e.g. "Fehler in sqrt")
//   8    character not allowed
//   16   function not implemented
//   32   name not defined (evaluation goes on with 0)
//   64   division by zero
//   128  unexpected token
//   256  unexpected text after the expression
//   512  expected character missing

#include <string>

struct CFormulaError {
    int code = 0;
    std::string text;

    bool operator==(const CFormulaError&) const = default;
};

namespace formula_code {
inline constexpr int kOverwritten = 1;
inline constexpr int kUnexpectedEnd = 2;
inline constexpr int kBadNumber = 4;  // also: aborted without a parser message
inline constexpr int kBadCharacter = 8;
inline constexpr int kNotImplemented = 16;
inline constexpr int kNotDefined = 32;
inline constexpr int kDivisionByZero = 64;
inline constexpr int kUnexpectedToken = 128;
inline constexpr int kTrailingText = 256;
inline constexpr int kExpected = 512;
}  // namespace formula_code
