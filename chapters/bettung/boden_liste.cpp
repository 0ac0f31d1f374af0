#include "chapters/bettung/boden_liste.h"

#include <array>
#include <charconv>

namespace kelf::bettung {
namespace {

constexpr std::array<Boden, kAnzahlBoeden> kBoeden = {{
    {"Torf", "400-1000"},
    {"Schlick; Klei, org. fett", "500-3000"},
    {"Ton, breiig", "400-1000"},
    {"Ton, leicht knetbar,weich", "1500-3000"},
    {"Schlick; Klei, org. mager", "2000-5000"},
    {"Ton, leicht knetbar, steif", "3000-6000"},
    {"Schluff", "3000-8000"},
    {"Lehm, weich; Lößlehm", "4000-8000"},
    {"Ton, halbfest", "6000-20000"},
    {"Lehm, Geschiebemergel, fest", "6000-50000"},
    {"Ton, hart", "8000-50000"},
    {"Sand, locker, rund", "40000-80000"},
    {"Sand, locker, eckig", "50000-100000"},
    {"Sand, mitteldicht, rund", "80000-160000"},
    {"Sand, mitteldicht, eckig", "100000-200000"},
    {"Kies, ohne Sand, hart", "100000-200000"},
    {"Naturschotter, scharfkantig", "150000-300000"},
}};

int Ganzzahl(std::string_view text) {
    int wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

}  // namespace

const Boden& BodenAus(int index) {
    return kBoeden[static_cast<std::size_t>(index >= 0 && index < kAnzahlBoeden ? index : 0)];
}

double GetEsMittelwert(int index) {
    const std::string_view b = BodenAus(index).bereich;
    const std::size_t strich = b.find('-');
    return (Ganzzahl(b.substr(0, strich)) + Ganzzahl(b.substr(strich + 1))) / 2.0;
}

}  // namespace kelf::bettung
