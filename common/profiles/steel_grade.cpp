#include "common/profiles/steel_grade.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace kelf::profiles {

namespace {

struct Grade {
    int name;
    double upTo40, upTo80;
};

constexpr std::array<Grade, 5> kGrades{{
    {235, 235.0, 215.0},
    {275, 275.0, 255.0},
    {355, 355.0, 335.0},
    {420, 420.0, 390.0},
    {460, 460.0, 430.0},
}};

}  // namespace

std::optional<double> YieldStrength(std::string_view grade, double t) {
    if (!(t > 0.0) || t > 80.0 || grade.size() < 4 ||
        std::toupper(static_cast<unsigned char>(grade[0])) != 'S')
        return std::nullopt;
    int number = 0;
    const auto [end, ec] = std::from_chars(grade.data() + 1, grade.data() + grade.size(), number);
    if (ec != std::errc{} || end != grade.data() + 4) return std::nullopt;
    // a suffix starts with a letter ("J2", "H", "M", "NL")
    if (end != grade.data() + grade.size() && !std::isalpha(static_cast<unsigned char>(*end)))
        return std::nullopt;
    for (const Grade& g : kGrades)
        if (g.name == number) return t <= 40.0 ? g.upTo40 : g.upTo80;
    return std::nullopt;
}

}  // namespace kelf::profiles
