#pragma once
// The result components a user names on the command line ("kelf draw
// --component"), with the number of the result kind, their meaning and unit:
// one table for the drawing and its usage text.

#include <array>
#include <string_view>

namespace kelf {

struct Komponente {
    std::string_view name;
    int nummer;  // the result kind (column of the result field)
    std::string_view bedeutung;
    std::string_view einheit;
};

inline constexpr std::array<Komponente, 26> kKomponenten{{
    {"vz", 0, "Verschiebung", "cm"},
    {"mxx", 1, "Biegemoment mxx (Spannungen in x)", "kNm/m"},
    {"myy", 2, "Biegemoment myy (Spannungen in y)", "kNm/m"},
    {"mxy", 3, "Drillmoment mxy", "kNm/m"},
    {"vx", 4, "Querkraft vx", "kN/m"},
    {"vy", 5, "Querkraft vy", "kN/m"},
    {"vres", 6, "resultierende Querkraft", "kN/m"},
    {"ved", 7, "Bemessungsquerkraft vEd", "kN/m"},
    {"az", 8, "Auflagerkraft Az im Knoten", "kN"},
    {"rx", 9, "Auflagermoment Rx im Knoten", "kNm"},
    {"ry", 10, "Auflagermoment Ry im Knoten", "kNm"},
    {"azr", 11, "Auflagerreaktion Az je Meter Linienlager", "kN/m"},
    {"rxr", 12, "Auflagerreaktion Rx je Meter", "kNm/m"},
    {"ryr", 13, "Auflagerreaktion Ry je Meter", "kNm/m"},
    {"azm", 14, "gemittelte Auflagerreaktion Az", "kN/m"},
    {"rxm", 15, "gemittelte Auflagerreaktion Rx", "kNm/m"},
    {"rym", 16, "gemittelte Auflagerreaktion Ry", "kNm/m"},
    {"asuu", 17, "Biegebewehrung unten, Richtung u", "cm²/m"},
    {"asuv", 18, "Biegebewehrung unten, Richtung v", "cm²/m"},
    {"asou", 19, "Biegebewehrung oben, Richtung u", "cm²/m"},
    {"asov", 20, "Biegebewehrung oben, Richtung v", "cm²/m"},
    {"aslu", 21, "Querkraft-Längsbewehrung, Richtung u", "cm²/m"},
    {"aslv", 22, "Querkraft-Längsbewehrung, Richtung v", "cm²/m"},
    {"asbu", 23, "Querkraftbewehrung (Bügel), Richtung u", "cm²/m"},
    {"asbv", 24, "Querkraftbewehrung (Bügel), Richtung v", "cm²/m"},
    {"soil", 37, "Bodenpressung unter gebetteten Platten", "kN/m²"},
}};

}  // namespace kelf
