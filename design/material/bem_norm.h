#pragma once
// The design-code index of the design library.
//
// `BemNorm` numbers the design codes the way the design and punching libraries
// expect them; the slab model keeps its own numbering, translated by the slab's
// code table (model/kelf_norm_tabelle.h). Codes 4 ... 10 are not assigned.

#include <string_view>

namespace design {

enum BemNorm : int {
    NORM_DIN1045 = 0,     // DIN 1045 (1988)
    NORM_DIN1045_1 = 1,   // DIN 1045-1
    NORM_EC2 = 2,         // EN 1992-1-1
    NORM_SIA262 = 3,      // SIA 262
    NORM_EC2_NA_DE = 11,  // EN 1992-1-1 with the German national annex
    NORM_EC2_NA_F = 12,   // EN 1992-1-1 with the French national annex
    NORM_EC2_NA_GB = 13,  // EN 1992-1-1 with the British national annex
};

// True for the seven assigned codes.
bool IstBemNorm(int norm);

// Norm name under which the material database lists the concretes and steels of
// a code; empty for an unassigned code. Codes 12 and 13 share the German annex list.
std::string_view NormListenName(int norm);

// Norm name under which a single material record is fetched; empty for an
// unassigned code. Differs from the list name for DIN 1045-1.
std::string_view NormAbrufName(int norm);

// True for the codes of the EC2 family (EC2 and its three annexes).
inline bool IstEc2Familie(int norm) {
    return norm == NORM_EC2 || norm == NORM_EC2_NA_DE || norm == NORM_EC2_NA_F || norm == NORM_EC2_NA_GB;
}

}  // namespace design
