#pragma once
// Combination formulas: a sum of groups factor*(case+case+...), for example
// "1,35*(1+2)+1,5*(3)", giving the factor of each load case (1-based) in one
// load combination. Factors are dimensionless.
//
// The formula is read left to right, whatever its length: digits and "." build
// a number token, "," counts as "."; a "-" in front of a token is its sign; "*"
// makes the token the current group's factor; "+" after a token adds it as a
// case number of the group; ")" adds the token (0 when empty) and starts the
// next group; every other character is skipped. Groups are then taken in order
// up to the first group whose factor is 0.0, and in each group the case numbers
// up to the first 0. A case named twice counts twice and keeps the later
// factor; a case number below 1 is ignored. A negative factor is kept with its
// sign. Never fails: an unreadable factor is 0.0 and ends the evaluation at
// that group. Any number of load cases.

#include <cstddef>
#include <map>
#include <string_view>

namespace kelf {

// Values per index (load case - 1); an index never set reads as 0.
template <class T>
class NullFeld {
public:
    T operator[](std::size_t index) const {
        const auto it = werte_.find(index);
        return it == werte_.end() ? T{} : it->second;
    }
    void Setze(std::size_t index, T wert) { werte_[index] = wert; }
    // Highest index set + 1 (0 when none).
    std::size_t size() const { return werte_.empty() ? 0 : werte_.rbegin()->first + 1; }

private:
    std::map<std::size_t, T> werte_;
};

struct KollektivFaktoren {
    NullFeld<double> Faktor;  // entry c-1: factor of load case c
    NullFeld<int> Flag;       // entry c-1: c when the case takes part
    int Anzahl = 0;           // case numbers taken, repeats counted
};

KollektivFaktoren ParseKollektivFormel(std::string_view formel);

}  // namespace kelf
