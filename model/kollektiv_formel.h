#pragma once
// Combination formulas: a sum of groups factor*(case+case+...), for example
// "1,35*(1+2)+1,5*(3)", giving the factor of each load case (1 .. 100) in one
// load combination.
//
// The formula is read left to right (at most 199 characters): digits and "."
// build a number token of at most 19 characters, "," counts as "."; "*" makes
// the token the current group's factor; "+" after a token adds it as a case
// number of the group; ")" adds the token (0 when empty) and starts the next
// group; every other character is skipped. Groups are then taken in order up to
// the first group whose factor is 0.0, and in each group the case numbers up to
// the first 0. A case named twice counts twice and keeps the later factor;
// case numbers outside 1 .. 100 are ignored. Never fails: an unreadable factor
// is 0.0 and ends the evaluation at that group.

#include <array>
#include <string_view>

namespace kelf {

struct KollektivFaktoren {
    static constexpr int kMaxLastfaelle = 100;

    std::array<double, kMaxLastfaelle> Faktor{};  // entry c-1: factor of load case c
    std::array<int, kMaxLastfaelle> Flag{};       // entry c-1: c when the case takes part
    int Anzahl = 0;                               // case numbers taken, repeats counted
};

KollektivFaktoren ParseKollektivFormel(std::string_view formel);

}  // namespace kelf
