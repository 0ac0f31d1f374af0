#include "chapters/system/system_text.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "foundation/expr/number_text.h"
#include "platform/tramo/tramo.h"

namespace kelf::system {

std::string Tr(std::string_view klasse, std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", klasse, text);
}

std::string MitTrennstelle(std::string titel) {
    // The compounds among the tables' titles and where they join.
    static constexpr std::pair<std::string_view, std::size_t> kFugen[] = {
        {"Punktnummer", 5}, {"Liniennummer", 6}, {"Anfangspunkt", 7}, {"Endspunkt", 4}};
    for (const auto& [wort, fuge] : kFugen)
        if (titel == wort) return titel.insert(fuge, "\u00AD");
    return titel;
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
    const std::optional<double> zahl = ReadTypedNumber(text);
    if (!zahl) return false;
    wert = *zahl;
    return true;
}

}  // namespace kelf::system
