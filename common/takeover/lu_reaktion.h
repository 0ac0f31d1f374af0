#pragma once
// One support reaction of a source position, as read from the source's
// "exports" tree below the chosen support.
//
// Units: forces in kN (point reactions) or kN/m (line reactions), moments in
// kNm or kNm/m, as the source exported them; "offset" and "length" in m along
// the taking member. Sign convention: that of the source; the direction rule
// turns it into the taking position's axes.
//
// iRichtg is the force's axis (0 x, 1 y, 2 z), iRichtgM the moment's axis
// after the direction rule (-1 none), iEinw the source action the reaction
// belongs to (0: the extremal values, -1: none), iLastTyp the load kind
// (10 point load, 13 line load, 0 a line value as read).

#include <array>
#include <string>

#include "common/takeover/lc_gen_list.h"

namespace lu {

// Index of one of the five values of a force or moment group.
enum Wert { kMax = 0, kMin = 1, kG = 2, kMaxG = 3, kMinG = 4 };

struct LUReaction {
    int iRichtg = 0;
    int iRichtgM = -1;
    int iEinw = 0;
    LCGenList lcGen;
    int iLastTyp = 0;
    std::string desc;
    std::string EinwDesc;
    double offset = 0.0;
    double length = 0.0;
    double ey = 0.0;
    double ez = 0.0;
    std::array<double, 5> A{};  // Amax, Amin, Ag, Amax-g, Amin-g
    std::array<double, 5> M{};  // Mmax, Mmin, Mg, Mmax-g, Mmin-g

    // The ten force and moment values and the eccentricities to 0.
    void ClearValues();
    // Every field to that of a new record.
    void Reset() { *this = LUReaction(); }
    // One of the ten values exceeds `tol` in magnitude.
    bool HasValue(double tol = 0.001) const;
    bool HasMoment(double tol) const;
    bool HasForce(double tol) const;
};

// Reverses a group of five values: each changes its sign, and the maximum and
// minimum (and the two variable parts) swap when the maximum became smaller.
void Umkehren(std::array<double, 5>& werte);

}  // namespace lu
