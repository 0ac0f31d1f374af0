#include "chapters/system/system_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/tramo/tramo.h"

namespace kelf::system {

std::string Tr(std::string_view klasse, std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", klasse, text);
}

std::string FormatZahlen(std::string_view format, std::initializer_list<int> zahlen) {
    std::string aus;
    auto zahl = zahlen.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || zahl == zahlen.end()) {
            aus += format[i];
            continue;
        }
        std::size_t j = i + 1;
        int breite = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9')
            breite = breite * 10 + (format[j++] - '0');
        if (j >= format.size() || format[j] != 'd') {
            aus += format[i];
            continue;
        }
        char puffer[16];
        const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, *zahl++);
        const std::string text(puffer, fehler == std::errc{} ? ende : puffer);
        if (static_cast<int>(text.size()) < breite)
            aus.append(static_cast<std::size_t>(breite) - text.size(), ' ');
        aus += text;
        i = j;
    }
    return aus;
}

std::string TrZahlen(std::string_view klasse, std::string_view format, std::initializer_list<int> zahlen) {
    return FormatZahlen(Tr(klasse, format), zahlen);
}

std::string ZweiStellen(double wert) {
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 2);
    return fehler == std::errc{} ? std::string(puffer, ende) : std::string("?");
}

bool LiesZahl(std::string_view text, double& wert) {
    std::string t(text);
    for (char& c : t)
        if (c == ',') c = '.';
    std::size_t a = t.find_first_not_of(" \t");
    std::size_t b = t.find_last_not_of(" \t");
    if (a == std::string::npos) return false;
    const char* anfang = t.data() + a;
    const char* ende = t.data() + b + 1;
    if (*anfang == '+') ++anfang;
    double v = 0.0;
    const auto [p, fehler] = std::from_chars(anfang, ende, v);
    if (fehler != std::errc{} || p != ende || !std::isfinite(v)) return false;
    wert = v;
    return true;
}

}  // namespace kelf::system
