#pragma once
// The kinds of soil the soil-stiffness dialog offers, with the range of their
// stiffness modulus Es in kN/m² (from the usual tables of soil mechanics); the
// middle of the range is the Es a layer of that soil gets.

#include <string>
#include <string_view>

namespace kelf::bettung {

inline constexpr int kAnzahlBoeden = 17;

struct Boden {
    std::string_view name;
    std::string_view bereich;  // "lower-upper", kN/m²
};

// The soil of the index; index 0 ("Torf") for an index outside the list.
const Boden& BodenAus(int index);
// (lower + upper) / 2 of the soil's range, kN/m².
double GetEsMittelwert(int index);

}  // namespace kelf::bettung
