#pragma once
// Bedding modulus ks of a layered soil under a rectangular foundation by the
// settlement-coefficient method (DIN 4019 characteristic-point coefficients f
// as a function of l/b and z/b):
//
//   ks = 1 / (b · Σ (f_i − f_(i−1)) / Es_i)
//
// l, b: length and width of the (equivalent) rectangle in m; layer i ends at
// the depth z_i (m) below the foundation and has the stiffness modulus Es_i
// (kN/m²); ks in kN/m³. A layer with Es < 1.0 or z < 0.001 is skipped.
// Side ratios below the table (l < b) extrapolate its first interval; ratios
// at or beyond its last point are taken at the table's edge.

#include <array>

#include "model/results/fem_diagnose.h"

namespace bedding {

inline constexpr int kBodenSchichten = 10;

enum class BettungszifferStatus {
    Ok,
    // A layer's ratio lay beyond the table; computed at the table's edge, warned.
    AmTabellenrand,
    // The ratios are not numbers (l or b not a number): ks = 1000.0, with message.
    NichtUmrechenbar,
    // No layer with a stiffness modulus and a depth: refused with message, ks = 0.
    KeineSchicht,
    // Width or length not above 0: refused with message, ks = 0.
    KeinRechteck,
};

struct Bettungsziffer {
    double ks = 0.0;  // kN/m³; 0.0 when refused
    BettungszifferStatus Status = BettungszifferStatus::Ok;
    // True when ks may be stored as the value set's modulus.
    bool Gueltig() const {
        return Status == BettungszifferStatus::Ok || Status == BettungszifferStatus::AmTabellenrand ||
               Status == BettungszifferStatus::NichtUmrechenbar;
    }
};

// The settlement coefficient f at side ratio v = l/b and depth ratio w = z/b
// (bilinear in the table). `amRand` is set when a ratio was taken at the edge.
double Setzungsbeiwert(double v, double w, bool& amRand);

// Adds the message of a status other than Ok to `meldungen`.
Bettungsziffer CalcBettungsziffer(double laenge, double breite,
                                  const std::array<double, kBodenSchichten>& tiefe,
                                  const std::array<double, kBodenSchichten>& steifeziffer,
                                  fem::Diagnosen& meldungen);

}  // namespace bedding
