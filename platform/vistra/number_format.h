#pragma once
// Numbers written by a printf-style format ("%.2lf", "%6.1f m", "%g"), always
// with a decimal point whatever the locale. One conversion (f, e or g, with an
// optional width, precision and "l") is formatted; "%%" is a percent sign; text
// around it stands as it is. A format without a conversion gives the number
// with two decimals after its text.

#include <string>

namespace vistra {

std::string FormatNumber(const std::string& format, double value);

}  // namespace vistra
