/*
 * Formats and scans single numbers by walking a printf or scanf style format by hand and leaving
 * the digits to to_chars and from_chars, which ignore the locale. ParseSpec decodes one conversion
 * for both directions. For display, FormatWith copies the literal text and calls a renderer for
 * the first conversion, whose result Pad then signs and fills. For reading, Scan moves through
 * format and text together and stops at the first number it may keep. The four public functions
 * only choose the renderer or convert the scanned result.
 */
#include "foundation/grid/cell_format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A width or precision of -1 means the format gave none. For precision this differs from 0: "%f"
// falls back to 6 decimals, while "%.0f" writes none.
struct ConversionSpec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool suppress = false;  // scanf '*'
    int width = -1;
    int precision = -1;
    char conversion = 0;
    std::size_t end = 0;  // index one past the conversion character
};

bool IsIntConversion(char c) {
    return c == 'd' || c == 'i' || c == 'u';
}
bool IsFloatConversion(char c) {
    return c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G';
}

// Parses a conversion that starts at format[pos] == '%'. Returns nothing for
// a conversion outside the subset.
std::optional<ConversionSpec> ParseSpec(std::string_view f, std::size_t pos, bool scanning) {
    ConversionSpec s;
    std::size_t i = pos + 1;
    // The two directions differ here: '*' is accepted only when scanning, flags and precision only
    // for display. A scan format such as "%.2lf" is therefore rejected at the point.
    if (scanning && i < f.size() && f[i] == '*') s.suppress = true, ++i;
    for (; !scanning && i < f.size(); ++i) {
        char c = f[i];
        if (c == '-')
            s.left = true;
        else if (c == '+')
            s.plus = true;
        else if (c == ' ')
            s.space = true;
        else if (c == '0')
            s.zero = true;
        else if (c == '#')
            continue;
        else
            break;
    }
    // Leaves out unchanged when no digit follows, so "%.f" keeps the precision 0 set before the
    // call. Values stop at 1000, which also keeps v * 10 from overflowing on a long run of digits.
    auto readNumber = [&](int& out) {
        std::size_t start = i;
        long v = 0;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') v = std::min(v * 10 + (f[i++] - '0'), 1000L);
        if (i > start) out = static_cast<int>(v);
    };
    readNumber(s.width);
    if (!scanning && i < f.size() && f[i] == '.') {
        ++i;
        s.precision = 0;
        readNumber(s.precision);
    }
    while (i < f.size() && (f[i] == 'l' || f[i] == 'h' || f[i] == 'L')) ++i;
    if (i >= f.size()) return std::nullopt;
    char c = f[i];
    if (!IsIntConversion(c) && !IsFloatConversion(c)) return std::nullopt;
    s.conversion = c;
    s.end = i + 1;
    return s;
}

std::string FormatFloat(const ConversionSpec& s, double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The cap keeps the longest fixed result inside buf: a sign, 309 digits, the point and 300
    // decimals make 611 characters.
    int precision = s.precision < 0 ? 6 : std::min(s.precision, 300);
    char buf[1024];
    std::to_chars_result r;
    switch (s.conversion) {
        case 'e':
        case 'E':
            r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
            break;
        case 'g':
        case 'G':
            // As in printf, a precision of 0 counts as 1 here, because it means significant
            // digits.
            r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general,
                              precision == 0 ? 1 : precision);
            break;
        default:
            r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
            break;
    }
    if (r.ec != std::errc()) return "";
    std::string out(buf, r.ptr);
    if (s.conversion == 'E' || s.conversion == 'G')
        std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    // printf writes exponents with at least two digits (1e+06); to_chars with one.
    if (std::size_t e = out.find_first_of("eE"); e != std::string::npos) {
        std::size_t digits = e + 1;
        if (digits < out.size() && (out[digits] == '+' || out[digits] == '-'))
            ++digits;
        else
            out.insert(digits++, 1, '+');
        if (out.size() - digits < 2) out.insert(digits, 1, '0');
    }
    return out;
}

std::string FormatInteger(const ConversionSpec& s, long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string out(buf, r.ptr);
    // The sign does not count as a digit: "%.5d" with -42 has two digits, so three zeros go in
    // after the minus, giving "-00042".
    if (s.precision >= 0) {  // minimum number of digits
        bool neg = value < 0;
        std::size_t digits = out.size() - (neg ? 1 : 0);
        if (digits < static_cast<std::size_t>(s.precision))
            out.insert(neg ? 1 : 0, static_cast<std::size_t>(s.precision) - digits, '0');
    }
    return out;
}

// Sign flags and width padding around a formatted number.
std::string Pad(const ConversionSpec& s, std::string number) {
    bool negative = !number.empty() && number[0] == '-';
    if (!negative && (s.plus || s.space)) number.insert(0, 1, s.plus ? '+' : ' ');
    if (s.width > 0 && number.size() < static_cast<std::size_t>(s.width)) {
        std::size_t fill = static_cast<std::size_t>(s.width) - number.size();
        // Looks at the last character to tell a number from "nan" or "inf", which are filled with
        // blanks even under the zero flag.
        bool digitsFollow = !number.empty() && (std::isdigit(static_cast<unsigned char>(number.back())) != 0);
        if (s.left)
            number.append(fill, ' ');
        else if (s.zero && digitsFollow && (s.precision < 0 || IsFloatConversion(s.conversion))) {
            // Zeros go between sign and digits: "%08.2f" with -3.14159 gives "-3.14", three short
            // of the width, and becomes "-0003.14". For integers an explicit precision switches
            // zero filling off, as in printf.
            std::size_t at = (number[0] == '-' || number[0] == '+' || number[0] == ' ') ? 1 : 0;
            number.insert(at, fill, '0');
        } else
            number.insert(0, fill, ' ');
    }
    return number;
}

// Calls render at most once, with the parsed conversion; a format without a usable conversion
// yields just its text. With 12.5, "%.2lf [cm]" gives "12.50 [cm]": the conversion ends at index 5
// and the rest is copied.
template <class Render>
std::string FormatWith(std::string_view f, Render render) {
    std::string out;
    bool used = false;
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] != '%') {
            out += f[i++];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Parsed even when a number has already been written, but then only the '%' is copied and
        // i moves by one. The following characters are taken as literal text in later rounds.
        std::optional<ConversionSpec> s = ParseSpec(f, i, false);
        if (!s || used) {
            // Outside the subset, or a second conversion: written as it stands.
            out += f[i++];
            continue;
        }
        out += Pad(*s, render(*s));
        used = true;
        i = s->end;
    }
    return out;
}

void SkipSpace(std::string_view t, std::size_t& j) {
    while (j < t.size() && std::isspace(static_cast<unsigned char>(t[j]))) ++j;
}

// Reads an optionally signed decimal integer at t[j]; moves j past it.
std::optional<long> ReadInteger(std::string_view t, std::size_t& j, int width) {
    // A width limits the characters read, sign included: width 3 on "-1234" reads -12. A width of
    // 0 or none means up to the end of the text.
    std::size_t limit = width > 0 ? std::min(t.size(), j + static_cast<std::size_t>(width)) : t.size();
    std::size_t k = j;
    bool negative = false;
    if (k < limit && (t[k] == '+' || t[k] == '-')) negative = t[k++] == '-';
    std::size_t digitsStart = k;
    long v = 0;
    bool overflow = false;
    while (k < limit && t[k] >= '0' && t[k] <= '9') {
        int d = t[k++] - '0';
        // Tests before multiplying, since signed overflow is undefined. Once set, the flag stops
        // the arithmetic but the loop still consumes the remaining digits, so j ends up behind the
        // whole number.
        if (v > (LONG_MAX - d) / 10) overflow = true;
        if (!overflow) v = v * 10 + d;
    }
    // A lone sign is no number, and j stays where it was.
    if (k == digitsStart) return std::nullopt;
    j = k;
    if (overflow) return negative ? LONG_MIN : LONG_MAX;
    return negative ? -v : v;
}

// Reads a decimal floating number (optional sign, digits with one point,
// optional exponent) at t[j]; moves j past it.
std::optional<double> ReadFloat(std::string_view t, std::size_t& j, int width) {
    std::size_t limit = width > 0 ? std::min(t.size(), j + static_cast<std::size_t>(width)) : t.size();
    std::string_view w = t.substr(j, limit - j);
    std::size_t k = 0;
    bool negative = false;
    if (k < w.size() && (w[k] == '+' || w[k] == '-')) negative = w[k++] == '-';
    std::size_t mantissa = k;
    bool digits = false;
    while (k < w.size() && std::isdigit(static_cast<unsigned char>(w[k]))) ++k, digits = true;
    if (k < w.size() && w[k] == '.') {
        ++k;
        while (k < w.size() && std::isdigit(static_cast<unsigned char>(w[k]))) ++k, digits = true;
    }
    // At least one digit is needed before or after the point: "5." and ".5" pass, "." does not.
    if (!digits) return std::nullopt;
    if (k < w.size() && (w[k] == 'e' || w[k] == 'E')) {
        std::size_t e = k + 1;
        if (e < w.size() && (w[e] == '+' || w[e] == '-')) ++e;
        std::size_t expDigits = e;
        while (e < w.size() && std::isdigit(static_cast<unsigned char>(w[e]))) ++e;
        // The exponent is taken only when it has digits, so "1.5e" reads 1.5 and leaves the 'e' in
        // the text.
        if (e > expDigits) k = e;
    }
    double v = 0.0;
    // Starts behind the sign because from_chars does not accept a leading '+'; the sign is applied
    // at the end.
    auto r = std::from_chars(w.data() + mantissa, w.data() + k, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        v = HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    j += k;
    return negative ? -v : v;
}

// For an integer conversion both i and d are filled, so a caller wanting a double need not look at
// isInt.
struct ScanResult {
    bool read = false;
    bool isInt = false;
    long i = 0;
    double d = 0.0;
};

// Any mismatch returns with read still false, so literal text before the number must match. Text
// after the number is never looked at: "%lf" on "2.5 cm" gives 2.5.
ScanResult Scan(std::string_view f, std::string_view t) {
    ScanResult res;
    std::size_t j = 0;
    for (std::size_t i = 0; i < f.size();) {
        char c = f[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            SkipSpace(t, j);
            ++i;
            continue;
        }
        if (c != '%' || (i + 1 < f.size() && f[i + 1] == '%')) {
            // After this step i stands on the second '%', which the comparison below then treats
            // like an ordinary literal.
            if (c == '%') {
                SkipSpace(t, j);
                ++i;
            }
            if (j >= t.size() || t[j] != c) return res;
            ++j, ++i;
            continue;
        }
        std::optional<ConversionSpec> s = ParseSpec(f, i, true);
        if (!s) return res;
        SkipSpace(t, j);
        if (IsIntConversion(s->conversion)) {
            std::optional<long> v = ReadInteger(t, j, s->width);
            if (!v) return res;
            if (!s->suppress) {
                res = {true, true, *v, static_cast<double>(*v)};
                return res;
            }
        } else {
            std::optional<double> v = ReadFloat(t, j, s->width);
            if (!v) return res;
            // A suppressed number must still be present, but it is passed over: "%*d %lf" on "3
            // 2.5" gives 2.5.
            if (!s->suppress) {
                res = {true, false, 0, *v};
                return res;
            }
        }
        i = s->end;
    }
    return res;
}

}  // namespace

std::string FormatCellDouble(std::string_view format, double value) {
    return FormatWith(format, [value](const ConversionSpec& s) {
        if (IsIntConversion(s.conversion)) {
            // An integer conversion cuts the fraction off instead of rounding: 12.7 shows as 12
            // and -12.7 as -12.
            double t = std::trunc(value);
            long v = std::isnan(t)  ? 0
                     : t >= 9.2e18  ? LONG_MAX
                     : t <= -9.2e18 ? LONG_MIN
                                    : static_cast<long>(t);
            return FormatInteger(s, v);
        }
        return FormatFloat(s, value);
    });
}

std::string FormatCellInt(std::string_view format, long value) {
    return FormatWith(format, [value](const ConversionSpec& s) {
        return IsIntConversion(s.conversion) ? FormatInteger(s, value)
                                             : FormatFloat(s, static_cast<double>(value));
    });
}

std::optional<double> ScanCellDouble(std::string_view format, std::string_view text) {
    ScanResult r = Scan(format, text);
    if (!r.read) return std::nullopt;
    return r.d;
}

std::optional<long> ScanCellInt(std::string_view format, std::string_view text) {
    ScanResult r = Scan(format, text);
    if (!r.read) return std::nullopt;
    // Returned without the detour through double, which cannot hold every integer beyond 2^53
    // exactly.
    if (r.isInt) return r.i;
    double t = std::trunc(r.d);
    if (std::isnan(t)) return 0L;
    if (t >= 9.2e18) return LONG_MAX;
    if (t <= -9.2e18) return LONG_MIN;
    return static_cast<long>(t);
}
