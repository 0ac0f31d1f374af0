#pragma once
// Where the chapters that start their own picks on the 2D input page take
// what was picked: the punching chapter the point of a punching case, the
// results chapter the line of a beam, a section line and the result point,
// the checks chapter a reinforcement laying area. A chapter registers its
// handler for the life of the library (ScopedEingabeUebergabe); the input
// machine hands a pick to the handler a start gave it, else to the registered
// one, else to nobody. Coordinates in m, numbers are record numbers.

#include <functional>
#include <utility>

#include "model/editing/edit_ergebnis.h"

class CKelfData;

namespace kelf::grafik {

// A picked point (mode 14) or line (mode 15) by its record number.
using NummerUebergabe = std::function<void(CKelfData&, int nummer)>;
// The two points of a section line (mode 9) or the two corners of a laying area (mode 11).
using StreckenUebergabe = std::function<void(CKelfData&, EbenenPunkt, EbenenPunkt)>;
// The result point (mode 8).
using PunktUebergabe = std::function<void(CKelfData&, EbenenPunkt)>;

struct EingabeRegister {
    NummerUebergabe durchstanzpunkt;
    NummerUebergabe balkenlinie;
    StreckenUebergabe schnittlinie;
    StreckenUebergabe verlegebereich;
    PunktUebergabe ergebnispunkt;

    static EingabeRegister& instance();
};

// Registers a handler in one slot of the register and puts back the one it
// replaced when it goes.
template <class F>
class ScopedEingabeUebergabe {
public:
    ScopedEingabeUebergabe(F EingabeRegister::*platz, F f) : m_platz(platz) {
        m_vorher = std::exchange(EingabeRegister::instance().*m_platz, std::move(f));
    }
    ~ScopedEingabeUebergabe() { EingabeRegister::instance().*m_platz = std::move(m_vorher); }
    ScopedEingabeUebergabe(const ScopedEingabeUebergabe&) = delete;
    ScopedEingabeUebergabe& operator=(const ScopedEingabeUebergabe&) = delete;

private:
    F EingabeRegister::*m_platz;
    F m_vorher;
};

}  // namespace kelf::grafik
