#pragma once
// Locale-independent reading and writing of numbers for the expression engine.
//
// Every number the engine shows or reads goes through here, so the process
// locale (a German decimal comma, for instance) never changes a value. The
// formats mirror the C printf/scanf conversions that users of the engine know:
// "%lg" for display, "%.2lf" in messages, "%16.16le" in sort keys.

#include <optional>
#include <string>
#include <string_view>

// "%lg": six significant digits, shortest of fixed and exponent form.
std::string FormatNumberG(double value);

// "%.2lf": fixed, two decimals.
std::string FormatNumberFixed2(double value);

// "%16.16le": exponent form with sixteen decimals (exact for every finite double).
std::string FormatNumberSortKey(double value);

// Like "%lf" in scanf: skips leading white space, takes an optional sign and
// the longest decimal number prefix (exponent notation included: 1e-5, 2.5E3).
// Returns nothing when no number starts there or it does not fit a double.
// Hexadecimal forms are not read.
std::optional<double> ReadNumberPrefix(std::string_view text);

// The whole text must be one decimal number (optional sign, digits with at most
// one point, optional exponent) that fits a double; otherwise nothing.
std::optional<double> ReadWholeNumber(std::string_view text);

// A number as a user types it into a field, a cell or a script: blanks around it
// are ignored and a decimal comma reads as a point; the rest must be one finite
// decimal number. Nothing for any other text ("1O", "0x10", "12.5.3", "25cm",
// "nan", "inf", "1e999", the empty text): a number is never taken from the start
// of a text and the rest dropped.
std::optional<double> ReadTypedNumber(std::string_view text);

// The same for a whole number: an optional sign and digits, within int.
std::optional<int> ReadTypedInteger(std::string_view text);

// True when the text, as typed, is written like a number but names no finite one
// ("nan", "-inf", "Infinity", "1e999"): a value no calculation can take.
bool IsNonFiniteNumberText(std::string_view text);
