#pragma once
// Numbers as the settings pages show them: fixed point with a given number of
// decimals and a decimal point, whatever the locale ("%.2lf").

#include <charconv>
#include <string>

namespace kelf::steuerwerte {

inline std::string Festkomma(double wert, int stellen) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::fixed, stellen);
    return std::string(buf, r.ptr);
}

}  // namespace kelf::steuerwerte
