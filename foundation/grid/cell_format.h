#pragma once
// The number formats of typed grid cells, read and written in the C locale.
//
// Cells keep a printf-style display format ("%.2lf [cm]", "%ld %%") and a
// scanf-style scan format ("%lf", "%ld"). These functions interpret the subset
// of those formats that grid cells use, without the C library's locale:
// - display: literal text, "%%", and one conversion %[flags][width][.prec]
//   [h|l|ll|L]{d,i,u,f,F,e,E,g,G}; the number goes into the first conversion,
//   any further conversion is written as it stands;
// - scan: literal text (a blank matches any run of white space), "%%", and
//   conversions %[*][width][h|l|ll|L]{d,i,u,f,F,e,E,g,G}; the first assigned
//   conversion gives the number.
// A decimal point is always ".". Nothing here throws.

#include <optional>
#include <string>
#include <string_view>

// The text of `value` in the display format.
std::string FormatCellDouble(std::string_view format, double value);
std::string FormatCellInt(std::string_view format, long value);

// The number the scan format reads from the start of `text`; nothing when no
// number was read. Integer conversions read digits only ("12.7" reads 12).
std::optional<double> ScanCellDouble(std::string_view format, std::string_view text);
// Integer conversions give the integer, clamped to the range of long; a
// floating conversion is truncated towards zero.
std::optional<long> ScanCellInt(std::string_view format, std::string_view text);
