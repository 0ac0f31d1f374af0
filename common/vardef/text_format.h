#pragma once
// printf-style filling of message texts without printf.
//
// Message formats pass the translation catalogue before they are filled, so a
// format is outside input: it is never handed to printf. FormatText walks the
// format and fills the conversions %s, %d, %ld, %i, %f, %lf (with optional
// width and precision, "%6.2lf"), %g, %lg and %% from the arguments in order,
// in the C locale. A conversion without an argument left gives an empty text;
// a number filled into %s gives its "%lg" form, a text filled into a number
// conversion gives the text as it is.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using TextArg = std::variant<std::string, double, long>;

std::string FormatText(std::string_view format, std::initializer_list<TextArg> args);

// Fixed-point form with `decimals` decimals ("%.<decimals>lf"), C locale.
std::string FormatFixed(double value, int decimals);
