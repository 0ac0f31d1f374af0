/*
 * Writes a number as text by parsing the printf-style format itself. FormatNumber copies plain
 * text, reads the first usable conversion and has Convert write the digits with std::to_chars,
 * which ignores the locale. The width is padded afterwards, because std::to_chars takes only a
 * form and a precision.
 */
#include "platform/vistra/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vistra {

namespace {

std::string Convert(double value, char conversion, int precision) {
    char buf[512];
    std::chars_format fmt = std::chars_format::fixed;
    if (conversion == 'e' || conversion == 'E') fmt = std::chars_format::scientific;
    if (conversion == 'g' || conversion == 'G') {
        fmt = std::chars_format::general;
        if (precision == 0) precision = 1;
    }
    // Past 1e300, and for infinity or NaN, the general form replaces the requested one: %.2f of
    // 2e300 reads 2e+300 instead of 301 digits.
    if (std::abs(value) > 1e300 || !std::isfinite(value)) fmt = std::chars_format::general;
    const auto r = std::to_chars(buf, buf + sizeof buf, value, fmt, precision);
    if (r.ec != std::errc{}) return "?";
    return std::string(buf, r.ptr);
}

}  // namespace

std::string FormatNumber(const std::string& format, double value) {
    std::string out;
    bool converted = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool leftAlign = false;
        while (j < format.size() &&
               (format[j] == '-' || format[j] == '+' || format[j] == ' ' || format[j] == '0')) {
            leftAlign = leftAlign || format[j] == '-';
            ++j;
        }
        int width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            width = width * 10 + (format[j++] - '0');
        int precision = 6;
        if (j < format.size() && format[j] == '.') {
            ++j;
            precision = 0;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9')
                precision = precision * 10 + (format[j++] - '0');
        }
        while (j < format.size() && format[j] == 'l') ++j;
        // A second conversion, an unknown letter or a format that ends too early is copied as it
        // stands.
        if (j >= format.size() || converted || std::string("feEgG").find(format[j]) == std::string::npos) {
            out += format.substr(i, j - i + 1);
            i = j;
            continue;
        }
        // The cap keeps the longest fixed result (sign, 301 digits, point, 30 decimals) inside
        // Convert's 512 characters.
        std::string number = Convert(value, format[j], std::min(precision, 30));
        if (static_cast<int>(number.size()) < width) {
            const std::string pad(static_cast<std::size_t>(width) - number.size(), ' ');
            number = leftAlign ? number + pad : pad + number;
        }
        out += number;
        converted = true;
        i = j;
    }
    // "N = " with 2.5 gives "N = 2.50".
    if (!converted) out += Convert(value, 'f', 2);
    return out;
}

}  // namespace vistra
