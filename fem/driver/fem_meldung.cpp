#include "fem/driver/fem_meldung.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "fem/solver/mechanismus.h"
#include "platform/tramo/tramo.h"

namespace fem {

namespace {

template <typename... Args>
std::string Fill(const std::string& format, Args... args) {
    const int n = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (n <= 0) return format;
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), args...);
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::string FemText(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "Kelf_Fem_Berechnen", text);
}

std::string FemFormat(const std::string& format, int a) {
    return Fill(format, a);
}
std::string FemFormat(const std::string& format, int a, int b) {
    return Fill(format, a, b);
}
std::string FemFormat(const std::string& format, const char* s) {
    return Fill(format, s);
}
std::string FemFormat(const std::string& format, int a, const char* s) {
    return Fill(format, a, s);
}

std::string FemFreiheitsgradOrt(int dof, double x, double y) {
    auto zahl = [](double v) {
        char puffer[32];
        const auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, 3);
        return ec == std::errc{} ? std::string(puffer, ende) : std::string("?");
    };
    const Freiheitsgrad f = FreiheitsgradVonNummer(dof);
    return FemFormat(FemText("FE-Knoten %d"), f.knoten) + " (x = " + zahl(x) + " m, y = " + zahl(y) +
           " m), " + FemFormat(FemText("Freiheitsgrad %s"), RichtungsName(f.richtung));
}

}  // namespace fem
