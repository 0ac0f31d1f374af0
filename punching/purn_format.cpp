#include "punching/purn_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/tramo/tramo.h"

std::string PurnFormat(std::string_view f, std::initializer_list<PurnArg> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    const PurnArg* arg = args.begin();
    auto naechstes = [&]() -> const PurnArg* { return arg != args.end() ? arg++ : nullptr; };
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%' || i + 1 >= f.size()) {
            out += f[i];
            continue;
        }
        std::size_t j = i + 1;
        if (f[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        int stellen = 6;
        if (f[j] == '.') {
            stellen = 0;
            ++j;
            while (j < f.size() && f[j] >= '0' && f[j] <= '9') stellen = stellen * 10 + (f[j++] - '0');
        }
        if (j < f.size() && f[j] == 'l') ++j;
        if (j >= f.size()) {
            out.append(f.substr(i));
            break;
        }
        const char art = f[j];
        const PurnArg* a = naechstes();
        char buf[64];
        if (art == 'd' && a != nullptr) {
            const int v = std::holds_alternative<int>(*a)      ? std::get<int>(*a)
                          : std::holds_alternative<double>(*a) ? static_cast<int>(std::get<double>(*a))
                                                               : 0;
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            out.append(buf, r.ptr);
        } else if (art == 'f' && a != nullptr) {
            double v = std::holds_alternative<double>(*a) ? std::get<double>(*a)
                       : std::holds_alternative<int>(*a)  ? std::get<int>(*a)
                                                          : 0.0;
            if (!std::isfinite(v)) {
                out += std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
            } else {
                if (v == 0.0) v = 0.0;  // no "-0.00"
                const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, stellen);
                std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
                // A value that rounds to zero prints without its sign.
                if (s.front() == '-' && s.find_first_not_of("-0.") == std::string_view::npos)
                    s.remove_prefix(1);
                out.append(s);
            }
        } else if (art == 'c' && a != nullptr) {
            if (std::holds_alternative<int>(*a)) out += static_cast<char>(std::get<int>(*a));
        } else if (art == 's' && a != nullptr) {
            if (std::holds_alternative<std::string_view>(*a)) out.append(std::get<std::string_view>(*a));
        } else {
            out.append(f.substr(i, j - i + 1));
        }
        i = j;
    }
    return out;
}

std::string PurnText(std::string_view deutsch, std::initializer_list<PurnArg> args) {
    const std::string t = TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Du1045", std::string(deutsch));
    return PurnFormat(t, args);
}
