/*
 * Fills message texts from a list of typed arguments and writes numbers without using the locale.
 * FormatText walks the format once, reads each conversion by hand and takes the next argument for
 * it. The argument's own type decides how it is read, so a conversion that does not match it
 * cannot misread memory as printf would.
 */
#include "common/vardef/text_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "foundation/expr/number_text.h"

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    // The largest double has 309 digits before the point, which leaves room for about 200
    // decimals. A longer result makes to_chars report an error, and the FormatNumberG form is
    // returned instead.
    char buffer[512];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return FormatNumberG(value);
    return std::string(buffer, result.ptr);
}

namespace {

// The width counts bytes, so a UTF-8 umlaut takes two places. A text that already fills the width
// is returned uncut.
std::string Pad(std::string text, int width, bool left) {
    if (width > 0 && static_cast<int>(text.size()) < width) {
        const std::string fill(static_cast<std::size_t>(width) - text.size(), ' ');
        text = left ? text + fill : fill + text;
    }
    return text;
}

std::string AsText(const TextArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    if (const auto* number = std::get_if<double>(&arg)) return FormatNumberG(*number);
    return std::to_string(std::get<long>(arg));
}

// The callers handle text arguments themselves, so the final 0.0 only completes the function.
double AsDouble(const TextArg& arg) {
    if (const auto* number = std::get_if<double>(&arg)) return *number;
    if (const auto* integer = std::get_if<long>(&arg)) return static_cast<double>(*integer);
    return 0.0;
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<TextArg> args) {
    const std::vector<TextArg> values(args);
    std::size_t next = 0;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // i stays on the '%' while j reads ahead, so that text which turns out to be no conversion
        // can be copied from i unchanged. "%6.2lf" with 3.14159 gives width 6, precision 2 and
        // "3.14" with two blanks in front.
        std::size_t j = i + 1;
        if (j < format.size() && format[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        bool left = false;
        // Only '-' has an effect; the other flags are stepped over so that the width is found
        // behind them.
        while (j < format.size() &&
               (format[j] == '-' || format[j] == '+' || format[j] == ' ' || format[j] == '0')) {
            if (format[j] == '-') left = true;
            ++j;
        }
        int width = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            width = width * 10 + (format[j++] - '0');
        int precision = -1;
        if (j < format.size() && format[j] == '.') {
            precision = 0;
            ++j;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9')
                precision = precision * 10 + (format[j++] - '0');
        }
        while (j < format.size() && (format[j] == 'l' || format[j] == 'h')) ++j;
        // The format ends inside a conversion, as in "Anteil 50 %": the rest is kept as text.
        if (j >= format.size()) {
            out.append(format.substr(i));
            break;
        }
        const char conversion = format[j];
        const TextArg* arg = next < values.size() ? &values[next] : nullptr;
        std::string piece;
        switch (conversion) {
            case 's':
                if (arg) piece = AsText(*arg);
                break;
            case 'd':
            case 'i':
                // A double is cut towards zero, not rounded: 2.9 gives 2 and -2.9 gives -2.
                if (arg) {
                    if (const auto* text = std::get_if<std::string>(arg))
                        piece = *text;
                    else if (const auto* integer = std::get_if<long>(arg))
                        piece = std::to_string(*integer);
                    else
                        piece = std::to_string(static_cast<long>(std::trunc(AsDouble(*arg))));
                }
                break;
            case 'f':
                if (arg) {
                    if (const auto* text = std::get_if<std::string>(arg))
                        piece = *text;
                    else
                        piece = FormatFixed(AsDouble(*arg), precision < 0 ? 6 : precision);
                }
                break;
            case 'g':
                if (arg)
                    piece = std::holds_alternative<std::string>(*arg) ? AsText(*arg)
                                                                      : FormatNumberG(AsDouble(*arg));
                break;
            default:
                // Not a conversion this filler knows: keep the text as written.
                out.append(format.substr(i, j - i + 1));
                // This continue skips ++next, so an unknown conversion uses up no argument and the
                // next known one still gets it.
                i = j;
                continue;
        }
        ++next;
        out += Pad(std::move(piece), width, left);
        i = j;
    }
    return out;
}
